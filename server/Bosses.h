#pragma once

#include "contracts/DBWorldBossData.h"
#include "server/Call.h"

// The world bosses of the event that the calendar has open. Requests name a boss by its index alone.
namespace server::bosses {

void CreateTables(Database& db);

DBWorldBossData Get(const Call& call, int index);
NetKillData Attack(const Call& call, int index, std::string_view damageText);
int Kills(const Call& call);
void Clear(const Call& call, std::string_view modeText);

}  // namespace server::bosses

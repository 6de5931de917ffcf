#pragma once

#include "contracts/DBWorldBossData.h"
#include "server/Call.h"

// The world bosses of the event that the calendar has open. Requests name a boss by its index alone.
namespace server::bosses {

void CreateTables(Database& db);

DBWorldBossData Get(const Call& call, int index);
// A report with an identity counts once: heard again, it has the reply that it had the first time.
NetKillData Attack(const Call& call, int index, std::string_view damageText, std::string_view report = {});
int Kills(const Call& call);
void Clear(const Call& call, std::string_view modeText);

}  // namespace server::bosses

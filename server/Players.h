#pragma once

#include "contracts/GuildRecords.h"
#include "server/Call.h"

// Who a player is, and the profile that others see.
namespace server::players {

void CreateTables(Database& db);

// An id belongs to the secret it first came with, for good. Refuses anyone else.
void Authenticate(const Call& call, const std::string& id);

// Compares in constant time.
bool SameSecret(std::string_view known, std::string_view offered);

NetUserInfoRep Store(const Call& call, const SetUserInfoParam& profile);
NetUserInfoRep LookUp(const Call& call, const GetUserInfoParam& query);
void MarkNoticeRead(const Call& call, const std::string& id);

// Refuses text that is not UTF-8, holds control characters, or whose length in characters as drawn is out of range.
void RequireText(std::string_view text, int minLength, int maxLength);

}  // namespace server::players

#include "server/Players.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>
#include <utf8.h>

#include <algorithm>

#include "contracts/GuildText.h"
#include "engine/text/Graphemes.h"

namespace server::players {

namespace {

constexpr int maxIdLength = 64;

// Secrets are long and random, so a plain hash keeps them as well as a slow one would.
std::string Fingerprint(std::string_view secret) {
    char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
           reinterpret_cast<unsigned char*>(digest));
    return EncodeParam({digest, sizeof(digest)});
}

std::optional<NetUserInfoRep> Find(const Call& call, const std::string& id) {
    return call.db.First<NetUserInfoRep>(R"(
        SELECT status, statusTime, id, name, icon, guild, stage, pet, suit, artifact, talent
        FROM players LEFT JOIN members ON player = id WHERE id = ? AND name IS NOT NULL)",
                                         id);
}

}  // namespace

void CreateTables(Database& db) {
    db.Script(R"(
        CREATE TABLE IF NOT EXISTS identities(id TEXT PRIMARY KEY, fingerprint TEXT) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, name TEXT, icon INTEGER, stage INTEGER, pet INTEGER,
                                           suit INTEGER, artifact INTEGER, talent INTEGER, status INTEGER DEFAULT 0,
                                           statusTime INTEGER DEFAULT 0, leftGuild INTEGER DEFAULT 0) WITHOUT ROWID)");
}

void Authenticate(const Call& call, const std::string& id) {
    Require(!id.empty() && id.size() <= maxIdLength, NetErrorCode::InvalidId);
    RequireText(id, 1, maxIdLength);
    Require(!call.secret.empty(), NetErrorCode::Forbiddend);
    const std::string offered = Fingerprint(call.secret);
    const auto known = call.db.First<std::string>("SELECT fingerprint FROM identities WHERE id = ?", id);
    if (!known) {
        // Claimed after the write, which may send the transaction back to its start, so that an id costs one claim.
        call.db.Run("INSERT INTO identities VALUES(?, ?)", id, offered);
        return Require(call.claims->Take(call.address, call.now), NetErrorCode::Forbiddend);
    }
    Require(SameSecret(*known, offered), NetErrorCode::Forbiddend);
}

NetUserInfoRep Store(const Call& call, const SetUserInfoParam& profile) {
    Authenticate(call, profile.id);
    // Others read the name beside their own lines, so it follows the rules of guild names. A name kept from before
    // those rules stands while the player's game sends it back unchanged.
    std::string name = profile.name;
    if (!call.db.First<int>("SELECT 1 FROM players WHERE id = ? AND name = ?", profile.id, name)) {
        name = Require(GuildText::Clean(name), NetErrorCode::Invalid);
        RequireText(name, 1, GuildTextLimit::PlayerName);
        Require(GuildText::NameWidth(name) <= GuildTextLimit::PlayerName, NetErrorCode::Invalid);
    }
    Require(std::min({profile.stage, profile.pet, profile.suit, profile.artifact, profile.talent}) >= 0,
            NetErrorCode::Invalid);
    // The guild that the profile names is only the client's belief.
    call.db.Run(R"(
        INSERT INTO players(id, name, icon, stage, pet, suit, artifact, talent) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)
        ON CONFLICT DO UPDATE SET name = ?2, icon = ?3, stage = ?4, pet = ?5, suit = ?6, artifact = ?7, talent = ?8)",
                profile.id, name, profile.icon, profile.stage, profile.pet, profile.suit, profile.artifact,
                profile.talent);
    return *Find(call, profile.id);
}

NetUserInfoRep LookUp(const Call& call, const GetUserInfoParam& query) {
    // UserNotExist makes the asker upload their own profile, which mends only their own record.
    return Require(Find(call, query.uid),
                   query.unionId.empty() ? NetErrorCode::UserNotExist : NetErrorCode::TargetNotInUnion);
}

void MarkNoticeRead(const Call& call, const std::string& id) {
    Authenticate(call, id);
    call.db.Run("UPDATE players SET status = 0 WHERE id = ?", id);
}

void RequireText(std::string_view text, int minLength, int maxLength) {
    const auto isControl = [](unsigned char c) { return c < ' ' && c != '\n'; };
    Require(utf8::is_valid(text.begin(), text.end()) && std::ranges::none_of(text, isControl), NetErrorCode::Invalid);
    // Counted as the game's fields count it: by the characters that a reader sees.
    const int length = engine::CharacterCount(text);
    Require(length >= minLength && length <= maxLength, NetErrorCode::Invalid);
    // Half a flag or a family would be left for all to read, at the end or inside: a tag sequence cut anywhere.
    Require(!engine::HoldsCutCharacter(text), NetErrorCode::Invalid);
}

}  // namespace server::players

namespace server {

bool Claims::Take(std::string_view address, int64_t now) {
    constexpr size_t maxAddresses = 10000;
    const double full = count, perSecond = full / std::max(seconds, 1);
    const auto refilled = [&](const Budget& budget) {
        return std::min(full, budget.left + double(std::max<int64_t>(now - budget.at, 0)) * perSecond);
    };
    if (budgets.size() >= maxAddresses) {
        std::erase_if(budgets, [&](const auto& entry) { return refilled(entry.second) >= full; });
        // Only a crowd of addresses fills it; they start afresh rather than making the table grow.
        if (budgets.size() >= maxAddresses) budgets.clear();
    }
    Budget& budget = budgets.try_emplace(std::string(address), Budget{full, now}).first->second;
    budget = {refilled(budget), now};
    if (budget.left < 1) return false;
    budget.left -= 1;
    return true;
}

}  // namespace server

namespace server::players {

bool SameSecret(std::string_view known, std::string_view offered) {
    return known.size() == offered.size() && CRYPTO_memcmp(known.data(), offered.data(), known.size()) == 0;
}

}  // namespace server::players

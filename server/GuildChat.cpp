#include <algorithm>

#include "contracts/GuildText.h"
#include "server/GuildMember.h"
#include "server/Guilds.h"
#include "server/Players.h"

// A guild's chat: its lines and notices, what each member has been sent of them, and the lines heard before.
namespace server::guilds {

namespace {

using Code = NetErrorCode;

constexpr int keptLines = 100;
// A game makes the identity of a chat line or a task report of a few letters and digits.
constexpr size_t maxIdentityLength = 64;
// A game sends again only the few lines that it keeps, and only for an hour. So much of what each player said is
// known again, for so long.
constexpr int heardLines = 10;
constexpr int heardLineSeconds = 86400;

NetUnionMsgRep Deliver(const Call& call, const Member& member, int newestKnown) {
    // A level notice reaches the client by another way, and may have moved its mark past lines it never fetched.
    const int after = std::min(newestKnown, member.delivered);
    if (call.stamps) {
        call.db.Run("UPDATE members SET delivered = (SELECT max(id) FROM messages WHERE guild = ?) WHERE player = ?",
                    member.guild, member.player);
    }
    return {
        call.db.Rows<NetChatMsgRep>("SELECT id, text, player, name, icon, pos, time FROM messages WHERE guild = ? AND "
                                    "id > ? AND type = ? ORDER BY id",
                                    member.guild, after, ChatMsgType::Chat),
        call.db.Rows<NetSysMsgRep>("SELECT type, id, name, time, player, pos FROM messages WHERE guild = ? AND id > ? "
                                   "AND type != ? ORDER BY id",
                                   member.guild, after, ChatMsgType::Chat),
    };
}

std::optional<NetUnionMsgRep> FirstReplyToLine(const Call& call, const std::string& player, const std::string& line) {
    const auto reply =
        call.db.First<std::string>("SELECT reply FROM heardLines WHERE player = ? AND line = ?", player, line);
    if (!reply) return std::nullopt;
    return engine::FromJson<NetUnionMsgRep>(*reply);
}

void RememberLine(const Call& call, const std::string& player, const std::string& line, const NetUnionMsgRep& reply) {
    call.db.Run("DELETE FROM heardLines WHERE time < ?", call.now - heardLineSeconds);
    call.db.Run("INSERT INTO heardLines VALUES(?, ?, ?, ?)", player, line, call.now, engine::ToJson(reply));
    call.db.Run(R"(
        DELETE FROM heardLines WHERE player = ?1
        AND rowid NOT IN (SELECT rowid FROM heardLines WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2))",
                player, heardLines);
}

}  // namespace

// What the game's identities of lines have been heard with, and the first reply to each.
void CreateChatTables(Database& db) {
    db.Script(R"(
        CREATE TABLE IF NOT EXISTS heardLines(player TEXT, line TEXT, time INTEGER, reply TEXT,
                                              UNIQUE(player, line));
        CREATE INDEX IF NOT EXISTS heardLinesByTime ON heardLines(time))");
}

void Post(const Call& call, const Member& member, ChatMsgType type, const std::string& text) {
    call.db.Run(R"(
        INSERT INTO messages(guild, type, player, name, icon, pos, text, time)
        SELECT ?, ?, id, name, icon, ?, ?, ? FROM players WHERE id = ?)",
                member.guild, type, member.pos, text, call.now, member.player);
    call.db.Run(R"(
        DELETE FROM messages WHERE guild = ?1 AND type != ?2
        AND id <= (SELECT id FROM messages WHERE guild = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?3))",
                member.guild, ChatMsgType::UnionLvUp, keptLines);
}

void RequireIdentity(std::string_view id) {
    Require(id.size() <= maxIdentityLength && std::ranges::all_of(id, [](char c) { return c > ' ' && c < 127; }),
            Code::Invalid);
}

NetUnionMsgRep Listen(const Call& call, const GetUnioMsgParam& request) {
    return Deliver(call, Actor(call, request.unionId, request.uid), request.msgId);
}

NetUnionMsgRep Say(const Call& call, const SendChatMsgParam& request) {
    RequireIdentity(request.lineId);
    // A line heard before is answered as it was then, and stored no more: its first reply may have been lost, and
    // the copy come after the cool-down, or from the player's game started again.
    if (!request.lineId.empty()) {
        players::Authenticate(call, request.uid);
        if (auto first = FirstReplyToLine(call, request.uid, request.lineId)) return std::move(*first);
    }
    const Member actor = Actor(call, request.unionId, request.uid);
    const std::string line = Require(GuildText::Clean(request.msg), Code::Invalid);
    players::RequireText(line, 1, GuildTextLimit::Chat);
    Require(call.now + clockSlackSeconds >= actor.lastSpoke + call.settings.chatSeconds, Code::Forbiddend);
    call.db.Run("UPDATE members SET lastSpoke = ? WHERE player = ?", call.now, actor.player);
    Post(call, actor, ChatMsgType::Chat, line);
    NetUnionMsgRep reply = Deliver(call, actor, request.msgId);
    if (!request.lineId.empty()) RememberLine(call, actor.player, request.lineId, reply);
    return reply;
}

}  // namespace server::guilds

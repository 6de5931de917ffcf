#include "server/Guilds.h"

#include <algorithm>

#include "contracts/GuildText.h"
#include "server/GuildMember.h"
#include "server/Players.h"

// Guilds and their members: founding and ending one, coming and going, ranks and the guild's charter.
namespace server::guilds {

namespace {

using enum UnionPosition;
using Code = NetErrorCode;

constexpr int suggestions = 20;

// The rule that the keys of guilds' names were made by: trimmed and without case (1); then as a reader sees them (2).
// A file whose keys were made by another rule gets them again at start.
constexpr int nameKeyRule = 2;

// The guilds with room are numbered 1, 2, … within each join rule, without gaps: one that fills or ends hands its
// number to the last of its rule. Kept by the database itself, so that whatever adds or removes a member keeps it.
constexpr const char* openGuildsSchema = R"(
    CREATE TABLE openGuilds(stage INTEGER, slot INTEGER, guild INTEGER UNIQUE, PRIMARY KEY(stage, slot)) WITHOUT ROWID;
    CREATE TRIGGER openGuildClosed AFTER DELETE ON openGuilds BEGIN
        UPDATE openGuilds SET slot = OLD.slot WHERE stage = OLD.stage AND slot > OLD.slot
            AND slot = (SELECT max(slot) FROM openGuilds WHERE stage = OLD.stage);
    END)";

// The player is seen now, and has until their guild's limit of absence to be seen again; unless writes are refused,
// when the read that they asked for is answered without it.
void Seen(const Call& call, const std::string& player) {
    if (!call.stamps) return;
    call.db.Run(R"(
        UPDATE members SET active = ?1, deadline = ?1 + (SELECT nullif(kick, 0) * 86400 FROM guilds WHERE id = guild)
        WHERE player = ?2)",
                call.now, player);
    // A president kept in the chair for want of anyone else seen may hand it over now.
    call.db.Run(R"(
        UPDATE members SET deadline = active + (SELECT kick * 86400 FROM guilds WHERE id = guild)
        WHERE guild = (SELECT guild FROM members WHERE player = ?1) AND pos = ?2 AND player != ?1 AND deadline IS NULL
            AND (SELECT kick FROM guilds WHERE id = guild) > 0)",
                player, President);
}

void RequireFreeToJoin(const Call& call, const std::string& player) {
    players::Authenticate(call, player);
    SweepGuildOf(call, player);
    const int64_t left =
        Require(call.db.First<int64_t>("SELECT leftGuild FROM players WHERE id = ? AND name IS NOT NULL", player),
                Code::UserNotExist);
    Require(!FindMember(call, player), Code::UnionExist);
    Require(call.now + clockSlackSeconds >= left + call.settings.rejoinSeconds, Code::UnioinQuitCD);
}

NetGameUnionRep Admit(const Call& call, const Member& member) {
    call.db.Run("INSERT INTO members(player, guild, pos, joined, active) VALUES(?1, ?2, ?3, ?4, ?4)", member.player,
                member.guild, member.pos, call.now);
    Seen(call, member.player);
    Post(call, member, ChatMsgType::MemberIn);
    return Describe(call, member.guild, member.player);
}

// Gives the description as it is kept. The one a guild already has stands, though it was written before the rules.
template <class Charter>
std::string RequireCharter(const Call& call, const Charter& charter, const std::string& kept = {}) {
    std::string desc = charter.desc;
    if (desc != kept) {
        desc = Require(GuildText::CleanDescription(desc), Code::Invalid);
        players::RequireText(desc, 0, GuildTextLimit::Desc);
        Require(std::ranges::count(desc, '\n') < GuildTextLimit::DescLines, Code::Invalid);
    }
    Require(std::ranges::count(call.settings.stageRules, charter.stage) > 0 &&
                std::ranges::count(call.settings.kickRules, charter.kick) > 0,
            Code::Invalid);
    return desc;
}

}  // namespace

std::optional<Member> FindMember(const Call& call, const std::string& player) {
    return call.db.First<Member>("SELECT guild, player, pos, lastSpoke, delivered FROM members WHERE player = ?",
                                 player);
}

Member RequireMember(const Call& call, const std::string& guild, const std::string& player, Code otherwise) {
    Member member = Require(FindMember(call, player), otherwise);
    Require(member.guild == guild, otherwise);
    return member;
}

Member Actor(const Call& call, const std::string& guild, const std::string& player) {
    players::Authenticate(call, player);
    SweepGuildOf(call, player);
    Seen(call, player);
    return RequireMember(call, guild, player, Code::SelfNotInUnion);
}

NetGameUnionRep Describe(const Call& call, const std::string& guild, const std::string& asker) {
    return Require(call.db.First<NetGameUnionRep>(R"(
        SELECT name, description, icon, stage, kick, (SELECT player FROM members WHERE guild = id AND pos = ?3), id, exp,
               activity, size,
               (SELECT pos FROM members WHERE guild = id AND player = ?2)
        FROM guilds WHERE id = ?1)",
                                                  guild, asker, President),
                   Code::UnionNotExist);
}

void Notify(const Call& call, const Member& member, ChatMsgType status) {
    call.db.Run("UPDATE players SET status = ?, statusTime = ? WHERE id = ?", status, call.now, member.player);
}

void SetPosition(const Call& call, Member member, UnionPosition pos) {
    if (member.pos == pos) return;
    const bool promoted = pos > member.pos;
    member.pos = pos;
    call.db.Run("UPDATE members SET pos = ? WHERE player = ?", pos, member.player);
    Post(call, member, promoted ? ChatMsgType::PositionUp : ChatMsgType::PositionDown);
}

std::optional<Member> Successor(const Call& call, const Member& president, int64_t seenSince) {
    const auto player = call.db.First<std::string>(R"(
        SELECT player FROM members WHERE guild = ? AND player != ? AND active >= ?
        ORDER BY pos DESC, activity DESC, joined LIMIT 1)",
                                                   president.guild, president.player, seenSince);
    return player ? FindMember(call, *player) : std::nullopt;
}

void Remove(const Call& call, const Member& member, ChatMsgType how) {
    Post(call, member, how);
    if (how != ChatMsgType::MemberOutSelf) Notify(call, member, how);
    call.db.Run("DELETE FROM members WHERE player = ?", member.player);
    call.db.Run("UPDATE players SET leftGuild = ? WHERE id = ?", call.now, member.player);
    if (member.pos != President) return;
    if (const auto successor = Successor(call, member)) return SetPosition(call, *successor, President);
    call.db.Run("DELETE FROM messages WHERE guild = ?", member.guild);
    call.db.Run("DELETE FROM guilds WHERE id = ?", member.guild);
}

void CreateTables(Database& db, int maxMembers) {
    CreateChatTables(db);
    CreateReportTables(db);
    db.Script(R"(
        CREATE TABLE IF NOT EXISTS guilds(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE, description TEXT,
                                          icon INTEGER, stage INTEGER, kick INTEGER, exp INTEGER DEFAULT 0,
                                          activity INTEGER DEFAULT 0, nameKey TEXT, size INTEGER DEFAULT 0);
        INSERT INTO sqlite_sequence SELECT 'guilds', 100000
            WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'guilds');
        CREATE TABLE IF NOT EXISTS members(player TEXT PRIMARY KEY, guild INTEGER, pos INTEGER, joined INTEGER,
                                           active INTEGER, activity INTEGER DEFAULT 0, lastSpoke INTEGER DEFAULT 0,
                                           delivered INTEGER DEFAULT 0, deadline INTEGER) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS membersByGuild ON members(guild, pos);
        CREATE TABLE IF NOT EXISTS messages(id INTEGER PRIMARY KEY AUTOINCREMENT, guild INTEGER, type INTEGER,
                                            player TEXT, name TEXT, icon INTEGER, pos INTEGER, text TEXT, time INTEGER);
        CREATE INDEX IF NOT EXISTS messagesByGuild ON messages(guild, id);
        CREATE TABLE IF NOT EXISTS tasksDone(player TEXT, day INTEGER, task INTEGER, PRIMARY KEY(player, day, task))
            WITHOUT ROWID)");
    const auto hasColumn = [&](const char* table, const char* column) {
        return db.First<int>("SELECT 1 FROM pragma_table_info(?) WHERE name = ?", table, column).has_value();
    };
    // Each guild's name is kept with its key, as a reader sees it, and a new name is looked up by it. Guilds of a file
    // from before the key, or from before its present rule, get theirs once, here. Old names that now clash both stay,
    // as they are, and each still keeps out a new one drawn like it.
    if (!hasColumn("guilds", "nameKey")) db.Script("ALTER TABLE guilds ADD COLUMN nameKey TEXT");
    db.Script("CREATE INDEX IF NOT EXISTS guildsByNameKey ON guilds(nameKey)");
    db.Transaction([&] {
        db.Script("CREATE TABLE IF NOT EXISTS nameKeyRule(rule INTEGER)");
        if (db.First<int>("SELECT rule FROM nameKeyRule") != nameKeyRule) {
            db.Run("UPDATE guilds SET nameKey = NULL");
            db.Run("DELETE FROM nameKeyRule");
            db.Run("INSERT INTO nameKeyRule VALUES(?)", nameKeyRule);
        }
        for (const auto& [id, name] :
             db.Rows<std::tuple<int64_t, std::string>>("SELECT id, name FROM guilds WHERE nameKey IS NULL")) {
            db.Run("UPDATE guilds SET nameKey = ? WHERE id = ?", GuildText::NameKey(name), id);
        }
    });
    // Suggestions draw from the table of open guilds, so an index of all guilds by rule would only cost writes.
    db.Script("DROP INDEX IF EXISTS guildsByStage");

    // A guild's member count, and when each member will have been absent past their guild's limit, are kept with them;
    // a file from before they were gets them once, here, rather than at somebody's request.
    db.Transaction([&] {
        if (!hasColumn("guilds", "size")) {
            db.Script(R"(
                ALTER TABLE guilds ADD COLUMN size INTEGER DEFAULT 0;
                UPDATE guilds SET size = (SELECT count(*) FROM members WHERE guild = guilds.id))");
        }
        if (!hasColumn("members", "deadline")) {
            db.Script(R"(
                ALTER TABLE members ADD COLUMN deadline INTEGER;
                UPDATE members SET deadline = active + (SELECT nullif(kick, 0) * 86400 FROM guilds WHERE id = guild))");
        }
    });
    // The sweep for absent members reads only those past their deadline. A guild without a limit gives none.
    db.Script("CREATE INDEX IF NOT EXISTS membersByDeadline ON members(deadline) WHERE deadline IS NOT NULL");

    db.Script(R"(
        CREATE TABLE IF NOT EXISTS guildRoom(maxMembers INTEGER);
        CREATE TRIGGER IF NOT EXISTS memberIn AFTER INSERT ON members BEGIN
            UPDATE guilds SET size = size + 1 WHERE id = NEW.guild;
        END;
        CREATE TRIGGER IF NOT EXISTS memberOut AFTER DELETE ON members BEGIN
            UPDATE guilds SET size = size - 1 WHERE id = OLD.guild;
        END;
        CREATE TRIGGER IF NOT EXISTS guildFounded AFTER INSERT ON guilds BEGIN
            INSERT INTO openGuilds
                SELECT NEW.stage, (SELECT coalesce(max(slot), 0) + 1 FROM openGuilds WHERE stage = NEW.stage), NEW.id
                WHERE NEW.size < (SELECT maxMembers FROM guildRoom);
        END;
        CREATE TRIGGER IF NOT EXISTS guildChanged AFTER UPDATE OF size, stage ON guilds
            WHEN OLD.stage IS NOT NEW.stage
                OR (OLD.size < (SELECT maxMembers FROM guildRoom)) != (NEW.size < (SELECT maxMembers FROM guildRoom))
        BEGIN
            DELETE FROM openGuilds WHERE guild = OLD.id;
            INSERT INTO openGuilds
                SELECT NEW.stage, (SELECT coalesce(max(slot), 0) + 1 FROM openGuilds WHERE stage = NEW.stage), NEW.id
                WHERE NEW.size < (SELECT maxMembers FROM guildRoom);
        END;
        CREATE TRIGGER IF NOT EXISTS guildEnded AFTER DELETE ON guilds BEGIN
            DELETE FROM openGuilds WHERE guild = OLD.id;
        END)");
    // Numbered afresh when the number of members a guild may hold is not the one they were numbered for.
    if (db.First<int>("SELECT maxMembers FROM guildRoom") != maxMembers) {
        db.Transaction([&] {
            db.Run("DELETE FROM guildRoom");
            db.Run("INSERT INTO guildRoom VALUES(?)", maxMembers);
            db.Script("DROP TABLE IF EXISTS openGuilds");
            db.Script(openGuildsSchema);
            db.Run(R"(
                INSERT INTO openGuilds
                    SELECT stage, row_number() OVER (PARTITION BY stage ORDER BY id), id FROM guilds WHERE size < ?)",
                   maxMembers);
        });
    }
}

std::vector<NetBaseUnionRep> Suggest(const Call& call, const GetUnionListParam& query) {
    // A draw is a number below the count of guilds with room under the rules that the asker meets, and names one of
    // them by its rule and its place there. So every such guild is as likely as another, and a draw takes a step of
    // an index, however many guilds are full or closed to the asker.
    struct Rule {
        int64_t stage = 0, open = 0;
    };
    std::vector<Rule> rules;
    int64_t open = 0;
    for (int64_t above = INT64_MIN;;) {
        const auto stage = call.db.First<int64_t>(
            "SELECT stage FROM openGuilds WHERE stage > ? AND stage <= ? ORDER BY stage LIMIT 1", above, query.stage);
        if (!stage) break;
        rules.push_back(
            {above = *stage, *call.db.First<int64_t>("SELECT max(slot) FROM openGuilds WHERE stage = ?", *stage)});
        open += rules.back().open;
    }

    std::vector<int64_t> drawn;  // places counted across the rules, from 0
    for (int64_t place = 0; open <= suggestions && place < open; ++place) drawn.push_back(place);
    while (open > suggestions && drawn.size() < size_t(suggestions)) {
        const int64_t place = *call.db.First<int64_t>("SELECT abs(random() % ?)", open);
        if (std::ranges::count(drawn, place) == 0) drawn.push_back(place);
    }

    std::vector<NetBaseUnionRep> guilds;
    for (int64_t place : drawn) {
        auto rule = rules.begin();
        for (; place >= rule->open; ++rule) place -= rule->open;
        const auto guild = call.db.First<NetBaseUnionRep>(R"(
            SELECT name, icon, stage, id, size, exp FROM guilds
            WHERE id = (SELECT guild FROM openGuilds WHERE stage = ? AND slot = ?))",
                                                          rule->stage, place + 1);
        if (guild) guilds.push_back(*guild);
    }
    return guilds;
}

NetUserInfoRep LookUp(const Call& call, const GetUserInfoParam& query) {
    SweepGuildOf(call, query.uid);
    return players::LookUp(call, query);
}

NetUserInfoRep Store(const Call& call, const SetUserInfoParam& profile) {
    SweepGuildOf(call, profile.id);
    return players::Store(call, profile);
}

NetGameUnionRep Search(const Call& call, const FindUnionParam& query) {
    players::Authenticate(call, query.id);
    SweepGuild(call, query.unionId);
    return Describe(call, query.unionId, query.id);
}

std::vector<NetBaseMemberRep> Members(const Call& call, const std::string& guild) {
    SweepGuild(call, guild);
    auto members = call.db.Rows<NetBaseMemberRep>(R"(
        SELECT id, name, icon, stage, activity, joined, active, pos FROM members JOIN players ON id = player
        WHERE guild = ? ORDER BY pos DESC, activity DESC, joined)",
                                                  guild);
    Require(!members.empty(), Code::UnionNotExist);
    return members;
}

NetGameUnionRep Create(const Call& call, const CreateUnionParam& request) {
    RequireFreeToJoin(call, request.presidentId);
    const std::string name = Require(GuildText::Clean(request.name), Code::Invalid);
    players::RequireText(name, GuildTextLimit::NameMin, GuildTextLimit::Name);
    const std::string desc = RequireCharter(call, request);
    const std::string key = GuildText::NameKey(name);
    Require(!call.db.First<int>("SELECT 1 FROM guilds WHERE nameKey = ?", key), Code::UnionExist);
    const auto guild = call.db.First<std::string>(R"(
        INSERT OR IGNORE INTO guilds(name, nameKey, description, icon, stage, kick) VALUES(?, ?, ?, ?, ?, ?)
        RETURNING id)",
                                                  name, key, desc, request.icon, request.stage, request.kick);
    return Admit(call, {Require(guild, Code::UnionExist), request.presidentId, President});
}

NetGameUnionRep Join(const Call& call, const JoinUnionParam& request) {
    RequireFreeToJoin(call, request.id);
    SweepGuild(call, request.unionId);
    const NetGameUnionRep guild = Describe(call, request.unionId);
    Require(request.stage >= guild.stage, Code::StageLimit);
    Require(guild.size < call.settings.maxMembers, Code::MaxMember);
    return Admit(call, {guild.id, request.id, Normal});
}

void Quit(const Call& call, const QuitUnionParam& request) {
    const Member member = Actor(call, request.unionId, request.uid);
    Require(member.pos != President || !Successor(call, member), Code::QuitLimit);
    Remove(call, member, ChatMsgType::MemberOutSelf);
}

void ForgetPlayer(const Call& call, const ResetNetUserParam& request) {
    players::Authenticate(call, request.uid);
    SweepGuildOf(call, request.uid);
    if (const auto member = FindMember(call, request.uid)) Remove(call, *member, ChatMsgType::MemberOutSelf);
    // The profile goes; when the player left a guild, and why, stay with the id, as its secret does.
    call.db.Run("UPDATE players SET name = NULL WHERE id = ?", request.uid);
}

void Kick(const Call& call, const KickMemberParam& request) {
    const Member actor = Actor(call, request.unionId, request.uid);
    const Member target = RequireMember(call, actor.guild, request.target, Code::TargetNotInUnion);
    Require(actor.pos >= Elite && actor.pos > target.pos, Code::HasNoPower);
    Remove(call, target, ChatMsgType::MemberOutAdm);
}

void Assign(const Call& call, const AssignMemberParam& request) {
    const Member actor = Actor(call, request.unionId, request.uid);
    const Member target = RequireMember(call, actor.guild, request.target, Code::TargetNotInUnion);
    Require(request.pos != None && !engine::EnumName(request.pos).empty(), Code::Invalid);
    Require(
        actor.pos >= Vice_president && actor.pos > target.pos && (actor.pos == President || request.pos < actor.pos),
        Code::HasNoPower);

    SetPosition(call, target, request.pos);
    if (request.pos == President) SetPosition(call, actor, Vice_president);

    const auto holders = [&](UnionPosition pos) {
        return *call.db.First<int>("SELECT count(*) FROM members WHERE guild = ? AND pos = ?", actor.guild, pos);
    };
    Require(holders(Vice_president) <= call.settings.maxVices, Code::MaxVice);
    Require(holders(Elite) <= call.settings.maxElites, Code::MaxElite);
}

void Edit(const Call& call, const SetUnionInfoParam& request) {
    const Member actor = Actor(call, request.unionId, request.id);
    Require(actor.pos >= Vice_president, Code::HasNoPower);
    const std::string desc = RequireCharter(
        call, request, *call.db.First<std::string>("SELECT description FROM guilds WHERE id = ?", actor.guild));
    call.db.Run("UPDATE guilds SET description = ?, icon = ?, stage = ?, kick = ? WHERE id = ?", desc, request.icon,
                request.stage, request.kick, actor.guild);
    call.db.Run(R"(
        UPDATE members SET deadline = active + nullif(?1, 0) * 86400
        WHERE guild = ?2 AND deadline IS NOT active + nullif(?1, 0) * 86400)",
                request.kick, actor.guild);
}

}  // namespace server::guilds

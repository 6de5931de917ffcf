#pragma once

#include <string>
#include <vector>

#include "contracts/GuildRecords.h"
#include "online/guild/ChatMgr.h"

struct UnionMember {
    explicit UnionMember(const NetBaseMemberRep& info);

    void AddOnline(int points) { Online += points; }

    std::string Name;
    std::string Id;
    int Icon;
    UnionPosition Position;
    int Stage;
    int Online;     // activity points
    DateTime Time;  // last seen, in server time
};

struct UnionLevel {
    int lv = 1;
    int residueExp = 0;  // towards the next level
};

// What the game knows of one guild: the player's own, or one that a window previews.
class GameUnion {
public:
    explicit GameUnion(NetGameUnionRep record) : baseInfo(std::move(record)) {}

    static UnionLevel ParseExp2Lv(int totalExp);

    const std::string& Id() const { return baseInfo.id; }
    const std::string& Name() const { return baseInfo.name; }
    const std::string& Desc() const { return baseInfo.desc; }
    const std::string& PresidentId() const { return baseInfo.presidentId; }
    int Icon() const { return baseInfo.icon; }
    int Stage() const { return baseInfo.stage; }
    int Kick() const { return baseInfo.kick; }
    int Size() const { return baseInfo.size; }
    int Online() const { return baseInfo.online; }
    int Exp() const { return baseInfo.exp; }
    int Level() const { return ParseExp2Lv(Exp()).lv; }
    int TechnologyLv() const { return Level(); }
    // The player's own.
    UnionPosition Position() const;

    void RefreshBaseInfo(NetGameUnionRep record) { baseInfo = std::move(record); }
    void OnInfoUpdate(const SetUnionInfoParam& param);

    const std::vector<UnionMember>& Members() const { return _members; }
    std::vector<UnionMember> GetMembersByPosition(UnionPosition position) const;
    // An empty id means the player. Null for a stranger.
    const UnionMember* GetMember(const std::string& id = {}) const;
    UnionMember* GetMember(const std::string& id = {});
    void InsertMembers(const std::vector<NetBaseMemberRep>& list);
    void RemoveMember(const std::string& userId);
    void AssignMember(const std::string& userId, UnionPosition position);
    void RefreshMemberDetail(const NetUserInfoRep& user);
    // Credits the player with a daily task.
    void FinishTask();

    ChatMgr Chat;

private:
    NetGameUnionRep baseInfo;
    std::vector<UnionMember> _members;
};

/*
 * Holds one guild's record and its member list. The two come from the server in separate replies,
 * so the members may be missing while the record is there, and lookups allow for that. UnionMgr
 * applies confirmed changes here, and changes to the list adjust the size in the record. The level
 * is not stored but worked out from the experience on each call.
 */
#include "online/guild/GameUnion.h"

#include <algorithm>
#include <utility>

#include "config/CalcUtil.h"
#include "core/TimeUtil.h"
#include "online/guild/UnionMgr.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

UnionMember::UnionMember(const NetBaseMemberRep& info)
    : Name(info.name),
      Id(info.id),
      Icon(info.icon),
      Position(info.pos == UnionPosition::None ? UnionPosition::Normal : info.pos),
      Stage(info.stage),
      Online(info.online),
      Time(TimeUtil::Str2Time(info.active)) {}

// Each row's cost is paid off in turn. With costs of 100, 200 and 0 for levels 1 to 3, 250 gives
// level 2 with 150 left over, and 350 gives level 3 with 50. A cost of 0 or less marks the last
// level; if the table ends without one, the remainder is reported as 0.
UnionLevel GameUnion::ParseExp2Lv(int totalExp) {
    int lv = 1;
    for (const auto& row : DataCache::GetTable<TableSociatyLevel>()) {
        if (row.Cost <= 0) return {row.Level, totalExp};
        if (totalExp < row.Cost) return {lv, totalExp};
        totalExp -= row.Cost;
        lv = row.Level + 1;
    }
    return {lv, 0};
}

UnionPosition GameUnion::Position() const {
    const UnionMember* self = GetMember();
    // Until the member list has arrived, the rank comes from the guild's record.
    return self ? self->Position : baseInfo.pos;
}

void GameUnion::OnInfoUpdate(const SetUnionInfoParam& param) {
    baseInfo.desc = param.desc;
    baseInfo.kick = param.kick;
    baseInfo.icon = param.icon;
    baseInfo.stage = param.stage;
}

std::vector<UnionMember> GameUnion::GetMembersByPosition(UnionPosition position) const {
    std::vector<UnionMember> holders = _members;
    std::erase_if(holders, [&](const UnionMember& member) { return member.Position != position; });
    return holders;
}

const UnionMember* GameUnion::GetMember(const std::string& id) const {
    const auto found = std::ranges::find(_members, id.empty() ? UnionMgr::I().UUID() : id, &UnionMember::Id);
    return found == _members.end() ? nullptr : &*found;
}

UnionMember* GameUnion::GetMember(const std::string& id) {
    return const_cast<UnionMember*>(std::as_const(*this).GetMember(id));
}

void GameUnion::InsertMembers(const std::vector<NetBaseMemberRep>& list) {
    // Replaces the whole list, so pointers from GetMember must not be kept across this call.
    _members = std::vector<UnionMember>(list.begin(), list.end());
    baseInfo.size = int(list.size());
}

void GameUnion::RemoveMember(const std::string& userId) {
    // Subtracts the number erased, so an unknown id leaves the size alone.
    baseInfo.size -= int(std::erase_if(_members, [&](const UnionMember& member) { return member.Id == userId; }));
}

void GameUnion::AssignMember(const std::string& userId, UnionPosition position) {
    if (UnionMember* member = GetMember(userId)) member->Position = position;
}

void GameUnion::RefreshMemberDetail(const NetUserInfoRep& user) {
    UnionMember* member = GetMember(user.id);
    if (!member) return;
    member->Name = user.name;
    member->Icon = user.icon;
    member->Stage = user.stage;
}

void GameUnion::FinishTask() {
    // Without a member list there is nobody to credit, and nothing happens.
    if (UnionMember* self = GetMember()) self->AddOnline(CalcUtil::I().TaskAddUnionOnline);
}

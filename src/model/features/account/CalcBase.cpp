/*
 * Keeps the account's name, portraits and collected gifts in memory and edits them in place. A
 * portrait is added with its "new" mark on, GetTipsCount counts those marks, and the two state
 * methods clear them.
 */
#include "model/features/account/CalcBase.h"

#include "Version.h"
#include "model/features/Lists.h"
#include "tables/Tables.h"

void CalcBase::SetData(const ::AccountInfo& info, const std::vector<HeadPortraitInfo>& headList,
                       const std::vector<int>& compensateList) {
    AccountInfo = info;
    HeadPortraitList = headList;
    UpdateCompensateList = compensateList;
}

void CalcBase::ChangeName(std::string name) {
    AccountInfo.Name = std::move(name);
    AccountInfo.ChangeTime = DateTime::Now();
}

void CalcBase::ChangeHeadPortraitId(int id) {
    // ChangeName writes the same time stamp, so it tells when the later of the two changes was
    // made.
    AccountInfo.HeadPortraitId = id;
    AccountInfo.ChangeTime = DateTime::Now();
}

// The pointer leads into the list itself, so it may dangle once AddNewHeadPortrait makes the list
// grow.
const HeadPortraitInfo* CalcBase::GetHeadPortraitInfo(int id) const {
    return FindBy(HeadPortraitList, &HeadPortraitInfo::Id, id);
}

bool CalcBase::AddNewHeadPortrait(int id) {
    if (GetHeadPortraitInfo(id)) return false;
    HeadPortraitList.push_back({.Id = id, .IsNew = true});
    return true;
}

void CalcBase::ChangeHeadPortraitState(int id) {
    if (auto* portrait = FindBy(HeadPortraitList, &HeadPortraitInfo::Id, id)) portrait->IsNew = false;
}

void CalcBase::ChangeAllHeadPortraitState() {
    for (auto& portrait : HeadPortraitList) portrait.IsNew = false;
}

int CalcBase::GetTipsCount() const {
    return static_cast<int>(std::ranges::count_if(HeadPortraitList, &HeadPortraitInfo::IsNew));
}

bool CalcBase::AddUpdateCompensateId(int id) { return AddOnce(UpdateCompensateList, id); }

bool CalcBase::ReceivedCompensate() const {
    const auto* version = DataCache::GetTableData<TableUpdateVersion>(
        [](const TableUpdateVersion& row) { return row.CurrentVersion == applicationVersion; });
    // The gift must also have a row in the compensation table; an id collected earlier does not
    // count without one.
    return version && version->RewardId > 0 && DataCache::GetById<TableUpdateCompensation>(version->RewardId) &&
           Contains(UpdateCompensateList, version->RewardId);
}

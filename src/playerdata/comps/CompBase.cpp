/*
 * Fills in account defaults, counts login days and maintains the name and portraits. FillDefaults
 * ends in AfterLoad, so a new account and a loaded save get the same fallback name and portrait.
 */
#include "playerdata/comps/CompBase.h"

#include "config/UserDefault.h"
#include "core/BLocalization.h"

void CompBase::FillDefaults() {
    LogutGP = true;
    RegisterTime = LoginTime = DateTime::Now();
    AfterLoad();
}

void CompBase::AfterLoad() {
    const int headId = UserDefault::I().HeadId;
    if (AccountInfo.Name.empty()) AccountInfo.Name = BLocalization::Local("Player");
    if (AccountInfo.HeadPortraitId == 0) AccountInfo.HeadPortraitId = headId;
    if (HeadPortraitList.empty()) HeadPortraitList.push_back({headId, false});
}

void CompBase::FreshOnLogin() {
    // LoginTime still holds the previous time here, so the comparison must come before the next
    // line replaces it. Two logins on one day count once.
    if (IsLaterDayThan(LoginTime)) AddToCounter(LoginDayNum, 1);
    LoginTime = DateTime::Now();
}

void CompBase::ChangeName(std::string name) {
    AccountInfo.Name = std::move(name);
    OnChangeAccountInfo();
}

void CompBase::ChangeHeadPortraitId(int headId) {
    AccountInfo.HeadPortraitId = headId;
    OnChangeAccountInfo();
}

void CompBase::ChangeHeadPortraitState(int id) {
    if (auto* portrait = RecordLists::FindBy(HeadPortraitList, &HeadPortraitInfo::Id, id)) portrait->IsNew = false;
}

void CompBase::ChangeAllHeadPortraitState() {
    for (auto& portrait : HeadPortraitList) portrait.IsNew = false;
}

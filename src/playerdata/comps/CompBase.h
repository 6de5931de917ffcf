#pragma once

#include "playerdata/IUserComp.h"

// The account: its cloud binding, its ids on the server, its name and portraits.
class CompBase : public UserComp<CompBase> {
public:
    static constexpr std::string_view Key = "CompBase";

    std::string BindID;    // the cloud account; empty when unbound
    bool LogutGP = false;  // signed out of the game services, so no sign-in at start
    std::string DbUuid;
    std::string UnionId;
    DateTime RegisterTime;
    DateTime LoginTime;
    DateTime SendCloudTime;
    int LoginCount = 0;
    int LoginDayNum = 0;
    ::AccountInfo AccountInfo;
    std::vector<HeadPortraitInfo> HeadPortraitList;
    std::vector<int> UpdateCompensateList;
    RECORD_FIELDS(BindID, LogutGP, DbUuid, UnionId, RegisterTime, LoginTime, SendCloudTime, LoginCount, LoginDayNum,
                  AccountInfo, HeadPortraitList, UpdateCompensateList)

    const ::AccountInfo& GetAccountInfo() const { return AccountInfo; }
    const std::vector<HeadPortraitInfo>& GetHeadPortraitList() const { return HeadPortraitList; }
    const std::vector<int>& GetUpdateCompensateList() const { return UpdateCompensateList; }
    int GetDayNum() const { return LoginDayNum; }

    void ChangeName(std::string name);
    void ChangeHeadPortraitId(int headId);
    void AddHeadPortrait(int id) { HeadPortraitList.push_back({id, true}); }
    // These two clear new marks.
    void ChangeHeadPortraitState(int id);
    void ChangeAllHeadPortraitState();
    void SetCloudSyncTime(DateTime time) { SendCloudTime = time; }
    void AddUpdateCompensateId(int id) { RecordLists::AddOnce(UpdateCompensateList, id); }

    void FreshOnLogin() override;

private:
    void FillDefaults() override;
    void AfterLoad() override;
    void OnChangeAccountInfo() { AccountInfo.ChangeTime = DateTime::Now(); }
};

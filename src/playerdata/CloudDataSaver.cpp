/*
 * Works out how the local save relates to the copy held by the signed-in account, and uploads the
 * local one while the two belong together. A new account or a login leads through ParseCloudData
 * to CompareCloudData, which sets the account state; that state decides whether the player is
 * asked and whether the timed uploads run. The player's answer arrives as SynchronizeCloudData or
 * SynchronizeLocalData. An account bound while this is disabled is only remembered, and compared
 * once SetEnabled(true) comes.
 */
#include "playerdata/CloudDataSaver.h"

#include "config/GameConfig.h"
#include "contracts/BattlePort.h"
#include "contracts/OnlinePort.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "core/BLog.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/SaveBackup.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompRecord.h"
#include "playerdata/comps/CompStage.h"

namespace {

CompBase& LocalAccount() { return *PlayerUtil::I().GetComp<CompBase>(); }

}  // namespace

void CloudDataSaver::SetEnabled(bool state) {
    _enabled = state;
    if (!_enabled) return;
    ParseCloudData();
    ResetTime();
}

void CloudDataSaver::BindGameCenter(::CloudUserInfo userInfo) {
    if (PlayerUtil::I().HasUser()) LocalAccount().LogutGP = false;
    account = std::move(userInfo);
    ParseCloudData();
}

void CloudDataSaver::LogOut() {
    OnlinePort::I().LogoutGameCenter();
    // Forgotten, or the next login would compare with it and believe itself signed in.
    account.reset();
    CloudUserData.reset();

    auto& local = LocalAccount();
    local.LogutGP = true;
    PlayerUtil::I().SetAccountState(local.BindID.empty() ? UserAccountState::UnsignGameCenter_Unbind
                                                         : UserAccountState::UnsignGameCenter_Bind);
    PlayerUtil::I().Save();
    OnlinePort::I().OnGpLogout();
}

void CloudDataSaver::ParseCloudData() {
    if (!_enabled || !account) return;

    CloudUserData = std::make_shared<UserData>();
    if (CloudUserData->Load(account->data)) {
        // With CurrentStage 40 and HistoryStage 55, maxStage is 55.
        const auto& stage = CloudUserData->GetComp<CompStage>();
        figures = {.syncTime = CloudUserData->GetComp<CompBase>().SendCloudTime,
                   .maxStage = std::max(stage.CurrentStage, stage.HistoryStage),
                   .curStage = stage.CurrentStage,
                   .gameTime = CloudUserData->GetComp<CompRecord>().GameTime};
    } else {
        // It is never taken, and an upload may overwrite it.
        BackUpSave("cloud_" + account->id, account->data);
        CloudUserData.reset();
        // Play time falls back to 0 here, so a copy that cannot be read does not count as further
        // along.
        figures = {.syncTime = DateTime::MinValue()};
    }
    CompareCloudData();
}

void CloudDataSaver::CompareCloudData() {
    using enum UserAccountState;
    auto& player = PlayerUtil::I();
    // A reference into the save: the automatic binding below changes the save itself, and so leads
    // into the first branch of the next test.
    std::string& bindId = LocalAccount().BindID;

    if (bindId.empty() && account->data.empty()) {
        BLog::Log("登录的云端账号未绑定数据,自动绑定");
        bindId = account->id;
        player.Save(true);
    }
    if (bindId == account->id) {
        // Play times of 3600 here and 5000 in the cloud give Time_Diff, which also holds back the
        // timed uploads until the player chooses. Equal times give Same.
        player.SetAccountState(IsCloudDataNew() ? SignGameCenter_Bind_Time_Diff : SignGameCenter_Bind_Same);
        OnlinePort::I().OnGpLogin();
    } else {
        player.SetAccountState(bindId.empty() ? SignGameCenter_Unbind : SignGameCenter_Bind_Diff);
    }
    // The loading window asks by itself as it closes.
    if (!UiPort::I().CheckUIOpen(UIId::Loading)) CheckPlayerState(player.AccountState());
}

bool CloudDataSaver::IsCloudDataNew() const {
    return PlayerUtil::I().GetComp<CompRecord>()->GameTime < figures.gameTime;
}

void CloudDataSaver::CheckPlayerState(UserAccountState userState) {
    const bool mustChoose = userState == UserAccountState::SignGameCenter_Bind_Time_Diff ||
                            (userState == UserAccountState::SignGameCenter_Unbind && IsCloudDataNew());
    if (mustChoose) BEventMgr::I().dispatchEvent(UserEvent::PopCloudSync, true);
}

bool CloudDataSaver::SynchronizeCloudData() {
    if (!CloudUserData) return false;

    BLog::Log("使用存档数据");
    // account is set whenever CloudUserData is. The binding comes before BindCloudData, which
    // stores the copy as the current save.
    CloudUserData->GetComp<CompBase>().BindID = account->id;
    PlayerUtil::I().BindCloudData(CloudUserData);

    OnlinePort::I().ClearUnion();
    BattlePort::I().Clear();
    UiPort::I().HideAllUI();
    UiPort::I().ClearRedDots();
    // After BindCloudData the current user is the cloud's copy, so this sends that copy back with
    // its new binding and sync time, not the old local save.
    Upload();
    UiPort::I().ShowUI(UIId::Loading, LoadingUIOpenData{LoadingType::BackToLogin});
    return true;
}

void CloudDataSaver::SynchronizeLocalData() {
    if (!account) return;

    BLog::Log("使用本地数据完全覆盖云端数据！！");
    // The save takes a new identity on the server, which drops that of the overwritten copy.
    const CompBase overwritten = CloudUserData ? CloudUserData->GetComp<CompBase>() : CompBase();
    auto& local = LocalAccount();
    local.BindID = account->id;
    local.DbUuid.clear();
    local.UnionId.clear();
    OnlinePort::I().ResetNetUserInfo(overwritten.DbUuid, overwritten.UnionId);

    PlayerUtil::I().SetAccountState(UserAccountState::SignGameCenter_Bind_Same);
    DoSave();
}

void CloudDataSaver::UpdatePerSecond(UserAccountState userState) {
    if (!_enabled || !Dirty) return;
    _syncTimeInterval += 1;
    if (_syncTimeInterval < GameConfig::I().CloudDataSaveTime) return;
    // Reset in every state; outside SignGameCenter_Bind_Same the interval ends without an upload.
    // With CloudDataSaveTime 60, the sixtieth call that finds Dirty set gets here.
    ResetTime();
    if (userState == UserAccountState::SignGameCenter_Bind_Same) DoSave();
}

void CloudDataSaver::DoSave() {
    // Comes first, so that the uploaded document carries the new sync time.
    PlayerUtil::I().OnCloudDataSaved();
    Upload();
}

void CloudDataSaver::Upload() {
    const std::string document = PlayerUtil::I().CurrentUser()->ToJson();
    // The next login compares with what the cloud holds by then.
    if (account) account->data = document;
    OnlinePort::I().SaveToCloud(document);
}

void CloudDataSaver::ResetTime() {
    Dirty = false;
    _syncTimeInterval = 0;
}

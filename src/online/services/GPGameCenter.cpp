/*
 * Connects the game to the platform's game services. A successful sign-in reports the achievements
 * already reached, then loads the cloud save and hands it to CloudDataSaver. Loading answers
 * through a callback, so NeedShowPop carries the player's request from RequestCloadData across the
 * wait to CheckPopCould. Uploads, scores and windows are dropped silently while signed out.
 */
#include "online/services/GPGameCenter.h"

#include <algorithm>
#include <utility>

#include "contracts/SDKEvent.h"
#include "contracts/UiPort.h"
#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "core/BLocalization.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"
#include "model/stage/StageLogic.h"
#include "online/services/Analytics.h"
#include "platform/GameServices.h"
#include "playerdata/CloudDataSaver.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompHero.h"
#include "playerdata/comps/CompRecord.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

// Load, Save and DeleteData must share this name; a changed one would no longer find the copies
// already stored.
constexpr const char* File_Name = "Save_File";

platform::GameServices& Service() { return platform::GameServices::I(); }

// Past this many stages every theme of the cycle has long come round.
constexpr int ThemeSearchStages = 100'000;

// Tries the stages one by one from 1, since the theme is only known per stage. A history of 0 runs
// no step and gives false; one of 250,000 stops after 100,000.
bool ThemeReached(int themeId, int historyStage) {
    for (int stage = 1; stage <= std::min(historyStage, ThemeSearchStages); ++stage) {
        if (StageLogic::GetStageTheme(stage) == themeId) return true;
    }
    return false;
}

// How far this save has come in what an achievement counts.
bool Reached(const TableGameAchievement& row) {
    PlayerUtil& player = PlayerUtil::I();
    const CompRecord* record = player.GetComp<CompRecord>();
    const CompHero* heroes = player.GetComp<CompHero>();
    // Without a loaded player's components nothing counts as reached.
    if (!record || !heroes) return false;
    const Calculation& model = Calculation::I();
    switch (static_cast<GameAchieveType>(row.AchieveType)) {
        case GameAchieveType::UnlockTheme: return ThemeReached(row.Value, model.HistoryStage());
        case GameAchieveType::Revive: return model.ReviveNum() >= row.Value;
        case GameAchieveType::Artifact: return record->ArtifactCount >= row.Value;
        case GameAchieveType::Stage: return model.HistoryStage() >= row.Value;
        case GameAchieveType::KillBoss: return record->KilledBossCount >= row.Value;
        case GameAchieveType::UnlockPartner: return heroes->GetFriendCount() >= row.Value;
        case GameAchieveType::Click: return record->ClickCount >= row.Value;
        // A type this code does not know is left unreported rather than granted.
        default: return false;
    }
}

}  // namespace

bool GPGameCenter::Authenticated() const { return Service().SignedIn(); }

void GPGameCenter::Login(bool checkPermission) {
    // A call during a running sign-in is ignored and gets no event of its own; the first call's
    // event answers for both.
    if (authenticating || Authenticated()) return;
    if (checkPermission) FireBaseSDK::I().LogEvent(RecordEvent::StartLoginGP);
    authenticating = true;
    Service().SignIn([this, checkPermission](bool success) {
        // Cleared before the event goes out, so that a listener may call Login again at once after
        // a failure.
        authenticating = false;
        if (checkPermission)
            FireBaseSDK::I().LogEvent(success ? RecordEvent::LoginGpSuccess : RecordEvent::LoginGpFailed);
        if (success) PostReachedAchievements();
        // Also runs after a failure, where LoadData itself turns back for want of a sign-in.
        LoadData();
        BEventMgr::I().dispatchEvent(SDKEvent::GooglePlayLoginBack, success);
    });
}

void GPGameCenter::Logout() {
    // Otherwise the wish would outlive the session, and the load of the next sign-in would bring
    // up an invitation nobody asked for.
    NeedShowPop = false;
    Service().SignOut();
    BEventMgr::I().dispatchEvent(SDKEvent::GooglePlayLogoutBack);
}

void GPGameCenter::LoadData() {
    if (!Authenticated()) return;
    Service().Load(File_Name, [this](std::optional<std::string> text) {
        // The player may have signed out or the user may be gone by the time the answer comes.
        // ParseCloudData dereferences the profile, so this check must stay ahead of it.
        if (!Authenticated() || !PlayerUtil::I().HasUser()) return;
        if (text) return ParseCloudData(std::move(*text));
        // A failed read uses up the request; a later plain LoadData must not invite in its place.
        NeedShowPop = false;
        UiPort::I().ShowTip(BLocalization::Local("Cloud_Unreadable"));
    });
}

void GPGameCenter::RequestCloadData() {
    NeedShowPop = true;
    LoadData();
}

void GPGameCenter::ParseCloudData(std::string text) {
    // Needs a signed-in player, which the callback in LoadData has just checked.
    const platform::Profile& profile = *Service().SignedIn();
    CloudDataSaver::I().BindGameCenter({.id = profile.id, .name = profile.name, .data = std::move(text)});
    CheckPopCould();
}

void GPGameCenter::CheckPopCould() {
    // Reads and clears the flag in one step, so one request leads to at most one invitation.
    if (!std::exchange(NeedShowPop, false)) return;
    // By then the comparison has opened the window itself, if it found a conflict.
    engine::After(this, 0.5f, [] {
        if (!UiPort::I().CheckUIOpen(UIId::CloudPop)) BEventMgr::I().dispatchEvent(UserEvent::PopCloudSync);
    });
}

void GPGameCenter::Save(const std::string& data) {
    if (!Authenticated()) return;
    // The time since this login, not the total played. The cast below cuts it to whole seconds:
    // 90.7 becomes 90.
    const TimeSpan sitting = DateTime::Now() - PlayerUtil::I().GetComp<CompBase>()->LoginTime;
    Service().Commit(File_Name, data, int64_t(sitting.TotalSeconds()));
}

void GPGameCenter::DeleteData() {
    if (Authenticated()) Service().Delete(File_Name);
}

void GPGameCenter::PostScore(const std::string& key, int64_t value) {
    if (Authenticated()) Service().ReportScore(key, value);
}

void GPGameCenter::PostAchievement(const std::string& achieveID, double progress) {
    if (Authenticated()) Service().ReportProgress(achieveID, progress);
}

void GPGameCenter::PostReachedAchievements() {
    if (!Authenticated() || !PlayerUtil::I().HasUser()) return;
    for (const TableGameAchievement& row : DataCache::GetTable<TableGameAchievement>()) {
        // Nothing here remembers what was sent, so every sign-in reports each reached row again at
        // 100.
        if (Reached(row)) Service().ReportProgress(row.GPEventId, 100);
    }
}

void GPGameCenter::ShowRank() {
    if (Authenticated()) UiPort::I().ShowUI(UIId::LeaderboardPop);
}

void GPGameCenter::ShowAchievement() {
    if (Authenticated()) UiPort::I().ShowUI(UIId::AchievementsPop);
}

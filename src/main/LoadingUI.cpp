/*
 * Drives the start-up as a state machine. GoTo() sets a step and a bar speed; the next Update()
 * sees the step, moves to a waiting one and starts the work, whose answer calls GoTo() again. The
 * steps run from loading through login to entering the battle, and OnShown() picks where to join
 * them or stops at an obstacle. The bar runs on time, not on measured progress. Once it is full,
 * OnAllEnd() closes this window and opens the next.
 */
#include "main/LoadingUI.h"

#include "Version.h"
#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/tips/TipMgr.h"
#include "app/widgets/SpineView.h"
#include "battle/director/GameMgr.h"
#include "battle/map/MapConfig.h"
#include "config/GameConfig.h"
#include "contracts/DebugPort.h"
#include "contracts/LocalKey.h"
#include "core/BLog.h"
#include "core/BStorage.h"
#include "engine/frame/Frame.h"
#include "engine/text/Characters.h"
#include "main/DataFolder.h"
#include "main/LoadingMgr.h"
#include "model/GameParamFormatter.h"
#include "online/services/GPGameCenter.h"
#include "online/services/NotificationMgr.h"
#include "playerdata/CloudDataSaver.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompBase.h"
#include "playerdata/comps/CompGuide.h"
#include "playerdata/comps/CompRecord.h"
#include "tables/MusicLogic.h"

namespace {

// The bar waits here until the battle is ready.
constexpr double barHold = 95;

bool AsksForAccount() { return DebugPort::I().CheckDebug(DebugType::InputAccount); }

}  // namespace

void LoadingUI::OnInit() {
    _bar = Child<gui::ProgressBar>("bar");
    Child<gui::Text>("txt_version")->SetText(applicationVersion);
    AddButtonEvent("btn_login", &LoadingUI::OnClickLogin);
    AddButtonEvent("btn_quit", [] { engine::Frame::I().quitRequested = true; });
}

// The window can be shown more than once, so the tips, the bar and the page are reset here and not
// left to OnInit().
void LoadingUI::OnShown() {
    LogEvent(LoadingLogType::ShowLoading);
    PerformanceTunerMgr::Instantiation();
    Listen(UserEvent::Login, &LoadingUI::OnNetLoginBack);
    ShowCast();

    _tipTime = _tipTotalTime = 0;
    _curGroupIdx = _curTipIdx = 0;
    ShowNextTip();
    _bar->SetValue(0);
    GetController("view_type")->SetPage("loading");

    // An obstacle ends it before a step is set, so neither loading nor login begins.
    if (const auto* obstacle = Param<StartObstacle>()) {
        return Stop(BLocalization::Local(obstacle->textKey, obstacle->folder));
    }
    // Login goes through all the steps, Game enters the battle straight away, and BackToLogin
    // joins in as if the loading had just ended.
    switch (ParamOr<LoadingUIOpenData>().openType) {
        case LoadingType::Login: return GoTo(LoadingStep::StartLoadSource, SPEED_SLOW);
        case LoadingType::Game: return GoTo(LoadingStep::StartEnterGame, SPEED_FAST);
        case LoadingType::BackToLogin: return LoadingCallBack();
    }
}

void LoadingUI::ShowCast() {
    Child<SpineView>("node")->Show(MapConfig::LoadingSpineRes, "animation");
    for (SpineView* figure : ContentPane()->FindAll<SpineView>("figure")) figure->Show(figure->data);
}

void LoadingUI::OnHideEnd() {
    LogEvent(LoadingLogType::HideLoading);
    // Cleared after the last event, which LogEvent() would otherwise drop.
    firstStart = false;
}

void LoadingUI::GoTo(LoadingStep step, int barSpeed) {
    _step = step;
    _timeSpeed = barSpeed;
}

// With no step and no speed, Update() moves nothing but the tips. The reason is set as literal
// text because it has already been localized or came from the server.
void LoadingUI::Stop(const std::string& reason) {
    GoTo(LoadingStep::None, 0);
    Child<gui::Text>("txt_reason")->SetLiteral(reason);
    GetController("view_type")->SetPage("stopped");
}

void LoadingUI::Update(float dt) {
    ProcessTips(dt);
    const double limit = _step == LoadingStep::AllEnd ? _bar->Max() : barHold;
    // At SPEED_SLOW a frame of 0.1 s adds 1, so an empty bar reaches the hold after 9.5 s. The cap
    // is lifted in AllEnd, where SPEED_MAX covers the rest quickly.
    _bar->SetValue(std::min(limit, _bar->GetValue() + _timeSpeed * double{dt}));

    switch (_step) {
        case LoadingStep::StartLoadSource:
            LogEvent(LoadingLogType::StartLoadMgr);
            // The waiting step must be set before the load is started: if everything is loaded
            // already, the callback runs inside the call and sets StartLogin, which a later GoTo()
            // would overwrite.
            GoTo(LoadingStep::WaitingLoadResource, SPEED_SLOW);
            return LoadingMgr::I().StartMainLoad([this] { LoadingCallBack(); });
        case LoadingStep::StartLogin: GoTo(LoadingStep::WaitingLogin, SPEED_NORMAL); return DoLogin();
        case LoadingStep::StartEnterGame: GoTo(LoadingStep::WaitingEnterGame, SPEED_FAST); return StartLoadGame();
        case LoadingStep::AllEnd:
            if (_bar->GetValue() >= _bar->Max()) OnAllEnd();
            return;
        // The waiting steps do nothing here; a callback or the login event moves them on.
        default: return;
    }
}

void LoadingUI::LoadingCallBack() {
    GoTo(LoadingStep::StartLogin, SPEED_SLOW);
    LogEvent(LoadingLogType::EndLoadMgr);
    LogEvent(LoadingLogType::LoadTipCfg);
    NotificationMgr::Instantiation();
}

// When an account is asked for, this only shows the page with the last account filled in. The step
// stays at WaitingLogin until OnClickLogin() sends the login.
void LoadingUI::DoLogin() {
    auto* input = Child<gui::TextInput>("input");
    if (AsksForAccount()) {
        GetController("view_type")->SetPage("account");
        return input->SetText(BStorage::I().getString(LocalKey::ACCOUNT, "test"));
    }
    LogEvent(LoadingLogType::StartLoginLocal);
    ActionUtil::DoLogin(input->GetText());
}

void LoadingUI::OnClickLogin() {
    const std::string account(engine::Unwrapped(Child<gui::TextInput>("input")->GetText()));
    if (account.empty()) return UIManager::I().ShowTip(BLocalization::Local("Loading_NoAccount"));
    LogEvent(LoadingLogType::StartLoginLocal);
    // Stored before the answer is known, so the field offers this account next time even if the
    // login fails.
    BStorage::I().setString(LocalKey::ACCOUNT, account);
    ActionUtil::DoLogin(account);
}

void LoadingUI::OnNetLoginBack(const std::any& result) {
    const auto answer = ActionUtil::NetObjToClient<ActionMessageBase>(result);
    // A result that is not an action message changes nothing, and the wait goes on.
    if (!answer) return;
    if (answer->HasError()) {
        LogEvent(LoadingLogType::FailedLoginLocal);
        // The server's own message is preferred; the general text stands in when it is empty.
        return Stop(answer->errMsg.empty() ? BLocalization::Local("Loading_Failed") : answer->errMsg);
    }
    if (!PlayerUtil::I().GetComp<CompBase>()->LogutGP) GPGameCenter::I().Login(true);
    LogEvent(LoadingLogType::SuccessLoginLocal);
    GoTo(LoadingStep::StartEnterGame, SPEED_FAST);
    // The bar went on filling while the player typed, so it starts again for the battle.
    if (AsksForAccount()) _bar->SetValue(0);
    GetController("view_type")->SetPage("loading");
}

// The handlers are registered before the map is entered, and the scene is prepared from player
// data, so this must follow a successful login.
void LoadingUI::StartLoadGame() {
    GameMgr::I().AddEventLisenter();
    MusicLogic::PlayMusicBgm(MusicType::BGM);
    LogEvent(LoadingLogType::PrepareSceneData);
    GameSceneParam scene = GameParamFormatter::PrepareForGame();
    LogEvent(LoadingLogType::StartLoadScene);
    GameMgr::I().EnterMap(std::move(scene), [this](bool) { EnterGameCallBack(); });
}

void LoadingUI::EnterGameCallBack() {
    LogEvent(LoadingLogType::EndLoadScene);
    GoTo(LoadingStep::AllEnd, SPEED_MAX);
}

void LoadingUI::OnAllEnd() {
    // Cleared first, or the next Update() would find the bar full and enter the game again.
    _step = LoadingStep::None;
    LogEvent(LoadingLogType::CheckPermission);
    if (firstStart) CheckNoticePermission();
    LogEvent(LoadingLogType::CheckPermissionEnd);
    TryEnterGame();
}

// A desktop needs no permission for reminders, so there is nothing to ask: only to note.
void LoadingUI::CheckNoticePermission() {
    // The state is reported at the first start in any case; the notice and the second report
    // follow only if NeedNotice() asks for them for this version.
    const bool open = NotificationMgr::I().NoticeEnable();
    FireBaseSDK::I().LogNoticeResult(RecordEvent::NoticeResult, open);
    if (!PlayerUtil::I().GetComp<CompGuide>()->NeedNotice(applicationVersion)) return;
    ActionUtil::PopNotice(applicationVersion);
    FireBaseSDK::I().LogNoticeResult(RecordEvent::FirstNoticeResult, open);
}

void LoadingUI::TryEnterGame() {
    auto& player = PlayerUtil::I();
    auto& debug = DebugPort::I();
    LogEvent(LoadingLogType::TryEnterGame);
    TipMgr::I().InitCfg();
    LogEvent(LoadingLogType::InitShopLogic);
    debug.SwitchDebugBtn(true);
    LogEvent(LoadingLogType::RefreshNotice);
    NotificationMgr::I().RefreshNotice();
    // This window is closed before the next one is opened, on both ways out below.
    CloseSelf();
    CloudDataSaver::I().CheckPlayerState(player.AccountState());

    // A player without a recorded click counts as new, unless the debug setting turns the guide
    // off.
    const bool newPlayer = player.GetComp<CompRecord>()->ClickCount == 0 && !debug.CheckDebug(DebugType::CloseGuide);
    // What the start-up time is measured to: the comic or the main window opens now.
    BLog::Log("the game is entered");
    if (newPlayer) return UIManager::I().ShowUI(UIId::CarToonUI, true);
    UIManager::I().PlayShade();
    UIManager::I().ShowUI(UIId::Main, UIParam::FormatMainUIParam(UIId::None));
}

void LoadingUI::ProcessTips(float dt) {
    _tipTotalTime += dt;
    _tipTime += dt;
    // The total time is not reset with the interval, because ShowNextTip() chooses the group by
    // it.
    if (_tipTime <= static_cast<float>(GameConfig::I().LoadingTipInterval)) return;
    _tipTime = 0;
    ShowNextTip();
}

void LoadingUI::ShowNextTip() {
    const auto& groups = GameConfig::I().LoadingTips;
    if (groups.empty()) return;
    // Moves on by at most one group a call, so the groups must be in order of time. With groups at
    // 0 and 10, the second begins at the first change of tip after 10 s.
    if (_curGroupIdx + 1 < groups.size() && groups[_curGroupIdx + 1].time < _tipTotalTime) {
        ++_curGroupIdx;
        _curTipIdx = 0;
    } else {
        ++_curTipIdx;
    }
    const auto& keys = groups[_curGroupIdx].text;
    // The index keeps growing within a group and is wrapped here: index 4 of 3 keys shows key 1.
    // An empty group leaves the old tip standing.
    if (!keys.empty()) Child<gui::Text>("loadingText")->SetKey(keys[_curTipIdx % keys.size()]);
}

// Counts the first start only, so that returns to this window do not blur the loading figures.
void LoadingUI::LogEvent(LoadingLogType type) const {
    if (firstStart) FireBaseSDK::I().LoadingEvent(type);
}

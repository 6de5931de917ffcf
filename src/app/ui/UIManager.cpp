/*
 * Adds the game's own behaviour to the base window manager: it ties global events to windows,
 * answers the back key, and gives the rest of the game short calls for tips, dialogs, overlays and
 * videos. Init must run first, since it connects the presses, the back key and the settling of
 * hand-overs. After that, UILoop moves the press clock on before the base loop opens or closes
 * anything, and the late update of the frame settles the hand-over.
 */
#include "app/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "actions/ActionUtil.h"
#include "app/popups/CommonTip.h"
#include "app/popups/DialogParam.h"
#include "app/popups/Overlays.h"
#include "app/ui/FGUIConfig.h"
#include "config/GameConfig.h"
#include "contracts/SDKEvent.h"
#include "contracts/UIEvent.h"
#include "contracts/UserEvent.h"
#include "core/BLocalization.h"
#include "core/DeviceMgr.h"
#include "engine/frame/Frame.h"
#include "engine/gui/Gui.h"
#include "engine/time/Time.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"
#include "online/services/Analytics.h"
#include "playerdata/CloudDataSaver.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompMessage.h"
#include "playerdata/comps/CompRecord.h"
#include "playerdata/comps/CompStage.h"

namespace {

CommonTip* TipWindow(UIManager& manager) {
    // The configuration is asked first, so where no tip window is registered the result is null
    // and the tip is dropped without a word.
    return FGUIConfig::FindWindow(UIId::CommonTip) ? dynamic_cast<CommonTip*>(manager.GetUI(UIId::CommonTip)) : nullptr;
}

void WatchVideoResult(const VideoCallBack& callback, const std::string& pos, bool succeed) {
    // The callback hears of a failure too, so a caller can undo its waiting state; the action is
    // counted only after a success, once the callback has run.
    if (callback) callback(succeed);
    if (succeed) ActionUtil::OnWatchVideoSucceed(pos);
}

}  // namespace

void UIManager::Init() {
    auto& events = BEventMgr::I();
    events.addEvent(UIEvent::LanguageChange, this, [this] { ChangeLanguage(); });
    events.addEvent(UserEvent::TimeChange, this, [this] {
        for (UIWindow* window : ShownUIs()) window->OnTimeChange();
    });
    events.addEvent(SDKEvent::OnTouchBack, this, &UIManager::OnTouchBack);
    events.addEvent(UserEvent::PopCloudSync, this, &UIManager::OnCloudPop);
    // Every press reaches the root, the guard's too.
    gui::Root::I().touchBegan.Connect(
        this, [this](const gui::Event& press) { Presses().Pressed(press.position, press.target); });
    engine::Frame::I().lateUpdate.Connect(this, [this](float) { SettleHandOver(); });
}

bool UIManager::SuccessorDue(const UIWindowBase* going) const {
    if (UIManagerBase::SuccessorDue(going)) return true;
    const auto* messages = PlayerUtil::I().GetComp<CompMessage>();
    // A message that is due counts as a successor like a queued window, so the cover holds until
    // it opens. With no window going, None is passed; without the message component nothing more
    // is due.
    return messages && messages->Due(going ? going->uiId() : UIId::None);
}

void UIManager::UILoop(float dt) {
    // The pointer's clock: the world's may stand still behind a video.
    Presses().Advance(engine::Time::I().UnscaledDelta());
    Loop(dt);
    // Stops at 0, which stands for no question being open.
    exitTimer = std::max(0.f, exitTimer - dt);
    // The question was asked of the battle. A window over it takes the question back, so that the Escape which closes
    // that window, and the one after, do not leave the tower unasked.
    const UIWindow* top = exitTimer > 0 ? GetTopShownUI() : nullptr;
    if (top && top->uiId() != UIId::Main) exitTimer = 0;
}

void UIManager::OnTouchBack() {
    UIWindow* top = GetTopShownUI();
    // A window on its way out still takes the key, so a quick second Escape does not close the one
    // beneath it.
    if (!top || top->IsClosing()) return;

    if (top->uiId() == UIId::Main) {
        // On the desktop Escape is how a player closes things, so it leaves the tower only once nothing is open.
        if (top->CloseOpenPart()) {
            // Closing a part withdraws the question as well, so the next Escape asks afresh
            // instead of quitting.
            exitTimer = 0;
        } else if (exitTimer > 0) {
            engine::Frame::I().quitRequested = true;
        } else {
            // With an ExitClickTime of 2, a second Escape quits if it comes before the loop has
            // counted off 2; a later one asks again.
            exitTimer = static_cast<float>(GameConfig::I().ExitClickTime);
            DeviceMgr::ShowTip(BLocalization::Local("Exit_Game_tip"));
        }
    } else if (top->uiType() == UIType::Base) {
        HistoryReturn();
    } else if (top->uiType() == UIType::Pop && top->TouchBack()) {
        // A pop closes only if its own TouchBack agrees. A top window of any other type takes the
        // key and nothing happens.
        top->CloseSelf();
    }
}

void UIManager::OnCloudPop(bool hideCloseBtn) {
    auto& player = PlayerUtil::I();
    // This has to come first: the stage and record components below are used without a null check.
    if (!player.HasUser()) return;
    const auto& cloud = CloudDataSaver::I();
    ShowUI(UIId::CloudPop, CloudPopParam{
                               .State = player.AccountState(),
                               .CloudDataInfo = {.SaveTime = cloud.CloudSyncTime(),
                                                 .MaxStage = cloud.CloudMaxStage(),
                                                 .GameStage = cloud.CloudCurStage(),
                                                 .GameTime = cloud.CloudGameTime()},
                               .LocalDataInfo = {.SaveTime = DateTime::Now(),
                                                 .MaxStage = Calculation::I().HistoryStage(),
                                                 .GameStage = player.GetComp<CompStage>()->CurrentStage,
                                                 .GameTime = player.GetComp<CompRecord>()->GetAppointCount(
                                                     RecordGameDataType::AllGameTime)},
                               .HideCloseBtn = hideCloseBtn,
                           });
}

void UIManager::ShowTip(const std::string& tip, std::string_view kind) {
    if (CommonTip* window = TipWindow(*this)) window->setTip(tip, kind);
}

void UIManager::ShowTipRight(const std::string& iconRes, const std::string& tip, RewardType type) {
    if (CommonTip* window = TipWindow(*this)) window->SetTipRight(iconRes, tip, type);
}

void UIManager::ShowPop(std::string title, std::string content, bool singleBtn, UICallBack handler) {
    ShowUI(UIId::CommonDialog, DialogParam{std::move(title), std::move(content), singleBtn}, std::move(handler));
}

void UIManager::PlayShade() {
    // A shade already on screen plays again in place; otherwise a new one gets the same animation
    // as its parameter.
    if (auto* shade = GetShownUI<ShadeNode>(UIId::ShadeNode)) {
        shade->Play(ShadeNodeType::ShowAni);
    } else {
        ShowUI(UIId::ShadeNode, ShadeNodeType::ShowAni);
    }
}

// An empty message travels as an empty std::any, not as an empty string, so the window must check
// for a value before it casts.
void UIManager::ShowNetLoading(const std::string& msg) { ShowUI(UIId::NetLoading, msg.empty() ? std::any() : msg); }

// An answer can come before the overlay has opened.
void UIManager::HideNetLoading() {
    CancelShowUI(UIId::NetLoading);
    HideUI(UIId::NetLoading);
}

void UIManager::ShowVideo(VideoCallBack callback, const std::string& pos, bool isGuide) {
    // The binding keeps its own copies of the callback and pos, so the answer may come after the
    // caller's string is gone.
    const auto answer = std::bind_front(WatchVideoResult, std::move(callback), pos);
    // A guide step, or a player without adverts, succeeds at once: the callback then runs before
    // ShowVideo returns. If both hold, the log names the guide.
    if (!isGuide && !PlayerUtil::I().NoAds()) return SDKMgr::I().WatchVideo(answer, pos);
    answer(true);
    FireBaseSDK::I().LogAdPos(pos, isGuide ? "GuideFree" : "noAds");
}

/*
 * Runs the buttons at the left of the main window: sign-in, guild, tasks, activities, packs and
 * gifts. OnInit fills the button pointers that the other methods rely on. RefreshAll runs on
 * showing and on a list of events, and its timed part, RefreshCountdowns, also runs once a second,
 * because those buttons come and go by the clock. The helpers at the top work out what is on
 * offer, and the methods turn that into visibility, icon and title. Between refreshes the class
 * remembers the gifts already tapped and a pending walk to the guild.
 */
#include "ui/main/frame/MainUILeft.h"

#include "Version.h"
#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/BtnFunction.h"
#include "app/widgets/GuideArrowManager.h"
#include "contracts/GameEvent.h"
#include "contracts/SDKEvent.h"
#include "core/NumberFormatter.h"
#include "core/TimeUtil.h"
#include "model/Calculation.h"
#include "model/features/account/CalcBase.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "model/features/activity/ICalcActivityData.h"
#include "model/features/shop/CalcLimitGoods.h"
#include "model/features/shop/CalcSuitPack.h"
#include "online/guild/UnionMgr.h"
#include "online/net/NetMgr.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"

namespace {

constexpr int compensationStage = 60;
constexpr int longestCountdownDays = 99;

using hud::IsOpen;

void Toast(std::string_view key) { UIManager::I().ShowTip(BLocalization::Local(key)); }

// Without a third argument the time left is measured by the device's clock. The world boss passes
// the server's time instead.
void CountDown(BtnFunction& button, DateTime to, DateTime now = DateTime::Now()) {
    button.SetTitle(NumberFormatter::ConvertTimeToString(TimeUtil::GetDiffSeconds(to, now)));
}

// Null unless this version of the game has a gift that the player may still collect.
const TableUpdateCompensation* WaitingCompensation() {
    const auto& calc = Calculation::I();
    if (calc.HistoryStage() < compensationStage || calc.BaseInfo.ReceivedCompensate()) return nullptr;
    // The gift hangs on the row whose version equals the running one. No such row, or a row
    // without a matching gift, means there is nothing to collect.
    const auto* version = DataCache::GetTableData<TableUpdateVersion>(
        [](const TableUpdateVersion& row) { return row.CurrentVersion == applicationVersion; });
    const auto* gift = version ? DataCache::GetById<TableUpdateCompensation>(version->RewardId) : nullptr;
    return gift && DateTime::Now() <= DateTime::Parse(gift->EndTime) ? gift : nullptr;
}

// The end is kept as a moment and not as seconds left, so the title can be worked out afresh at
// each refresh.
struct Gift {
    const TableGoodsPackage* row;
    DateTime end;
};

// The unsold packs whose last hours have come.
std::vector<Gift> GetAndSortGift() {
    std::vector<Gift> gifts;
    for (const GoodsInfo& goods : Calculation::I().LimitGoods.StartedGoods()) {
        const auto* row = DataCache::GetById<TableGoodsPackage>(goods.itemId);
        if (!row || Calculation::I().IsProductBought(row->Id)) continue;
        const DateTime end = goods.startTime.AddSeconds(row->endTime);
        const double remaining = (end - DateTime::Now()).TotalSeconds();
        // A pack runs for endTime seconds but is shown only in the last countDown of them. Started
        // at noon with 86400 and 3600, it appears at 11:00 the next day and goes at noon.
        if (remaining > 0 && remaining <= row->countDown) gifts.push_back({row, end});
    }
    // Packs with equal Order keep the sequence in which StartedGoods lists them, so their buttons
    // do not swap places from second to second.
    std::ranges::stable_sort(gifts, {}, [](const Gift& gift) { return gift.row->Order; });
    return gifts;
}

void OnClickActivity() {
    ICalcActivityData* activity = Calculation::I().GetCurrentActivity();
    // An activity of another type has no window here, and a tap on it does nothing.
    if (!activity || activity->activityType != ActivityType::LuckyBag) return;
    if (activity->currentState == ActivityState::Prepare) {
        Toast("12_activity_ActivityPrepare");
    } else {
        UIManager::I().ShowUI(UIId::LuckyBagActivityPop);
    }
    // Runs for an activity that is still being prepared as well, when the player has seen only the
    // message.
    ActionUtil::LookActivity(activity->activityId);
}

void OnClickWorldBoss() {
    if (!NetMgr::NetEnable()) return Toast("12_activity_WorldBossUI_txt_wifi");
    UIManager::I().ShowUI(UIId::WorldBossUI);
}

// The guild's own window, or a word on why it cannot open yet.
void OpenSociaty() {
    switch (UnionMgr::I().State()) {
        case UnionState::NoUnion: return UIManager::I().ShowUI(UIId::SociatyMenuPop);
        case UnionState::InUnion: return UIManager::I().ShowUI(UIId::SociatyMainPop);
        case UnionState::ReqUserInfo: return Toast("UnionState_ReqUserInfo");
        case UnionState::ReqUnionInfo: return Toast("UnionState_ReqUnionInfo");
        case UnionState::InUnionOutGP: return Toast("UnionState_InUnionOutGP");
        case UnionState::None: return;
    }
}

// How long the guild waits for the server to know the player who has just signed in.
constexpr float GuildAfterSignInSeconds = 10;

}  // namespace

void MainUILeft::OnInit(UIWindow*) {
    _listLeftFun = Child<gui::List>("list_left_fun");
    const auto bind = [this](std::string_view buttonName, auto onClick) {
        auto* button = Child<BtnFunction>(buttonName);
        button->OnClick(this, onClick);
        return button;
    };
    // The inner lambda holds its own copy of the window's id, so it stays valid as a click handler
    // after OnInit has returned.
    const auto opens = [](UIId window) { return [window] { UIManager::I().ShowUI(window); }; };

    _btnSignIn = bind("sign_in", opens(UIId::SignInPop));
    _btnSociaty = bind("guild", [this] { OnClickSociaty(); });
    _btnTask = bind("tasks", opens(UIId::DailyTaskPop));
    _btnActivity = bind("activity", OnClickActivity);
    _btnWorldBoss = bind("world_boss", OnClickWorldBoss);
    _btnSuitPack = bind("suit_pack", opens(UIId::SuitPackPop));
    _btnCompensate = bind("compensate", [this] {
        UIManager::I().ShowUI(UIId::CompensatePop);
        // The button is refreshed every second, and without this flag the next refresh would bring
        // back the tip that is switched off here.
        _btnCompensate->IsClick = true;
        _btnCompensate->SetTips(false);
    });
}

void MainUILeft::OnShown() {
    // Gifts hidden by a tap, and the tip of the compensation button, come back each time the panel
    // is shown.
    _shownGiftList.clear();
    _btnCompensate->IsClick = false;
    RefreshAll();
    for (const auto event : {GameEvent::OpenFunc, GameEvent::GuideOpen, GameEvent::GuideFinish, GameEvent::StageChange,
                             GameEvent::SkipStage, UserEvent::SignIn, UserEvent::DayChange, UserEvent::DailyTaskReward,
                             UserEvent::MainTaskReward, UserEvent::BuyGoods, UserEvent::ReceivedVersionUpdateCompensate,
                             UIEvent::ActivityChange, UIEvent::WorldActivityChange, UIEvent::SuitPackChange,
                             UIEvent::DebugUISettingChange, SDKEvent::OnNetChanged}) {
        Listen(event, &MainUILeft::RefreshAll);
    }
    // This one comes with every tap.
    Listen(UIEvent::DailyTaskChange, &MainUILeft::RefreshBtnDailyTask);
}

void MainUILeft::OnClickSociaty() {
    GuideArrowManager::I().HideArrow(GuideArrowType::MainLeft_Sociaty);
    Calculation::I().DealWithGuideAct(GuideActType::ClickSociaty);
    // A negative value means that nobody is on the way to the guild; otherwise it counts the
    // seconds since the sign-in window was asked for. A new tap drops the earlier wait before it
    // decides again.
    _guildAfterSignIn = -1;
    if (!NetMgr::NetEnable()) return Toast("12_activity_WorldBossUI_tip11");
    if (UnionMgr::I().LoginGP()) return OpenSociaty();

    UIManager::I().ShowUI(UIId::LoginGPPop, std::string("UnionState_InUnionOutGP"));
    _guildAfterSignIn = 0;
    // Forgets the window of an earlier attempt, so that FollowGuildSignIn does not take this one
    // for closed before it has opened.
    _signInAsked = false;
}

// A player who signs in on the way to the guild arrives there, once the server has told whether they belong to one.
void MainUILeft::FollowGuildSignIn(float dt) {
    if (_guildAfterSignIn < 0) return;
    _guildAfterSignIn += dt;
    const bool signedIn = UnionMgr::I().LoginGP(), asking = UIManager::I().CheckUIOpen(UIId::LoginGPPop);
    const UnionState state = UnionMgr::I().State();
    // Remembers that the window has been open at some time. Only then does its absence mean that
    // the player closed it; before that it may simply not have appeared yet.
    _signInAsked |= asking;
    if (!signedIn) {
        // Closed without signing in, or never shown at all.
        if ((_signInAsked && !asking) || _guildAfterSignIn > GuildAfterSignInSeconds) _guildAfterSignIn = -1;
    } else if (UIManager::I().CheckUIOpen(UIId::CommonPop)) {
        // The reward for connecting is collected first.
    } else if (state == UnionState::NoUnion || state == UnionState::InUnion ||
               _guildAfterSignIn > GuildAfterSignInSeconds) {
        // Ends the wait first, so the guild opens once and not on every frame. When the time has
        // run out while the state is still ReqUserInfo or ReqUnionInfo, OpenSociaty shows the
        // matching message instead of a window.
        _guildAfterSignIn = -1;
        OpenSociaty();
    }
}

void MainUILeft::Update(float dt) {
    // Stands above the early return because it must see every frame, while the countdowns need
    // only one pass a second.
    FollowGuildSignIn(dt);
    _timer += dt;
    if (_timer < 1) return;
    _timer = 0;
    RefreshCountdowns();
}

gui::Vec2 MainUILeft::GetActivityIconPosition() const { return _btnActivity->CenterIn(this); }

void MainUILeft::RefreshAll() {
    SetAlpha(hud::DebugAlpha(DebugUISettingType::UI_Left));
    RefreshBtnSignInVisible();
    RefreshBtnDailyTask();
    RefreshBtnSociaty();
    RefreshCountdowns();
}

// These refreshes decide on visibility as well as on the title, so a button whose time is up
// disappears within about a second, with no event needed.
void MainUILeft::RefreshCountdowns() {
    RefreshBtnActivity();
    RefreshBtnWorldBoss();
    RefreshBtnCompensateVisible();
    RefreshBtnSuitPack();
    RefreshBtnGift();
}

void MainUILeft::RefreshBtnSignInVisible() {
    _btnSignIn->SetVisible(IsOpen(FuncType::SignIn) && Calculation::I().IsSignInAble());
}

void MainUILeft::RefreshBtnDailyTask() {
    _btnTask->SetVisible(IsOpen(FuncType::DailyTask));
    _btnTask->SetTips(Calculation::I().HasTaskReward());
}

void MainUILeft::RefreshBtnSociaty() {
    _btnSociaty->SetVisible(IsOpen(FuncType::Sociaty));
    // While the button is hidden, null is passed as the arrow's target.
    GuideArrowManager::I().RefreshArrow(GuideArrowType::MainLeft_Sociaty,
                                        _btnSociaty->Visible() ? _btnSociaty : nullptr, nullptr, GuideArrowDir::Left);
}

void MainUILeft::RefreshBtnActivity() {
    auto& calc = Calculation::I();
    _btnActivity->SetVisible(IsOpen(FuncType::Activity) && calc.HasActivity());
    // The dereference below relies on this return: the button is visible only if HasActivity was
    // true.
    if (!_btnActivity->Visible()) return;

    const ICalcActivityData& activity = *calc.GetCurrentActivity();
    _btnActivity->SetIcon(activity.GetConfig()->ActivityIcon);
    _btnActivity->SetTips(calc.ActivityTipAble());
    UpdateActivityTimer(activity);
}

void MainUILeft::UpdateActivityTimer(const ICalcActivityData& activity) {
    // Before the opening the title counts down to cfgOpenTime, and after it to cfgClosingTime. An
    // activity that is closing shows a word in place of a time.
    const bool announced = activity.currentState == ActivityState::Prepare;
    _btnActivity->SetColorIndex(announced);
    if (activity.IsClosing()) {
        _btnActivity->SetTitle(BLocalization::Local("12_activity_LuckyBagActivityPop_activityEnd"));
    } else {
        CountDown(*_btnActivity, announced ? activity.cfgOpenTime : activity.cfgClosingTime);
    }
}

void MainUILeft::RefreshBtnWorldBoss() {
    auto& calc = Calculation::I();
    const CalcWorldActivityData* activity = calc.HasWorldActivity() ? calc.GetCurrentWorldActivity() : nullptr;
    // The test for null comes before IsEnd, and the return below keeps the later lines from using
    // a null activity.
    _btnWorldBoss->SetVisible(IsOpen(FuncType::WorldActivity) && activity && !activity->IsEnd());
    if (!_btnWorldBoss->Visible()) return;

    _btnWorldBoss->SetIcon(activity->cfg->ActivityIcon);
    UpdateWorldActivityTimer(*activity);
}

void MainUILeft::UpdateWorldActivityTimer(const CalcWorldActivityData& activity) {
    _btnWorldBoss->SetGrayed(!NetMgr::NetEnable());
    // The countdown is measured by the server's time, so without a connection the title is emptied
    // and the button is grey.
    if (!NetMgr::NetEnable()) return _btnWorldBoss->SetTitle("");

    const ActivityState state = activity.currentState;
    _btnWorldBoss->SetColorIndex(state == ActivityState::Prepare);
    // Three stages aim at three moments: Prepare at the opening, Running at the closing, and what
    // follows at the end, after which IsEnd hides the button.
    CountDown(*_btnWorldBoss,
              state == ActivityState::Prepare   ? activity.cfgOpenTime
              : state == ActivityState::Running ? activity.cfgClosingTime
                                                : activity.cfgEndTime,
              NetMgr::Time());
}

void MainUILeft::RefreshBtnCompensateVisible() {
    const TableUpdateCompensation* gift = WaitingCompensation();
    _btnCompensate->SetVisible(gift != nullptr);
    // The tip stays until the player has tapped the button since the panel was last shown.
    _btnCompensate->SetTips(!_btnCompensate->IsClick);
    if (gift) UpdateCompensateTimer(DateTime::Parse(gift->EndTime));
}

void MainUILeft::UpdateCompensateTimer(DateTime end) {
    // An end very far off is shown as a word: 120 days ahead gives the text, 98 days ahead gives
    // the countdown.
    if (end > DateTime::Now().AddDays(longestCountdownDays)) {
        _btnCompensate->SetTitle(BLocalization::Local("03_main_MainUILeft_gift"));
    } else {
        CountDown(*_btnCompensate, end);
    }
}

void MainUILeft::RefreshBtnSuitPack() {
    const CalcSuitPack& pack = Calculation::I().SuitPack;
    _btnSuitPack->SetVisible(pack.IsActive());
    // The end time is read only while the pack is active; otherwise the button is hidden and keeps
    // its old title.
    if (pack.IsActive()) CountDown(*_btnSuitPack, pack.GetEndTime());
}

void MainUILeft::RefreshBtnGift() {
    std::vector<Gift> gifts = GetAndSortGift();
    // Tapped gifts drop out before buttons are handed out, so those left move up without a gap.
    std::erase_if(gifts, [this](const Gift& gift) { return _shownGiftList.contains(gift.row->Id); });

    // Buttons are added and never removed; spare ones are hidden below. If three gifts shrink to
    // one, the first button shows it and the other two wait for reuse.
    while (_giftBtnList.size() < gifts.size()) {
        auto* button = _listLeftFun->AddItemFromPool<BtnFunction>(gifts[_giftBtnList.size()].row->Id);
        button->name = Format("gift{0}", _giftBtnList.size());
        // The handler holds the button and not a gift, because a button can pass to another gift.
        // CurId is read at the tap and names the one it shows then.
        button->OnClick(this, [this, button] { OnGiftBtnClick(*button); });
        _giftBtnList.push_back(button);
    }
    for (size_t i = 0; i < _giftBtnList.size(); ++i) {
        BtnFunction& button = *_giftBtnList[i];
        button.SetVisible(i < gifts.size());
        if (!button.Visible()) continue;
        button.CurId = gifts[i].row->Id;
        // The list's key has to follow the gift, or it would still name the one that the button
        // was created for or showed before.
        _listLeftFun->SetItemKey(button, button.CurId);
        button.SetIcon(gifts[i].row->Icon);
        CountDown(button, gifts[i].end);
    }
}

void MainUILeft::OnGiftBtnClick(BtnFunction& button) {
    hud::JumpToShop(ShopGoodsType::Package, button.CurId);
    // The id must be stored before the refresh, which filters by this set and may give the same
    // button, and its CurId, to the next gift.
    _shownGiftList.insert(button.CurId);
    RefreshBtnGift();
}

/*
 * Runs the settings window, in which one row class serves music, sound, language, sign-in and the
 * rest. A row compares its own name with fixed strings, both to draw itself and to decide what a
 * click does. SettingUI gathers the rows once, refreshes them when shown and after sign-in, volume
 * or level events, then hides sections left without a visible row. The state lives in the services
 * the rows read, so a handler changes a service and the row is drawn from it again.
 */
#include "ui/shop/settings/SettingUI.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "config/GameConfig.h"
#include "contracts/DebugPort.h"
#include "contracts/LocalKey.h"
#include "contracts/SDKEvent.h"
#include "core/AudioMgr.h"
#include "core/BStorage.h"
#include "model/Calculation.h"
#include "online/services/GPGameCenter.h"
#include "online/services/NotificationMgr.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompGuide.h"
#include "playerdata/comps/CompSetting.h"
#include "ui/shop/settings/Links.h"

namespace {

// The volume steps run from 0 to this one; SetVolume disables a step button at either end.
constexpr int loudestStep = 5;

// With nothing stored yet, reminders count as on.
bool RemindersOn() { return BStorage::I().getBool(LocalKey::PUSH, true); }
bool LowFrameRate() { return DebugPort::I().CheckDebug(DebugType::LowQuality); }

// Taking the request as a member pointer lets one sign-in check cover achievements, ranks and
// cloud data. A player who is not signed in gets the tip, and the request is not made.
void OnClickCloudType(void (GPGameCenter::*request)()) {
    if (!GPGameCenter::I().Authenticated())
        return UIManager::I().ShowTip(BLocalization::Local("07_setting_SettingRow_loginGoogle"));
    (GPGameCenter::I().*request)();
}

}  // namespace

void SettingRow::OnConstruct() {
    // Rows differ in the buttons they have, so each is looked up and skipped when absent.
    if (auto* button = Find("btn_ok")) button->OnClick(this, &SettingRow::OnTouch);
    if (auto* button = Find("btn_last")) button->OnClick(this, [this] { OnStep(false); });
    if (auto* button = Find("btn_next")) button->OnClick(this, [this] { OnStep(true); });
    if (auto* button = Find<gui::Button>("btn_check")) {
        // The button must not flip itself on a click: SetCheck alone decides how it looks, from
        // the real state. The google row, for one, only opens a window, and its state changes
        // later if at all.
        button->SetChangeOnClick(false);
        button->OnClick(this, &SettingRow::OnClickBtnCheck);
    }
}

// A row whose name is not listed here stays as the package drew it.
void SettingRow::Refresh() {
    if (name == "music") RefreshMusic();
    if (name == "sound") RefreshSound();
    if (name == "push") RefreshPush();
    if (name == "language") RefreshLanguage();
    if (name == "level") RefreshLevelButton();
    if (name == "fps") RefreshFPSButton();
    if (name == "google") SetBtnCheckTitle();
    // A copy shipped without these pages shows no buttons that lead nowhere.
    if (name == "clause") SetVisible(GameConfig::IsSetUp(GameConfig::I().CLAUSE_URL));
    if (name == "privacy") SetVisible(GameConfig::IsSetUp(GameConfig::I().PRIVACY_URL));
    if (name == "score") SetVisible(GameConfig::IsSetUp(GameConfig::I().GP_URL));
}

void SettingRow::RefreshMusic() {
    SetVolume(true);
    SetSwitch(BGMControllor::MusicState());
}

void SettingRow::RefreshSound() {
    SetVolume(false);
    SetSwitch(BGMControllor::SoundState());
}

void SettingRow::RefreshPush() {
    SetSwitch(RemindersOn());
    GetController("muted")->SetIndex(!RemindersOn());
}

void SettingRow::RefreshLanguage() {
    // Language ids count from 1 and the list from 0, so id 1 reads entry 0.
    const BLanguageInfo& language = BLocalization::LangList()[BLocalization::CurrentLanguageId() - 1];
    Child<gui::Text>("txt_adjust")->SetText(language.LanguageName);
}

void SettingRow::RefreshLevelButton() { SetSwitch(Calculation::I().IsUpToTenPower()); }

void SettingRow::RefreshFPSButton() {
    SetCheck(LowFrameRate(), LowFrameRate() ? "07_setting_SettingRow_30fps" : "07_setting_SettingRow_60fps");
}

void SettingRow::SetBtnCheckTitle() {
    const bool signedIn = GPGameCenter::I().Authenticated();
    SetCheck(signedIn, signedIn ? "07_setting_SettingRow_connected" : "07_setting_SettingRow_notConnected");
}

// The icon follows the volume, not the switch.
void SettingRow::SetVolume(bool isMusic) {
    const int step = PlayerUtil::I().GetComp<CompSetting>()->GetIndex(isMusic);
    Child<gui::Text>("txt_adjust")->SetText(std::to_string(step));
    Child("btn_last")->SetEnabled(step > 0);
    Child("btn_next")->SetEnabled(step < loudestStep);
    // Step 0 is the muted picture, at any other step the sound one.
    GetController("muted")->SetIndex(step == 0);
}

// A switch is selected while it is off.
void SettingRow::SetSwitch(bool on) {
    SetCheck(!on, on ? "07_setting_SettingRow_open1" : "07_setting_SettingRow_close");
}

void SettingRow::SetCheck(bool selected, std::string_view titleKey) {
    auto* check = Child<gui::Button>("btn_check");
    check->SetSelected(selected);
    check->SetTitleKey(titleKey);
}

void SettingRow::OnTouch() {
    UIManager& ui = UIManager::I();
    if (name == "success") OnClickCloudType(&GPGameCenter::ShowAchievement);
    if (name == "rank") OnClickCloudType(&GPGameCenter::ShowRank);
    if (name == "cloud") OnClickCloudType(&GPGameCenter::RequestCloadData);
    if (name == "score")
        ui.ShowUI(UIId::ScorePop, ScorePopParam{PlayerUtil::I().GetComp<CompGuide>()->GetReceiveReward()});
    if (name == "clause") Links::Open(GameConfig::I().CLAUSE_URL);
    if (name == "privacy") Links::Open(GameConfig::I().PRIVACY_URL);
    if (name == "cartoon") ui.ShowUI(UIId::CarToonUI, false);
    if (name == "reward") ui.ShowUI(UIId::RewardCodePop);
    if (name == "bug") ui.ShowUI(UIId::BugPop);
}

// Each branch changes the setting at its source, and the closing Refresh reads it back. For google
// that still shows the old state; the login and logout events that SettingUI listens to bring the
// new one.
void SettingRow::OnClickBtnCheck() {
    if (name == "music") BGMControllor::ChangeMusicState();
    if (name == "sound") BGMControllor::ChangeSoundState();
    if (name == "push") SwitchReminders();
    if (name == "level") ActionUtil::SwitchLevelToTenPower();
    if (name == "fps") DebugPort::I().SetDebugValue(DebugType::LowQuality, !LowFrameRate());
    if (name == "google") UIManager::I().ShowUI(GPGameCenter::I().Authenticated() ? UIId::LogOutPop : UIId::LoginGPPop);
    Refresh();
}

// Any row but language counts as a volume, and any but music as the sound volume. Nothing is
// redrawn here, since SettingUI refreshes on VolumeChange.
void SettingRow::OnStep(bool isNext) {
    if (name == "language")
        ChangeLanguage(isNext);
    else
        ActionUtil::VolumeChange(name == "music", isNext);
}

void SettingRow::ChangeLanguage(bool isNext) {
    const int count = static_cast<int>(BLocalization::LangList().size());
    const int index = BLocalization::CurrentLanguageId() - 1;
    // Stepping back adds count - 1 instead of subtracting 1, which keeps the remainder from going
    // negative. With three languages, back from id 1 gives (0 + 2) % 3 + 1 = 3, and forward from
    // id 3 gives (2 + 1) % 3 + 1 = 1.
    BLocalization::SetLanguage((index + (isNext ? 1 : count - 1)) % count + 1);
    BEventMgr::I().dispatchEvent(UIEvent::LanguageChange);
}

void SettingRow::SwitchReminders() {
    // The new value is stored first, so the test below already sees it and either plans the
    // notices or cancels them.
    BStorage::I().setBool(LocalKey::PUSH, !RemindersOn());
    if (RemindersOn())
        NotificationMgr::I().RefreshNotice();
    else
        NotificationMgr::I().CancalAllNotice();
}

void SettingUI::OnInit() { settingRows = Child<gui::Component>("setting_info")->FindAll<SettingRow>(); }

void SettingUI::OnShown() {
    for (std::string_view event : {SDKEvent::GooglePlayLoginBack, SDKEvent::GooglePlayLogoutBack,
                                   UserEvent::VolumeChange, UserEvent::SwitchLevelToTenPower}) {
        Listen(event, &SettingUI::Refresh);
    }
    // The events tell only of later changes, so the first drawing is done by hand.
    Refresh();
}

void SettingUI::Refresh() {
    // Rows go first: their Refresh sets the visibility that the sections are judged by below.
    for (SettingRow* row : settingRows) row->Refresh();
    // A section with no row left to show goes too, title and all.
    auto* sections = Child<gui::Component>("setting_info");
    for (int i = 0; i < sections->ChildCount(); ++i) {
        auto* section = sections->ChildAt<gui::Component>(i);
        // Set both ways, so a section comes back when one of its rows does. With no rows found,
        // any_of is false and the section is hidden.
        section->SetVisible(std::ranges::any_of(section->FindAll<SettingRow>(), &gui::Widget::Visible));
    }
}

#include "ui/shop/settings/FeedbackPops.h"

#include <algorithm>
#include <filesystem>

#include "Version.h"
#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/PopFrame.h"
#include "config/GameConfig.h"
#include "contracts/SDKEvent.h"
#include "core/DeviceMgr.h"
#include "core/FileHelper.h"
#include "engine/text/Characters.h"
#include "model/Calculation.h"
#include "model/features/account/CalcSetting.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"
#include "ui/shop/settings/Links.h"

namespace {

void Say(std::string_view key) { UIManager::I().ShowTip(BLocalization::Local(key)); }

bool VisitIsOver(DateTime start) { return (DateTime::Now() - start).TotalSeconds() >= GameConfig::I().AppStoreTime; }

}  // namespace

void ScorePop::OnInit() {
    AddButtonEvent("btn_yes", &ScorePop::OnClickYes);
    AddButtonEvent("btn_no", [this] { CloseSelf(); });
}

void ScorePop::OnShown() {
    param = ParamOr<ScorePopParam>();
    clickTime.reset();
    ClickOtherToClose = !param.isGuide;
    Child<PopFrame>("frame")->SetCloseBtnState(!param.isGuide);
    auto* reward = Child<gui::Label>("label_reward");
    reward->SetVisible(!param.isReviveReward);
    reward->SetTitle(std::to_string(GameConfig::I().ScoreRewardDiamondCount));
    Listen(SDKEvent::OnAppResume, &ScorePop::OnAppResume);
}

// Nothing opens this window in a copy without a store page, since its reward could not be earned there.
void ScorePop::OnClickYes() {
    clickTime = DateTime::Now();
    DeviceMgr::OpenURL(GameConfig::I().GP_URL);
}

// A desktop's browser opens beside the game, which is then never paused and never resumed.
void ScorePop::UpdatePerSecond() {
    if (!param.isReviveReward && clickTime && VisitIsOver(*clickTime)) PayAndClose();
}

void ScorePop::OnAppResume() {
    if (!param.isReviveReward && clickTime && !VisitIsOver(*clickTime)) Say("07_setting_ScorePop_fail");
}

void ScorePop::PayAndClose() {
    clickTime.reset();
    if (!param.isReviveReward) ActionUtil::LikeGame();
    CloseSelf();
}

void RewardCodePop::OnInit() {
    _txtInputCode = Child<gui::TextInput>("txt_code");
    _txtInputCode->OnSubmit(this, &RewardCodePop::OnReceiveGift);
    AddButtonEvent("btn_ok", &RewardCodePop::OnReceiveGift);
}

void RewardCodePop::OnShown() {
    _txtInputCode->SetText("");
    Listen(UserEvent::RecieveExchangeCode, OnSuccess([this](auto&) { _txtInputCode->SetText(""); }));
}

void RewardCodePop::OnReceiveGift() {
    const CalcSetting& codes = Calculation::I().Setting;
    // Read as the player sees it: a code copied with its line break, or with spaces around it, is still that code.
    const std::string_view typed = engine::Unwrapped(_txtInputCode->GetText());
    const auto found = std::ranges::find(codes.ExchangeCodeList, typed, &TableExchangeCode::Code);
    if (found == codes.ExchangeCodeList.end()) return Say("07_setting_RewardCodePop_error");

    const TableExchangeCode& code = **found;
    if (std::ranges::count(codes.ReceivedCodeList, code.Id)) return Say("07_setting_RewardCodePop_one");
    // A positive Enable switches the code off.
    if (code.Enable > 0) return Say("07_setting_RewardCodePop_failure");
    ActionUtil::ReceiveExchangeCode(code.Id);
}

// With no address to mail it to, the report waits in a folder that the player is shown.
bool BugPop::CanMail() { return GameConfig::IsSetUp(GameConfig::I().EMAIL); }

void BugPop::OnShown() {
    Child<gui::Text>("txt_desc")->SetKey(CanMail() ? "07_setting_BugPop_desc" : "07_setting_BugPop_descFile");
    Child<gui::Button>("btn_bug")->SetTitleKey(CanMail() ? "07_setting_BugPop_btnTitle" : "07_setting_BugPop_btnSave");
}

void BugPop::OnReportBug() {
    if (!PlayerUtil::I().OutPutData()) return Say("07_setting_BugPop_unwritten");

    const GameConfig& config = GameConfig::I();
    const std::filesystem::path file = std::filesystem::path(ResUtils::GetPersistentPath()) / config.CACHE_FILE;
    if (CanMail()) {
        DeviceMgr::SendEmail(config.EMAIL, "BUG report " + std::string(applicationVersion),
                             "Hello Downspire team, I ran into a problem:\n(Please describe it here. Thank you.)",
                             file.string());
    } else {
        DeviceMgr::ShowTip(BLocalization::Local("07_setting_BugPop_saved", config.CACHE_FILE));
        DeviceMgr::ShowFile(file);
    }
    CloseSelf();
}

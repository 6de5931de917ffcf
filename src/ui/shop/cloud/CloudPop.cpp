/*
 * Shows the device's save beside the cloud's and lets the player settle which one to go on with.
 * The parameter read on showing is kept, because both summaries are filled from it again when the
 * language changes. It also decides between a forced choice, an account mismatch and a plain
 * visit. Neither save is synchronized until a question has been confirmed.
 */
#include "ui/shop/cloud/CloudPop.h"

#include "app/Screen.h"
#include "app/widgets/PopFrame.h"
#include "core/NumberFormatter.h"
#include "playerdata/CloudDataSaver.h"

namespace {

bool Exists(const SetGameDataInfo& save) { return save.SaveTime != DateTime::MinValue(); }

// The handler holds its own copy of onOk, since the answer may come after this call has returned.
// Only a bool that is true runs it: for an answer of another type any_cast gives null, and nothing
// happens.
void Ask(const char* question, std::function<void()> onOk, bool singleButton = false) {
    UIManager::I().ShowPop(BLocalization::Local("Notification_Title"), question, singleButton,
                           [onOk](const std::any& answer) {
                               const bool* ok = std::any_cast<bool>(&answer);
                               if (ok && *ok) onOk();
                           });
}

}  // namespace

void GameDataNode::SetText(const SetGameDataInfo& info) {
    GetController("empty")->SetIndex(!Exists(info));
    Child<gui::Text>("txt_time")->SetText(info.SaveTime.ToString());
    Child<gui::Text>("txt_stage")->SetText(BLocalization::Local("07_setting_GameDataNode_maxStage", info.MaxStage));
    Child<gui::Text>("txt_day")->SetText(BLocalization::Local("07_setting_GameDataNode_CurStage", info.GameStage));
    Child<gui::Text>("txt_game_time")
        ->SetText(NumberFormatter::ConvertTimeToString(static_cast<double>(info.GameTime)));
}

void CloudPop::OnInit() {
    AddButtonEvent("btn_load", &CloudPop::OnLoadCloud);
    AddButtonEvent("btn_close", &CloudPop::OnClickCancel);
}

void CloudPop::OnShown() {
    popParam = ParamOr<CloudPopParam>();
    const bool mustChoose = popParam.HideCloseBtn;
    ClickOtherToClose = !mustChoose;
    Child<PopFrame>("frame")->SetCloseBtnState(!mustChoose);
    // A forced choice outranks the mismatch. With both, the alert stays off, so OnClickCancel asks
    // about keeping the local save instead of merely closing.
    accountAlert = !mustChoose && popParam.State == UserAccountState::SignGameCenter_Bind_Diff;
    GetController("alert")->SetIndex(accountAlert);
    Child<gui::Text>("txt_tips")
        ->SetKey(mustChoose     ? "07_setting_CloudPop_Tip_1"
                 : accountAlert ? "07_setting_CloudPop_Tip_2"
                                : "07_setting_CloudPop_desc");
    // Until its first copy is written the cloud holds nothing, and loading that would wipe the player's progress.
    Child("btn_load")->SetEnabled(Exists(popParam.CloudDataInfo));
    OnLanguageChange();
}

void CloudPop::OnLanguageChange() {
    Child<GameDataNode>("data_cloud")->SetText(popParam.CloudDataInfo);
    Child<GameDataNode>("data_local")->SetText(popParam.LocalDataInfo);
}

void CloudPop::OnLoadCloud() {
    Ask("07_setting_CloudPop_Tip_4", [] { CloudDataSaver::I().SynchronizeCloudData(); });
}

// Under the alert, the one-button notice closes the window and synchronizes nothing. Otherwise two
// questions in a row must be confirmed before SynchronizeLocalData runs; refusing either leaves
// the window open.
void CloudPop::OnClickCancel() {
    if (accountAlert)
        return Ask(
            "07_setting_CloudPop_Tip_3", [this] { CloseSelf(); }, true);
    Ask("07_setting_CloudPop_Tip_5", [this] {
        Ask("07_setting_CloudPop_Tip_6", [this] {
            CloudDataSaver::I().SynchronizeLocalData();
            CloseSelf();
        });
    });
}

/*
 * Shows the player's account with the game service: login and its one-time reward, logout, scores
 * and achievements. Login is answered by an event, so LoginGPPop starts it in one method and
 * finishes it in OnLoginBack. The two lists are filled anew at each showing from what the service
 * has recorded.
 */
#include "ui/shop/cloud/AccountPops.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "config/GameConfig.h"
#include "contracts/SDKEvent.h"
#include "online/services/GPGameCenter.h"
#include "platform/GameServices.h"
#include "playerdata/CloudDataSaver.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompGuide.h"
#include "tables/Tables.h"

namespace {

bool LoginRewardDue() { return !PlayerUtil::I().GetComp<CompGuide>()->HasReceiveGpReward(); }

void ShowAchievement(gui::Label& cell, const TableGameAchievement& row, bool earned) {
    const auto type = static_cast<GameAchieveType>(row.AchieveType);
    // The enumerator's name is part of both the icon's address and the text's key, so renaming one
    // breaks both.
    const std::string kind(engine::EnumName(type));
    // For UnlockTheme the value is a theme's id and the theme's name is shown. Other kinds, and a
    // theme that is not found, show the number itself.
    const auto* theme = type == GameAchieveType::UnlockTheme ? DataCache::GetById<TableTheme>(row.Value) : nullptr;
    cell.SetIcon("ui://07_setting/feat_" + kind);
    cell.SetTitle(BLocalization::Local("Achievement_" + kind, theme ? theme->Name() : std::to_string(row.Value)));
    cell.GetController("earned")->SetIndex(earned);
}

}  // namespace

void LoginGPPop::OnInit() {
    AddButtonEvent("n6", [] { GPGameCenter::I().Login(true); });
}

void LoginGPPop::OnShown() {
    // The opener may pass another text key to say why a login is wanted.
    Child<gui::Text>("txt_desc")->SetKey(ParamOr<std::string>("07_setting_LoginGPPop_desc"));
    Child<gui::Label>("label_reward")->SetTitle(std::to_string(GameConfig::I().LoginGPRewardDiamond));
    GetController("c1")->SetIndex(LoginRewardDue());
    Listen(SDKEvent::GooglePlayLoginBack, &LoginGPPop::OnLoginBack);
}

void LoginGPPop::OnLoginBack() {
    // A failed login leaves the window open, so that the player can try again.
    if (!GPGameCenter::I().Authenticated())
        return UIManager::I().ShowTip(BLocalization::Local("07_setting_LoginGPPop_failed"));
    // Asked again here, so a player who has already had the reward logs in without a second one.
    if (LoginRewardDue()) ActionUtil::GetLoginGPReward();
    CloseSelf();
}

void LogOutPop::OnInit() {
    AddButtonEvent("btn_close", [this] { CloseSelf(); });
    AddButtonEvent("btn_ok", [this] {
        // When nobody is logged in, the button does nothing and the window stays.
        if (!GPGameCenter::I().Authenticated()) return;
        CloudDataSaver::I().LogOut();
        CloseSelf();
    });
}

void LeaderboardPop::OnShown() {
    const platform::GameServices& service = platform::GameServices::I();
    auto* list = Child<gui::List>("list");
    list->RemoveChildrenToPool();
    // Must come before the loop, which reads the name of the signed-in player. The list is emptied
    // first, so no old scores remain.
    if (!service.SignedIn()) return CloseSelf();
    for (const auto& [board, score] : service.Earned().scores) {
        auto* cell = list->AddItemFromPool<gui::Label>(gui::List::Named(board));
        cell->SetLiteralTitle(service.SignedIn()->name);
        cell->Child<gui::Text>("txt_score")->SetText(std::to_string(score));
    }
    // Page 1 stands for an empty list, page 0 for one with scores.
    GetController("state")->SetIndex(list->ItemCount() == 0);
}

void AchievementsPop::OnShown() {
    const auto& rows = DataCache::GetTable<TableGameAchievement>();
    const auto& progress = platform::GameServices::I().Earned().achievements;
    int earned = 0;
    auto* list = Child<gui::List>("list");
    list->Fill<gui::Label>(
        rows.size(), [&](int i) { return rows[i].Id; },
        [&](gui::Label& cell, int i) {
            // Null when the service has no progress for this achievement, which counts as not
            // earned; so does 99.5 percent.
            const double* percent = progress.Find(rows[i].GPEventId);
            const bool done = percent && *percent >= 100;
            earned += done;
            ShowAchievement(cell, rows[i], done);
        });
    list->ScrollToStart();
    // The total is counted while the cells are filled, so it can only be written after Fill has
    // gone through the rows.
    Child<gui::Label>("label_count")->SetTitle(Format("{0}/{1}", earned, rows.size()));
}

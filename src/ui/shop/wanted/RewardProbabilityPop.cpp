/*
 * Shows the chance of each task quality for the party's present heart total and for one heart
 * more. Opening the window reads the total once and gives it to both cells, and each cell looks up
 * its own table row and refills its list from it.
 */
#include "ui/shop/wanted/RewardProbabilityPop.h"

#include <array>

#include "app/Screen.h"
#include "core/Util.h"
#include "model/Calculation.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

std::array<float, 7> GetProbability(const TableWantedRandom& row) {
    return {row.WantedChance1, row.WantedChance2, row.WantedChance3, row.WantedChance4,
            row.WantedChance5, row.WantedChance6, row.WantedChance7};
}

}  // namespace

void RewardProbabilityCell::SetInfo(int heartNum) {
    Child<gui::Label>("txt_lv")->SetTitle(BLocalization::Local("15_rewardtask_RewardProbabilityCell_num", heartNum));
    auto* list = Child<gui::List>("list_probability");
    list->RemoveChildrenToPool();
    const auto* row = DataCache::GetById<TableWantedRandom, &TableWantedRandom::HeartNum>(heartNum);
    // The list was emptied above, so a heart count without a row shows its title over no lines.
    if (!row) return;

    // The draw never gets past the quality at which the chances add up to one.
    const auto chances = GetProbability(*row);
    float sum = 0;
    // With chances of 0.5, 0, 0.5 and 0.2, lines appear for indexes 0 and 2; the sum is then 1 and
    // the fourth is not reached.
    for (int i = 0; i < std::ssize(chances) && sum < 1; ++i) {
        if (chances[i] <= 0) continue;
        auto* line = list->AddItemFromPool<gui::Label>(i);
        line->GetController("quality")->SetIndex(i);
        line->SetTitleKey(Format("WantedTask_Name_0{0}", i + 1));
        line->Child<gui::Text>("txt_chance")->SetText(Format("{0:0.##}%", chances[i] * 100));
        sum += chances[i];
    }
}

void RewardProbabilityPop::OnShown() {
    const int hearts = Calculation::I().GetTotalFavor();
    Child<RewardProbabilityCell>("cell_1")->SetInfo(hearts);
    Child<RewardProbabilityCell>("cell_2")->SetInfo(hearts + 1);
    const auto& tips = DataCache::GetTable<TableWantedTips>();
    if (!tips.empty()) Child<gui::Text>("txt_tips")->SetText(tips[Util::RandomInt(0, int(tips.size()))].Desc());
}

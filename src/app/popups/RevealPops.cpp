/*
 * Plays an unveiling on a SpineView and queues the notices of what it showed. A subclass's OnShown
 * picks the animation and calls Reveal, which arms toAnnounce; the stage's completed signal closes
 * the window, and OnHideEnd announces whatever is still due.
 */
#include "app/popups/RevealPops.h"

#include <algorithm>

#include "actions/ActionCommonFunc.h"
#include "app/widgets/SpineView.h"
#include "core/Utils.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

void RevealPop::OnInit() {
    stage = Child<SpineView>("node");
    stage->completed.Connect(this, &RevealPop::CloseByItself);
}

void RevealPop::Reveal(std::string_view path, std::string_view animation) {
    toAnnounce = true;
    stage->Show(path, animation, false);
}

void RevealPop::AnnounceOnce() {
    // The flag is cleared before Announce runs, so the "result" event and OnHideEnd together queue
    // the notices once. Without a user it is cleared too, and nothing is queued.
    if (std::exchange(toAnnounce, false) && PlayerUtil::I().HasUser()) Announce();
}

void RevealPop::OnHideEnd() {
    AnnounceOnce();
    stage->Clear();
}

void ArtifactPop::OnInit() {
    RevealPop::OnInit();
    stage->eventFired.Connect(this, [this](const std::string& event) {
        if (event == "result") AnnounceOnce();
    });
}

void ArtifactPop::OnShown() {
    const auto* row = DataCache::GetById<TableArtifact>(ParamOr<int>());
    // Closing before Reveal leaves toAnnounce unset, so a missing row queues no notice.
    if (!row) return CloseSelf();
    Reveal("animate/wakeup/wakeup", std::to_string(row->Quality));
}

void ArtifactPop::Announce() { PlayerUtil::I().PushMessage(PropertyType::GetNewArtifact, 0, ParamOr<int>()); }

// A pack of eggs that is not also a box hatches as the free egg does, never from a chest.
void CommonRewardPop::OnShown() {
    const int id = ParamOr<CommonRewardPopParam>().CfgId;
    if (const auto* box = DataCache::GetById<TableShopDiamondBox>(id)) {
        Reveal(box->Spine, "animation");
    } else if (DataCache::GetById<TableShopEgg>(id)) {
        Reveal("animate/egg/egg", "animation");
    } else {
        Reveal("animate/box1/box1", "open");
    }
}

void CommonRewardPop::Announce() {
    auto rows = DataCache::GetAllById<TableShopDiamondBoxReward>(ParamOr<CommonRewardPopParam>().CfgId);
    // Rows of equal ShowIndex keep the order they were fetched in.
    std::ranges::stable_sort(rows, {}, &TableShopDiamondBoxReward::ShowIndex);
    for (const auto* row : rows) {
        ActionCommonFunc::RewardPop(Utils::GetEnum<RewardType>(row->RewardType), row->RewardId, row->RewardCount);
    }
}

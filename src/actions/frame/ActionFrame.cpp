/*
 * Holds the steps that handlers share: failing, paying, and copying the stage between model and
 * save. The failing helpers return false so that a handler can end with them in one return
 * statement. The paying ones work on the saved cash and report success, and they leave the model's
 * side of the purchase to the caller.
 */
#include "actions/frame/ActionFrame.h"

#include "contracts/UiPort.h"
#include "core/BLog.h"
#include "model/features/items/CalcItem.h"
#include "model/features/shop/CalcLimitGoods.h"
#include "model/stage/CalcStage.h"
#include "playerdata/comps/CompCash.h"
#include "playerdata/comps/CompItem.h"
#include "playerdata/comps/CompShop.h"
#include "playerdata/comps/CompStage.h"

namespace action {

bool Refuse(std::string_view event, ErrorCode code) {
    BLog::Log("{0} refused with {1}", event, code);
    ActionUtil::SendError(event, code);
    return false;
}

bool Complain(const std::string& tip) {
    UiPort::I().ShowTip(tip);
    return false;
}

bool Pay(CashType type, BigNumber price) { return Saved<CompCash>().Reduce(type, price); }

bool PayDiamonds(double price) { return Saved<CompCash>().ReduceDiamond(price); }

// For Gold and ArtifactPoint: a type other than Gold is measured against the artifact points. With
// 100 saved but 60 displayed, a price of 80 fails here and takes nothing.
bool PayFromDisplayed(CashType type, BigNumber price) {
    const BigNumber displayed =
        type == CashType::Gold ? Model().CurrentCacheGold() : Model().CurrentCacheArtifactPoint();
    return displayed >= price && Pay(type, price);
}

void SaveStagePosition() {
    const CalcStage& stage = Model().Stage;
    Saved<CompStage>().UpdateStageData(stage.currentStage, stage.currentFloor, stage.isEndless);
}

void SaveItemPeriod(const CalcItem& item) {
    Saved<CompItem>().UpdateItemState(item.itemId, item.isActive, item.activeStartTime, item.activeTime);
}

void EnterSavedStage() {
    const auto& saved = Saved<CompStage>();
    Model().SetStage(saved.HistoryStage, saved.CurrentStage, saved.CurrentFloor, saved.IsEndless, saved.ReviveNum,
                     saved.StageNewRecord);
}

void RefreshStageGoods() {
    auto& shop = Saved<CompShop>();
    shop.RefreshStageGoods();
    Model().LimitGoods.SetLimitActiviyGoods(shop.GetLimitActivityGoods());
}

}  // namespace action

#pragma once

#include "actions/ActionCommonFunc.h"
#include "actions/ActionUtil.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "tables/DataCache.h"

class CalcItem;

// What handlers are written with. Each reads top to bottom: refuse, pay, change the model and the save, answer.
// Nothing may fail after the payment.
namespace action {

inline Calculation& Model() { return Calculation::I(); }

// A component of the save, marked for the next write.
template <class Comp>
Comp& Saved() {
    return *PlayerUtil::I().GetComp<Comp>();
}

// Sends the failure and returns false.
bool Refuse(std::string_view event, ErrorCode code = ErrorCode::Error);
// Shows a tip, sends nothing, and returns false.
bool Complain(const std::string& tip);

// Sends the result and returns true.
template <class Result = ActionMessageBase>
bool Answer(std::string_view event, const Result& result = {}) {
    ActionUtil::SendMessage(event, result);
    return true;
}

inline void Raise(std::string_view event, std::any payload = {}) {
    BEventMgr::I().dispatchEvent(event, std::move(payload));
}

// All of these refuse a price of zero, which is how a hole in the tables fails.
bool Pay(CashType type, BigNumber price);
bool PayDiamonds(double price);
// Coins still in flight are in the save but cannot be spent yet: this wants the displayed amount to cover the price.
bool PayFromDisplayed(CashType type, BigNumber price);

// Copies the model's state into the save.
void SaveStagePosition();
void SaveItemPeriod(const CalcItem& item);
// The other way round: puts the model on the saved stage.
void EnterSavedStage();

// Offers the gift packs that the stage reached has earned.
void RefreshStageGoods();

}  // namespace action

/*
 * Changes the currency balances, with diamonds in diamondCash and the other types in cashDic. Add
 * and Reduce branch on the type, then end in Change or ChangeDiamonds, which store the balance and
 * tell both the listeners and the model. Change also asks for a save, while ChangeDiamonds leaves
 * that to its caller, as ResetCash shows.
 */
#include "playerdata/comps/CompCash.h"

#include "config/GameConfig.h"
#include "contracts/UserEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/features/guide/CalcGuide.h"
#include "playerdata/PlayerUtil.h"

namespace {

constexpr double MaxDiamonds = std::numeric_limits<int32_t>::max();

BigNumber Capped(BigNumber balance) {
    const int maxLength = GameConfig::I().GoldMaxLength;
    return balance.Length() > maxLength ? BigNumber(9.999999999999, maxLength) : balance;
}

}  // namespace

bool CompCash::Add(CashType type, BigNumber value, bool autoRecieve) {
    if (type == CashType::Diamond) {
        AddDiamon(value.ToDouble(), autoRecieve);
        return true;
    }
    if (value <= 0) return false;

    // The last argument is the full amount, so listeners are told all of it even when Capped cuts
    // the balance.
    Change(type, Capped(GetCash(type) + value).Round(), value);
    if (type == CashType::Gold) PlayerUtil::I().RecordGameData(RecordGameDataType::AllGold, 0, value);
    if (autoRecieve) Calculation::I().RecieveCash(type, value);
    if (type == CashType::ArtifactPoint) Calculation::I().Guide.TryForceFinishGuide();
    return true;
}

bool CompCash::Reduce(CashType type, BigNumber value) {
    if (type == CashType::Diamond) return ReduceDiamond(value.ToDouble());

    const BigNumber balance = cashDic[type];
    if (!(value > 0 && balance >= value)) return false;
    // The comparison is tolerant, so the price may exceed the balance by a hair.
    Change(type, BigNumber::Max(balance - value, 0).Round(), value);
    return true;
}

void CompCash::AddDiamon(double value, bool autoRecieve) {
    // A balance of 2147483640 plus 100 stops at 2147483647, yet RecieveCash is still given 100.
    ChangeDiamonds(std::min(diamondCash + value, MaxDiamonds));
    if (autoRecieve) Calculation::I().RecieveCash(CashType::Diamond, value);
}

bool CompCash::ReduceDiamond(double value) {
    const double left = diamondCash - value;
    // With 100 diamonds, a price of 30 leaves 70 and passes. A price of 101 fails the first
    // comparison, zero or a negative price fails the second, and NaN fails both.
    if (!(left >= 0 && left < diamondCash)) return false;
    ChangeDiamonds(left);
    return true;
}

void CompCash::ResetCash(CashType type) {
    if (type == CashType::Diamond) {
        ChangeDiamonds(0);
        PlayerUtil::I().Save();
    } else if (cashDic.Contains(type)) {
        // The change is worked out before the balance is overwritten, so clearing 50 is reported
        // as -50.
        Change(type, 0, -GetCash(type));
    }
}

void CompCash::Store(CashType type, BigNumber balance) {
    cashDic[type] = balance;
    Calculation::I().OnCashChange(type, balance);
}

void CompCash::Change(CashType type, BigNumber balance, BigNumber change) {
    Store(type, balance);
    BEventMgr::I().dispatchEvent(UserEvent::UpdateCash, CashPropInfo{type, balance.ToDouble(), change.ToDouble()});
    PlayerUtil::I().Save();
}

void CompCash::ChangeDiamonds(double balance) {
    diamondCash = balance;
    // Listeners hear of the new balance before the model does, the reverse of the order in Change.
    BEventMgr::I().dispatchEvent(UserEvent::UpdateDiamond, balance);
    Calculation::I().OnCashChange(CashType::Diamond, balance);
}

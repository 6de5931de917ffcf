#pragma once

#include "engine/base/OrderedMap.h"
#include "playerdata/IUserComp.h"

// Gold, artifact points and diamonds. Every change is passed on to the model and announced.
class CompCash : public UserComp<CompCash> {
public:
    static constexpr std::string_view Key = "CompCash";

    engine::OrderedMap<CashType, BigNumber> cashDic;  // gold and artifact points
    double diamondCash = 0;
    RECORD_FIELDS(cashDic, diamondCash)

    BigNumber GetCash(CashType type) const { return cashDic.ValueOr(type); }
    double GetDiamondCash() const { return diamondCash; }

    // Without autoRecieve the displayed amount follows later, when the drop is collected.
    bool Add(CashType type, BigNumber value, bool autoRecieve);
    void AddDiamon(double value, bool autoRecieve);

    // Both refuse a price above the balance, and one of zero or less.
    bool Reduce(CashType type, BigNumber value);
    bool ReduceDiamond(double value);

    void ResetCash(CashType type);

    void OnRevive(int) override { Store(CashType::Gold, 0); }

private:
    void Store(CashType type, BigNumber balance);
    void Change(CashType type, BigNumber balance, BigNumber change);
    void ChangeDiamonds(double balance);
};

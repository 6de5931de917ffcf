#pragma once

#include <memory>
#include <vector>

#include "engine/base/Owner.h"
#include "model/CashListener.h"

// One currency as the player sees it. The true balance is the save's. The current balance follows a spend at once but
// a gain only when its coins have reached the counter, and the figure on screen rolls towards the current balance.
class CashCacheController {
public:
    static constexpr double CHANGE_TIME = 0.3;

    explicit CashCacheController(CashType type) : cashType(type) {}

    // Bindings stay.
    void Reset();
    // Sets every value without telling anyone.
    void ForceSyncTrulyNum(const BigNumber& num);
    void OnTrulyNumChange(const BigNumber& num);
    // Never past the true balance.
    void RecieveCash(const BigNumber& num);
    void RecieveAll();
    void UpdatePerFrame(double dt);

    // One binding per owner; it ends with the owner. `changeCallback` hears of each new current balance on the next
    // frame, `turningCallBack` of every step of the roll.
    void AddListener(const engine::Owner* target, CashText turningText, CashChangeListener changeCallback,
                     CashChangeListener turningCallBack);
    void RemoveListener(const engine::Owner* target);

    BigNumber currentNum;
    BigNumber trulyNum;

private:
    struct CashChangeListenerBridge {
        void RefreshText(CashType type, const BigNumber& num) const;

        engine::Weak<const engine::Owner> target;
        CashText textField;
        CashChangeListener updateCallBack;
        CashChangeListener turningCallBack;
    };

    void StartChange();
    void CallUpdate();
    void CallTurning();
    template <class Call>
    void ForEachListener(Call call);

    CashType cashType;
    BigNumber changingNum;
    BigNumber changingStartNum;
    double changeCoolDown = 0;
    bool needCallUpdate = false;
    std::vector<std::shared_ptr<CashChangeListenerBridge>> listeners;
};

// The three currencies as the player sees them.
class CashCache {
public:
    void Reset();
    void UpdatePerFrame(double dt);

    // In all of these, None stands for every currency.
    void AddListener(CashType type, const engine::Owner* target, const CashText& turningText,
                     const CashChangeListener& changeCallback, const CashChangeListener& turningCallBack);
    void ChangeCashTrulyNum(CashType type, const BigNumber& num);
    void RecieveCash(CashType type, const BigNumber& num);
    void RecieveCashAll(CashType type);
    void RecieveAll() { RecieveCashAll(CashType::None); }
    void RemoveListener(const engine::Owner* target);

    CashCacheController Gold{CashType::Gold};
    CashCacheController Diamond{CashType::Diamond};
    CashCacheController ArtifactPoint{CashType::ArtifactPoint};

private:
    template <class Call>
    void ForEach(CashType type, Call call);
};

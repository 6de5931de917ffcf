/*
 * Keeps the currency numbers on screen apart from the real balances, so that a gain can be counted
 * up when it arrives instead of when it is booked. For each currency trulyNum is the balance,
 * currentNum the part that has reached the counter, and changingNum the number shown while it runs
 * towards currentNum. Balance changes and receipts move the first two, StartChange begins the run,
 * and UpdatePerFrame carries it on and informs the listeners. CashCache passes each call on to the
 * controllers of the given type.
 */
#include "model/CashCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/NumberFormatter.h"
#include "playerdata/PlayerUtil.h"

void CashCacheController::Reset() {
    ForceSyncTrulyNum(0);
    needCallUpdate = false;
}

void CashCacheController::ForceSyncTrulyNum(const BigNumber& num) {
    // All four numbers become equal, which leaves nothing underway and no run to finish.
    currentNum = trulyNum = changingNum = changingStartNum = num;
    changeCoolDown = 0;
}

void CashCacheController::OnTrulyNumChange(const BigNumber& num) {
    const BigNumber before = std::exchange(trulyNum, num);
    // A gain stops here: only trulyNum has risen, and the counter waits for RecieveCash or
    // RecieveAll.
    if (num - before >= 0) return;
    // The spend may include gains that are still on their way to the counter. What is still on its way is kept
    // rather than the spend applied as a difference: a balance far smaller than the one before would be lost in the
    // subtraction, and the counter would read 0.
    const BigNumber underway = before - currentNum;
    // With 100 before, 70 on the counter and a new balance of 60, 30 are underway, so the counter
    // drops to 30 and reaches 60 when they arrive. With a new balance of 20 it stops at 0 instead
    // of going to -10.
    currentNum = underway > 0 ? BigNumber::Max(num - underway, 0) : num;
    StartChange();
}

void CashCacheController::RecieveCash(const BigNumber& num) {
    currentNum += num;
    // A receipt never carries the counter past the real balance: at 90 of 100, receiving 30 ends
    // on 100.
    if ((num < 0 && currentNum < trulyNum) || (num > 0 && currentNum > trulyNum)) currentNum = trulyNum;
    StartChange();
}

void CashCacheController::RecieveAll() {
    currentNum = trulyNum;
    StartChange();
}

void CashCacheController::StartChange() {
    // A change during a run starts from the number now shown, so the text does not jump back, and
    // takes the full CHANGE_TIME again.
    changingStartNum = changingNum;
    changeCoolDown = 0;
    if (changingNum == currentNum) return;

    needCallUpdate = true;
    const BigNumber distance = currentNum - changingNum;
    if (distance >= 1 || distance <= -1) {
        changeCoolDown = CHANGE_TIME;
    } else {
        // Less than one whole unit is not worth a run, so the number is set and the text refreshed
        // at once.
        changingNum = currentNum;
        CallTurning();
    }
}

// Callbacks may bind and unbind: this walks a copy, and skips whoever has left meanwhile.
template <class Call>
void CashCacheController::ForEachListener(Call call) {
    std::erase_if(listeners, [](const auto& bridge) { return !bridge->target; });
    for (const auto& bridge : std::vector(listeners)) {
        if (bridge->target) call(*bridge);
    }
}

void CashCacheController::UpdatePerFrame(double dt) {
    // Several changes between two frames lead to a single update call. The flag is cleared first,
    // so a change made by a callback is announced on the next frame.
    if (std::exchange(needCallUpdate, false)) CallUpdate();
    if (changeCoolDown <= 0) return;

    changeCoolDown = std::max(0.0, changeCoolDown - dt);
    // Linear from start to goal: from 0 to 100 with half the time left it shows 50. When the time
    // reaches 0 the second term vanishes and the goal is met.
    changingNum = currentNum + (changingStartNum - currentNum) * (changeCoolDown / CHANGE_TIME);
    CallTurning();
}

void CashCacheController::CallUpdate() {
    ForEachListener([this](const CashChangeListenerBridge& bridge) {
        if (bridge.updateCallBack) bridge.updateCallBack(cashType, currentNum);
    });
}

void CashCacheController::CallTurning() {
    ForEachListener([this](const CashChangeListenerBridge& bridge) { bridge.RefreshText(cashType, changingNum); });
}

void CashCacheController::AddListener(const engine::Owner* target, CashText turningText,
                                      CashChangeListener changeCallback, CashChangeListener turningCallBack) {
    if (!target) return;

    const auto bridge = std::make_shared<CashChangeListenerBridge>(CashChangeListenerBridge{
        target, std::move(turningText), std::move(changeCallback), std::move(turningCallBack)});
    const auto earlier = std::ranges::find_if(listeners, [&](const auto& bound) { return bound->target == target; });
    if (earlier == listeners.end()) {
        listeners.push_back(bridge);
    } else {
        // A target has one binding for each currency, so a new one replaces the old. Clearing the
        // old target matters when a walk over the copied list is in progress, as that copy still
        // holds the old bridge.
        std::exchange(*earlier, bridge)->target = {};
    }
    bridge->RefreshText(cashType, changingNum);
}

void CashCacheController::RemoveListener(const engine::Owner* target) {
    for (const auto& bridge : listeners) {
        // Erasing alone would not stop a running walk, whose copy shares these bridges; the
        // cleared target makes it skip them.
        if (bridge->target == target) bridge->target = {};
    }
    std::erase_if(listeners, [](const auto& bridge) { return !bridge->target; });
}

void CashCacheController::CashChangeListenerBridge::RefreshText(CashType type, const BigNumber& num) const {
    if (turningCallBack) turningCallBack(type, num);
    // The target is checked after the callback, which may have unbound this very listener.
    if (!textField.write || !target) return;
    textField.write(type == CashType::Diamond ? NumberFormatter::MinifySuperCashValue(std::nearbyint(num.ToDouble()))
                                              : num.Round().MinifyFormat(3));
}

template <class Call>
void CashCache::ForEach(CashType type, Call call) {
    // None stands for all three currencies; a type that matches no line reaches no controller.
    if (type == CashType::None || type == CashType::Gold) call(Gold);
    if (type == CashType::None || type == CashType::Diamond) call(Diamond);
    if (type == CashType::None || type == CashType::ArtifactPoint) call(ArtifactPoint);
}

void CashCache::Reset() {
    ForEach(CashType::None, [](CashCacheController& cash) { cash.Reset(); });
}

void CashCache::UpdatePerFrame(double dt) {
    ForEach(CashType::None, [&](CashCacheController& cash) { cash.UpdatePerFrame(dt); });
}

void CashCache::AddListener(CashType type, const engine::Owner* target, const CashText& turningText,
                            const CashChangeListener& changeCallback, const CashChangeListener& turningCallBack) {
    ForEach(type,
            [&](CashCacheController& cash) { cash.AddListener(target, turningText, changeCallback, turningCallBack); });
}

void CashCache::RemoveListener(const engine::Owner* target) {
    ForEach(CashType::None, [&](CashCacheController& cash) { cash.RemoveListener(target); });
}

void CashCache::ChangeCashTrulyNum(CashType type, const BigNumber& num) {
    ForEach(type, [&](CashCacheController& cash) { cash.OnTrulyNumChange(num); });
}

void CashCache::RecieveCash(CashType type, const BigNumber& num) {
    ForEach(type, [&](CashCacheController& cash) { cash.RecieveCash(num); });
    // For gold, the shown heroes are updated after the counter has moved.
    if (type == CashType::Gold) PlayerUtil::I().UpdateShownHeros(false);
}

void CashCache::RecieveCashAll(CashType type) {
    ForEach(type, [](CashCacheController& cash) { cash.RecieveAll(); });
}

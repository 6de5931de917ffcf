/*
 * Passes the calls of UiPort on to the window manager, the tips, the guide arrows and the
 * long-press tip. Only the two questions, ShowHouseAd and Confirm, add logic of their own: Ask
 * opens their window and turns its answer into a bool.
 */
#include "app/ui/GameUiPort.h"

#include "app/popups/DialogParam.h"
#include "app/tips/TipMgr.h"
#include "app/ui/UIManager.h"
#include "app/widgets/GuideArrowManager.h"
#include "app/widgets/LongPressTip.h"

namespace {

// Opens a window whose answer is a yes or a no. One that is busy with an earlier question answers no.
void Ask(UIId id, std::any param, std::function<void(bool)> done) {
    // An empty callback is replaced, since calling an empty std::function throws, and both paths
    // below call it.
    if (!done) done = [](bool) {};
    if (UIManager::I().CheckUIOpen(id)) return done(false);
    UIManager::I().ShowUI(id, std::move(param), [done](const std::any& answer) {
        // The pointer form of any_cast gives null for an empty answer or one of another type,
        // where the reference form would throw. So only a bool that is true counts as yes.
        const bool* yes = std::any_cast<bool>(&answer);
        done(yes && *yes);
    });
}

}  // namespace

void GameUiPort::ShowUI(UIId id, std::any param) { UIManager::I().ShowUI(id, std::move(param)); }
bool GameUiPort::CheckUIOpen(UIId id) { return UIManager::I().CheckUIOpen(id); }
void GameUiPort::HideAllUI() { UIManager::I().HideAllUI(); }
void GameUiPort::ShowNetLoading() { UIManager::I().ShowNetLoading(); }
void GameUiPort::HideNetLoading() { UIManager::I().HideNetLoading(); }
// The window gets an empty std::any, as there is nothing to tell it.
void GameUiPort::ShowHouseAd(std::function<void(bool)> done) { Ask(UIId::InternalAdUI, {}, std::move(done)); }

void GameUiPort::Confirm(const std::string& title, const std::string& question, std::function<void(bool)> done) {
    Ask(UIId::CommonDialog, DialogParam{title, question}, std::move(done));
}

void GameUiPort::ShowTip(const std::string& tip) { UIManager::I().ShowTip(tip); }

void GameUiPort::ShowTipRight(const std::string& iconRes, const std::string& tip, RewardType type) {
    UIManager::I().ShowTipRight(iconRes, tip, type);
}

// Discards the tips themselves, not just their counts: there are no dots until TipMgr::InitCfg
// builds them anew.
void GameUiPort::ClearRedDots() { TipMgr::I().Clear(); }
void GameUiPort::UpdateGuideArrows() { GuideArrowManager::I().UpdatePerFrame(); }
// To begin, it is enough to hide a tip that may still be showing.
void GameUiPort::InitLongPressTip() { LongPressTipMgr::I().HideLongPressTip(); }
void GameUiPort::UpdateLongPressTip() { LongPressTipMgr::I().UpdatePerFrame(); }

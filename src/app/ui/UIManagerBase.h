#pragma once

#include <any>
#include <deque>
#include <map>
#include <vector>

#include "app/ui/UIWindow.h"

// Owns the windows. Opening and closing only queue, so a window may ask for either from inside any callback.
class UIManagerBase {
public:
    static constexpr int UISortOrderBg = 0, UISortOrderBase = 50, UISortOrderNormal = 100, UISortOrderPop = 200,
                         UISortOrderTip = 300, UISortOrderTop = 400, UISortOrderClick = 500;
    static int GetSortOrderByType(UIType type);

    // A later request in the same frame replaces an earlier one. It is dropped if the window is still shown by then.
    void ShowUI(UIId id, std::any data = {}, UICallBack callback = {});
    // Only a window that is shown: one that is merely asked for still opens.
    void HideUI(UIId id);
    void HideAllUIByType(UIType type);
    // Also forgets every request.
    void HideAllUI();
    // From the current Normal window to the one before it, or to the main window.
    void HistoryReturn();

    // Makes the window if need be. Null, with an error, for an id that is not registered.
    UIWindow* GetUI(UIId id);
    // Null unless it is shown; a window counts as shown until its hide animation has ended.
    template <class T = UIWindow>
    T* GetShownUI(UIId id) const {
        return dynamic_cast<T*>(FindShown(id));
    }
    bool CheckUIOpen(UIId id) const { return FindShown(id) != nullptr; }
    UIWindow* GetTopShownUI() const;
    const std::vector<UIWindow*>& ShownUIs() const { return _shownUIs; }

    // Where a press goes while windows come and go.
    PressRule& Presses() { return presses; }
    // Whether a window is due to open next, once `going`, if any, has gone: one asked for and not yet open.
    virtual bool SuccessorDue(const UIWindowBase* /*going*/ = nullptr) const { return !_readyWins.empty(); }

protected:
    // Updates, then closes, then opens.
    void Loop(float dt);
    // At the end of each frame, after everything that may close a window.
    void SettleHandOver() {
        if (presses.Settling()) presses.Settle(SuccessorDue());
    }
    void CancelShowUI(UIId id);
    void ChangeLanguage();

private:
    friend class UIWindowBase;

    struct UIReadyWin {
        UIId uiId;
        std::any openParam;
        UICallBack callback;
        // Asked for while the window was already on its way out: it opens again once it has gone.
        bool afterHide = false;
    };

    UIWindow* FindShown(UIId id) const;
    void ShowUIImmediatly(UIReadyWin request);
    void QueueClose(UIWindow* window);
    void RemoveUIId(UIId id);
    void RefreshUIHistory(UIWindow* window);
    int PushPop(const UIWindowBase* window);

    std::map<UIId, UIWindow*> _uiResMaps;
    std::vector<UIWindow*> _shownUIs;  // in the order in which they opened
    std::deque<UIReadyWin> _readyWins;
    std::deque<UIWindow*> _closeWins;
    std::vector<UIWindow*> _uihistory;
    UIWindow* _currentNormalUi = nullptr;
    int PopCount = 0;
    PressRule presses;
};

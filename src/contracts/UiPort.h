#pragma once

#include <any>
#include <functional>
#include <string>

#include "contracts/Port.h"
#include "contracts/UIId.h"
#include "tables/TableEnums.h"

// What the floors below them ask of the windows.
class UiPort : public Port<UiPort> {
public:
    virtual void ShowUI(UIId, std::any /*param*/ = {}) {}
    virtual bool CheckUIOpen(UIId) { return false; }
    virtual void HideAllUI() {}
    // The shade that waits for the server.
    virtual void ShowNetLoading() {}
    virtual void HideNetLoading() {}
    // Opens InternalAdUI; `done` hears whether it was watched to the end.
    virtual void ShowHouseAd(std::function<void(bool)> /*done*/) {}
    // Asks a question with a yes and a no. `done` is called however the dialog closes.
    virtual void Confirm(const std::string& /*title*/, const std::string& /*question*/,
                         std::function<void(bool)> /*done*/) {}
    // Hands a new IdleCashPopParam to that window while it is shown.
    virtual void UpdateIdleCashPop(const std::any& /*param*/) {}

    virtual void ShowTip(const std::string& /*tip*/) {}
    virtual void ShowTipRight(const std::string& /*iconRes*/, const std::string& /*tip*/, RewardType) {}
    virtual void ClearRedDots() {}
    virtual void UpdateGuideArrows() {}
    virtual void InitLongPressTip() {}
    virtual void UpdateLongPressTip() {}
};

#pragma once

#include <vector>

#include "app/ui/IUICompBase.h"
#include "contracts/UIParams.h"

class IMainUITabPage;

// The panel that slides up over the battle and shows the page of the chosen tab.
class MainUIBottom : public UIComp<> {
public:
    void OnInit(UIWindow*) override;
    void OnShown() override;
    void OnHide() override;
    void Update(float dt) override;
    void OnLanguageChange() override;

    void SetHighState(bool high);
    void OnTipEventChange(const UITipParam& tip);
    void HideGuideArrows();
    // Null for None.
    IMainUITabPage* GetPage(MainUITabType type) const;

private:
    void OnTouchTabComp(gui::Event& move);
    void OnTouchTabEnd();
    void EnterTabPage(const ChangeMainUITabInfo& data);
    void OnHeroRevive(const std::any& result);

    std::vector<IMainUITabPage*> tabPages;
    IMainUITabPage* chosen = nullptr;
    float scrollLerp = 0;  // the handle's last movement, upwards
    float timer = 0;
};

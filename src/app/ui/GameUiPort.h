#pragma once

#include "contracts/UiPort.h"

// What the rules and the services ask of the window manager. The calls meant for one screen are added where the
// screens are known.
class GameUiPort : public UiPort {
public:
    void ShowUI(UIId id, std::any param) override;
    bool CheckUIOpen(UIId id) override;
    void HideAllUI() override;
    void ShowNetLoading() override;
    void HideNetLoading() override;
    void ShowHouseAd(std::function<void(bool)> done) override;
    void Confirm(const std::string& title, const std::string& question, std::function<void(bool)> done) override;

    void ShowTip(const std::string& tip) override;
    void ShowTipRight(const std::string& iconRes, const std::string& tip, RewardType type) override;
    void ClearRedDots() override;
    void UpdateGuideArrows() override;
    void InitLongPressTip() override;
    void UpdateLongPressTip() override;
};

#pragma once

#include <any>

#include "app/ui/IUICompBase.h"

// Counts the equipment that lies on the map, and takes as much of it as the bag has room for.
class MainEquipBag : public UIComp<> {
public:
    void OnShown() override;
    void UpdateButton();
    gui::Vec2 GetIconPosition() const { return Child("btn")->CenterIn(this); }

protected:
    void OnConstruct() override;

private:
    void OnEquipRecieve(const std::any& result);
};

#pragma once

#include <optional>

#include "contracts/RewardRecords.h"
#include "engine/gui/Label.h"

// Something that lives in the overlay for a while, on the battle's time.
class IUIEffect {
public:
    virtual ~IUIEffect() = default;

    virtual void Update(float dt) = 0;
    virtual bool IsOver() const = 0;
    // Back to its pool.
    virtual void Recycle() = 0;
    // At a point of the overlay. True if it took the touch.
    virtual bool Touch(gui::Vec2) { return false; }
};

// A number that springs from a hit, coloured by who dealt it.
class DamageAnimate : public gui::Label, public IUIEffect {
public:
    void OnShow(BigNumber value, HurtSource type, bool crit);
    // Adds a later hit to the number, unless it is already on its way up.
    bool Absorb(BigNumber value);

    void Update(float dt) override { timer -= dt; }
    bool IsOver() const override { return timer <= 0 || !Visible(); }
    void Recycle() override;

private:
    BigNumber sum;
    float timer = 0;
};

// A reward that flies to the floor, bounces, and lies there until it is touched or collects itself.
class DropIcon : public gui::Label, public IUIEffect {
public:
    void OnShow(const DropIconInfo& drop);
    // Without `bounceForward` it starts after a moment and bounces to either side.
    void Fly(gui::Vec2 from, gui::Vec2 center, gui::Vec2 to, bool bounceForward);

    // None and -1 once it has been credited.
    DropIconType IconType() const { return dropInfo ? dropInfo->iconType : DropIconType::None; }
    int DropId() const { return dropInfo ? dropInfo->dropId : -1; }

    void Update(float dt) override;
    bool IsOver() const override { return !Visible(); }
    // Credits it, if that has not happened yet.
    void Recycle() override;
    void ForceRecycle();
    bool Touch(gui::Vec2 point) override;

private:
    struct Arc {
        gui::Vec2 from, control, to;
        float start = 0, end = 0;  // the icon's age

        gui::Vec2 At(float time) const;
    };

    void ShowLight();
    void OnClickItem(bool clickByUser);
    void RecieveDrop(bool recieveByUser);

    std::optional<DropIconInfo> dropInfo;
    Arc flight, bounce;
    float age = 0;
    gui::Component* lightComp = nullptr;
};

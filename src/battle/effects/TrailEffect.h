#pragma once

#include <string_view>

#include "battle/effects/SpineEffect.h"
#include "contracts/GameEnums.h"

namespace engine {
class Trail;
}
namespace gui {
class Component;
class Holder;
class Widget;
}  // namespace gui

// Makes the trails' particles by the name of their look.
class PrefabFactory {
public:
    static engine::Trail* createFromPrefab(std::string_view name);
};

// A streak of light that flies through the interface, from something gained to where it is counted.
class TrailEffect : public IGameEffect {
public:
    struct Flight {
        std::string_view prefab;
        float seconds;
        float minBend, maxBend;  // pixels
    };
    static constexpr Flight Mp{"MPTailEffect", 1, 100, 200};
    static constexpr Flight SkillIcon{"MPTailEffect", 1, 100, 300};
    static constexpr Flight Reborn{"RebornTailEffect", 1, 200, 300};
    static Flight Icon(DropIconType type);

    // `side` is -1 or 1: which way it swerves. `bottom` puts it under the parent's other children.
    TrailEffect(const Flight& flight, gui::Component& parent, engine::Vec2 from, engine::Vec2 to, float side,
                bool bottom = false);
    ~TrailEffect() override;

    bool IsOver() const override { return _actionOver; }
    // The icon flies at its head, and ends with it.
    void CarryIcon(std::string_view iconUrl);

private:
    void SetPosition(engine::Vec2 position);

    engine::Weak<engine::Trail> _obj;
    engine::Weak<gui::Holder> _graph;
    engine::Weak<gui::Widget> iconHead;
    bool _actionOver = false;
};

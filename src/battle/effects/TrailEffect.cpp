/*
 * Flies a trail of light across the interface and reports when it is over. The trail sits in a
 * holder widget, and a path tween moves that holder, and the icon if there is one, through
 * SetPosition. On arrival the head disappears, and a short timer lets the tail die down before
 * IsOver turns true.
 */
#include "battle/effects/TrailEffect.h"

#include "battle/director/GameMgr.h"
#include "core/Util.h"
#include "engine/gui/Image.h"
#include "engine/gui/Label.h"
#include "engine/gui/Packages.h"
#include "engine/gui/Root.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Trail.h"
#include "engine/time/Timer.h"
#include "model/Calculation.h"

namespace {

struct TrailLook {
    std::string_view name;
    uint32_t head, tail;
    float size;
};

constexpr TrailLook Looks[] = {
    {"ColorTailGold", 0xffe27a, 0xf59a1e, 0.36f},  {"ColorTailDiamond", 0xb5f3ff, 0x35b6f0, 0.42f},
    {"ColorTailEquip", 0xe2c2ff, 0x8d4fe8, 0.48f}, {"ColorTailActivity", 0xffc09a, 0xe8404f, 0.42f},
    {"MPTailEffect", 0x8fd8ff, 0x2f6de0, 0.42f},   {"RebornTailEffect", 0xfff0c8, 0xc05cff, 0.7f},
};

// Long enough for the last particles to die down.
constexpr float Afterglow = 0.5f;

std::string_view GetTailRes(DropIconType type) {
    switch (type) {
        case DropIconType::Diamond: return "ColorTailDiamond";
        case DropIconType::Equip: return "ColorTailEquip";
        case DropIconType::Activity: return "ColorTailActivity";
        default: return "ColorTailGold";
    }
}

}  // namespace

// A name that isn't in Looks still gives a trail, with the default style.
engine::Trail* PrefabFactory::createFromPrefab(std::string_view name) {
    engine::TrailStyle style;
    for (const TrailLook& look : Looks) {
        if (look.name != name) continue;
        style.startColor = engine::Color::Rgb(look.head, 0.9f);
        style.endColor = engine::Color::Rgb(look.tail, 0);
        style.startSize = look.size;
        // The other sizes follow from the look's: 0.36 gives a head of 0.54 and a spacing of 0.12.
        style.headSize = look.size * 1.5f;
        style.spacing = look.size / 3;
        style.lifetime = 0.3f;
    }
    return engine::Scene::I().Backstage().Add<engine::Trail>(style, std::string(name));
}

TrailEffect::Flight TrailEffect::Icon(DropIconType type) { return {GetTailRes(type), 0.8f, 200, 400}; }

TrailEffect::TrailEffect(const Flight& flight, gui::Component& parent, engine::Vec2 from, engine::Vec2 to, float side,
                         bool bottom)
    : _obj(PrefabFactory::createFromPrefab(flight.prefab)), _graph(gui::Make<gui::Holder>()) {
    _graph->SetContent(_obj.Get());
    _graph->SetSize({});
    _graph->SetTouchable(false);
    parent.AddChildAt(_graph.Get(), bottom ? 0 : parent.ChildCount());
    SetPosition(from);

    std::vector path{from, to};
    if (!Calculation::I().IsTalentSpeedUp()) {
        const engine::Vec2 swerve{side * Util::RandomFloat(flight.minBend, flight.maxBend), 0};
        // The middle point is pushed sideways only. From (0, 0) to (100, 400) with side -1 and a
        // bend of 150, it is (50 - 150, 200) = (-100, 200). With the talent, the path keeps its
        // two points and is straight.
        path.insert(path.begin() + 1, (from + to) / 2 + swerve);
    }
    // A faster world shortens the flight: one second at speed 2 takes half a second.
    engine::TweenPath(this, std::move(path), flight.seconds / GameMgr::I().WorldSpeed,
                      [this](engine::Vec2 point) { SetPosition(point); })
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] {
            if (_obj) _obj->style.headSize = 0;
            engine::After(this, Afterglow, [this] { _actionOver = true; });
        });
}

TrailEffect::~TrailEffect() {
    // The icon is a sibling of the holder, not its child, so it needs its own Dispose. The
    // pointers are weak and tested first, as any of them may already be empty.
    if (iconHead) iconHead->Dispose();
    if (_graph) _graph->Dispose();
    if (_obj) _obj->Destroy();
}

void TrailEffect::CarryIcon(std::string_view iconUrl) {
    // Added to the holder's parent, so the holder must still be alive and in place when this is
    // called.
    auto* icon = _graph->Parent()->AddChild(gui::Create<gui::Label>("ui://03_main/GameSkillItemSimple"));
    iconHead = icon;
    icon->SetIcon(iconUrl);
    icon->SetTouchable(false);
    icon->SetPivot({0.5f, 0.5f}, true);
    // Later steps of the tween move it, but until the next one it would sit at the parent's
    // origin.
    icon->SetPosition(_graph->Position());
    icon->SetScale(0);
    icon->TweenScale({1, 1}, 0.3f);
}

void TrailEffect::SetPosition(engine::Vec2 position) {
    if (_graph) _graph->SetPosition(position);
    if (iconHead) iconHead->SetPosition(position);
}

#pragma once

#include "core/DateTime.h"
#include "engine/base/NamedEnum.h"
#include "engine/math/Geometry.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <string_view>

namespace engine {
struct Picture;
}
namespace gui {
class Widget;
}

// Helpers that every floor shares.
class Utils {
public:
    // The member of exactly that name, else the lowest one that is not negative.
    template <engine::NamedEnum T>
    static T GetEnum(std::string_view value) {
        if (const auto named = engine::ParseEnum<T>(value)) return *named;
        return std::ranges::min(engine::EnumEntries<T>(), {},
                                [](auto entry) { return static_cast<unsigned>(entry.value); })
            .value;
    }

    // Negative when startTime lies ahead.
    static double SecondsFromNow(DateTime startTime) { return (DateTime::Now() - startTime).TotalSeconds(); }

    static double GetDis(float toX, float toY, float fromX, float fromY) {
        return std::hypot(double{toX} - fromX, double{toY} - fromY);
    }

    // The steps of a curved flight, without its start. A faster battle takes fewer, and so arrives sooner.
    static std::queue<engine::Vec2> GetBeizerQueue(engine::Vec2 startPoint, engine::Vec2 controlPoint,
                                                   engine::Vec2 endPoint, int cnt, float worldSpeed);

    // Null when there is no such picture.
    static const engine::Picture* GetSpriteByName(std::string_view img);
    static engine::Vec2 LocalToGRoot(const gui::Widget* obj);
    // Switches the gleam that sweeps over a widget; it follows the widget by itself. False without a widget.
    static bool FguiShiny(gui::Widget* uiObj, bool enable);
};

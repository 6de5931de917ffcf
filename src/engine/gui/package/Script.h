#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/Types.h"
#include "engine/math/Ease.h"

namespace gui {

// An attribute that can pass smoothly from one value to another.
struct NumberProperty {
    static const NumberProperty* Find(std::string_view name);

    std::string_view name;
    float (*get)(const Widget&);
    void (*set)(Widget&, float);
};

struct Step {
    enum class Kind { Number, Attribute, Hook, Sound, Wait };

    // The value `progress` of the way through, were the first value `first`.
    float ValueAt(float progress, float first) const;

    Kind kind = Kind::Wait;
    std::string target;  // a path from the transition's host; empty for the host
    std::string key, text;
    float start = 0, seconds = 0;

    const NumberProperty* property = nullptr;
    std::vector<float> values;
    bool fromCurrent = false;  // the first value is whatever the target has
    bool opening = false;      // nothing sets this property earlier, so it shows its first value from the outset
    engine::Ease ease = engine::Ease::OutQuad;
    bool backwards = false;
};

// The steps of a transition, by their start.
struct Script {
    Script Reversed() const;

    std::vector<Step> steps;
    float duration = 0;
    const Package* package = nullptr;
};

// Throws a Mistake.
Script ParseScript(std::string_view text, const Package& package);

}  // namespace gui

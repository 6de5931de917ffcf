#pragma once

#include <optional>
#include <string_view>

#include "engine/base/NamedEnum.h"

namespace engine {

// Each curve comes as In, Out, InOut, in that order.
// clang-format off
NAMED_ENUM(Ease,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce);
// clang-format on

// Exactly 0 at t <= 0 and exactly 1 at t >= 1.
float Eased(Ease ease, float t);

// By the names above: "OutBack".
inline std::optional<Ease> ParseEase(std::string_view name) { return ParseEnum<Ease>(name); }

}  // namespace engine

/*
 * Computes every easing curve from its In form alone. Eased settles the ends, splits the enum
 * value into a curve and a variant, and mirrors EasedIn for Out and InOut.
 */
#include "engine/math/Ease.h"

#include "engine/math/Geometry.h"

namespace engine {

namespace {

float BounceOut(float t) {
    // A parabola with its lowest point, 1 - depth, at peak / 2.75. The depths make neighbouring
    // hops meet at exactly 1.
    auto hop = [t](float peak, float depth) { return 7.5625f * (t - peak / 2.75f) * (t - peak / 2.75f) + 1 - depth; };
    if (t < 1 / 2.75f) return hop(0, 1);
    if (t < 2 / 2.75f) return hop(1.5f, 1 / 4.f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 1 / 16.f);
    return hop(2.625f, 1 / 64.f);
}

float EasedIn(Ease curve, float t) {
    constexpr float overshoot = 1.70158f;
    switch (curve) {
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

float Eased(Ease ease, float t) {
    // Some curves miss their ends: InExpo at 0 would give 2^-10.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // Relies on the enum's order: OutBack is 17, so the variant is 1 and the curve 16, InBack.
    const int variant = (static_cast<int>(ease) - 1) % 3;
    const auto curve = static_cast<Ease>(static_cast<int>(ease) - variant);
    if (variant == 0) return EasedIn(curve, t);
    if (variant == 1) return 1 - EasedIn(curve, 1 - t);
    return t < 0.5f ? EasedIn(curve, 2 * t) / 2 : 1 - EasedIn(curve, 2 - 2 * t) / 2;
}

}  // namespace engine

/*
 * Samples a quadratic Bézier curve into a queue of points, and looks up pictures by name.
 */
#include "core/Utils.h"

#include "core/Math.h"
#include "engine/draw/Picture.h"

std::queue<engine::Vec2> Utils::GetBeizerQueue(engine::Vec2 startPoint, engine::Vec2 controlPoint,
                                               engine::Vec2 endPoint, int cnt, float worldSpeed) {
    // A count of 30 at speed 2 gives 15 steps. A speed of zero gives no finite quotient, and so an
    // empty queue.
    const float quotient = static_cast<float>(cnt) / worldSpeed;
    const int steps = std::isfinite(quotient) ? Math::CeilToInt(quotient) : 0;
    std::queue<engine::Vec2> points;
    // Starting at 1 leaves out the start point; the last step has t = 1, the end point itself.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push(startPoint * ((1 - t) * (1 - t)) + controlPoint * (2 * t * (1 - t)) + endPoint * (t * t));
    }
    return points;
}

const engine::Picture* Utils::GetSpriteByName(std::string_view img) { return engine::FindPicture(img); }

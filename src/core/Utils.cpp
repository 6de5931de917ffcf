#include "core/Utils.h"

#include "core/Math.h"

std::queue<glm::vec2> Utils::GetBeizerQueue(glm::vec2 startPoint, glm::vec2 controlPoint, glm::vec2 endPoint, int cnt,
                                            float worldSpeed) {
    const float quotient = static_cast<float>(cnt) / worldSpeed;
    const int steps = std::isfinite(quotient) ? Math::CeilToInt(quotient) : 0;
    std::queue<glm::vec2> points;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push((1 - t) * (1 - t) * startPoint + 2 * t * (1 - t) * controlPoint + t * t * endPoint);
    }
    return points;
}

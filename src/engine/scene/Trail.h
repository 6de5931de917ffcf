#pragma once

#include <optional>
#include <random>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/scene/Node.h"

namespace engine {

// Lengths are world units, times seconds.
struct TrailStyle {
    const Picture* picture = nullptr;  // none: a soft glow
    Color startColor{};
    Color endColor = White.WithAlpha(0);
    float startSize = 0.4f, endSize = 0.05f;
    float lifetime = 0.4f;
    float spacing = 0.06f;  // distance travelled between two particles
    float scatter = 0.3f;   // the greatest speed at which one drifts away
    float headSize = 0;     // a lasting particle at the trail's own position; 0 for none
    bool additive = true;
};

// Leaves particles behind on the screen as it moves, whether it moves itself or the widget that shows it does.
class Trail : public Behaviour {
public:
    explicit Trail(const TrailStyle& style, std::string name = {});

    // Forgets the particles and the last position: call it before reusing a trail somewhere else.
    void Clear();

    TrailStyle style;

private:
    struct Particle {
        Vec2 position, velocity;  // screen pixels
        float age;
    };

    void Update(float dt) override;
    void Draw(DrawList& list) override;
    void EmitUpTo(Vec2 head, float unit);

    std::vector<Particle> particles;
    std::optional<Vec2> lastEmitted;
    std::minstd_rand chance;  // its own, so that drawing never changes how a game plays out
};

}  // namespace engine

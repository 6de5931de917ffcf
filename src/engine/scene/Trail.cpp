/*
 * Keeps particles in screen space, so that they stay behind while the node moves on. Draw sheds
 * new ones between the last emission and the present origin, then paints them all; Update only
 * moves, ages and removes them. A trail that goes undrawn sheds nothing, and its next drawing
 * bridges the gap.
 */
#include "engine/scene/Trail.h"

#include "engine/draw/DrawList.h"

namespace engine {

Trail::Trail(const TrailStyle& style, std::string name) : Behaviour(std::move(name)), style(style) { drawable = true; }

void Trail::Clear() {
    particles.clear();
    // Without a last position the next drawing starts at the head, so no streak leads there from
    // the old place.
    lastEmitted.reset();
}

void Trail::Update(float dt) {
    for (Particle& particle : particles) {
        particle.position += particle.velocity * dt;
        particle.age += dt;
    }
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= style.lifetime; });
}

void Trail::EmitUpTo(Vec2 head, float unit) {
    constexpr int mostAtOnce = 48;
    const Vec2 tail = lastEmitted.value_or(head);
    // With spacing 0.06 and 100 pixels to a unit, 20 pixels of travel give 3 particles, at thirds
    // of the way.
    const int count = static_cast<int>(std::min<float>(mostAtOnce, Distance(tail, head) / (style.spacing * unit)));
    // Travel too short for a particle leaves the last position alone, so that slow movement adds
    // up.
    if (count > 0 || !lastEmitted) lastEmitted = head;

    std::uniform_real_distribution<float> share(0, 1);
    for (int i = 1; i <= count; ++i) {
        const Vec2 heading = UnitVector(360 * share(chance));
        particles.push_back({Lerp(tail, head, static_cast<float>(i) / static_cast<float>(count)),
                             heading * (style.scatter * unit * share(chance)), 0});
    }
}

void Trail::Draw(DrawList& list) {
    // Only here is it known where on the screen the trail is, so this is where it sheds its particles.
    const Vec2 head = list.Current().transform.origin;
    const float unit = list.Current().transform.xAxis.Length();
    if (unit == 0) return;
    EmitUpTo(head, unit);

    // Particles are in screen pixels already, so the node's transform must not apply again.
    list.SetTransform({});
    list.SetAdditive(style.additive);
    auto draw = [&](Vec2 center, float size, const Color& tint) {
        list.Draw(style.picture ? *style.picture : GlowPicture(), Rect::Around(center, Vec2{size, size} * unit), tint);
    };
    for (const Particle& particle : particles) {
        const float t = particle.age / style.lifetime;
        draw(particle.position, Lerp(style.startSize, style.endSize, t), Lerp(style.startColor, style.endColor, t));
    }
    draw(head, style.headSize, style.startColor);
}

}  // namespace engine

/*
 * Takes the grass from growing to idling, and after MakeFlower through blooming to a flower's
 * idling; OnGrown starts each loop when the animation before it ends.
 */
#include "battle/effects/GrassEffect.h"

#include "battle/map/MapConfig.h"

GrassEffect::GrassEffect(engine::Node* parent, engine::Vec3 position, float scale, int time)
    : grass(parent, MapConfig::GrassSpineRes), _timer(static_cast<float>(time)) {
    grass.SetPosition(position);
    grass.SetScale({scale, scale});
    grass.Complete.Connect(this, &GrassEffect::OnGrown);
    grass.Play(GrassAct::GrassInit);
}

void GrassEffect::Update(float dt) {
    // Growing doesn't use up its time.
    if (state == GrassState::GrassIdle) _timer -= dt;
}

void GrassEffect::MakeFlower() {
    // Relies on the order of GrassState: blooming starts once, even from half-grown grass.
    if (state >= GrassState::FlowerInit) return;
    state = GrassState::FlowerInit;
    grass.Play(GrassAct::FlowerInit);
}

void GrassEffect::OnGrown() {
    const bool flower = state == GrassState::FlowerInit;
    state = flower ? GrassState::FlowerIdle : GrassState::GrassIdle;
    grass.Play(flower ? GrassAct::FlowerIdle : GrassAct::GrassIdle, true);
}

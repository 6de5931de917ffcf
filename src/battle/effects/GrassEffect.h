#pragma once

#include "battle/effects/SpineEffect.h"

enum class GrassState { None, GrassInit, GrassIdle, FlowerInit, FlowerIdle };

struct GrassAct {
    static constexpr std::string_view GrassInit = "caodi", GrassIdle = "caodi_idle";
    static constexpr std::string_view FlowerInit = "kaihua", FlowerIdle = "kaihua_idle";
};

// The druid's grass. The monster that stands in it takes more damage, and it flowers where that monster falls.
class GrassEffect : public engine::Owner {
public:
    GrassEffect(engine::Node* parent, engine::Vec3 position, float scale, int time);

    void Update(float dt);
    void MakeFlower();
    // A flower never withers.
    bool Over() const { return state <= GrassState::GrassIdle && _timer <= 0; }
    void Wither() { grass.FadeAway(); }

    int MonsterId = 0;
    double SkillValue = 0;

private:
    void OnGrown();

    SpineEffect grass;
    GrassState state = GrassState::GrassInit;
    float _timer;
};

#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "contracts/BattleParams.h"

namespace engine {
class Node;
}

// The goblins of the gold rain, who run ahead of the party spilling coins.
class GoblinCtr : public IModelCtr {
public:
    // Over the hero's.
    static constexpr float SpeedFactor = 1.2f;

    explicit GoblinCtr(engine::Node* root) : _root(root) {}

    void Clear() override;
    void Update(float dt) override;

    void OnCoinRain(const GameGoldRainParam& param);
    const std::vector<GoblinEntity*>& Goblins() const { return _goblins; }

    // Of the animation, and of the run.
    void UpdateSpeed(float speed);
    void UpdateGoblinSpeed(float speed);
    void ShiftY(float by);

private:
    engine::Node* _root;
    int _goblinId = 0;
    std::vector<GoblinEntity*> _goblins;
};

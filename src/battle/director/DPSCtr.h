/*
 * Adds up damage and turns the sum into a rate each time its timer runs out. The arena boss's
 * share is summed apart and lasts until Clear.
 */
#pragma once

#include <utility>

#include "battle/BattleFwd.h"
#include "battle/map/MapConfig.h"
#include "core/BigNumber.h"

// Measures the damage that the scene shows.
class DPSCtr : public IModelCtr {
public:
    // The last rate and the running timer are kept.
    void Clear() override { sumDamage = atkBossSumDamage = {}; }

    void Update(float dt) override {
        timer -= dt;
        if (timer > 0) return;
        timer = MapConfig::CheckDPSTime;
        // The exchange empties the sum, so damage counts in one period only.
        dps = std::exchange(sumDamage, {}) / static_cast<double>(MapConfig::CheckDPSTime);
    }

    void AddDamage(BigNumber value, bool worldBoss) {
        sumDamage += value;
        if (worldBoss) atkBossSumDamage += value;
    }

    // Over the last whole second.
    BigNumber DPS() const { return dps; }
    // In this arena fight.
    BigNumber BossDamage() const { return atkBossSumDamage; }

private:
    float timer = MapConfig::CheckDPSTime;
    BigNumber sumDamage, dps, atkBossSumDamage;
};

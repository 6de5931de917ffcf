/*
 * Spends gold on the player and the heroes at intervals while switched on and while the current
 * stage is within a limit set by a talent. Each round does at most one action, sent through
 * ActionPort, and the next round carries on with the following character. InitHeroList must have
 * filled the list, or rounds do nothing.
 */
#include "model/automation/CalcAutoLevelUp.h"

#include "contracts/ActionPort.h"
#include "engine/time/Time.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/stage/CalcStage.h"

void CalcAutoLevelUp::InitHeroList() {
    Calculation& calc = Calculation::I();
    const auto heroes = calc.Heros.GetHeroList();
    // The player comes first, then the heroes from last to first.
    cloneHeros = {&calc.Player};
    cloneHeros.insert(cloneHeros.end(), heroes.rbegin(), heroes.rend());
}

void CalcAutoLevelUp::UpdateStats() {
    const Calculation& calc = Calculation::I();
    const CalcTalent* talent = calc.TalentAll.GetPassivTalent(BonusType::AutoLevelUp);
    // A talent value of 0.5 with a best stage of 101 gives 50; without the talent the limit is 0.
    stageLimit = talent ? (talent->skillDamage * calc.Stage.historyStage).Floor().ToInt() : 0;
}

void CalcAutoLevelUp::RefreshDataByBonusChange(BonusType type) {
    if (type == BonusType::AutoLevelUp) UpdateStats();
}

void CalcAutoLevelUp::UpdatePerFrame() {
    if (!isOpen) return;
    dtUpTime += engine::Time::I().Delta();
    if (dtUpTime <= DoUpgradeInterval) return;
    // Starts again from 0 rather than keeping the excess, so a long frame causes one round, not
    // several.
    dtUpTime = 0;
    if (stageLimit >= Calculation::I().CurrentStage()) DoAutoUpgrade();
}

void CalcAutoLevelUp::DoAutoUpgrade() {
    const BigNumber gold = Calculation::I().CurrentCacheGold();
    for (int tries = 0; tries < MaxCheckCount && !cloneHeros.empty(); ++tries) {
        // Wraps before use, because the last round may have left the index one past the end.
        lastIndex %= cloneHeros.size();
        if (TryToUpgrade(*cloneHeros[lastIndex++], gold)) return;
    }
}

bool CalcAutoLevelUp::TryToUpgrade(ICalcCharacterBase& role, const BigNumber& gold) {
    if (role.IsAtMaxLevel() || role.nextLevelCost > gold) return false;
    // The cast relies on InitHeroList adding nothing but heroes after the player.
    if (!role.IsPlayer() && TryNextStep(static_cast<const CalcHero&>(role))) return true;

    const int levels = role.GetNumLevelsToUnlockByGivenGoldAmount(gold);
    // Levels must cost less than the gold held; an equal price is refused.
    if ((levels == 1 ? role.nextLevelCost : role.UpgradeCost(levels)) >= gold) return false;
    if (role.IsPlayer()) {
        ActionPort::I().DoHeroUpgrade(role.intId, levels, false);
    } else {
        ActionPort::I().DoFriendUpgrade(role.intId, levels);
    }
    return true;
}

// The steps that come before plain levels.
bool CalcAutoLevelUp::TryNextStep(const CalcHero& hero) {
    ActionPort& actions = ActionPort::I();
    // One step per call, in this order; a locked hero is unlocked before anything else is
    // considered.
    if (!hero.IsUnlocked()) {
        actions.DoFriendUnlock(hero.intId, -1);
    } else if (hero.HasNextSkill()) {
        actions.DoSkillUnlock(hero.NextSkillId(), hero.intId);
    } else if (hero.NeedEvolution()) {
        actions.DoFriendEvolve(hero.intId);
    } else if (hero.NeedReborn()) {
        actions.DoFriendReborn(hero.intId);
    } else {
        return false;
    }
    return true;
}

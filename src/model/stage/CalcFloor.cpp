/*
 * Fills one floor of a stage with monsters and works out their health and gold. Spawning comes
 * first: it clears the previous floor, settles the floor type and fills the slots.
 * UpdateFloorStats then chooses its formula by that type, and can run again when the base values
 * or bonuses change. Boss floors and tutorial steps take precedence over random floors, and
 * isDirty tells whether there is something new to announce.
 */
#include "model/stage/CalcFloor.h"

#include <algorithm>

#include "config/CalcUtil.h"
#include "contracts/SpecialThemeStageInfo.h"
#include "model/Calculation.h"
#include "model/bonus/GlobalBonus.h"
#include "model/bonus/StatBonus.h"
#include "model/features/activity/CalcActivity.h"
#include "model/stage/RandomLogic.h"
#include "model/stage/StageLogic.h"

namespace {

// Where the tutorial's mana monster stands.
constexpr int GuideMpSlot = 2;

// A reduction of 0.2 leaves minions, chests and skip boxes with 80 percent of their health.
double MinionHpFactor() { return 1 - StatBonusValue(BonusType::HPMinion); }

int RandomChestCount() {
    return RandomLogic::RandMultiNum(Calculation::I().GlobalBonusValue().GoldBoxMulti, CalcUtil::I().FloorMonsterNum);
}

// A boss or a chest pays no less than a floor of the poorest monsters.
BigNumber AtLeastOneFloorsGold(const BigNumber& gold) { return BigNumber::Max(gold, CalcUtil::I().FloorMonsterNum); }

}  // namespace

void CalcFloor::ClearData() {
    isDirty = false;
    identity = theme = stage = floor = 0;
    floorType = StageFloorType::None;
    ResetMonster();
}

void CalcFloor::ResetMonster() {
    monsters.resize(CalcUtil::I().FloorMonsterNum);
    // Every slot returns to its defaults and keeps only its index, so no monster of the previous
    // floor remains in a slot that the new floor leaves unused.
    for (int slot = 0; FloorMonsterInfo & monster : monsters) monster = {.monsterIndex = slot++};
}

void CalcFloor::Begin(int id, int belongTheme, int belongStage, int belongFloor) {
    // Must run before the assignments, because ClearData sets these same fields to zero.
    ClearData();
    identity = id;
    theme = belongTheme;
    stage = belongStage;
    floor = belongFloor;
}

void CalcFloor::SetToEmptyFloor(int id, int belongFloor) {
    Begin(id, 0, 0, belongFloor);
    // UpdateFloorStats has no case for Empty, so such a floor never receives health or gold.
    floorType = StageFloorType::Empty;
}

void CalcFloor::SpawnFloor(int id, int belongTheme, int belongStage, int belongFloor, int maxFloor) {
    Begin(id, belongTheme, belongStage, belongFloor);
    // Set after Begin, which lowers the flag through ClearData.
    isDirty = true;

    const Calculation& calc = Calculation::I();
    // Tested first so that no guide step or random draw can take the place of the boss on the last
    // floor.
    if (floor >= maxFloor) {
        floorType = StageFloorType::Boss;
        SpawnNewMonster(0, MonsterType::Boss, StageLogic::Boss());
    } else if (calc.IsGuideingMonsterChest(stage, floor)) {
        // The tutorial shows exactly one chest, whatever the player's chest bonus is.
        SpawnChestFloor(1);
    } else if (calc.IsGuidingMonsterMp(stage, floor) || calc.IsGuidingEquipDrop(stage, floor)) {
        // Both guides need a normal floor, so no floor type is drawn here. SpawnNormalFloor then
        // puts the guide's monster in its slot.
        SpawnNormalFloor();
    } else if (const auto drawn = RandomLogic::RandFloor(); drawn.type == StageFloorType::Chest) {
        SpawnChestFloor(RandomChestCount());
    } else if (drawn.type == StageFloorType::Skip) {
        // drawn stays in scope in the branches after its own, so one draw settles both the floor
        // type and the kind of skip monster.
        SpawnSkipFloor(drawn.extraType);
    } else {
        SpawnNormalFloor();
    }
}

void CalcFloor::SpawnFloor(int id, int belongTheme, int belongStage, const SpecialThemeFloorInfo& info) {
    Begin(id, belongTheme, belongStage, info.floor);
    floorType = info.floorType;
    // The smaller count wins: seven listed monsters on a floor with five slots fill five, and the
    // other two are left out. With fewer monsters, the remaining slots stay at their defaults.
    const int count = static_cast<int>(std::min(info.monsters.size(), monsters.size()));
    for (int slot = 0; slot < count; ++slot) {
        const SpecialThemeMonsterInfo& fixed = info.monsters[slot];
        // The health ratio is stored as extraRatio, which UpdateBossStats later applies to an
        // activity boss.
        SpawnNewMonster(slot, fixed.monType, fixed.monId, fixed.hpRatio);
    }
}

void CalcFloor::ForceChangeFloor(StageFloorType type) {
    // Needed because a skip floor fills only the first slot; the old monsters would otherwise
    // remain in the others. Skip and Chest are the types that fill the slots again.
    ResetMonster();
    isDirty = true;
    if (type == StageFloorType::Skip) SpawnSkipFloor(MonsterType::Skip);
    if (type == StageFloorType::Chest) SpawnChestFloor(RandomChestCount());
}

void CalcFloor::SpawnNewMonster(int index, MonsterType monType, int monId, double spRatio) {
    // Replaces the whole entry, so health and gold of a former monster are gone until the next
    // stats update. A respawned monster gets a new identity even if its kind is the same. The
    // index must be an existing slot.
    monsters[index] = {.monsterIndex = index,
                       .identity = StageLogic::NextMonsterIdentity(),
                       .monsterId = monId,
                       .monType = monType,
                       .extraRatio = spRatio};
}

void CalcFloor::SpawnNormalFloor() {
    const Calculation& calc = Calculation::I();
    floorType = StageFloorType::Normal;
    for (int slot = 0; slot < std::ssize(monsters); ++slot) {
        // The order settles conflicts: the equipment guide's monster is forced to Normal, then the
        // mana guide claims its slot, and only the remaining slots draw a random type.
        const MonsterType type = calc.IsGuideEquipDropMonster(stage, floor, slot) ? MonsterType::Normal
                                 : slot == GuideMpSlot && calc.IsGuidingMonsterMp(stage, floor)
                                     ? MonsterType::MpMonster
                                     : RandomLogic::RandMonster().type;
        // Mana and activity monsters have ids of their own. Any other type takes a random monster.
        const int id = type == MonsterType::MpMonster         ? CalcUtil::I().MpMonster
                       : type == MonsterType::ActivityMonster ? calc.Activity.GetActivityMonsterId()
                                                              : StageLogic::RandomMonster();
        SpawnNewMonster(slot, type, id);
    }
}

void CalcFloor::SpawnSkipFloor(MonsterType monType) {
    floorType = StageFloorType::Skip;
    if (monType == MonsterType::ActivityDoor) {
        SpawnNewMonster(0, monType, Calculation::I().Activity.GetActivityDoorId());
    } else {
        // Whatever type was asked for, anything but an activity door becomes an ordinary skip
        // monster.
        SpawnNewMonster(0, MonsterType::Skip, CalcUtil::I().SkipStageMonster);
    }
}

void CalcFloor::SpawnChestFloor(int chests) {
    floorType = StageFloorType::Chest;
    // There is no bounds check, so chests must not exceed the number of slots. Slots beyond the
    // count keep their default monsterId, which UpdateChestStats uses to pass over them.
    for (int slot = 0; slot < chests; ++slot) SpawnNewMonster(slot, MonsterType::Chest, CalcUtil::I().ChestBoxMonster);
}

void CalcFloor::UpdateFloorStats(const BigNumber& baseHp, const BigNumber& baseGold, int maxFloor) {
    switch (floorType) {
        case StageFloorType::Normal: UpdateMonsterStats(baseHp, baseGold, maxFloor); break;
        case StageFloorType::Boss: UpdateBossStats(baseHp, baseGold); break;
        case StageFloorType::Chest: UpdateChestStats(baseHp, baseGold); break;
        case StageFloorType::Skip: UpdateSkipBoxStats(baseHp, baseGold); break;
        // Floors of type None and Empty have no stats to update.
        default: break;
    }
}

void CalcFloor::UpdateMonsterStats(const BigNumber& baseHp, const BigNumber& baseGold, int maxFloor) {
    const double ratio = StageLogic::GetFloorRatio(floor, maxFloor);
    const BigNumber floorHp = baseHp * ratio * MinionHpFactor();
    const BigNumber floorGold = baseGold * ratio * StatBonusFactor(BonusType::GoldMinion);
    for (FloorMonsterInfo& monster : monsters) {
        // The spread is a percentage for each slot: 120 turns a floor health of 1000 into 1200.
        // Gold uses the same share, so a tougher monster also pays more.
        const float share = static_cast<float>(CalcUtil::I().MonsterHpSpread.at(monster.monsterIndex)) / 100;
        ChangeMonsterHp(monster, floorHp * share);
        ChangeMonsterGold(monster, floorGold * share);
    }
}

void CalcFloor::UpdateBossStats(const BigNumber& baseHp, const BigNumber& baseGold) {
    FloorMonsterInfo& boss = monsters.front();
    const double ratio = StageLogic::GetBossRatio(stage);
    // The boss pays through its own gold bonus and an extra ratio, not through the minion bonus.
    // The lower bound is applied after all factors.
    const BigNumber gold = baseGold * ratio * (StatBonusFactor(BonusType::GoldBoss) * CalcUtil::I().GoldBoxRatioExtra);
    const BigNumber hp = baseHp * ratio * (1 - StatBonusValue(BonusType::HPBoss));
    ChangeMonsterGold(boss, AtLeastOneFloorsGold(gold));
    // Only an activity boss uses the ratio given at spawning; an ordinary boss ignores it.
    ChangeMonsterHp(boss, boss.monType == MonsterType::ActivityBoss ? hp * boss.extraRatio : hp);
}

void CalcFloor::UpdateChestStats(const BigNumber& baseHp, const BigNumber& baseGold) {
    const BigNumber gold = baseGold * CalcUtil::I().ChestBoxGold * StatBonusFactor(BonusType::GoldBoxReward);
    for (FloorMonsterInfo& chest : monsters) {
        // With two chests on a floor of five slots, the three unfilled ones are skipped and keep
        // their default values.
        if (chest.monsterId <= 0) continue;
        ChangeMonsterHp(chest, baseHp * MinionHpFactor());
        ChangeMonsterGold(chest, AtLeastOneFloorsGold(gold));
    }
}

void CalcFloor::UpdateSkipBoxStats(const BigNumber& baseHp, const BigNumber& baseGold) {
    FloorMonsterInfo& box = monsters.front();
    ChangeMonsterHp(box, baseHp * MinionHpFactor());
    // An activity door gets health but no gold here. A skip monster passes the floor's base gold
    // along, so GetSkipStageGold does not look up another stage.
    if (box.monType == MonsterType::Skip) {
        ChangeMonsterGold(box, Calculation::I().GetSkipStageGold(stage, StageLogic::GetSkipStageNum(), baseGold));
    }
}

void CalcFloor::ChangeMonsterHp(FloorMonsterInfo& monster, const BigNumber& value) {
    // Rounding comes before the lower bound, so a value of 0.3 becomes 0 and then 1. No monster
    // updated here starts without health.
    const BigNumber hp = BigNumber::Max(value.Round(), 1);
    // The flag is combined with |= so that a monster with unchanged health does not erase the
    // change of an earlier one.
    isDirty |= hp != monster.hp;
    monster.hp = hp;
}

void CalcFloor::ChangeMonsterGold(FloorMonsterInfo& monster, const BigNumber& value) {
    // Monsters that pay no gold keep the exact value, which may be zero. The others pay at least
    // 1.
    monster.gold = IsNoGoldMonster(monster.monType) ? value : BigNumber::Max(value, 1);
}

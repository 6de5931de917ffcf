/*
 * Copies the state held by Calculation and the table rows into plain records for a battle. Both
 * Prepare methods start from the same scene of world speed and stage, then add a party: the
 * player, the unlocked heroes and the pet in use, or the arena's fighters. The Format methods
 * build on one another, from stage to floor to monster, and share the helpers that read table
 * rows. Nothing is kept between calls, so a record shows the model as it stood when it was made.
 */
#include "model/GameParamFormatter.h"

#include "config/CalcUtil.h"
#include "contracts/MapUnits.h"
#include "core/Math.h"
#include "core/Utils.h"
#include "engine/base/Log.h"
#include "model/Calculation.h"
#include "model/bonus/GlobalBonus.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcMp.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/pets/CalcPet.h"
#include "model/stage/CalcStage.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

// Empty floors are shown as Normal ones, so the scene can't tell the two apart by type. A value
// without a case of its own becomes None.
FloorType ToFloorType(StageFloorType type) {
    switch (type) {
        case StageFloorType::Empty:
        case StageFloorType::Normal: return FloorType::Normal;
        case StageFloorType::Boss: return FloorType::Boss;
        case StageFloorType::Chest: return FloorType::Box;
        case StageFloorType::Skip: return FloorType::Skip;
        default: return FloorType::None;
    }
}

// A template because bosses and ordinary monsters come from different tables whose rows share
// these fields. Without a row the monster stays in the floor with its id, type and hp, but its
// name, resource and scale keep their defaults.
template <class Row>
void DescribeMonster(GameMonsterParam& param, const Row* row) {
    if (!row) {
        engine::LogError("怪物ID出错！！！{}", param.TableId);
        return;
    }
    param.Name = row->Name();
    param.Res = row->Res;
    param.Scale = row->Scale;
}

// What the rows of heroes and of pets have in common.
template <class Row>
GameHeroParam DescribeMember(const Row& row) {
    // Index and the offsets are table units and become scene units through PixelScale. Hp,
    // HeroType and HeroRes are not set here, since heroes and pets take them from different
    // places.
    return {.Id = row.ID,
            .Order = row.Layer,
            .PosX = static_cast<float>(row.Index) * MapUnits::PixelScale,
            .Scale = row.Scale,
            .OffsetY = row.OffsetY * MapUnits::PixelScale,
            .BossOffsetY = row.BossOffSetY * MapUnits::PixelScale,
            .Speed = row.Speed,
            .AtkCoolDown = row.AtkTime,
            .BulletDirType = Utils::GetEnum<BulletDirType>(row.BulletDirType),
            .BulletRes = row.BulletRes,
            .AtkRes = row.AtkEffect};
}

GameHeroParam DescribeHero(int id) {
    const TableHero* row = StageLogic::GetHeroConfig(id);
    // A missing row still yields a record, with nothing but its Id filled in, so callers can go on
    // to set damage and crit without a null check.
    if (!row) {
        engine::LogError("There is no hero {}", id);
        return {.Id = id};
    }
    GameHeroParam param = DescribeMember(*row);
    param.AtkPreTime = row->AtkPreTime;
    // Every hero gets the same Hp, from the shared HeroStruct rather than from its own row.
    param.Hp = CalcUtil::I().HeroStruct.MaxHp;
    param.HeroType = Utils::GetEnum<HeroType>(row->HeroType);
    param.HeroRes = row->HeroSpine;
    param.EffectScale = row->EffectS;
    param.RootY = row->RootY * MapUnits::PixelScale;
    return param;
}

// Call it once per record, after Speed has been set: Speed is multiplied in place, so a second
// call would apply the bonus twice. The damage is rounded after its factor: 101 damage with a boss
// factor of 1.25 is 126.25 and becomes 126.
void ApplyBonuses(GameHeroParam& param, const BigNumber& damage) {
    param.Speed *= Calculation::I().GlobalBonusValue().MoveSpeed;
    param.AtkBoss = (damage * StatBonusFactor(BonusType::DamageBoss)).Round();
    param.AtkNormal = (damage * StatBonusFactor(BonusType::DamageMinion)).Round();
}

// Two lookups: the suit is found by the hero it belongs to, and the first number in its
// ActiveValue is the id of the skill row. A hero without a suit, a value or a skill row gets None.
SuitSkillType SuitSkillOf(int heroId) {
    const auto* suit = DataCache::GetById<TableSuit, &TableSuit::BelongId>(heroId);
    if (!suit || suit->ActiveValue.empty()) return SuitSkillType::None;
    const auto* skill = DataCache::GetById<TableSuitSkill>(Math::ToInt(suit->ActiveValue.front()));
    return skill ? Utils::GetEnum<SuitSkillType>(skill->SkillType) : SuitSkillType::None;
}

GameSceneParam SceneWithoutParty() {
    const Calculation& calc = Calculation::I();
    return {.WorldSpeed = calc.WorldSpeed(), .StageParam = GameParamFormatter::FormatStage(calc.Stage, true)};
}

}  // namespace

GameSceneParam GameParamFormatter::PrepareForGame() {
    Calculation& calc = Calculation::I();
    GameSceneParam scene = SceneWithoutParty();
    // The player is always the first entry of Heros; unlocked heroes follow in model order and the
    // pet comes last.
    scene.Heros.push_back(FormatHero(calc.Player));
    for (const CalcHero& hero : calc.Heros.Heros) {
        if (hero.IsUnlocked()) scene.Heros.push_back(FormatHero(hero));
    }
    // FormatPet answers a pet without petCfg with an empty record, which must not join the party
    // as a fighter.
    if (const CalcPet* pet = calc.UsingPet(); pet && pet->petCfg) scene.Heros.push_back(FormatPet(*pet));
    return scene;
}

GameSceneParam GameParamFormatter::PrepareForWorldBoss() {
    const Calculation& calc = Calculation::I();
    GameSceneParam scene = SceneWithoutParty();
    scene.Heros.push_back(FormatWorldBossHero(calc.Player.intId, true));
    for (int id : calc.GetHandbookList()) {
        // Ids without a row are passed over here, so DescribeHero neither logs an error for them
        // nor adds an empty fighter.
        if (StageLogic::GetHeroConfig(id)) scene.Heros.push_back(FormatWorldBossHero(id, false));
    }
    return scene;
}

GameStageParam GameParamFormatter::FormatStage(const CalcStage& stage, bool withFloors) {
    GameStageParam param{.HasBoss = stage.hasBoss,
                         .IsEndless = stage.isEndless,
                         .IsActivity = stage.isActivity,
                         .IsWorldActivity = stage.isWorldActivity,
                         .ThemeId = stage.themeId,
                         .CurStage = stage.currentStage,
                         .CurLayer = stage.currentFloorFlag,
                         .MaxFloorCount = stage.maxFloor};
    // World activity stages get no lead-in floors.
    if (withFloors) param.Layers = ParseToGameFloorList(stage.floors, !stage.isWorldActivity);
    return param;
}

std::vector<GameLayerParam> GameParamFormatter::ParseToGameFloorList(const std::vector<CalcFloor*>& floors,
                                                                     bool addExtra) {
    std::vector<GameLayerParam> layers;
    // Ids and indices of the lead-in floors count up to the first real floor, which therefore has
    // to exist. If EmptyFloorCount were 3 and that floor had identity 10 and floor 1, the extra
    // ones would get ids 7, 8, 9 and indices -2, -1, 0.
    if (addExtra && !floors.empty()) {
        for (int before = MapUnits::EmptyFloorCount; before > 0; --before) {
            layers.push_back({.Id = floors.front()->identity - before, .Index = floors.front()->floor - before});
        }
    }
    for (const CalcFloor* floor : floors) layers.push_back(FormatFloor(*floor));
    return layers;
}

GameLayerParam GameParamFormatter::FormatFloor(const CalcFloor& floor) {
    GameLayerParam layer{
        .Id = floor.identity, .MapId = floor.theme, .Index = floor.floor, .Type = ToFloorType(floor.floorType)};
    for (const FloorMonsterInfo& monster : floor.monsters) {
        // Entries with an id of 0 or less are left out, so Monsters can be shorter than the
        // floor's own list.
        if (monster.monsterId > 0) layer.Monsters.push_back(FormatMonster(monster));
    }
    return layer;
}

GameMonsterParam GameParamFormatter::FormatMonster(const FloorMonsterInfo& monster) {
    GameMonsterParam param{
        .TableId = monster.monsterId, .Type = monster.monType, .Id = monster.identity, .Hp = monster.hp};
    // The type decides which table the id is looked up in, so type and id must belong together.
    if (IsBossType(monster.monType)) {
        DescribeMonster(param, StageLogic::GetBossConfig(monster.monsterId));
    } else {
        DescribeMonster(param, StageLogic::GetMonsterConfig(monster.monsterId));
    }
    return param;
}

GameHeroParam GameParamFormatter::FormatHero(const ICalcCharacterBase& hero) {
    GameHeroParam param = DescribeHero(hero.intId);
    param.Crit = hero.critChange;
    param.CritDamage = hero.critDamage;
    // Replaces the cooldown that DescribeMember took from the row with the hero's current one.
    param.AtkCoolDown = hero.currentAtkTime;
    param.SuitType = SuitSkillOf(hero.intId);
    ApplyBonuses(param, hero.Damage());
    return param;
}

GameHeroParam GameParamFormatter::FormatPet(const CalcPet& pet) {
    if (!pet.petCfg) return {};
    GameHeroParam param = DescribeMember(*pet.petCfg);
    param.HeroType = HeroType::Pet;
    param.HeroRes = pet.petCfg->SpineRes;
    // The damage is that of the pet in use, whichever pet is passed in.
    ApplyBonuses(param, Calculation::I().UsingPetDamage());
    return param;
}

GameHeroParam GameParamFormatter::FormatWorldBossHero(int id, bool isHero) {
    const WorldActivityHeroStruct& arena = CalcUtil::I().HeroStruct;
    GameHeroParam param = DescribeHero(id);
    // Arena attack is a fixed figure for both kinds of target; ApplyBonuses is not called, so
    // Speed also stays as the table has it.
    param.AtkBoss = param.AtkNormal = (isHero ? arena.HeroAtkInfo : arena.PartnerAtkInfo).Attack;
    return param;
}

GameMpInfo GameParamFormatter::FormatMpInfo(const CalcMp& mpInfo) {
    return {.Mp = Math::ToInt(mpInfo.mp), .MaxMp = Math::ToInt(mpInfo.mpMax), .RecoverMp = mpInfo.mpRecover};
}

GameBossTimeParam GameParamFormatter::FormatBoss(const CalcBoss& boss) {
    return {
        .state = boss.bossState, .maxTime = boss.bossTime, .activeTime = boss.activeTime, .pauseTime = boss.pauseTime};
}

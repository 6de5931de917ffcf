/*
 * Throws random disturbances at a running battle and then demands that it still gets on. Each of
 * eight rounds makes 60 of them a few frames apart, then leaves the party alone until it has
 * changed floors twice and everybody attacks. The test's own choices and the engine's random
 * numbers both start from the test's parameter, so a seed that fails can be run again.
 */
#include "BattleFixture.h"
#include "battle/entities/EntityFactory.h"
#include "battle/entities/PetEntity.h"
#include "engine/base/Random.h"
#include "model/features/suits/CalcSuitSkillAll.h"

namespace {

// Everything that can happen to a battle, at moments nobody chose. The parameter is the seed.
class Mayhem : public BattleFixture, public testing::WithParamInterface<int> {
protected:
    // The results serve as indexes, so they have to lie between 0 and below - 1: Draw(4) picks one
    // of four speeds.
    int Draw(int below) { return chance.Range(0, below); }

    void WearSuits() {
        // Cleared first, so that wearing the suits again doesn't pile the same skills up.
        Model().SuitSkill.Reset();
        for (const PartnerEntity* partner : game.HeroCtr.Partners()) {
            for (const TableSuitSkill& row : DataCache::GetTable<TableSuitSkill>()) {
                if (row.SkillType == engine::EnumName(partner->SuitType()))
                    Model().SuitSkill.AddSkill(row.SuitSkillId, partner->Id());
            }
        }
    }

    void Proc() {
        const EnemyEntity* target = game.EnemyCtr.NearestTarget();
        // Between two fights there may be no monster to aim at, and then nothing is sent.
        if (!target) return;
        // The skill types drawn are 1 to 5. The damage is either a tenth of the monster's full
        // health or a hundred times that, so about half the strikes are deadly.
        BEventMgr::I().dispatchEvent(GameEvent::DiamondSkill,
                                     DiamondSkillParam{.skillType = static_cast<DiamondSkillType>(1 + Draw(5)),
                                                       .floorId = game.CurFloorId,
                                                       .monsterIdentity = target->Identity(),
                                                       .hpPercent = 0.2,
                                                       .damage = target->MaxHp() * (Draw(2) ? 0.1 : 100),
                                                       .range = 1 + Draw(4)});
    }

    void Disturb() {
        const auto& skills = DataCache::GetTable<TableActiveSkill>();
        // Cases 0 to 8 come up once in twelve draws each; 9, 10 and 11 all fall through to a proc,
        // which makes it the most frequent disturbance.
        switch (Draw(12)) {
            case 0: speed = std::array{1.f, 2.f, 8.f, 20.f}[Draw(4)]; return;
            case 1: return WearSuits();
            case 2: return ActionUtil::DoFriendUnlock(FirstCompanion + Draw(12), 0);
            case 3: Model().ChangeUsingPet(FirstPet + Draw(3)); return;
            case 4: return BEventMgr::I().dispatchEvent(GameEvent::GoldRain, GameGoldRainParam{1000, 5});
            case 5: return ActionUtil::ChallengeBoss();
            case 6: game.EnemyCtr.BossTimeOut(); return game.HeroCtr.ClickRunAway();
            case 7:
                // The hero may be absent at such a moment, and the six choices need at least six
                // rows in the table.
                if (HeroEntity* hero = game.HeroCtr.Hero()) hero->PlaySkill(skills[Draw(6)], 100);
                return;
            case 8:
                // A new entry comes in one out of ten of these draws, but the pool is emptied
                // every time, even right after that entry has begun.
                if (Draw(10) == 0) game.EnterMap(GameParamFormatter::PrepareForGame());
                return EntityFactory::I().DestoryPool(Draw(2) ? EntityType::Enemy : EntityType::Partner);
            default: return Proc();
        }
    }

    static constexpr int FirstPet = 140001;

    engine::Random chance{static_cast<uint64_t>(GetParam())};
};
INSTANTIATE_TEST_SUITE_P(Seed, Mayhem, testing::Range(1, 4));

TEST_P(Mayhem, ThePartyNeverGetsStuck) {
    auto suitSkills = DataCache::GetTable<TableSuitSkill>();
    for (TableSuitSkill& row : suitSkills) row.Chance = 0.3f;
    DataCache::SetTable(suitSkills);
    CalcUtil::I().ChestBoxChance = CalcUtil::I().SkipStageChance = CalcUtil::I().MpMonsterChance = 0.08;
    engine::Random::I().Seed(static_cast<uint64_t>(GetParam()));
    Login(8);
    for (int pet = 0; pet < 3; ++pet) Model().AddPet(FirstPet + pet, 1);
    Enter();
    tapping = true;

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 60; ++i) {
            Disturb();
            // Between 0 and about 29 frames. With 0 the next disturbance strikes before the battle
            // has moved at all.
            Run(static_cast<float>(Draw(30)) * FrameTime);
        }
        // Left in peace, it gets on.
        speed = 8;
        // The suits and the odd speeds are taken away, but the taps go on.
        Model().SuitSkill.Reset();
        for (int floors = 0; floors < 2; ++floors) {
            const int floor = game.CurFloorId;
            ASSERT_TRUE(Until([&] { return game.CurFloorId != floor; }, 45));
        }
        ExpectPartyAttacks();
        // The check before this raised the monster's health, so it is removed rather than left in
        // the way of the next round.
        if (Target()) Kill(*Target());
    }
}

}  // namespace

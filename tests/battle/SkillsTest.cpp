/*
 * Sets off suit skills, proc skills and the hero's own skills in a live fight, and checks that the
 * scene freezes and thaws, that the hits are as many as expected and that the party fights on.
 * Fight has to come first: it changes the skill table, logs in and brings the party before a
 * monster that lasts. After that Wear gives one companion a suit skill, which fires by itself,
 * while Proc sends a skill straight at the current target.
 */
#include "BattleFixture.h"
#include "model/features/suits/CalcSuitSkillAll.h"

namespace {

class Skills : public AtEverySpeed {
protected:
    // A party of the eight who have suit skills, before a monster that will last. A skill fires at its first chance.
    void Fight(std::string_view onlyWhenForced = {}) {
        auto rows = DataCache::GetTable<TableSuitSkill>();
        // Fight("DarkMaster") gives that skill a chance of 0 and the others 1, so the wizard acts
        // only when something else sets him off.
        for (TableSuitSkill& row : rows) row.Chance = row.SkillType == onlyWhenForced ? 0 : 1;
        DataCache::SetTable(rows);
        Login(8);
        Enter();
        ASSERT_TRUE(UntilFighting(MonsterType::Normal));
        // However soft the first floors, eight companions must not clear the floors ahead while the skills fly.
        ToughenAhead();
        // The first monster makes way, and the party meets one on a floor that was toughened
        // beforehand. The second call then covers floors that have come into reach since.
        Kill(*Target());
        Step();
        ASSERT_TRUE(UntilFighting(MonsterType::Normal));
        ToughenAhead();
        Run(1.5f);
    }

    void ToughenAhead() {
        // The current floor and the four after it. The dead are passed over, since Toughen would
        // give them health again.
        for (int floor = game.CurFloorId; floor < game.CurFloorId + 5; ++floor) {
            for (EnemyEntity* enemy : game.EnemyCtr.GetEnemysByFloor(floor)) {
                if (enemy->Alive()) Toughen(*enemy);
            }
        }
    }

    PartnerEntity& Wear(SuitSkillType type) {
        // Works only if somebody in the party has this suit type; the result of the search is used
        // unchecked.
        PartnerEntity& partner = **std::ranges::find(game.HeroCtr.Partners(), type, &PartnerEntity::SuitType);
        const auto* row = DataCache::GetTableData<TableSuitSkill>(
            [&](auto& each) { return each.SkillType == engine::EnumName(type); });
        // Whatever was worn before is dropped, so only one skill can fire. A test that wants two
        // adds the second itself.
        Model().SuitSkill.Reset();
        Model().SuitSkill.AddSkill(row->SuitSkillId, partner.Id());
        return partner;
    }

    // Needs a current target. The step at the end lets the strike take effect before the caller
    // counts its hits.
    void Proc(DiamondSkillType type, int range, BigNumber damage = 1) {
        BEventMgr::I().dispatchEvent(GameEvent::DiamondSkill, DiamondSkillParam{.skillType = type,
                                                                                .floorId = game.CurFloorId,
                                                                                .monsterIdentity = Target()->Identity(),
                                                                                .hpPercent = 0.1,
                                                                                .damage = damage,
                                                                                .range = range});
        Step();
    }

    static constexpr SuitSkillType Freezing[] = {
        SuitSkillType::SuperArrow, SuitSkillType::Gress, SuitSkillType::BulkUp,    SuitSkillType::JumpUp,
        SuitSkillType::ExtraBuff,  SuitSkillType::Monk,  SuitSkillType::DarkMaster};
};
INSTANTIATE_TEST_SUITE_P(Speed, Skills, WorldSpeeds);

TEST_P(Skills, EverySuitSkillHandsTheSceneBack) {
    Fight();
    for (SuitSkillType type : Freezing) {
        const std::string name(engine::EnumName(type));
        SCOPED_TRACE(name);
        PartnerEntity& partner = Wear(type);
        // While the scene is frozen the companion is out of sight and the hero's time stands
        // still. Afterwards his time must be back at the chosen speed, not at 1.
        ASSERT_TRUE(Until([&] { return game.Frozen(); }, 5));
        EXPECT_FALSE(partner.Visible());
        EXPECT_EQ(Hero().TimeScale(), 0);
        ASSERT_TRUE(Until([&] { return game.IsRuning(); }, 3));
        EXPECT_EQ(Hero().TimeScale(), speed);
        if (type == SuitSkillType::Gress) {
            EXPECT_TRUE(game.FloorCtr.GetGrass(*Target()));
        }
        Film(name, 6, 1.8f);
        if (type == SuitSkillType::ExtraBuff) {
            EXPECT_TRUE(Hero().SpineNode()->FindChild("effect")->FindChild(MapConfig::SpriteBuffRes));
        }
        ExpectPartyAttacks();
    }
    EXPECT_GT(hud.hits[HurtSource::SuitSkillAtk], 1);
}

TEST_P(Skills, AnInterruptedSuitSkillLeavesNothingBehind) {
    Fight();
    for (SuitSkillType type : Freezing) {
        for (const bool whileFrozen : {true, false}) {
            SCOPED_TRACE(testing::Message() << engine::EnumName(type) << (whileFrozen ? " frozen" : " thawed"));
            Wear(type);
            ASSERT_TRUE(Until([&] { return game.Frozen(); }, 5));
            // The first way stops one frame short of 0.4 seconds of battle time, inside the
            // freeze; at speed 20 that leaves a single step. The second waits until the scene runs
            // again, while the skill may still be going on.
            whileFrozen ? Run(0.4f / speed - FrameTime) : void(Until([&] { return game.IsRuning(); }, 3));
            game.HeroCtr.Pause();
            // Asked without a step in between: the pause itself has to release the scene.
            EXPECT_TRUE(game.IsRuning());
            ExpectPartyAttacks();
        }
    }
}

TEST_P(Skills, ASkillsEndDoesNotWakeAStoppedScene) {
    Fight();
    for (SuitSkillType type : Freezing) {
        SCOPED_TRACE(engine::EnumName(type));
        Wear(type);
        ASSERT_TRUE(Until([&] { return game.Frozen(); }, 20));
        game.StartRevive();
        // Longer than the freeze lasts, so the skill's end falls into the revive and must not set
        // the scene going again.
        Run(3);
        EXPECT_TRUE(game.IsReviving());
        Enter();
        ExpectPartyAttacks();
        // The check before it left the monster with hardly any health; the next skill needs one
        // that lasts.
        Toughen(*Target());
    }
}

TEST_P(Skills, TheWizardCagesWhatTheMonkThrows) {
    Fight("DarkMaster");
    PartnerEntity& wizard = Wear(SuitSkillType::DarkMaster);
    // Remembered now, because wearing the monk's skill next clears the wizard's.
    const int wizardsSkill = Model().SuitSkill.GetSkillByType(SuitSkillType::DarkMaster)->skillId;
    Wear(SuitSkillType::Monk);
    ASSERT_TRUE(Until([&] { return game.Frozen(); }, 5));
    // Given back only once the monk's skill holds the scene, so the throw is what sets the wizard
    // off; his own chance is 0.
    Model().SuitSkill.AddSkill(wizardsSkill, wizard.Id());
    ASSERT_TRUE(Until([&] { return wizard.InSkill(); }, 5));
    EXPECT_EQ(wizard.GetSkillAnimate(), "skill2");
    Film("cage", 6, 3);
    const EnemyRef victim = Target()->Ref();
    EXPECT_TRUE(Until([&] { return !victim->IsFlying(); }, 5));
    ExpectPartyAttacks();
}

TEST_P(Skills, TheWizardWaitsWhileAnotherSkillHoldsTheScene) {
    Fight("DarkMaster");
    PartnerEntity& wizard = Wear(SuitSkillType::DarkMaster);
    const int wizardsSkill = Model().SuitSkill.GetSkillByType(SuitSkillType::DarkMaster)->skillId;
    Wear(SuitSkillType::SuperArrow);
    ASSERT_TRUE(Until([&] { return game.Frozen(); }, 5));
    Model().SuitSkill.AddSkill(wizardsSkill, wizard.Id());
    // Reports by hand that a monster is at the top of its flight, the wizard's cue, while the
    // arrow still holds the scene. He must let it pass.
    game.HeroCtr.OnEnemyFlyTop();
    EXPECT_FALSE(wizard.InSkill());
    EXPECT_TRUE(Until([&] { return game.IsRuning(); }, 5));
}

TEST_P(Skills, ALeapWithNoTimeInTheAirStillLands) {
    auto rows = DataCache::GetTable<TableSuitSkill>();
    // Written before Fight, which reads the table again and changes only the chances, so the zero
    // stays.
    for (TableSuitSkill& row : rows) row.PreTime = 0;
    DataCache::SetTable(rows);
    Fight();
    const PartnerEntity& leaper = Wear(SuitSkillType::JumpUp);
    ASSERT_TRUE(Until([&] { return leaper.InSkill(); }, 5));
    EXPECT_TRUE(Until([&] { return !leaper.InSkill() && leaper.Visible(); }, 10));
}

TEST_P(Skills, ASplitShotFinishesAWeakMonsterOnce) {
    Fight();
    PartnerEntity& gunner = Wear(SuitSkillType::FireGun);
    const EnemyRef victim = Target()->Ref();
    // Nine hundredths of the full health, little enough for the split shot to finish.
    victim->HP = victim->MaxHp() * 0.09;
    ASSERT_TRUE(Until([&] { return !victim->Alive(); }, 5));
    Film("FireGun", 6, 0.9f);
    // The shot must run to its end and clear its mark although its victim has died on the way.
    EXPECT_TRUE(Until([&] { return !gunner.ShootData->splitSkill; }, 5));
    ExpectPartyAttacks();
}

TEST_P(Skills, EveryProcSkillStrikesAndTheFightGoesOn) {
    Fight();
    Proc(DiamondSkillType::StarRain, 12);
    Film("StarRain", 6, 1.2f);
    EXPECT_TRUE(Until([&] { return hud.hits[HurtSource::StarRain] > 0; }, 3));

    Proc(DiamondSkillType::IceWall, 2);
    EXPECT_EQ(hud.hits[HurtSource::IceWall], 9);
    Film("IceWall", 6, 1.8f);

    for (int dose = 0; dose < 4; ++dose) Proc(DiamondSkillType::Envenom, 3);
    // Each dose takes a tenth of what is left: 1, 0.9, 0.81, 0.729. A fourth would make it 0.6561,
    // so only three of the four may count.
    EXPECT_NEAR((Target()->HP / Target()->MaxHp()).ToDouble(), 0.729, 1e-6);
    Film("Envenom", 3, 0.6f);

    Proc(DiamondSkillType::Palsy, 1);
    Film("Palsy", 3, 0.6f);

    // The damage is set one power above the health Toughen gives. The hits are counted after the
    // marked monster has been killed, and at least two are expected.
    Proc(DiamondSkillType::Bomb, 3, BigNumber(1, 101));
    Kill(*Target());
    EXPECT_GE(hud.hits[HurtSource::Bomb], 2);
    Film("Bomb", 6, 0.6f);
    ExpectPartyAttacks();
}

TEST_P(Skills, TheHerosBladeHitsOneAndHisWhirlAllWhicheverWayHeFaces) {
    Fight();
    for (int floor = 0; floor < 2; ++floor) {
        const auto& monsters = game.EnemyCtr.GetEnemysByFloor(game.CurFloorId);
        // Counted before the skills are played, as the number the whirl has to reach.
        const int standing = static_cast<int>(std::ranges::count_if(monsters, &EnemyEntity::Alive));
        for (const TableActiveSkill& skill : DataCache::GetTable<TableActiveSkill>()) {
            hud.hits.clear();
            Hero().PlaySkill(skill, 1);
            Film(fmt::format("{}{}", skill.Type, floor), skill.Instant ? 1 : 4, 1.2f);
            ASSERT_TRUE(Until([&] { return Hero().State != HeroState::SkillAttack; }, 2));
            // One hit for the blade, one for each monster standing for the whirl, and none under
            // this source for any other skill.
            const int reached = skill.Type == "AuraBlade" ? 1 : skill.Type == "WindCutter" ? standing : 0;
            EXPECT_EQ(hud.hits[HurtSource::HeroSkill], reached) << skill.Type << " on floor " << floor;
        }
        // Clears the whole floor, so that the second pass takes place on another one, with its
        // monsters toughened in turn.
        for (EnemyEntity* monster : monsters) Kill(*monster);
        Step();
        ASSERT_TRUE(UntilFighting(MonsterType::Normal));
        for (EnemyEntity* monster : game.EnemyCtr.GetEnemysByFloor(game.CurFloorId)) Toughen(*monster);
    }
}

}  // namespace

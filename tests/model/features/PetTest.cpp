/*
 * Checks how eggs gather over time, how fighting and resting pets share out damage and gold, and
 * when the scene is told of a change. The fixture loads three pets and starts the game at 10:00.
 * Eggs are counted after a tick at the wanted time, and damage is compared as a ratio to that of
 * one pet alone, so that other factors cancel out.
 */
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "contracts/UIParams.h"
#include "model/features/FeatureTest.h"
#include "model/features/pets/CalcPetAll.h"

namespace {

class Pets : public FeatureTest {
protected:
    void SetUp() override {
        Rows<TablePet>(R"(
            {"ID": 140001, "AttackValue": 1000, "AttackIncrease": 100, "ExtraPropType": "GoldAll", "ExtraPropIncrease": 0.5},
            {"ID": 140002, "AttackValue": 2000, "ExtraPropType": "HeroDamage"},
            {"ID": 3, "Opened": 1, "ExtraPropType": "HeroDamage"})");
        Begin(At(10));
    }
    int EggsAt(DateTime time) {
        TickAt(time);
        return calc.GetPetEggCount();
    }
};

TEST_F(Pets, TheNestFillsFromTheFirstLookAndRestsWhenFull) {
    EXPECT_EQ(EggsAt(At(14)), 0);
    // Four hours in the game gave no egg: the nest starts to fill when the pet page is entered.
    calc.EnterMainUTabPage(MainUITabType::Pet);
    EXPECT_EQ(EggsAt(At(14, 9)), 2);
    EXPECT_EQ(EggsAt(At(14, 10)), 3);
    EXPECT_EQ(EggsAt(At(19)), 3);

    EXPECT_THAT(calc.RecievePetEgg(), ElementsAre(FieldsAre(140001, 1), FieldsAre(140002, 1), FieldsAre(3, 1)));
    calc.EnterMainUTabPage(MainUITabType::Pet);
    EXPECT_EQ(EggsAt(At(21, 59)), 0);
    // Emptied at 19:00, the nest now needs three hours for an egg, where the first three came
    // within ten minutes.
    EXPECT_EQ(EggsAt(At(22)), 1);

    SetClock(At(10).AddDays(1));
    Reload();
    EXPECT_EQ(calc.GetPetEggCount(), 3);
    EXPECT_EQ(calc.Pet.RandomPet(false), 3) << "the chosen pets hatch only once";
}

TEST_F(Pets, ARestingPetGivesAShareThatGrowsWithItsLevel) {
    // A resting share moves in steps of five levels, so level 47 counts as 45 and gives 0.45.
    // Below level 5 it is 0.01, and from 100 on it stays at 1.
    for (auto [level, resting, fighting] :
         {std::tuple{4, 0.01f, 1.f}, {5, 0.05f, 1.f}, {47, 0.45f, 1.f}, {100, 1.f, 1.2f}, {500, 1.f, 1.2f}}) {
        const CalcPet pet(3, level);
        EXPECT_FLOAT_EQ(static_cast<float>(pet.GetRatio(false)), resting) << level;
        EXPECT_FLOAT_EQ(static_cast<float>(pet.GetRatio(true)), fighting) << level;
    }
}

TEST_F(Pets, TheFirstPetFightsAndAllAddToItsDamage) {
    EXPECT_EQ(calc.UsingPetDamage(), 0);
    const CalcPet* first = calc.AddPet(140001, 3);
    EXPECT_EQ(calc.UsingPet(), first);
    EXPECT_EQ(calc.GetAllGoldBonus(), 2.5);
    const double alone = calc.UsingPetDamage().ToDouble();

    calc.AddPet(140002, 1);
    // At level 3 the first pet has 1000 + 2 × 100 = 1200, and the second adds 0.01 of its 2000
    // while it rests.
    EXPECT_NEAR(calc.UsingPetDamage().ToDouble() / alone, (1200.0 + 20) / 1200, 1e-3);
    EXPECT_FALSE(calc.ChangeUsingPet(3));
    EXPECT_TRUE(calc.ChangeUsingPet(140002));
    EXPECT_NEAR(calc.UsingPetDamage().ToDouble() / alone, (12.0 + 2000) / 1200, 1e-3);
    // The gold bonus shrinks with its pet's share: 3 × 0.5 = 1.5 in the fight, 1.5 × 0.01 = 0.015
    // at rest.
    EXPECT_NEAR(calc.GetAllGoldBonus().ToDouble(), 1.015, 1e-6);
}

TEST_F(Pets, TheSceneHearsOfBonusesThatOnlyItsRecordCarries) {
    calc.AddPet(140001, 1);
    Frame(0);
    for (BonusType type : {BonusType::DamageBoss, BonusType::DamageMinion, BonusType::MoveSpeed}) {
        const auto change = [&] { calc.RefreshDataByBonusChange(type), Frame(0); };
        EXPECT_THAT(Raised<GameHeroParam>(GameEvent::PetPropertyChange, change), SizeIs(1)) << engine::EnumName(type);
    }
}

}  // namespace

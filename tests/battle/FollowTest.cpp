/*
 * Checks how a companion decides between standing, walking and hurrying. The fixture plays up to a
 * real fight, so that there are true floors to measure on; after that no time passes, and the
 * tests place the hero and the follower by hand and ask HeroPathLogic directly. Nothing moves
 * between the placing and the question.
 */
#include "BattleFixture.h"

// Found by GoogleTest through the argument's type, so a failed comparison prints a name instead of
// a number. The names are picked by the enum's value: they must keep its order, and a new value
// needs a name here.
void PrintTo(PartnerMoveType move, std::ostream* out) {
    constexpr const char* names[] = {"None", "Normal", "QuickMove"};
    *out << names[static_cast<int>(move)];
}

namespace {

class Follow : public BattleFixture {
protected:
    void SetUp() override {
        Login(1);
        Enter();
        ASSERT_TRUE(UntilFighting(MonsterType::Normal));
        follower = game.HeroCtr.Partners().front();
        GameHeroParam record = follower->Param();
        // A fixed place 1 behind the hero, so the distances in the cases don't depend on the
        // companion's own record.
        record.PosX = 1;
        follower->RefreshProperty(record);
    }

    PartnerEntity* follower = nullptr;
};

// The follower keeps 1 behind the hero, and hurries beyond 1.5. Heights are those of the hero's floor.
TEST_F(Follow, TheWayToTheHeroDecidesWhetherACompanionWaitsWalksOrHurries) {
    using enum PartnerMoveType;
    struct Case {
        const char* what;
        Direction stairSide;  // of the hero's floor
        float heroX;
        int floorsBelow;  // of the follower's floor under the hero's
        bool onStair;
        engine::Vec2 follower;  // x, and height above the hero
        PartnerMoveType move;
    };
    // On the stair the straight line counts: 0.9 across and 0.5 up make about 1.03, just over 1,
    // so he walks; 0.4 and 0.5 make about 0.64, so he waits. On the same floor, 1.4 behind means
    // walking and 1.6 hurrying.
    const Case cases[] = {
        {"same floor, within its place", Direction::Left, 0, 0, false, {-0.9f, 0}, None},
        {"same floor, a little behind", Direction::Left, 0, 0, false, {-1.4f, 0}, Normal},
        {"same floor, far behind", Direction::Right, 0, 0, false, {1.6f, 0}, QuickMove},
        {"same floor, higher up: height counts in full", Direction::Left, 0, 0, false, {-0.9f, 0.6f}, Normal},
        {"on the stair, straight across", Direction::Left, -2.2f, -1, true, {-3.1f, 0.5f}, Normal},
        {"on the stair, near enough", Direction::Left, -2.2f, -1, true, {-2.6f, 0.5f}, None},
        {"floor above, left stair, the way round is long", Direction::Left, -2.5f, -1, false, {-3, 1.62f}, QuickMove},
        {"floor above, left stair, a little behind", Direction::Left, -3, -1, false, {-3.6f, 1.62f}, Normal},
        {"floor above, right stair, a little behind", Direction::Right, 3.2f, -1, false, {3.6f, 1.62f}, Normal},
        {"floor above, right stair, within its place", Direction::Right, 3.5f, -1, false, {3.7f, 1.62f}, None},
        {"floor below, by the same measure", Direction::Left, -3.5f, 1, false, {-3.6f, -1.62f}, None},
        {"floor below, far away", Direction::Left, 0, 1, false, {0, -1.62f}, QuickMove},
    };
    HeroEntity& hero = Hero();
    MapFloor& floor = *game.FloorCtr.GetFloor(hero.FloorId);
    const float ground = hero.Position().y;
    for (const auto& [what, stairSide, heroX, floorsBelow, onStair, at, move] : cases) {
        SCOPED_TRACE(what);
        // This is the live floor, not a copy. Each case sets every value it depends on, so none
        // inherits from the one before.
        floor.Direction = stairSide;
        hero.SetPosition({heroX, ground});
        follower->SetPosition({at.x, ground + at.y});
        // Floor numbers grow downwards, so -1 puts the follower on the floor above.
        follower->FloorId = hero.FloorId + floorsBelow;
        follower->OnStair = onStair;
        EXPECT_EQ(HeroPathLogic::Follow(&hero, follower), move);
    }
}

TEST_F(Follow, NobodyMovesWhenTheHeroOrHisFloorIsMissing) {
    HeroEntity& hero = Hero();
    EXPECT_EQ(HeroPathLogic::Follow(nullptr, follower), PartnerMoveType::None);
    EXPECT_EQ(HeroPathLogic::Follow(&hero, nullptr), PartnerMoveType::None);

    // A follower left on a floor that has long scrolled away, behind a hero on a floor that is not in the window.
    follower->SetPosition({-3, hero.Position().y + 50});
    follower->OnStair = false;
    hero.FloorId += 100;
    EXPECT_EQ(HeroPathLogic::Follow(&hero, follower), PartnerMoveType::None);
    // The hero belongs to the game and not to this test, so his floor is put back.
    hero.FloorId -= 100;
}

}  // namespace

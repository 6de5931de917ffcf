/*
 * Checks two things on the party page: that the offer on a companion's button matches what
 * pressing it does, in levels and in gold, and the order in which SortHeroList puts the
 * companions.
 */
#include "actions/ActionUtil.h"
#include "actions/GameActionPort.h"
#include "model/characters/CalcHeroAll.h"
#include "playerdata/comps/CompCash.h"
#include "support/GameFixture.h"
#include "ui/character/role/FriendOffer.h"

namespace {

class PartyPage : public GameFixture {
protected:
    PartyPage() {
        ActionPort::Wire<GameActionPort>();
        Login();
    }
};

TEST_F(PartyPage, AButtonShowsWhatItsPressCharges) {
    for (int step : {1, 10, 100, -1}) {
        SCOPED_TRACE(step);
        CalcHero& hero = *calc.Heros.GetHeroList()[1];
        for (bool hired : {false, true}) {
            Saved<CompCash>().ResetCash(CashType::Gold);
            // Fifty times the price of the step leaves gold to spare; for -1 the price is that of
            // one level.
            Saved<CompCash>().Add(CashType::Gold, hero.UpgradeCost(std::abs(step)) * 50, true);
            const BigNumber before = calc.CurrentCacheGold();
            const int level = hero.currentLevel;

            const FriendOffer offer = FriendOffer::For(hero, step, before);
            // Hiring already brings the first level, so the unlock is told only the levels beyond
            // it: an offer of 10 passes 9.
            if (hired)
                ActionUtil::DoFriendUpgrade(hero.intId, offer.levels);
            else
                ActionUtil::DoFriendUnlock(hero.intId, offer.levels - 1);

            EXPECT_EQ(hero.currentLevel, level + offer.levels);
            EXPECT_THAT(calc.CurrentCacheGold() + offer.cost, IsAbout(before));
        }
        // The next step begins by hiring this companion again, so the hire has to be undone first.
        ActionUtil::DoHeroRevive();
    }
}

TEST_F(PartyPage, TheCompanionWhoseRebirthIsNextLeadsTheList) {
    struct Case {
        std::vector<int> rebirths, order;
    };
    // The order expected is more rebirths first, then the higher id, with the companion next in
    // turn moved to the front. For {1, 0, 0} that is 0, 2, 1 before the move and 1, 0, 2 after it.
    // With no rebirths at all nobody is moved.
    for (const auto& [rebirths, order] : {Case{{0, 0, 0}, {2, 1, 0}}, Case{{1, 0, 0}, {1, 0, 2}},
                                          Case{{1, 1, 1}, {0, 2, 1}}, Case{{2, 1, 1}, {1, 0, 2}}}) {
        // A deque keeps its elements in place as it grows, so the pointers in listed stay valid; a
        // vector could move them.
        std::deque<CalcHero> party;
        std::vector<CalcHero*> listed;
        for (int rebornLevel : rebirths) {
            CalcHero& hero = party.emplace_back(calc.Heros.FirstHeroId());
            hero.intId = static_cast<int>(listed.size());
            hero.rebornLevel = rebornLevel;
            listed.push_back(&hero);
        }
        SortHeroList(listed);
        for (size_t i = 0; i < party.size(); ++i) EXPECT_EQ(listed[i]->intId, order[i]);
    }
}

}  // namespace

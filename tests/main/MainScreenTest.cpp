/*
 * Plays the main screen of a running game and checks what is drawn, shown or left over after taps,
 * hits, events and a revive. The fixture enters the game before each test. The tests then act
 * through posted input, ActionUtil, dispatched events or the models themselves, and let frames
 * pass with Wait where a result needs them. Windows, battle and player data are reached through
 * singletons, so the order of action, wait and check matters.
 */
#include <functional>

#include "Game.h"
#include "actions/ActionUtil.h"
#include "app/widgets/SpineView.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/MapScene.h"
#include "battle/map/MapUtil.h"
#include "contracts/GameEvent.h"
#include "contracts/UIEvent.h"
#include "engine/gui/Root.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "model/Calculation.h"
#include "model/automation/CalcWorldSpeedUp.h"
#include "model/features/fairy/CalcFairy.h"
#include "playerdata/comps/CompCash.h"
#include "support/Screenshot.h"
#include "tables/Tables.h"
#include "ui/character/info/InfoParams.h"
#include "ui/main/MainUI.h"
#include "ui/main/fairy/FairyVideoPop.h"
#include "ui/main/overlay/GameBattleHud.h"
#include "ui/main/overlay/OverlayItems.h"

namespace {

class MainScreen : public Game {
protected:
    void SetUp() override { Enter(); }

    template <class T = gui::Widget>
    static T& Part(std::string_view path) {
        // The main window must be shown and the path must lead to a T, for the pointer is
        // dereferenced at once.
        return *MainUI::Shown()->Child<T>(path);
    }

    void Tap(const gui::Widget& widget) {
        using Type = engine::InputEvent::Type;
        // Press and release fall in different frames, 6 apart, and the centre is worked out anew
        // for each, so a widget that moves when pressed is still hit by the release.
        for (const auto type : {Type::PointerDown, Type::PointerUp}) {
            engine::Input::I().Post({type, widget.RootBounds().Center()});
            Wait(0.1);
        }
    }

    static std::vector<std::string> DamageNumbers() {
        std::vector<std::string> titles;
        for (const gui::Widget* item : GameBattleHud::Overlay().Children()) {
            // Other kinds of overlay item are passed over; the titles keep the order of the
            // children.
            if (const auto* number = dynamic_cast<const DamageAnimate*>(item))
                titles.push_back(number->TitleText()->GetText());
        }
        return titles;
    }
};

TEST_F(MainScreen, RelicsFlyToTheMiddleOfTheArtifactTab) {
    EXPECT_EQ(MainUI::Measured().Tab2GlobalPosition, gui::Vec2(562.5f, 1279));
}

TEST_F(MainScreen, TheBlowsOfOneMomentShareANumber) {
    const auto hit = [](HurtSource source, float x = 0) {
        BattleHud::I().ShowDamage({x, 0}, 10, source, false, false);
    };
    for (int i = 0; i < 25; ++i) hit(HurtSource::PartnerAtk);
    hit(HurtSource::HeroAtk);
    hit(HurtSource::HeroAtk);
    hit(HurtSource::PartnerAtk, 2);
    Wait(0.4);
    hit(HurtSource::PartnerAtk, 2);
    hit(HurtSource::PetAtk);
    hit(HurtSource::PetAtk);
    // The 25 partner blows of 10 add up to -250 and the hero's two to -20. The partner blow at x =
    // 2 stands apart from those at 0, its repeat 0.4 seconds later comes too late to join it, and
    // the two pet blows are not joined at all.
    EXPECT_EQ(DamageNumbers(), (std::vector<std::string>{"-250", "-20", "-10", "-10", "-10", "-10"}));
}

// Hits at the walls of every height: no number rises behind the buttons at the sides, whose captions it would hide.
TEST_F(MainScreen, DamageNumbersStayClearOfTheButtonsAtTheSides) {
    // Measures the text itself, about the middle of its widget, since the widget's box may be
    // wider than the words in it.
    const auto glyphs = [](DamageAnimate& number) {
        gui::Text& title = *number.TitleText();
        const gui::Vec2 centre = title.LocalToRoot(title.Size() / 2), size = title.TextSize();
        return gui::Rect{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    };
    const auto numbers = [] {
        std::vector<DamageAnimate*> shown;
        for (gui::Widget* item : GameBattleHud::Overlay().Children()) {
            auto* number = dynamic_cast<DamageAnimate*>(item);
            // A hidden number can cover no caption, so it is left out.
            if (number && number->Visible()) shown.push_back(number);
        }
        return shown;
    };
    // A column of features as tall as a player's, the world boss's countdown at its foot, and the settings above.
    for (const char* feature : {"sign_in", "guild", "tasks", "activity", "world_boss"})
        Part(std::string("left/list_left_fun/") + feature).SetVisible(true);
    Part<gui::Label>("left/list_left_fun/world_boss").SetTitle("9d 6h");
    Wait(0.05);
    const std::vector<gui::Rect> sides = MainUI::Shown()->SideButtons();
    // Guards the test itself: with no tall column at the left edge, the checks below could pass
    // for want of anything to overlap.
    ASSERT_TRUE(std::ranges::any_of(sides, [](const gui::Rect& side) { return side.x < 8 && side.height > 320; }));
    for (const float x : {-MapUtil::ScreenHalfW + 0.2f, -MapUtil::ScreenHalfW + 0.9f, MapUtil::ScreenHalfW - 0.3f}) {
        for (int step = 0; step <= 12; ++step) {
            // Steps 0 to 12 run from +ScreenHalfH through 0 at step 6 to -ScreenHalfH, which makes
            // 13 heights at each of the three places across.
            const float y = MapUtil::ScreenHalfH * (1 - static_cast<float>(step) / 6);
            BattleHud::I().ShowDamage({x, y}, BigNumber(1.91e6), HurtSource::HeroSkill, step % 3 == 0, false);
        }
    }
    // Looks 0.05, 0.35 and 0.65 seconds after the hits, because a number that starts clear of a
    // button could still rise into it.
    for (const float seconds : {0.05f, 0.3f, 0.3f}) {
        Wait(seconds);
        for (DamageAnimate* number : numbers()) {
            for (const gui::Rect& side : sides) EXPECT_FALSE(glyphs(*number).Overlaps(side)) << side.x << "," << side.y;
        }
    }
}

TEST_F(MainScreen, ACompanionHiredUnderTheReviveBellIsInTheNewRun) {
    ActionUtil::DoHeroRevive();
    // The hire comes only 0.1 seconds into the revive, which then gets 6 seconds to finish. A new
    // run built from the state before the hire would have no partner.
    Wait(0.1);
    PlayerUtil::I().GetComp<CompCash>()->Add(CashType::Gold, 1e6, true);
    ActionUtil::DoFriendUnlock(10001, 0);
    Wait(6);
    EXPECT_EQ(GameMgr::I().HeroCtr.Partners().size(), 1u);
}

TEST_F(MainScreen, OnlyABoostThatIsPaidForSparkles) {
    BEventMgr::I().dispatchEvent(UIEvent::MainMenuTabChange, ChangeMainUITabInfo{MainUITabType::Bag, {}});
    Wait(0.5);
    auto& cell = Part<gui::Component>("bottom/item_node/list_item/AutoTap");
    // Zero comes first: were the order turned round, a skeleton left by the paid boost could be
    // taken for one of the refused tap. The reset makes the balance exactly 0 and then 1000,
    // whatever the player held before.
    for (const int diamonds : {0, 1000}) {
        PlayerUtil::I().GetComp<CompCash>()->ResetCash(CashType::Diamond);
        PlayerUtil::I().GetComp<CompCash>()->AddDiamon(diamonds, true);
        Tap(*cell.Child("btn_use"));
        EXPECT_EQ(cell.Child<SpineView>("node")->Skeleton() != nullptr, diamonds > 0);
    }
}

TEST_F(MainScreen, ASkillFromAFairyFliesToItsButtonAndLeavesNothingBehind) {
    const auto& panel = Part<gui::Component>("HeroPropertyUI");
    // The panel has children of its own, so the effect is told by the count: above this number
    // while the skill flies, and back to it 2 seconds after the event.
    const int atRest = panel.ChildCount();
    const FairyRewardInfo gift{.type = FairyType::Skill, .intValue = DataCache::GetTable<TableActiveSkill>().back().ID};
    BEventMgr::I().dispatchEvent(GameEvent::ShowFairyRewardEffect, FairyEffectParam{{300, 400}, gift});
    Wait(0.5);
    EXPECT_GT(panel.ChildCount(), atRest);
    Wait(1.5);
    EXPECT_EQ(panel.ChildCount(), atRest);
}

TEST_F(MainScreen, AFairysOfferNeverShowsTheWordsOfTheLastOne) {
    const int rewardId = DataCache::GetTable<TableFairyReward>().front().ID;
    // Gold goes first and leaves its description in the window; the Skill offer after it must
    // empty that text. Both use the same reward id, so only the type differs.
    for (const auto type : {FairyType::Gold, FairyType::Skill}) {
        UIManager::I().ShowUI(UIId::FairyPop, FairyVideoPopParam{0, {.rewardId = rewardId, .type = type}});
        Wait(0.5);
        EXPECT_EQ(TextIn(UIId::FairyPop, "txt_desc").empty(), type == FairyType::Skill);
        UIManager::I().HideUI(UIId::FairyPop);
        Wait(0.5);
    }
}

// Every window that describes one thing of many writes each of its texts, so that none is left from the last.
TEST_F(MainScreen, ASkillsWindowNeverShowsTheWordsOfTheLastOne) {
    const auto& skills = DataCache::GetTable<TableActiveSkill>();
    const auto shownAfter = [this](const TableActiveSkill& before, const TableActiveSkill& skill) {
        std::vector<std::string> texts;
        for (const int id : {before.ID, skill.ID}) {
            UIManager::I().ShowUI(UIId::SkillInfoPop, SkillInfoPopParam{id});
            Wait(0.5);
            // Cleared for each of the two skills, so that only the texts of the second are
            // returned.
            texts.clear();
            for (const char* child : {"txt_name", "txt_lv", "txt_desc", "txt_desc2", "txt_next_dps", "txt_next_mp"})
                texts.push_back(TextIn(UIId::SkillInfoPop, child));
            UIManager::I().HideUI(UIId::SkillInfoPop);
            Wait(0.5);
        }
        return texts;
    };
    for (const TableActiveSkill& skill : skills) {
        std::vector<const TableActiveSkill*> others;
        for (const TableActiveSkill& other : skills)
            if (other.ID != skill.ID) others.push_back(&other);
        // Reads the same skill after two different predecessors: a text that the window fails to
        // write would keep the predecessor's words and differ. Of skills A, B and C, B is read
        // after A and after C, and A after B and after C. It takes three skills for the two
        // predecessors to differ.
        const auto afterTheFirst = shownAfter(*others.front(), skill);
        EXPECT_EQ(afterTheFirst, shownAfter(*others.back(), skill)) << skill.Type;
    }
}

// Each new map and each change of speed starts the streaks of the speed talent afresh; once it is over they fade away.
TEST_F(MainScreen, TheHasteStreaksStartAgainWithEveryNewMapOrSpeed) {
    CalcWorldSpeedUp& haste = Calculation::I().WorldSpeedUp;
    haste.isOpen = true;
    haste.stageLimit = 1000;
    haste.RefreshWorldSpeed();
    Wait(0.1);
    auto& streaks = Part<SpineView>("FullEffectNode/node");
    ASSERT_TRUE(streaks.Skeleton());
    // The waits below are counted in rounds of the animation, so they hold whatever its length.
    const float round = streaks.Skeleton()->Data().FindAnimation("animation")->duration;
    int rounds = 0;
    streaks.completed.Connect(this, [&rounds](const std::string&) { ++rounds; });

    // Each event cuts a round short at 0.6, so three stretches complete none. If one restart
    // failed to happen, two stretches would run on to 1.2 rounds and count one too early. The
    // fourth stretch has no restart before it, reaches 1.2 and completes exactly one.
    Wait(0.6 * round);
    BEventMgr::I().dispatchEvent(GameEvent::UIUpdateMap);
    Wait(0.6 * round);
    BEventMgr::I().dispatchEvent(GameEvent::SpeedChange, haste.CalcWorldSpeed());
    Wait(0.6 * round);
    EXPECT_EQ(rounds, 0);
    Wait(0.6 * round);
    EXPECT_EQ(rounds, 1);

    haste.isOpen = false;
    haste.RefreshWorldSpeed();
    // Gives the streaks time to fade; after that the skeleton itself must be gone.
    Wait(2.2);
    EXPECT_FALSE(streaks.Skeleton());
}

// Whether `area` looks the same whether or not `shown` is drawn. Blending may round a channel differently.
bool Untouched(const std::string& name, const engine::Rect& area, const std::function<void(bool)>& shown) {
    // No Wait comes between the two pictures, so that a moving background does not count as a
    // difference. On return the thing is left hidden.
    shown(true);
    const engine::Bitmap with = Screenshot(name + "_with");
    shown(false);
    const engine::Bitmap without = Screenshot(name + "_without");
    // The bytes are widened to int before the subtraction, so 2 and 5 give -3 and not 253. A
    // difference of 3 passes, one of 4 does not.
    const auto near = [](uint8_t a, uint8_t b) { return std::abs(a - b) <= 3; };
    // Edges are cut to whole pixels: from 10.6 to 20.4 means rows 10 to 19. An empty area has no
    // pixel that could differ and yields true, so the caller has to rule it out.
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.MaxY()); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.MaxX()); ++x) {
            const engine::Pixel one = with.At(x, y), other = without.At(x, y);
            if (!near(one.r, other.r) || !near(one.g, other.g) || !near(one.b, other.b)) return false;
        }
    }
    return true;
}

// The battle passes behind whatever stands over it: a figure behind a button of the left column, a fairy behind the
// open panel. Neither shows through, and a press there is the button's or the panel's.
TEST_F(MainScreen, NothingOfTheBattleShowsOverTheButtonsOrThePanel) {
    // A newcomer's column is still empty: one button comes out early.
    auto* button = Part<gui::Component>("left/list_left_fun").ChildAt<gui::Component>(0);
    button->SetVisible(true);
    Wait(0.1);
    ASSERT_TRUE(button->IsShown());
    const engine::Rect back = button->Child<gui::Widget>("back")->RootBounds();
    HeroEntity& hero = *HeroEntity::MainHero();
    const engine::Vec2 feet{back.Center().x, back.MaxY()};
    // Puts the hero's feet at the middle of the button's lower edge. His position is counted from
    // the map, so the map's height is taken off: world height 3 on a map at 1 becomes 2.
    hero.SetPosition(engine::Scene::I().camera.ScreenToWorld(feet) - engine::Vec2{0, GameMgr::I().Map.Position().y});
    // Its corners are round.
    const engine::Rect inner{back.x + 12, back.y + 12, back.width - 24, back.height - 24};
    EXPECT_TRUE(Untouched("button", inner, [&](bool shown) { hero.SetVisible(shown); }));
    // What is seen and what is pressed are checked apart: the widget found here must be the button
    // or lie inside it.
    EXPECT_TRUE(gui::Root::I().WidgetAt(inner.Center())->IsInside(button));

    // The shop always opens tall.
    ActionUtil::SendGM(GmType::SkipStage, "10");
    Wait(2);
    BEventMgr::I().dispatchEvent(UIEvent::MainMenuTabChange, ChangeMainUITabInfo{MainUITabType::Shop, {}});
    Wait(0.5);
    BEventMgr::I().dispatchEvent(GameEvent::ShowFairy, 1);
    Wait(3);
    auto& fairies = Part<gui::Component>("fairy");
    const gui::Widget& fairy = *fairies.ChildAt<gui::Widget>(0);
    // A fairy may reach past the edge of the screen; only the part on it can be compared.
    const engine::Rect where = fairy.RootBounds().Intersection(engine::ScreenRect);
    ASSERT_FALSE(where.Empty());
    const gui::Widget& panel = Part("bottom");
    // If the fairy stuck out from the panel, hiding it would change pixels that the panel does not
    // cover, and the comparison would prove nothing.
    ASSERT_TRUE(panel.RootBounds().Encloses(where));
    EXPECT_TRUE(Untouched("panel", where, [&](bool shown) { fairies.SetVisible(shown); }));
    EXPECT_TRUE(gui::Root::I().WidgetAt(where.Center())->IsInside(&panel));
}

}  // namespace

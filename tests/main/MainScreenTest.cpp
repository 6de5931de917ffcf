#include "Game.h"
#include "actions/ActionUtil.h"
#include "app/widgets/SpineView.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "contracts/GameEvent.h"
#include "contracts/UIEvent.h"
#include "engine/input/Input.h"
#include "model/Calculation.h"
#include "model/automation/CalcWorldSpeedUp.h"
#include "model/features/fairy/CalcFairy.h"
#include "playerdata/comps/CompCash.h"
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
        return *MainUI::Shown()->Child<T>(path);
    }

    void Tap(const gui::Widget& widget) {
        using Type = engine::InputEvent::Type;
        for (const auto type : {Type::PointerDown, Type::PointerUp}) {
            engine::Input::I().Post({type, widget.RootBounds().Center()});
            Wait(0.1);
        }
    }

    static std::vector<std::string> DamageNumbers() {
        std::vector<std::string> titles;
        for (const gui::Widget* item : GameBattleHud::Overlay().Children()) {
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
    EXPECT_EQ(DamageNumbers(), (std::vector<std::string>{"-250", "-20", "-10", "-10", "-10", "-10"}));
}

TEST_F(MainScreen, ACompanionHiredUnderTheReviveBellIsInTheNewRun) {
    ActionUtil::DoHeroRevive();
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
    for (const int diamonds : {0, 1000}) {
        PlayerUtil::I().GetComp<CompCash>()->ResetCash(CashType::Diamond);
        PlayerUtil::I().GetComp<CompCash>()->AddDiamon(diamonds, true);
        Tap(*cell.Child("btn_use"));
        EXPECT_EQ(cell.Child<SpineView>("node")->Skeleton() != nullptr, diamonds > 0);
    }
}

TEST_F(MainScreen, ASkillFromAFairyFliesToItsButtonAndLeavesNothingBehind) {
    const auto& panel = Part<gui::Component>("HeroPropertyUI");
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
    const float round = streaks.Skeleton()->Data().FindAnimation("animation")->duration;
    int rounds = 0;
    streaks.completed.Connect(this, [&rounds](const std::string&) { ++rounds; });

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
    Wait(2.2);
    EXPECT_FALSE(streaks.Skeleton());
}

}  // namespace

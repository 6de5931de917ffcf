/*
 * Plays the staged fight of UIEntityMgr frame by frame and counts its hits through the
 * SuitSkillHurt event. The fixture puts one enemy on the stage before each test starts, and a test
 * adds a partner, fires, and lets Run carry time forward.
 */
#include <gtest/gtest.h>

#include "app/widgets/SpineView.h"
#include "battle/uifights/UIEntityMgr.h"
#include "contracts/UIEvent.h"
#include "core/BEventMgr.h"
#include "engine/frame/FrameDriver.h"
#include "engine/gui/Gui.h"

namespace {

class UIFight : public testing::Test, public engine::Owner {
protected:
    UIFight() {
        BEventMgr::I().addEvent(UIEvent::SuitSkillHurt, this, [this] { ++hits; });
        fight.AddEnemy(View(), "monster/slime", 1);
    }

    SpineView* View() { return stage->AddChild(gui::Make<SpineView>()); }

    void Run(float seconds) {
        constexpr float dt = 1.f / 60;
        for (; seconds > 0; seconds -= dt) {
            // The bus holds events until its own Update, so it goes last and a hit raised in this
            // step is counted in this step.
            fight.Update(dt);
            engine::StepFrame(dt);
            BEventMgr::I().Update();
        }
    }

    UIEntityMgr& fight = UIEntityMgr::I();
    gui::Component* stage = gui::Root::I().AddChild(gui::Make<gui::Component>());
    int hits = 0;
};

TEST_F(UIFight, AGunnerRestsAfterThreeShotsUntilHeIsReset) {
    fight.AddPartner(View(), "hero/marlow", 1);
    fight.SetHeroBulletInfo("bullet/shot", {50, 100}, {300, 100}, 0, stage, BulletDirType::Beizer);
    fight.PlaySkill(0, SuitSkillType::FireGun, false);
    fight.ResetHeroTimerAndState(0);
    Run(8);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(fight.GetMonsterAni(0)->AnimationName(), "idle");

    fight.ResetPartnerAtkCount(0);
    fight.ResetHeroTimerAndState(0);
    Run(8);
    // The counter is not set back between the runs, so three more shots make 6.
    EXPECT_EQ(hits, 6);
}

TEST_F(UIFight, ClearingEndsBulletsInFlightAndEmptiesTheViews) {
    SpineView* view = View();
    fight.AddPartner(view, "hero/cobble", 1);
    fight.Shoot("bullet/arrow", {50, 100}, {300, 100}, stage);
    // No frame has passed since Shoot, so the arrow is still on its way.
    fight.Clear();
    Run(2);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(view->Skeleton(), nullptr);
}

}  // namespace

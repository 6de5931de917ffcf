/*
 * Registers the gallery's pictures of the world boss, the festival and the bounty board. Small
 * factories return the stage functions, which mix direct calls on the model and the server with
 * scripted clicks. Where a picture needs a special state, that state is usually made first and the
 * window opened after, so that the window opens on it; the offline picture turns this order round.
 */
#include "actions/ActionUtil.h"
#include "app/ui/UIManager.h"
#include "engine/gui/Inspection.h"
#include "engine/gui/Root.h"
#include "model/Calculation.h"
#include "model/features/activity/CalcWorldActivityData.h"
#include "model/features/wanted/CalcWanted.h"
#include "online/net/NetMgr.h"
#include "tables/Tables.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

// Plays the script, then keeps a finger on that widget.
auto Holding(std::string script, std::string path) {
    // The pause gives a window opened by the script time to settle, so that the press lands where
    // the widget comes to rest. The script must leave `path` in the tree, since its bounds are
    // read straight away.
    return [=](Session& session) {
        PlayScript(session, script + "\nwait 0.6");
        session.Press(gui::Locate(gui::Root::I(), path)->RootBounds().Center());
    };
}

// Needs a world activity with a current boss when the stage runs. The damage is sent before the
// window opens, with 0.2 s for it to be taken in.
auto BossAfterDamage(double damage) {
    return [=](Session& session) {
        NetMgr::AtkBoss(Calculation::I().GetCurrentWorldActivity()->GetCurrentBoss()->index, damage);
        PlayScript(session, "wait 0.2\nclick MainUI/left/world_boss");
    };
}

// The window is open when the server goes; the next word to it goes unanswered.
void BossUnheardOf(Session& session) {
    // Opened while the earlier connection still serves it; after the switch, GetTime is the
    // request that gets no answer, and the last second leaves room for the failure to show.
    PlayScript(session, "click MainUI/left/world_boss");
    NetMgr::I().InitNetMgr({"http://127.0.0.1:1", "token"});
    NetMgr::GetTime();
    PlayScript(session, "wait 1");
}

void Dispatch(size_t slot) {
    const CalcWanted& task = *Calculation::I().GetWantedList().at(slot);
    std::vector<int> party = Calculation::I().GetAbleHeroIdList();
    // Keeps the first HeroNum heroes: with 3 wanted, a list of 10 is cut to 3. A shorter list
    // would be filled up with zero ids, so enough able heroes must be left.
    party.resize(task.cfgWantedQuality->HeroNum);
    ActionUtil::StartWanted(task.wantedId, party);
}

// A task under way, a finished one and a new one.
auto BusyBoard(std::string script) {
    return [=](Session& session) {
        Dispatch(1);
        Dispatch(0);
        CalcWanted& finished = *Calculation::I().GetWantedList().at(1);
        // Moves the start back by the task's whole duration: a task of 3600 s sent off just now
        // counts as begun an hour ago, so its time is up.
        finished.startTime = finished.startTime.AddSeconds(-finished.cfgWantedQuality->Duration);
        session.Wait(1.5);
        UIManager::I().ShowUI(UIId::RewardTaskPop);
        PlayScript(session, script);
    };
}

const std::string prizes = "click MainUI/left/activity\nclick LuckyBagActivityPop/tab_bag";

const Register<Exhibit> boss({"world_boss", BossAfterDamage(45000)});
const Register<Exhibit> slain({"world_boss_slain", BossAfterDamage(150000)});
const Register<Exhibit> skill({"world_boss_skill",
                               Holding("click MainUI/left/world_boss", "WorldBossUI/world_desc/skill_list/1")});
const Register<Exhibit> offline({"world_boss_offline", BossUnheardOf});

const Register<Exhibit> festival({"festival_boss", Playing("click MainUI/left/activity")});
const Register<Exhibit> track({"festival_prizes", Playing(prizes)});
const Register<Exhibit> prize({"festival_prize_held", Holding(prizes, "LuckyBagActivityPop/exchange/item5/icon")});

// No click follows here: the board itself is the picture, 2.4 s after it opens plus the default
// settling time.
const Register<Exhibit> board({"bounties", BusyBoard("wait 2.4")});
const Register<Exhibit> chances({"bounties_chances", BusyBoard("click RewardTaskPop/btn_tips")});
const Register<Exhibit> party({"bounties_party",
                               BusyBoard("click RewardTaskPop/list_info/2/state_cell/list_dispatch/0\n"
                                         "click DispatchHeroPop/list_choose/1")});

}  // namespace
}  // namespace playtest

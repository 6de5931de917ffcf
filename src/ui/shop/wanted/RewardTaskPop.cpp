/*
 * Draws the board as a list of task rows under a banner and keeps both in step with the model.
 * Model events lead to RefreshRewardTask, which filters the tasks, refills the rows, points the
 * banner at a task and then places the guide arrow. A tapped row does not touch the banner itself:
 * it raises an event with its task id, and the window answers it. Between refreshes, a tick each
 * second moves the progress bars and the banner's clock from values that were copied when the rows
 * were filled.
 */
#include "ui/shop/wanted/RewardTaskPop.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/GuideArrowManager.h"
#include "battle/uifights/UIEntityMgr.h"
#include "config/ResUtil.h"
#include "contracts/ActionResults.h"
#include "contracts/GameEvent.h"
#include "core/NumberFormatter.h"
#include "engine/input/Input.h"
#include "model/Calculation.h"
#include "model/features/wanted/CalcWantedAll.h"
#include "tables/Tables.h"
#include "ui/shop/wanted/DispatchHeroPop.h"
#include "ui/shop/wanted/RewardTopSpineNode.h"

// The task must have its quality row, which is read here without a test; RefreshRewardTask drops
// tasks that lack it. State, duration and end time are copied so that the progress can be redrawn
// later without the task.
void RewardTaskStateCell::SetInfo(const CalcWanted& task) {
    const TableWantedQuality& quality = *task.cfgWantedQuality;
    _curWantedId = task.wantedId;
    state = task.curState;
    _duration = quality.Duration;
    _endTime = task.startTime.AddSeconds(_duration);
    // Pages count from 0 and follow the order of the states, so the state with value 1 shows page
    // 0.
    GetController("state")->SetIndex(int(state) - 1);

    // Once heroes are sent, there is one portrait for each of them; before that, one add icon for
    // each hero the task asks for.
    const bool sent = task.HoldsHeroes();
    Child<gui::List>("list_dispatch")
        ->Fill<gui::Button>(sent ? task.heros.size() : quality.HeroNum, gui::List::ByIndex,
                            [&](gui::Button& place, int i) {
                                place.SetIcon(sent ? HeroIcon(task.heros[i]) : ResUtil::I().DispatchAddIcon);
                                place.GetController("size")->SetIndex(sent);
                            });
    RefreshProgress();
}

// With a duration of 3600 seconds and 900 left, the bar stands at 100 - 25 = 75. Time left is held
// at 0, so an overdue task stays at 100. The state is not changed here; it waits for the next
// SetInfo.
void RewardTaskStateCell::RefreshProgress() {
    if (state != WantedStatus::Runing) return;
    const double left = std::max(0.0, (_endTime - DateTime::Now()).TotalSeconds());
    auto* progress = Child<gui::ProgressBar>("progress");
    progress->SetValue(100 - left / _duration * 100);
    progress->SetTitle(NumberFormatter::ConvertTimeToString(left));
}

gui::Widget* RewardTaskStateCell::BtnDispatch() const {
    auto* places = Child<gui::List>("list_dispatch");
    return state == WantedStatus::UnStarted && places->ItemCount() > 0 ? places->ItemAt(0) : nullptr;
}

// BtnDispatch gives null unless the task waits for heroes and has a place, so the other states
// fall through to the collect button or to the cell itself.
gui::Widget* RewardTaskStateCell::ControlToPress() {
    if (gui::Widget* place = BtnDispatch()) return place;
    return state == WantedStatus::Finish ? Child("btn_collect") : this;
}

// Does nothing in the other states, so a row can call it on any press without asking first.
void RewardTaskStateCell::OpenDispatchPop() {
    if (state == WantedStatus::UnStarted) UIManager::I().ShowUI(UIId::DispatchHeroPop, _curWantedId);
}

void RewardTaskInfoCell::SetInfo(const CalcWanted& task) {
    const TableWantedQuality& quality = *task.cfgWantedQuality;
    CurWantedId = task.wantedId;
    GetController("state")->SetIndex(int(task.curState) - 1);
    GetController("quality")->SetIndex(quality.Quality - 1);
    Child<gui::Text>("txt_quality")->SetText(quality.Name());
    Child<gui::Label>("txt_time")
        ->SetTitle(BLocalization::Local("15_rewardtask_RewardTaskInfoCell_duration",
                                        NumberFormatter::ConvertTimeToString(quality.Duration)));
    Child<gui::Label>("txt_reward")
        ->SetTitle(BLocalization::Local("15_rewardtask_RewardTaskInfoCell_reward", quality.WantedFavorEXP));
    StateCell()->SetInfo(task);
}

// The places to fill and the collect button are parts of the row, so their presses come here too. A collected bounty
// leaves the board, and the board's refresh turns the banner to the first one left; following the tapped row there
// would show a bounty that is gone.
void RewardTaskInfoCell::OnReceiveReward() {
    if (StateCell()->GetState() == WantedStatus::Finish) return ActionUtil::RecieveWanted(CurWantedId);
    // The window listens for this and turns the banner, unless the banner already shows this task.
    BEventMgr::I().dispatchEvent(UIEvent::RefreshWantedTaskSpine, CurWantedId);
    StateCell()->OpenDispatchPop();
}

// The other methods use banner and list without a null test, so both must be found here first.
void RewardTaskPop::OnInit() {
    banner = Child<RewardTopSpineNode>("banner");
    list = Child<gui::List>("list_info");
    AddButtonEvent("btn_tips", [] { UIManager::I().ShowUI(UIId::RewardProbabilityPop); });
}

void RewardTaskPop::OnShown() {
    // These events name no task, so they pass 0 and the banner goes back to the first one. A
    // successful start, below, passes its own id and keeps the banner on the task just sent off.
    for (auto event :
         {UIEvent::UpdateWantedItem, UIEvent::UpdateWantedFreshPrice, UserEvent::RecieveWanted, UserEvent::FreshWanted})
        Listen(event, [this] { RefreshRewardTask(0); });
    Listen(UserEvent::StartWanted,
           OnSuccess<S2CWantedStart>([this](auto& started) { RefreshRewardTask(started.wantedId); }));
    Listen(UIEvent::RefreshWantedTaskSpine, &RewardTaskPop::OnRefreshTopSpine);
    Listen(GameEvent::GuideOpen, &RewardTaskPop::RefreshGuideArrow);
    Listen(GameEvent::GuidePause, &RewardTaskPop::RefreshGuideArrow);
    RefreshRewardTask(0);
}

// The fight entities and the guide arrows belong to shared managers, not to this window, so they
// have to be cleared by hand when it closes.
void RewardTaskPop::OnHideEnd() {
    banner->ResetInfo();
    UIEntityMgr::I().DestoryBullet();
    GuideArrowManager::I().HideArrowByRootNode(this);
}

void RewardTaskPop::Update(float dt) {
    UIEntityMgr::I().Update(dt);
    banner->Update2(dt);
    if (engine::Input::I().KeyPressed(engine::Key::Q)) banner->ScrollToNext();
}

void RewardTaskPop::UpdatePerSecond() {
    for (int i = 0; i < list->ItemCount(); ++i) list->ItemAt<RewardTaskInfoCell>(i)->StateCell()->RefreshProgress();
    banner->UpdateTimer();
}

void RewardTaskPop::RefreshRewardTask(int wantedId) {
    std::vector<CalcWanted*> tasks = Calculation::I().GetWantedList();
    // The quality test guards the rows, whose SetInfo dereferences that pointer. Only this local
    // vector is shortened.
    std::erase_if(tasks, [](const CalcWanted* task) {
        return task->curState == WantedStatus::Rewarded || !task->cfgWantedQuality;
    });
    list->Fill<RewardTaskInfoCell>(
        tasks.size(), [&](int i) { return tasks[i]->wantedId; },
        [&](RewardTaskInfoCell& row, int i) { row.SetInfo(*tasks[i]); });
    GetController("finish")->SetIndex(tasks.empty());
    // A given id wins. For 0, a board whose first task is 12 shows 12, while an empty board passes
    // the 0 on.
    banner->SetInfo(wantedId > 0 || tasks.empty() ? wantedId : tasks.front()->wantedId);
    // The arrow is sought among the rows, so they must be filled by now.
    RefreshGuideArrow();
}

void RewardTaskPop::OnRefreshTopSpine(int wantedId) {
    // SetInfo clears the scene and picks a monster anew, so without this test a tap on the row
    // already shown would restart its play.
    if (wantedId != banner->CurWantedId()) banner->SetInfo(wantedId);
}

// From the side: above the first bounty stands the redraw, which costs diamonds.
void RewardTaskPop::RefreshGuideArrow() {
    constexpr auto arrow = GuideArrowType::Pop_Wanted_Cell;
    RewardTaskInfoCell* row = nullptr;
    if (Calculation::I().CheckGuideArrowAble(arrow)) {
        // The bounty to collect, or the one that the free companions can set out on: the first drawn may need more.
        Calculation& game = Calculation::I();
        const CalcWanted* startable = game.IsGuiding(GuideType::WantedTask) ? game.Wanted.FirstStartable() : nullptr;
        for (int i = 0; !row && i < list->ItemCount(); ++i) {
            auto* cell = list->ItemAt<RewardTaskInfoCell>(i);
            const CalcWanted* task = cell ? game.GetWanted(cell->WantedId()) : nullptr;
            const bool collect =
                task && task->curState == WantedStatus::Finish && game.IsGuiding(GuideType::WantedReward);
            // The first match ends the loop. The test of task matters, because startable may be
            // null and a row without a task would otherwise equal it.
            if (collect || (task && task == startable)) row = cell, list->ScrollToItem(i);
        }
        // Reached only while the arrow is allowed; at other times a refresh leaves the scroll
        // position to the player.
        if (!row) list->ScrollToStart();
    }
    GuideArrowManager::I().RefreshArrow(arrow, row ? row->StateCell()->ControlToPress() : nullptr, list,
                                        GuideArrowDir::Left, this);
}

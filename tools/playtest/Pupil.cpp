#include "tools/playtest/Pupil.h"

#include <limits>
#include <map>

#include "app/ui/UIManager.h"
#include "app/widgets/GuideArrow.h"
#include "app/widgets/GuideArrowManager.h"
#include "contracts/BattleParams.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "engine/base/Log.h"
#include "engine/gui/Inspection.h"
#include "engine/gui/Root.h"
#include "model/Calculation.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/guide/CalcGuide.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompGuide.h"
#include "tools/playtest/Autoplayer.h"
#include "tools/playtest/PointerSight.h"
#include "tools/playtest/WidgetCommands.h"

namespace playtest {

namespace {

constexpr double readingSeconds = 0.7;
// A newcomer who sees a pointer for this long and can do nothing about it is stuck.
constexpr double stuckSeconds = 180;
// Each step asks for a press or two on each of its pointers; one pressed this often while no step begins or ends leads
// round in a circle.
constexpr int loopPresses = 20;

// The windows that do not give way to the back key.
const std::map<UIId, std::string_view> refusals{
    {UIId::ScorePop, "ScorePop/btn_no"},
    {UIId::LoginGPPop, "LoginGPPop/frame/btn_close"},
    {UIId::FairyPop, "FairyVideoPop/btn_giveup"},
};

// Of the pointers that can be followed, the one furthest along its way.
const GuideArrow* NextPointer() {
    const GuideArrow* next = nullptr;
    for (const auto& type : engine::EnumEntries<GuideArrowType>()) {
        const GuideArrow* arrow = GuideArrowManager::I().GetShowingArrow(type.value);
        if (arrow && arrow->IsShown() && Obstacle(arrow->Target()).empty()) next = arrow;
    }
    return next;
}

// The uppermost window that waits for the player, or the main window.
UIId WindowInTheWay() {
    UIId top = UIId::Main;
    for (const UIWindow* window : UIManager::I().ShownUIs()) {
        switch (window->uiId()) {
            case UIId::Main:
            case UIId::CarToonUI:
            case UIId::ClearancePop:
            case UIId::CommonTip:
            case UIId::ShadeNode:
            case UIId::ChangeMapEffect:
            case UIId::ChangeSceneUI: break;
            default: top = window->uiId();
        }
    }
    return top;
}

bool PanelIsOpen() {
    gui::Widget* main = gui::Locate(gui::Root::I(), "MainUI");
    return main && gui::PropertyOf(*main, "bottom_type") != "0";
}

}  // namespace

Pupil::Pupil(Session& session) : session(session) {
    // What the save had learnt before stays learnt; a run that remembers the save tells how (Recall).
    for (const int step : PlayerUtil::I().GetComp<CompGuide>()->finishedGuide) before.insert(GuideType(step));
    BEventMgr::I().addEvent(GameEvent::GuideOutgrown, this, [this](GuideType step) { outgrowing = step; });
    BEventMgr::I().addEvent(GameEvent::GuideFinish, this, &Pupil::OnStepFinished);
    BEventMgr::I().addEvent(GameEvent::GuideOpen, this, [this](GuideType) { OnTutorialMoved(); });
    BEventMgr::I().addEvent(GameEvent::MonsterDrop, this, [this](const GameDropIconParam& drop) {
        sawChest |= drop.monType == MonsterType::Chest;
        sawManaMonster |= drop.monType == MonsterType::MpMonster;
    });
}

bool Pupil::Attend() {
    WatchPointers();
    WatchSteps();
    if (!NextPointer() && WindowInTheWay() == UIId::Main && !PanelIsOpen()) return CatchFairy();
    // What the pointer hides is seen while the player reads.
    session.WaitUntil(
        [this] {
            LookAtPointers();
            return false;
        },
        readingSeconds);
    return FollowPointer() || PutAway();
}

bool Pupil::FollowPointer() {
    if (!NextPointer()) return false;
    onSight(engine::EnumName(NextPointer()->arrowType));
    const GuideArrow* arrow = NextPointer();
    if (!arrow) return true;

    // A fairy's step is over when she sets out; the lesson, when her gift is taken.
    if (arrow->arrowType == GuideArrowType::Pop_Btn_FairyVideo && fairyStep) taken.insert(*fairyStep);
    NotePress(*arrow);
    session.Tap(arrow->Target()->RootBounds().Center());
    session.Wait(0.3);
    return true;
}

void Pupil::NotePress(const GuideArrow& arrow) {
    const double now = session.SecondsPlayed();
    // A press counts for the step whose pointer it is: of the guiding steps that light it, the one that leads.
    const CalcGuide& guide = Calculation::I().Guide;
    const int lead = guide.GuideArrowLead(arrow.arrowType);
    for (auto& [step, opening] : opened) {
        const IGuideData* data = guide.GetGuideData(step);
        opening.presses += lead > 0 && data && data->isGuiding && data->openOrder == lead;
    }
    Presses& seen = presses.try_emplace(arrow.arrowType, Presses{0, now}).first->second;
    if (++seen.count != loopPresses) return;
    const gui::Widget* target = arrow.Target();
    loops.push_back(fmt::format("{} at {}", engine::EnumName(arrow.arrowType), target ? target->Path() : "nothing"));
    engine::LogError("the pointer {} was pressed {} times from minute {:.1f} to {:.1f}, and no step began or ended",
                     loops.back(), loopPresses, seen.since / 60, now / 60);
}

void Pupil::WatchPointers() {
    const double now = session.SecondsPlayed();
    for (const auto& type : engine::EnumEntries<GuideArrowType>()) {
        const GuideArrow* arrow = GuideArrowManager::I().GetShowingArrow(type.value);
        const std::string why = arrow && arrow->IsShown() ? Obstacle(arrow->Target()) : "";
        if (why.empty()) {
            waiting.erase(type.value);
            continue;
        }
        const double since = waiting.try_emplace(type.value, now).first->second;
        if (now - since < stuckSeconds) continue;
        const gui::Widget* target = arrow->Target();
        ignored.push_back(fmt::format("{} at {}", type.name, target ? target->Path() : "nothing"));
        engine::LogError("the pointer {} was shown from minute {:.1f} to {:.1f} and not followed: {}", ignored.back(),
                         since / 60, now / 60, why);
        // Said once for each time it stands in the way.
        waiting[type.value] = std::numeric_limits<double>::infinity();
    }
}

// Only the time a step guides counts: one that waits for its turn, or has made way for another, asks nothing of the
// player. One that guides for longer than a newcomer bears, however its pointers are pressed, has left the player
// stuck.
void Pupil::WatchSteps() {
    const double now = session.SecondsPlayed(), since = std::exchange(lastLook, now);
    for (const auto& entry : engine::EnumEntries<GuideType>()) {
        if (entry.value == GuideType::None || !Calculation::I().IsGuiding(entry.value)) continue;
        Opening& step = opened[entry.value];
        const bool borne = step.seconds <= Patience::stepGuidingSeconds;
        step.seconds += now - since;
        if (!borne || step.seconds <= Patience::stepGuidingSeconds) continue;
        overlong.push_back(fmt::format("{} after {} presses", entry.name, step.presses));
        engine::LogError(
            "the tutorial step {} has guided for {:.0f} minutes by minute {:.1f}, and {} presses of its "
            "pointers have not finished it",
            entry.name, step.seconds / 60, now / 60, step.presses);
    }
}

std::optional<std::pair<GuideType, Pupil::Opening>> Pupil::Slowest() const {
    std::optional<std::pair<GuideType, Opening>> slowest = slowestFinished;
    for (const auto& [step, opening] : opened) {
        if (!slowest || opening.seconds > slowest->second.seconds) slowest.emplace(step, opening);
    }
    return slowest;
}

void Pupil::LookAtPointers() {
    for (const auto& type : engine::EnumEntries<GuideArrowType>()) {
        const GuideArrow* arrow = GuideArrowManager::I().GetShowingArrow(type.value);
        if (!arrow || !arrow->IsShown()) continue;
        const UIWindow* window = arrow->Target() ? UIWindow::Of(arrow->Target()) : nullptr;
        for (const std::string& fault : watch.Look(*arrow)) {
            const std::string seen =
                fmt::format("{} in {} {}", type.name, window ? window->uiName() : "nothing", fault);
            if (std::ranges::find(covering, seen) != covering.end()) continue;
            covering.push_back(seen);
            engine::LogError("the pointer {}, at minute {:.1f}", seen, session.SecondsPlayed() / 60);
        }
    }
}

// The tutorial's own fairy is left until she is pointed out.
bool Pupil::CatchFairy() {
    const CalcFairy& wave = Calculation::I().Fairy;
    if (session.SecondsPlayed() < nextFairySeconds) return false;
    for (int index = 0; index < wave.currentFairyNum; ++index) {
        if (wave.IsRecieved(index) || wave.IsFairyIndexGuiding(index)) continue;
        gui::Widget* fairy = gui::Locate(gui::Root::I(), fmt::format("MainUI/fairy/fairy{}", index));
        if (!Obstacle(fairy).empty()) continue;
        session.Tap(fairy->RootBounds().Center());
        nextFairySeconds = session.SecondsPlayed() + 2;
        return true;
    }
    return false;
}

bool Pupil::PutAway() {
    const UIId window = WindowInTheWay();
    if (window == UIId::Main && !PanelIsOpen()) return false;
    onSight(engine::EnumName(window));
    if (window != WindowInTheWay()) return true;

    if (window == UIId::Main || refusals.contains(window)) {
        gui::Widget* button =
            gui::Locate(gui::Root::I(), window == UIId::Main ? "MainUI/btn_close" : refusals.at(window));
        if (Obstacle(button).empty()) session.Tap(button->RootBounds().Center());
    } else {
        session.PressKey(engine::Key::Escape);
    }
    session.Wait(0.4);
    return true;
}

std::vector<std::string> Pupil::Memories() const {
    std::vector<std::string> lines;
    for (const GuideType step : taken) lines.push_back(fmt::format("taken {}", engine::EnumName(step)));
    for (const GuideType step : forced) lines.push_back(fmt::format("forced {}", engine::EnumName(step)));
    for (const GuideType step : before) lines.push_back(fmt::format("before {}", engine::EnumName(step)));
    if (fairyStep) lines.push_back(fmt::format("fairy {}", engine::EnumName(*fairyStep)));
    for (const auto& [step, opening] : opened)
        lines.push_back(fmt::format("guided {} {:.3f} {}", engine::EnumName(step), opening.seconds, opening.presses));
    if (slowestFinished) {
        const auto& [step, opening] = *slowestFinished;
        lines.push_back(fmt::format("slowest {} {:.3f} {}", engine::EnumName(step), opening.seconds, opening.presses));
    }
    if (sawChest) lines.emplace_back("saw chest");
    if (sawManaMonster) lines.emplace_back("saw mana");
    return lines;
}

void Pupil::Recall(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        const size_t space = line.find(' ');
        const std::string_view kind = std::string_view(line).substr(0, space);
        const std::string_view name = space == line.npos ? "" : std::string_view(line).substr(space + 1);
        if (kind == "saw") {
            sawChest |= name == "chest";
            sawManaMonster |= name == "mana";
            continue;
        }
        if (kind == "guided" || kind == "slowest") {
            // A step, the seconds it guided and the presses of its pointers meanwhile.
            const size_t seconds = name.find(' '), presses = name.rfind(' ');
            const auto step = engine::ParseEnum<GuideType>(name.substr(0, seconds));
            if (!step || seconds == presses) continue;
            const Opening opening{ParseNumber(name.substr(seconds + 1, presses - seconds - 1)),
                                  static_cast<int>(ParseNumber(name.substr(presses + 1)))};
            if (kind == "guided") opened[*step] = opening;
            if (kind == "slowest") slowestFinished.emplace(*step, opening);
            continue;
        }
        const auto step = engine::ParseEnum<GuideType>(name);
        if (!step) continue;
        if (kind == "taken") taken.insert(*step);
        if (kind == "forced") forced.insert(*step);
        if (kind == "before") before.insert(*step);
        if (kind == "fairy") fairyStep = *step;
    }
    // A step of the save that an earlier run saw end is that run's to tell.
    std::erase_if(before, [&](GuideType step) { return taken.contains(step) || forced.contains(step); });
}

void Pupil::OnStepFinished(GuideType step) {
    OnTutorialMoved();
    if (const auto found = opened.find(step); found != opened.end()) {
        if (!slowestFinished || found->second.seconds > slowestFinished->second.seconds)
            slowestFinished.emplace(*found);
        opened.erase(found);
    }
    // Ended by the table's pass rather than by its own: the stage alone does not tell, for a step taken in a frame
    // where the party was already past the table's stage, before that pass came.
    const bool outgrown = std::exchange(outgrowing, std::nullopt) == step;
    switch (step) {
        // Taken when her pointer is pressed. The game ends her step as she sets out, in the same second; one that the
        // table ends sends nobody.
        case GuideType::Fairy1:
        case GuideType::Fairy2:
            if (Calculation::I().Fairy.isGuiding && !outgrown) fairyStep = step;
            break;
        // These two have no deed of their own to count and end only once the table's floor is behind the party, so
        // that end excuses nothing: they were taken if the party met what they stage.
        case GuideType::MonsterChest:
            if (sawChest) taken.insert(step);
            return;
        case GuideType::MonsterMp:
            if (sawManaMonster) taken.insert(step);
            return;
        // Any end but the table's comes by the step's own deed, whether the player pressed the pointer or got there by
        // its own way while the pointer stood, as when it empties the map bag with everything else it collects. A
        // pointer pressed for an earlier step on the same way proves nothing about a step that the table ended.
        default:
            if (!outgrown) taken.insert(step);
    }
    if (outgrown && !taken.contains(step)) forced.insert(step);
}

}  // namespace playtest

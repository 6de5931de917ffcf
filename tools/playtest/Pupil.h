#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contracts/GuideTypes.h"
#include "engine/base/Owner.h"
#include "tools/playtest/PointerSight.h"
#include "tools/playtest/Session.h"

class GuideArrow;

namespace playtest {

// The newcomer in a player: presses what the tutorial points at, catches fairies and puts away what has popped up.
// It also keeps the record of which steps were really taken.
class Pupil : public engine::Owner {
public:
    explicit Pupil(Session& session);

    // Does the one thing that the screen asks for. False if it asks for nothing, and the battle is free to be tapped.
    bool Attend();

    // Finished by the player's own deed, in this run or an earlier one on the same save.
    const std::set<GuideType>& StepsTaken() const { return taken; }
    // Ended by the table, at the stage where the game gives up on them, before the player took them.
    const std::set<GuideType>& StepsForced() const { return forced; }
    // Finished in the save before any run that the pupil remembers: learnt, in a way nobody watched.
    const std::set<GuideType>& StepsBefore() const { return before; }
    // Over in the game, but its lesson still to come: a fairy sent whose pointer has not been pressed yet.
    std::optional<GuideType> StepUnderway() const {
        return taken.contains(fairyStep.value_or(GuideType::None)) ? std::nullopt : fairyStep;
    }

    // What the pupil has learnt and seen, as lines of words, for the next run on the same save.
    std::vector<std::string> Memories() const;
    // Takes back the lines of an earlier run on this save; the steps of the save that they do not name were learnt
    // before it. Lines it does not know are left to others.
    void Recall(const std::vector<std::string>& lines);

    // How long a step guided in all, and how often its pointers were pressed meanwhile.
    struct Opening {
        double seconds = 0;
        int presses = 0;
    };
    // Of the steps that guided, those that finished and those still open, the one that guided longest.
    std::optional<std::pair<GuideType, Opening>> Slowest() const;
    // Each step that guided past the player's patience and was still not finished, as "Step after N presses".
    const std::vector<std::string>& Overlong() const { return overlong; }

    // Each pointer that stood on the screen for long and could not be followed, as "Type at PATH".
    const std::vector<std::string>& Ignored() const { return ignored; }
    // Each pointer that was pressed over and over while the tutorial stood still, as "Type at PATH".
    const std::vector<std::string>& Loops() const { return loops; }
    // Each pointer seen over a word or another control of its window, or pointing at nothing, as "Type in Window
    // covers ...", once.
    const std::vector<std::string>& Covering() const { return covering; }

    // Told what is about to be pressed or put away.
    std::function<void(std::string_view what)> onSight = [](std::string_view) {};

private:
    bool FollowPointer();
    void WatchPointers();
    void WatchSteps();
    void LookAtPointers();
    bool CatchFairy();
    bool PutAway();
    void OnStepFinished(GuideType step);
    void NotePress(const GuideArrow& arrow);
    void OnTutorialMoved() { presses.clear(); }

    Session& session;
    std::set<GuideType> taken, forced, before;
    // The step that the table is ending, between its GuideOutgrown and its GuideFinish.
    std::optional<GuideType> outgrowing;
    // The step whose fairy was sent last.
    std::optional<GuideType> fairyStep;
    // Since when each pointer that cannot be followed has stood so.
    std::map<GuideArrowType, double> waiting;
    std::vector<std::string> ignored;
    // How often, and since when, each pointer has been pressed since a step last began or ended.
    struct Presses {
        int count = 0;
        double since = 0;
    };
    std::map<GuideArrowType, Presses> presses;
    std::vector<std::string> loops;
    // The steps guiding or that have guided, until they finish; the longest finished is kept apart.
    std::map<GuideType, Opening> opened;
    std::optional<std::pair<GuideType, Opening>> slowestFinished;
    std::vector<std::string> overlong;
    double lastLook = 0;
    PointerWatch watch;
    std::vector<std::string> covering;
    bool sawChest = false, sawManaMonster = false;
    double nextFairySeconds = 0;
};

}  // namespace playtest

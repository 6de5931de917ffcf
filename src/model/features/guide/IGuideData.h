#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/GuideTypes.h"

struct TableGuide;

// One pending step of the tutorial: when it starts guiding, what it counts, and when it is over.
class IGuideData {
public:
    // Null for a row that names no step.
    static std::unique_ptr<IGuideData> Create(const TableGuide& row);
    virtual ~IGuideData() = default;

    void Open();
    void Finish();

    bool IsOpenAble() const { return !isGuiding && ItsFunctionIsOpen() && IsDue(); }
    virtual bool IsOpenAbleAtLogin() const { return false; }
    virtual bool IsFinished() const { return curGuideActNum >= cfgGuideActNum; }
    // The player has outgrown the step without taking it.
    virtual bool IsForceFinished() const;
    // The player has come as far as the row's ForceStartStage.
    bool ForceStartAble() const;

    // A step that makes way for another leaves the pending steps while that one guides, and comes back waiting.
    virtual bool MakesWay() const { return false; }
    // A guiding step whose deed has become impossible goes back to waiting until it can be done again.
    virtual bool StillDoable() const { return true; }
    // Stops guiding without finishing.
    void Pause();

    // True when the act counted.
    virtual bool DealWithGuideAct(GuideActType act);
    virtual void OnEnterGameScene() {}

    GuideType guideType;
    bool isGuiding = false;
    // Set aside while another step guides: not pending until it is done.
    bool aside = false;
    int curGuideActNum = 0;
    int cfgGuideActNum = 1;
    // When it last began to guide, counted in the tutorial's openings since login.
    int openOrder = 0;

protected:
    enum class Counts { WhileGuiding, AtAnyTime };

    explicit IGuideData(const TableGuide& row, GuideActType act = GuideActType::None,
                        Counts counts = Counts::WhileGuiding);

    virtual bool IsDue() const { return false; }
    bool ItsFunctionIsOpen() const;
    virtual bool IsGuidingAct(GuideActType act) const { return act != GuideActType::None && act == guideAct; }

    std::vector<std::string> strExtra;
    // The locked function whose tab or button the step's first pointer stands on. The step waits until it is open,
    // so that no pointer leads to a lock. None for a step that opens the function itself.
    FuncType leadsThrough = FuncType::None;
    int forceStartStage;
    int forceStartFloor;

private:
    int forceFinishStage;
    int forceFinishFloor;
    GuideActType guideAct;
    Counts counts;
};

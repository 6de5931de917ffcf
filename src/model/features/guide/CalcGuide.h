#pragma once

#include "model/features/guide/IGuideData.h"

struct TableOpenFunc;

// A function of the game that is still locked, and the condition that opens it.
struct IFuncOpenData {
    explicit IFuncOpenData(const TableOpenFunc& row);
    bool IsOpenAble() const;

    FuncType funcType;
    ConditionType conditionType;
    std::vector<std::string> conditionValue;

private:
    bool CheckSpecialFunction() const;
};

// The tutorial's pending steps and the game's locked functions.
class CalcGuide {
public:
    void SetData(const std::vector<int>& finishedGuide, const std::vector<int>& openedFunc);
    void RefreshWithLogin();
    void Reset();

    void EnterScene();
    void UpdatePerSecond() { TryOpenGuide(); }
    void DealWithGuideAct(GuideActType act);
    void TryOpenGuide();
    void ClearFinishedGuide();
    void TryForceFinishGuide();

    // Whether the party has passed the stage at which the table ends the step, taken or not, as the force pass judges
    // it. It holds for a step that is no longer pending, too.
    static bool IsOutgrown(GuideType type);

    bool HasGuide(GuideType type) const { return GetGuideData(type) != nullptr; }
    bool IsGuiding(GuideType type) const;
    // Whether the screens should show that pointer now.
    bool CheckGuideArrowAble(GuideArrowType type) const;
    // The player follows one pointer at a time: that of the step that began to guide last, so that a newly opened
    // feature leads at once and the step it interrupted leads again when it is done. Of the pointers on screen, the
    // one with the highest number; 0 for a pointer that no guiding step lights.
    int GuideArrowLead(GuideArrowType type) const;

    // The pending step, or null; null too for one set aside. Any pass over the steps may destroy it.
    IGuideData* GetGuideData(GuideType type) const;
    template <class Step>
    Step* GetGuideData(GuideType type) const {
        return dynamic_cast<Step*>(GetGuideData(type));
    }

    bool CheckFuncOpen(FuncType type) const;
    // Owning a skill talent opens the talents ahead of their condition.
    void CheckSpecialFunctionOpen();

    bool allGuideFinished = false;

private:
    void ComeBack();
    void StepAside();
    // `byTable`: the steps are those that the table ends, rather than their own deed.
    void FinishSteps(bool (IGuideData::*isOver)() const, bool byTable);
    void OpenStep(IGuideData& step);
    void TryOpenFunc();
    void OpenFunc(FuncType type);

    std::vector<std::unique_ptr<IGuideData>> leftGuides;
    std::vector<IFuncOpenData> lockedFunc;
    int openings = 0;
};

#pragma once

#include "model/features/guide/IGuideData.h"

// The steps that other models consult. The rest of the family is private to GuideSteps.cpp.

// Lends the damage item for a short trial.
class GuideItemVideo final : public IGuideData {
public:
    explicit GuideItemVideo(const TableGuide& row);
    bool IsOpenAbleAtLogin() const override;

    int forceItemSeconds;

private:
    bool IsDue() const override { return ForceStartAble(); }
};

// Sends one fairy with a chosen reward; sending it is the whole step.
class GuideFairy final : public IGuideData {
public:
    explicit GuideFairy(const TableGuide& row);
    bool IsGuideAble() const { return ForceStartAble() && !IsFinished(); }
    void ForceFinish() { ++curGuideActNum; }

    int fairyRewardId;
};

// A step that stages one floor of the first run instead of pointing at anything.
class GuideStagedFloor : public IGuideData {
public:
    explicit GuideStagedFloor(const TableGuide& row, GuideActType act = GuideActType::None)
        : IGuideData(row, act, Counts::AtAnyTime) {}

    bool IsGuideFloor(int stage, int floor) const { return stage == forceStartStage && floor == forceStartFloor; }
    bool IsForceFinished() const override;
};

using GuideMonsterChest = GuideStagedFloor;
using GuideMonsterMp = GuideStagedFloor;

// The first monster of its floor drops a chosen piece of equipment.
class GuideEquipDrop final : public GuideStagedFloor {
public:
    explicit GuideEquipDrop(const TableGuide& row);
    bool IsGuideMonster(int stage, int floor, int monIdx) const { return IsGuideFloor(stage, floor) && monIdx == 0; }

    int guideEquipId;
    std::vector<int> guidePropIds;
};

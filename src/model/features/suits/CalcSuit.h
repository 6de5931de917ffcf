#pragma once

#include <vector>

#include "contracts/ModelRecords.h"
#include "tables/BonusType.h"

struct TableHero;
struct TableSuit;

// A set of equipment that belongs to one hero. A piece counts once it has ever been obtained.
class CalcSuit {
public:
    explicit CalcSuit(const TableSuit& row);
    void Reset();

    // Collects the piece; true when that reaches a new step.
    bool TryToActiveByEquip(int equipId);
    void SetNoticeStep(int step) { noticeStep = step; }
    void UnDirty() { isDirty = false; }

    bool IsActive() const { return curActiveStep > 0; }
    bool IsFull() const { return curActiveStep >= static_cast<int>(cfgStepInfo.size()); }
    bool NeedNotice() const { return noticeStep < curActiveStep; }
    bool IsIncludeEquip(int equipId) const;
    int GetCurrentActiveEquipCount() const;
    // The step that so many pieces reach, or null.
    const SuitStepPropInfo* GetSuitActiveStep(int activeEquipNum) const;

    bool isDirty = false;
    int cfgId;
    int belongId;
    const TableSuit* cfgSuit;
    const TableHero* cfgHero;  // may be null
    int noticeStep = 0;        // the last step the player was shown
    int curActiveStep = 0;
    std::vector<SuitEquipActiveInfo> equipList;
    std::vector<SuitStepPropInfo> cfgStepInfo;
    BonusType propType;
    double propValue = 0;  // for a SpecialSkill suit, the id of its skill
};

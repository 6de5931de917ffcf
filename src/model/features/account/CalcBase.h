#pragma once

#include <string>
#include <vector>

#include "contracts/SaveRecords.h"

// The player's name, head portraits and collected update gifts. These are copies of the saved records:
// whoever changes one here changes CompBase too.
class CalcBase {
public:
    void SetData(const ::AccountInfo& info, const std::vector<HeadPortraitInfo>& headList,
                 const std::vector<int>& compensateList);
    void Reset() { *this = {}; }

    void ChangeName(std::string name);
    void ChangeHeadPortraitId(int id);

    const HeadPortraitInfo* GetHeadPortraitInfo(int id) const;
    // False when the portrait is owned already.
    bool AddNewHeadPortrait(int id);
    // These two take the "new" mark off.
    void ChangeHeadPortraitState(int id);
    void ChangeAllHeadPortraitState();
    int GetTipsCount() const;

    // False when that gift was collected before.
    bool AddUpdateCompensateId(int id);
    // True when this version of the game has a gift and it has been collected.
    bool ReceivedCompensate() const;

    ::AccountInfo AccountInfo;
    std::vector<HeadPortraitInfo> HeadPortraitList;
    std::vector<int> UpdateCompensateList;
};

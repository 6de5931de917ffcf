#pragma once

#include "playerdata/IUserComp.h"

class ICalcActivityData;

// The timed activity in progress, and those that are over.
class CompActivity : public UserComp<CompActivity> {
public:
    static constexpr std::string_view Key = "CompActivity";

    std::vector<int> finishedList;
    std::optional<ActivityLuckyBagInfo> currentActivity;  // the lucky bag is the only kind there is
    RECORD_FIELDS(finishedList, currentActivity)

    void UpdateActivity(const ICalcActivityData& data);
    void FinishActivity(int id);

private:
    void AfterLoad() override;
};

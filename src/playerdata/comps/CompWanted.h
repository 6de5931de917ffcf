#pragma once

#include "playerdata/IUserComp.h"

class CalcWanted;

// The board of wanted tasks.
class CompWanted : public UserComp<CompWanted> {
public:
    static constexpr std::string_view Key = "CompWanted";

    int dailyFreshNum = 0;  // paid rerolls since the last scheduled one
    DateTime dailyFreshTime;
    std::vector<WantedInfo> wantedList;
    RECORD_FIELDS(dailyFreshNum, dailyFreshTime, wantedList)

    // A slot keeps the theme it was first given.
    void UpdateWantedInfo(const CalcWanted& calcInfo);
    void UpdateDailyFresh(int num, DateTime time);
    // A random theme outside the activities; 0 when there is none.
    static int GetThemeId();

    void FreshOnLogin() override { CheckThemeIdIsNull(); }

private:
    void AfterLoad() override { CheckThemeIdIsNull(); }
    void CheckThemeIdIsNull();
};

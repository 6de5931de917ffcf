#pragma once

#include <optional>

#include "contracts/RewardRecords.h"
#include "core/DateTime.h"

// The daily sign-in: a novice week, which runs on into a calendar of thirty days that repeats.
class CalcSignIn {
public:
    static constexpr int NoviceSignInDayInterval = 7;
    static constexpr int NormalSignInDayInterval = 30;

    void SetData(bool novice, int signDays, int totalDays, DateTime lastTime);
    void Reset() { *this = {}; }
    void OnDayChange() { RefreshSignInStats(); }

    int IntervalDayNum() const { return isNovice ? NoviceSignInDayInterval : NormalSignInDayInterval; }
    bool SignInAble() const;
    void SignIn();
    std::optional<SignInDayInfo> GetSignInReward(int day, bool novice) const;

    bool isNovice = true;
    int signInDays = 0;
    int totalSignInDays = 0;
    DateTime lastSignInTime;

private:
    void RefreshSignInStats();
};

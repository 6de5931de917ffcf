/*
 * Counts sign-in days, saves them through PlayerUtil and looks up the reward of a day. SetData,
 * SignIn and the day change all end in RefreshSignInStats, which closes a finished period.
 */
#include "model/features/account/CalcSignIn.h"

#include "core/Utils.h"
#include "model/features/DeviceClock.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

namespace {

template <class Calendar>
std::optional<SignInDayInfo> RewardOfDay(int day) {
    const auto* row = DataCache::GetById<Calendar>(day);
    if (!row) return std::nullopt;
    return SignInDayInfo{day, row->RewardId, static_cast<double>(row->Number), Utils::GetEnum<RewardType>(row->Type)};
}

}  // namespace

void CalcSignIn::SetData(bool novice, int signDays, int totalDays, DateTime lastTime) {
    isNovice = novice;
    signInDays = signDays;
    totalSignInDays = totalDays;
    lastSignInTime = lastTime;
    RefreshSignInStats();
}

bool CalcSignIn::SignInAble() const { return IsNewDaySince(lastSignInTime); }

// Does not ask SignInAble itself, so the caller must. On the seventh novice day the count is saved
// as 7, then the refresh ends the novice week and saves again.
void CalcSignIn::SignIn() {
    ++signInDays;
    ++totalSignInDays;
    lastSignInTime = DateTime::Now();
    PlayerUtil::I().UpdateSignInData(*this);
    RefreshSignInStats();
}

std::optional<SignInDayInfo> CalcSignIn::GetSignInReward(int day, bool novice) const {
    return novice ? RewardOfDay<TableNoviceSignIn>(day) : RewardOfDay<TableDailySignIn>(day);
}

void CalcSignIn::RefreshSignInStats() {
    // After the novice week, days 8 to 29 stop here; day 30 sets the count back to 0.
    if (signInDays < IntervalDayNum()) return;
    // The novice week keeps its count: the first calendar carries on at day 8.
    if (signInDays >= NormalSignInDayInterval) signInDays = 0;
    isNovice = false;
    PlayerUtil::I().UpdateSignInData(*this);
}

#pragma once

#include "playerdata/IUserComp.h"

// The daily sign-in.
class CompSignIn : public UserComp<CompSignIn> {
public:
    static constexpr std::string_view Key = "CompSignIn";

    int signInDays = 0;  // in the current cycle
    int totalSignInDays = 0;
    DateTime lastSignInTime;
    bool isNovice = false;  // in the first week
    RECORD_FIELDS(signInDays, totalSignInDays, lastSignInTime, isNovice)

private:
    void FillDefaults() override { isNovice = true; }

    void AfterLoad() override {
        // Older versions closed the first week by zeroing its count.
        constexpr int noviceDays = 7;
        if (!isNovice && signInDays == 0 && totalSignInDays == noviceDays) signInDays = noviceDays;
    }
};

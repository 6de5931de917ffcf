/*
 * Saves which suit is on offer and since when; SyncData takes both values from the CalcSuitPack
 * model.
 */
#pragma once

#include "playerdata/IUserComp.h"

class CalcSuitPack;

// The timed offer of a suit.
class CompSuitPack : public UserComp<CompSuitPack> {
public:
    static constexpr std::string_view Key = "CompSuitPack";

    int suitId = 0;
    DateTime startTime;
    RECORD_FIELDS(suitId, startTime)

    void SyncData(const CalcSuitPack& calc);
};

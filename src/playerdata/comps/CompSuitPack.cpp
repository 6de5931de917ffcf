/*
 * Copies the suit and start time from the model into the save.
 */
#include "playerdata/comps/CompSuitPack.h"

#include "model/features/shop/CalcSuitPack.h"

void CompSuitPack::SyncData(const CalcSuitPack& calc) {
    suitId = calc.suitId;
    startTime = calc.startTime;
}

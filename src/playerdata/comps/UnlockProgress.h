#pragma once

#include "model/Calculation.h"
#include "playerdata/RecordLists.h"

// One step towards unlocking a talent or a diamond skill. For one earned by signing in, the days are the progress.
template <class Record, class Model>
void AdvanceUnlock(Record& record, const Model* model) {
    record.lastWatch = DateTime::Now();
    AddToCounter(record.unlockProgress, 1);
    if (model && model->acquireType == AcquireType::LoginDay) record.unlockProgress = Calculation::I().GetSignInDays();
}

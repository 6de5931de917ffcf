/*
 * Remembers by id which main tasks have paid out, each id once; nothing here takes one out again.
 */
#pragma once

#include "playerdata/IUserComp.h"

// The main tasks whose reward was taken.
class CompMainTask : public UserComp<CompMainTask> {
public:
    static constexpr std::string_view Key = "CompMainTask";

    std::vector<int> receiveTasks;
    RECORD_FIELDS(receiveTasks)

    bool IsRecevie(int taskId) const { return RecordLists::Contains(receiveTasks, taskId); }
    void SetTaskReceive(int taskId) { RecordLists::AddOnce(receiveTasks, taskId); }
};

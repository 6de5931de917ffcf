#include "ui/main/HudCommon.h"

#include "core/BLocalization.h"
#include "tables/Tables.h"

namespace {

const TableOpenFunc* OpeningOf(FuncType function) {
    return DataCache::GetTableData<TableOpenFunc>(
        [&](const TableOpenFunc& row) { return row.FuncType == engine::EnumName(function); });
}

// Empty if the row or its value is missing.
std::string FirstValue(const TableOpenFunc* row) {
    return row && !row->ConditionValue.empty() ? row->ConditionValue.front() : "";
}

}  // namespace

std::string hud::WhenItOpens(FuncType function) {
    const TableOpenFunc* row = OpeningOf(function);
    if (row && row->ConditionType == "StageStart") return BLocalization::Local("Main_OpensAtStage", FirstValue(row));
    if (row && row->ConditionType == "ReviveCount")
        return BLocalization::Local("Main_OpensAfterRevive", FirstValue(OpeningOf(FuncType::Revive)));
    // A step of the tutorial opens it, and the tutorial cannot be foretold.
    return BLocalization::Local("Main_OpensSoon");
}

/*
 * Answers what the tutorial and the unlocked features allow, mainly by asking Guide, and carries
 * out the follow-up work when a feature opens. The floor checks combine a guide step with the
 * stage state; CalcFloor asks them while spawning, so that tutorial monsters replace random ones.
 */
#include "contracts/GameEvent.h"
#include "contracts/OnlinePort.h"
#include "core/BEventMgr.h"
#include "model/features/guide/GuideSteps.h"
#include "model/hub/AllModels.h"
#include "model/stage/RandomLogic.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompShop.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

bool Calculation::CheckFuncOpen(FuncType type) const { return Guide.CheckFuncOpen(type); }
bool Calculation::IsGuiding(GuideType type) const { return Guide.IsGuiding(type); }
bool Calculation::HasGuide(GuideType type) const { return Guide.HasGuide(type); }
void Calculation::DealWithGuideAct(GuideActType guideAct) { Guide.DealWithGuideAct(guideAct); }
bool Calculation::CheckGuideArrowAble(GuideArrowType arrowType) const { return Guide.CheckGuideArrowAble(arrowType); }
int Calculation::GuideArrowLead(GuideArrowType arrowType) const { return Guide.GuideArrowLead(arrowType); }
void Calculation::EnterMainUTabPage(MainUITabType tabType) { Pet.OnEnterTap(tabType); }

void Calculation::OnFuncOpen(FuncType funcType) {
    PlayerUtil& save = PlayerUtil::I();
    // The save records the feature before listeners, activities and shop goods are updated, so
    // they find it already open.
    save.OpenFunction(funcType);
    BEventMgr::I().dispatchEvent(GameEvent::OpenFunc, funcType);
    OnlinePort::I().RefreshNotice();

    MainTask.UpdateStage(HistoryStage());
    LoadActivity(funcType, *save.CurrentUser());
    RandomLogic::OnFunctionOpen(funcType);
    save.GetComp<CompShop>()->RefreshGuideGoods();

    // The table stores the feature as text, so the enum value is compared by its name.
    const auto* row = DataCache::GetTableData<TableOpenFunc>(
        [&](const TableOpenFunc& candidate) { return candidate.FuncType == engine::EnumName(funcType); });
    // No message is pushed when the table has no row for the feature or its PoporNot is zero or
    // less.
    if (row && row->PoporNot > 0) save.PushMessage(PropertyType::FuncOpen, 0, static_cast<int>(funcType));
}

GuideFairy* Calculation::GetFairyGuideData() {
    // Fairy1 takes precedence; Fairy2 is used once Fairy1 is no longer there.
    return Guide.GetGuideData<GuideFairy>(HasGuide(GuideType::Fairy1) ? GuideType::Fairy1 : GuideType::Fairy2);
}

bool Calculation::IsStagedFloor(GuideType step, int stage, int floor) const {
    const auto* pending = Guide.GetGuideData<GuideStagedFloor>(step);
    // A step without data gives null and counts as not pending. Endless mode never shows these
    // guide floors.
    return pending && !Stage.isEndless && pending->IsGuideFloor(stage, floor);
}

bool Calculation::IsGuideingMonsterChest(int stage, int floor) const {
    return IsStagedFloor(GuideType::MonsterChest, stage, floor);
}

bool Calculation::IsGuidingMonsterMp(int stage, int floor) const {
    return IsStagedFloor(GuideType::MonsterMp, stage, floor);
}

bool Calculation::IsGuidingEquipDrop(int stage, int floor) const {
    return IsStagedFloor(GuideType::EquipDrop, stage, floor);
}

// Narrows the equipment guide from a whole floor to one monster slot.
bool Calculation::IsGuideEquipDropMonster(int stage, int floor, int monIdx) const {
    const auto* pending = Guide.GetGuideData<GuideEquipDrop>(GuideType::EquipDrop);
    return pending && !Stage.isEndless && pending->IsGuideMonster(stage, floor, monIdx);
}

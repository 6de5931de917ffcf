/*
 * Drives the tutorial steps still to be done and opens locked functions of the game. SetData
 * builds both lists from the tables, less what the save reports as done. Passes at login, on each
 * player act and every second let steps open or react, and all end in FinishSteps, which pauses
 * steps that must wait, removes finished ones and opens the functions whose conditions now hold.
 * Steps can depend on one another, so the order within that method matters.
 */
#include "model/features/guide/CalcGuide.h"

#include "contracts/DebugPort.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/features/Lists.h"
#include "model/features/guide/GuideLogic.h"
#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/PlayerUtil.h"
#include "tables/Tables.h"

namespace {

// The controls that lead the player through a step. The hand, the fairy's pointers and those inside the equipment
// page are decided by their own screens.
bool PointsAt(GuideType step, GuideArrowType arrow) {
    using enum GuideArrowType;
    const auto oneOf = [arrow](std::initializer_list<GuideArrowType> path) { return Contains(path, arrow); };
    switch (step) {
        case GuideType::UpgradePlayer: return oneOf({MainTab_Role, RoleTab_Player, Player_Upgrade});
        case GuideType::UnlockHero: return oneOf({MainTab_Role, RoleTab_Hero, Hero_Unlock});
        case GuideType::Video: return oneOf({MainTab_Tool, ToolTab_Item, Item_Use});
        case GuideType::ChallengeBoss: return oneOf({Challenge_Boss});
        case GuideType::Revive:
            return oneOf({MainTab_Role, RoleTab_Player, Player_Revive, Pop_Btn_Revive, Pop_Btn_Revive_Confirm});
        case GuideType::BuyArtifact: return oneOf({MainTab_Artifact, Buy_Artifact});
        case GuideType::EquipPutOn: return oneOf({MainTab_Equip});
        case GuideType::PetEgg: return oneOf({MainTab_Pet, Pet_Egg});
        case GuideType::PetUse: return oneOf({MainTab_Pet, Pet_Cell, Pop_Btn_PetInfo_Use});
        case GuideType::HeroFavor:
            return oneOf({MainTab_Role, RoleTab_Hero, Hero_Book, Pop_HandBook_Cell, Pop_Food_BtnUse});
        case GuideType::WantedTask:
            return oneOf({MainTab_Role, RoleTab_Hero, Hero_Wanted, Pop_Wanted_Cell, Pop_Wanted_Dispatch_Hero,
                          Pop_Wanted_Dispatch_Start});
        case GuideType::WantedReward: return oneOf({MainTab_Role, RoleTab_Hero, Hero_Wanted, Pop_Wanted_Cell});
        case GuideType::Sociaty: return oneOf({MainLeft_Sociaty});
        // Steps not listed here light none of these pointers, though LitByItsScreens may still
        // name some for them.
        default: return false;
    }
}

// Besides those, the pointers that screens light by themselves while the step guides.
bool LitByItsScreens(GuideType step, GuideArrowType arrow) {
    using enum GuideArrowType;
    switch (step) {
        case GuideType::EquipRecieve: return arrow == EquipMapBag;
        case GuideType::EquipPutOn:
            return Contains(std::initializer_list{EquipTab_Position, EquipTab_Cell, EquipTab_BtnPutOn}, arrow);
        default: return false;
    }
}

bool IsTutorialSwitchedOff() { return DebugPort::I().CheckDebug(DebugType::CloseGuide); }

}  // namespace

IFuncOpenData::IFuncOpenData(const TableOpenFunc& row)
    : funcType(Utils::GetEnum<FuncType>(row.FuncType)),
      conditionType(Utils::GetEnum<ConditionType>(row.ConditionType)),
      conditionValue(row.ConditionValue) {}

bool IFuncOpenData::IsOpenAble() const {
    return GuideLogic::IsConditionSatisfied(conditionType, conditionValue) && CheckSpecialFunction();
}

bool IFuncOpenData::CheckSpecialFunction() const {
    // This one function needs the hero-unlocking step finished as well as its condition from the
    // table.
    return funcType != FuncType::LvMuiltHero || Calculation::I().IsGuideFinished(GuideType::UnlockHero);
}

void CalcGuide::SetData(const std::vector<int>& finishedGuide, const std::vector<int>& openedFunc) {
    Reset();
    // Must follow Reset, which would clear the flag again.
    allGuideFinished = IsTutorialSwitchedOff();
    // With the tutorial switched off both lists stay empty: no step is pending, and CheckFuncOpen
    // finds nothing locked.
    if (allGuideFinished) return;

    for (const auto& row : DataCache::GetTable<TableOpenFunc>()) {
        const IFuncOpenData func(row);
        if (func.funcType != FuncType::None && !Contains(openedFunc, static_cast<int>(func.funcType))) {
            lockedFunc.push_back(func);
        }
    }
    for (const auto& row : DataCache::GetTable<TableGuide>()) {
        auto step = IGuideData::Create(row);
        // Create may return null for a row, and such a row adds no step.
        if (step && !Contains(finishedGuide, static_cast<int>(step->guideType))) leftGuides.push_back(std::move(step));
    }
}

void CalcGuide::RefreshWithLogin() {
    for (const auto& step : leftGuides) {
        // Login has its own test, apart from the IsOpenAble that TryOpenGuide uses.
        if (step->IsOpenAbleAtLogin()) OpenStep(*step);
    }
    ClearFinishedGuide();
    CheckSpecialFunctionOpen();
}

// Drops all steps and locked functions and starts the count of openings at 0 again.
void CalcGuide::Reset() { *this = {}; }

void CalcGuide::EnterScene() {
    for (const auto& step : leftGuides) step->OnEnterGameScene();
}

void CalcGuide::DealWithGuideAct(GuideActType act) {
    if (allGuideFinished) return;
    for (const auto& step : leftGuides) {
        // A step set aside does not hear of the player's acts, so it cannot advance while another
        // has precedence.
        if (!step->aside) step->DealWithGuideAct(act);
    }
    ClearFinishedGuide();
}

// Runs every second through UpdatePerSecond, so a step opens soon after its condition is met
// without anyone announcing it.
void CalcGuide::TryOpenGuide() {
    if (allGuideFinished) return;
    for (const auto& step : leftGuides) {
        if (!step->aside && step->IsOpenAble()) OpenStep(*step);
    }
    ClearFinishedGuide();
}

// Ends the steps that the player has completed by their own deed.
void CalcGuide::ClearFinishedGuide() { FinishSteps(&IGuideData::IsFinished, false); }

// Ends the steps that the table regards as outgrown, completed or not, and announces each as such.
void CalcGuide::TryForceFinishGuide() { FinishSteps(&IGuideData::IsForceFinished, true); }

// Steps set aside whose turn has come back wait again.
void CalcGuide::ComeBack() {
    for (const auto& step : leftGuides) {
        // This only lifts the mark. The step does not guide again until a later pass opens it.
        if (step->aside) step->aside = step->MakesWay();
    }
}

// Before the steps are asked whether they are over, those that make way for another step, or can no longer be done,
// stop guiding.
void CalcGuide::StepAside() {
    ComeBack();
    for (const auto& step : leftGuides) {
        // Only guiding steps are set aside here, since the others have nothing to interrupt.
        if (step->aside || !step->isGuiding) continue;
        step->aside = step->MakesWay();
        // A step that can no longer be done is paused without being set aside, so TryOpenGuide may
        // open it again as soon as its condition allows.
        if (step->aside || !step->StillDoable()) step->Pause();
    }
}

void CalcGuide::FinishSteps(bool (IGuideData::*isOver)() const, bool byTable) {
    StepAside();
    // Steps ask after one another, so none leaves the list until all have been asked.
    std::vector<GuideType> finishedGuides;
    for (const auto& step : leftGuides) {
        // Steps set aside are asked too, so one can finish while it waits.
        if (!std::invoke(isOver, step)) continue;
        // Sent before Finish, while the step is still in the list.
        if (byTable) BEventMgr::I().dispatchEvent(GameEvent::GuideOutgrown, step->guideType);
        step->Finish();
        PlayerUtil::I().FinishGuide(step->guideType);
        finishedGuides.push_back(step->guideType);
    }
    // Matches by type, because the loop above noted types rather than positions.
    std::erase_if(leftGuides, [&](const auto& step) { return Contains(finishedGuides, step->guideType); });
    // Asked a second time because the steps just removed may be the ones that others were making
    // way for.
    ComeBack();
    // Comes after the finished steps are recorded, since a function may wait for a step, as
    // LvMuiltHero does for UnlockHero.
    TryOpenFunc();
    allGuideFinished = leftGuides.empty();
}

void CalcGuide::OpenStep(IGuideData& step) {
    // Counting from 1 keeps 0 free for "no step" in GuideArrowLead. A step opened again gets a
    // new, higher number and so takes the lead.
    step.openOrder = ++openings;
    step.Open();
}

bool CalcGuide::IsOutgrown(GuideType type) {
    const auto* row = DataCache::GetTableData<TableGuide>(
        [type](const TableGuide& guide) { return Utils::GetEnum<GuideType>(guide.GuideStep) == type; });
    // A type without a row in the table is never outgrown.
    return row && GuideLogic::IsBeyond(AtOr(row->ForceFinishStage, 0), AtOr(row->ForceFinishStage, 1));
}

bool CalcGuide::IsGuiding(GuideType type) const {
    const auto* step = GetGuideData(type);
    return step && step->isGuiding;
}

// Leaves out the pointers in LitByItsScreens, which their screens light themselves. GuideArrowLead
// counts both kinds.
bool CalcGuide::CheckGuideArrowAble(GuideArrowType type) const {
    return std::ranges::any_of(leftGuides,
                               [type](const auto& step) { return step->isGuiding && PointsAt(step->guideType, type); });
}

int CalcGuide::GuideArrowLead(GuideArrowType type) const {
    int lead = 0;
    for (const auto& step : leftGuides) {
        const bool lights = PointsAt(step->guideType, type) || LitByItsScreens(step->guideType, type);
        // If steps opened as number 3 and number 5 both guide and both light MainTab_Role, the
        // answer is 5.
        if (step->isGuiding && lights) lead = std::max(lead, step->openOrder);
    }
    return lead;
}

IGuideData* CalcGuide::GetGuideData(GuideType type) const {
    const auto* step = FindBy(leftGuides, &IGuideData::guideType, type);
    return step && !(*step)->aside ? step->get() : nullptr;
}

bool CalcGuide::CheckFuncOpen(FuncType type) const {
    // The list holds only what is locked, so a function that the table does not mention counts as
    // open.
    return !FindBy(lockedFunc, &IFuncOpenData::funcType, type) || IsTutorialSwitchedOff();
}

void CalcGuide::CheckSpecialFunctionOpen() {
    const auto isOwnedSkill = [](const CalcTalent& talent) { return talent.IsSkill() && talent.IsUnlock(); };
    // The first test keeps a function that is already open from being announced again.
    if (!CheckFuncOpen(FuncType::Talent) && Calculation::I().TalentAll.Talents.Find(isOwnedSkill)) {
        OpenFunc(FuncType::Talent);
    }
}

// Each turn takes the opened function off the list, so the loop ends. If opening one function
// satisfies the condition of another, that one opens in the same call.
void CalcGuide::TryOpenFunc() {
    // Opening reaches far into the model, so the list is searched afresh each time.
    while (const auto* func = FindBy(lockedFunc, &IFuncOpenData::IsOpenAble, true)) OpenFunc(func->funcType);
}

void CalcGuide::OpenFunc(FuncType type) {
    // Removed before the model is told, so that anything reacting to the news already sees the
    // function as open and cannot open it a second time. The type is passed by value because the
    // caller's entry is destroyed here.
    std::erase_if(lockedFunc, [type](const auto& func) { return func.funcType == type; });
    Calculation::I().OnFuncOpen(type);
}

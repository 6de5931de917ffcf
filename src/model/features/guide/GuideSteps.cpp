/*
 * Defines the concrete tutorial steps and the factory that builds the one a table row names. Most
 * steps supply a start test through IsDue, which IGuideData::IsOpenAble consults once the function
 * the step leads through is open, and name the act that counts towards their end. Some add a way
 * to end without that act, or a condition under which they wait again. The tests read the live
 * Calculation model, so a step keeps little beyond its table parameters and its counter.
 */
#include "model/features/guide/GuideSteps.h"

#include "contracts/BattlePort.h"
#include "core/Utils.h"
#include "model/Calculation.h"
#include "model/bonus/StatBonus.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/DeviceClock.h"
#include "model/features/Lists.h"
#include "model/features/wanted/CalcWantedAll.h"
#include "model/stage/CalcStage.h"
#include "tables/TaskTables.h"

namespace {

Calculation& Calc() { return Calculation::I(); }

// Shows the tapping hand a while after the battle appears.
class GuideClickScene : public IGuideData {
public:
    explicit GuideClickScene(const TableGuide& row)
        : IGuideData(row, GuideActType::ClickScene), cfgTimeWait(IntAt(strExtra, 0)) {
        // The base class finishes after a single act; this step takes the number from its second
        // extra value, with 1 as the fallback.
        cfgGuideActNum = IntAt(strExtra, 1, 1);
    }
    // Each entry into the scene restarts the wait, so time spent elsewhere does not count towards
    // it.
    void OnEnterGameScene() override { RestartWait(); }

protected:
    bool IsDue() const override { return Utils::SecondsFromNow(checkStartTime) > cfgTimeWait; }
    void RestartWait() { checkStartTime = DateTime::Now(); }

private:
    int cfgTimeWait;
    // Until the scene is first entered the start lies in the far future, which keeps the step from
    // falling due.
    DateTime checkStartTime = DateTime::MaxValue();
};

// Shows it again when the player has stopped tapping.
class GuideClickSceneMore final : public GuideClickScene {
public:
    using GuideClickScene::GuideClickScene;

    bool DealWithGuideAct(GuideActType act) override {
        // An act while the step waits moves the start forward, so the step falls due only after
        // cfgTimeWait seconds without a tap. Once it guides, the wait is left alone and the base
        // class counts the act instead.
        if (IsGuidingAct(act) && !isGuiding) RestartWait();
        return GuideClickScene::DealWithGuideAct(act);
    }

private:
    // Holds back while the first tapping lesson is still pending, so the two do not ask for the
    // same act together.
    bool IsDue() const override { return !Calc().HasGuide(GuideType::ClickScene) && GuideClickScene::IsDue(); }
};

// Falls due when the cached gold pays for one player level, so the act it waits for is affordable.
class GuideUpgradePlayer final : public IGuideData {
public:
    explicit GuideUpgradePlayer(const TableGuide& row) : IGuideData(row, GuideActType::UpgradePlayer) {}

    // It makes way for the first hire, whose pointers lead elsewhere, and comes back once the gold covers a level.
    bool MakesWay() const override { return Calc().IsGuiding(GuideType::UnlockHero); }

private:
    bool IsDue() const override { return Calc().CurrentCacheGold() >= Calc().Player.GetUpgradeCostByMultiLevels(1); }
};

class GuideUnlockHero final : public IGuideData {
public:
    explicit GuideUnlockHero(const TableGuide& row) : IGuideData(row, GuideActType::UnlockHero) {
        leadsThrough = FuncType::TabRole;
    }
    // The act counts only while the step guides, so a hero hired earlier would go unnoticed; the
    // unlocked count ends the step in that case.
    bool IsForceFinished() const override { return IGuideData::IsForceFinished() || Calc().GetUnlockedHeroCount() > 0; }

private:
    bool IsDue() const override { return Calc().CurrentCacheGold() >= Calc().Heros.FirstHeroUnlockCost(); }
};

// Sends the player back to a lost boss once the party looks strong enough.
class GuideChallengeBoss final : public IGuideData {
public:
    explicit GuideChallengeBoss(const TableGuide& row)
        : IGuideData(row, GuideActType::ChallengeBoss, Counts::AtAnyTime), conditionPower(DoubleAt(strExtra, 0)) {}

private:
    // The health is the stage's base times its boss ratio, less the HPBoss bonus: a base of 100, a
    // ratio of 10 and a bonus of 0.2 give 100 * 10 * 0.8 = 800.
    static BigNumber CalcNextBossHp() {
        const auto& stage = Calc().Stage;
        return stage.baseHp * StageLogic::GetBossRatio(stage.currentStage) * (1 - StatBonusValue(BonusType::HPBoss));
    }

    bool IsDue() const override {
        auto& calc = Calc();
        // Applies only in the endless state with no boss present. Player damage of 30 and hero
        // damage of 50 with a conditionPower of 10 make 800, which is not yet enough against 800
        // health because the comparison is strict.
        return calc.Stage.isEndless && !calc.Stage.hasBoss &&
               (calc.CurrentPlayerDamage() + calc.CurrentHeroTotalDps()) * conditionPower > CalcNextBossHp();
    }

    double conditionPower;
};

// Falls due on reaching the current revive limit itself, not the stage after it. The act counts at
// any time, so a revive made before the pointer appears completes the step.
class GuideRevive final : public IGuideData {
public:
    explicit GuideRevive(const TableGuide& row) : IGuideData(row, GuideActType::Revive, Counts::AtAnyTime) {
        leadsThrough = FuncType::Revive;
    }

private:
    bool IsDue() const override { return Calc().CurrentStage() >= Calc().CurrentReviveLimit(); }
};

class GuideBuyArtifact final : public IGuideData {
public:
    explicit GuideBuyArtifact(const TableGuide& row) : IGuideData(row, GuideActType::BuyArtifact, Counts::AtAnyTime) {
        leadsThrough = FuncType::TabArtifact;
    }
    // The act counter starts at 0 in each new step object, so owning an artifact stands in for a
    // purchase made before this one was built.
    bool IsForceFinished() const override { return IGuideData::IsForceFinished() || Calc().OwnArtifactCount() > 0; }

private:
    bool IsDue() const override {
        // Enough points alone do not start the step: at least one revive must have happened too.
        return Calc().ReviveNum() > 0 && Calc().CurrentCacheArtifactPoint() >= Calc().NextArtifactCost();
    }
};

class GuideEquipPutOn final : public IGuideData {
public:
    explicit GuideEquipPutOn(const TableGuide& row) : IGuideData(row, GuideActType::EquipPutOn) {
        leadsThrough = FuncType::Equip;
    }
    // Putting on a piece counts only while the step guides, so equipment already worn has to end
    // it here.
    bool IsForceFinished() const override { return IGuideData::IsForceFinished() || Calc().HasDressedEquip(); }

private:
    // Tests the bag alone; IsOpenAble has already made sure that the equipment function is open.
    bool IsDue() const override { return Calc().GetBagEquipCount() > 0; }

    // Selling the piece leaves nothing to point at.
    bool IsGuidingAct(GuideActType act) const override {
        return IGuideData::IsGuidingAct(act) || act == GuideActType::EquipDelete;
    }
};

class GuidePetEgg final : public IGuideData {
public:
    explicit GuidePetEgg(const TableGuide& row) : IGuideData(row, GuideActType::RecieveEgg) {}

private:
    // The first look at the nest stocks it, so an unseen nest is as good as a full one.
    bool IsDue() const override {
        // The row must name a start stage above 0, since ForceStartAble is false without one and
        // the step would then never fall due.
        return ForceStartAble() && (!Calc().PetUiHasShownUp() || Calc().GetPetEggCount() > 0);
    }
};

// A step that is nothing but a condition to begin and an act to end.
template <GuideActType Act, bool (*Due)(), FuncType Through = FuncType::None>
class GuideWhen final : public IGuideData {
public:
    // Act, test and function are template arguments, so each alias below is a type of its own and
    // adds no state to the base class.
    explicit GuideWhen(const TableGuide& row) : IGuideData(row, Act) { leadsThrough = Through; }

private:
    bool IsDue() const override { return Due(); }
};

// Begins once a companion is hired; but the first bounty drawn may need more than one, so it waits while every bounty
// on offer needs more companions than are free, and goes back to waiting when that becomes so again.
class GuideWantedTask final : public IGuideData {
public:
    explicit GuideWantedTask(const TableGuide& row) : IGuideData(row, GuideActType::StartWanted) {
        leadsThrough = FuncType::Wanted;
    }
    bool StillDoable() const override { return IsDue(); }

private:
    bool IsDue() const override {
        const CalcWantedAll& board = Calc().Wanted;
        // With no unstarted bounty on the board the step still counts as due, because nothing on
        // offer could demand too many companions. Otherwise FirstStartable has to find one.
        const bool offered = std::ranges::any_of(
            board.wantedList, [](const CalcWanted* task) { return task->curState == WantedStatus::UnStarted; });
        return Calc().GetUnlockedHeroCount() > 0 && (!offered || board.FirstStartable());
    }
};

bool DropHasLeftTheField() {
    // Waits for the drop lesson to be over and for the field to hold no more equipment drops, so
    // this step follows the piece rather than running alongside it.
    return Calc().IsGuideFinished(GuideType::EquipDrop) && BattlePort::I().IsFieldClearOfEquipDrops();
}
// The first pet goes into battle by itself, so there is something to choose only once another has come.
bool OwnsPetAtRest() { return Calc().GetPetCount() > (Calc().UsingPet() ? 1 : 0); }
bool CanFeedHero() { return Calc().HasHeroFoods(); }
bool WantedRewardWaits() { return Calc().HasWantedRewardItem(); }
// Leaves the step to wait for its function alone, as IsOpenAble still checks that Sociaty is open.
bool Always() { return true; }

using GuideEquipRecieve = GuideWhen<GuideActType::EquipRecieve, DropHasLeftTheField>;
// Pets may come from the shop before the pet tab opens.
using GuidePetUse = GuideWhen<GuideActType::PetUse, OwnsPetAtRest, FuncType::TabPet>;
using GuideHeroFavor = GuideWhen<GuideActType::FoodUse, CanFeedHero, FuncType::HeroBook>;
using GuideWantedReward = GuideWhen<GuideActType::RecieveWanted, WantedRewardWaits, FuncType::Wanted>;
using GuideSociaty = GuideWhen<GuideActType::ClickSociaty, Always, FuncType::Sociaty>;

}  // namespace

// Using the item counts even before the step opens. The first extra value is the trial's length in
// seconds, which CalcItem applies while the step guides; a value that is not positive falls back
// to a default there.
GuideItemVideo::GuideItemVideo(const TableGuide& row)
    : IGuideData(row, GuideActType::UseItem, Counts::AtAnyTime), forceItemSeconds(IntAt(strExtra, 0)) {}

// IGuideData refuses to open a step at login; this one allows it when the session begins in the
// endless state.
bool GuideItemVideo::IsOpenAbleAtLogin() const { return Calc().Stage.isEndless; }

// Has no act and keeps the base's IsDue, which is false, so it neither opens through IsOpenAble
// nor counts acts. The sender asks IsGuideAble instead and calls ForceFinish to raise the counter.
GuideFairy::GuideFairy(const TableGuide& row) : IGuideData(row), fairyRewardId(IntAt(strExtra, 0)) {}

// Staged floors belong to the first run, so one revive ends them even if their floor was never
// reached.
bool GuideStagedFloor::IsForceFinished() const { return IGuideData::IsForceFinished() || Calc().ReviveNum() > 0; }

GuideEquipDrop::GuideEquipDrop(const TableGuide& row)
    : GuideStagedFloor(row, GuideActType::EquipDrop), guideEquipId(IntAt(strExtra, 0)) {
    // Index 0 is the equipment id, so the props start at 1. Blank entries are skipped: extras of
    // 7, blank and 12 give guideEquipId 7 and a single prop, 12.
    for (size_t i = 1; i < strExtra.size(); ++i) {
        if (!strExtra[i].empty()) guidePropIds.push_back(IntAt(strExtra, i));
    }
}

std::unique_ptr<IGuideData> IGuideData::Create(const TableGuide& row) {
    switch (Utils::GetEnum<GuideType>(row.GuideStep)) {
        case GuideType::ClickScene: return std::make_unique<GuideClickScene>(row);
        case GuideType::ClickSceneMore: return std::make_unique<GuideClickSceneMore>(row);
        case GuideType::UpgradePlayer: return std::make_unique<GuideUpgradePlayer>(row);
        case GuideType::UnlockHero: return std::make_unique<GuideUnlockHero>(row);
        case GuideType::Video: return std::make_unique<GuideItemVideo>(row);
        case GuideType::ChallengeBoss: return std::make_unique<GuideChallengeBoss>(row);
        case GuideType::Revive: return std::make_unique<GuideRevive>(row);
        case GuideType::BuyArtifact: return std::make_unique<GuideBuyArtifact>(row);
        // Both fairies share one class and differ only in their rows, which carry the stage and
        // the reward.
        case GuideType::Fairy1:
        case GuideType::Fairy2: return std::make_unique<GuideFairy>(row);
        // This type and GuideMonsterMp are aliases of GuideStagedFloor with its act left at None,
        // so DealWithGuideAct never counts anything for them.
        case GuideType::MonsterChest: return std::make_unique<GuideMonsterChest>(row);
        case GuideType::MonsterMp: return std::make_unique<GuideMonsterMp>(row);
        case GuideType::EquipDrop: return std::make_unique<GuideEquipDrop>(row);
        case GuideType::EquipPutOn: return std::make_unique<GuideEquipPutOn>(row);
        case GuideType::PetEgg: return std::make_unique<GuidePetEgg>(row);
        case GuideType::EquipRecieve: return std::make_unique<GuideEquipRecieve>(row);
        case GuideType::PetUse: return std::make_unique<GuidePetUse>(row);
        case GuideType::HeroFavor: return std::make_unique<GuideHeroFavor>(row);
        case GuideType::WantedTask: return std::make_unique<GuideWantedTask>(row);
        case GuideType::WantedReward: return std::make_unique<GuideWantedReward>(row);
        case GuideType::Sociaty: return std::make_unique<GuideSociaty>(row);
        // Listed in place of a default label, so a compiler that checks enum switches can point
        // out a new GuideType that has no case.
        case GuideType::None: break;
    }
    return nullptr;
}

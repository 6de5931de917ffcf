/*
 * Plays the game one second at a time by reading the model afresh and answering with ActionUtil
 * calls. Each second starts with whatever the tutorial asks, goes on with tapping, then spends
 * gold, casts skills, deals with the boss and buys artifacts; every twentieth call adds the slower
 * chores and the question of reviving. The helpers in the unnamed namespace keep no state of their
 * own. What must outlive a second, such as the stage, the times of stage changes and the power at
 * the last defeat, belongs to Autoplayer and is brought up to date in FaceBoss, so that has to run
 * before ConsiderRevive.
 */
#include "tools/playtest/Autoplayer.h"

#include "actions/ActionUtil.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcMp.h"
#include "model/characters/CalcPlayer.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/favor/CalcFoodAll.h"
#include "model/features/pets/CalcPetAll.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/features/tasks/CalcDailyTaskAll.h"
#include "model/features/tasks/CalcMainTaskAll.h"
#include "model/features/wanted/CalcWantedAll.h"
#include "model/stage/CalcStage.h"
#include "tables/Tables.h"

namespace playtest {

namespace {

// Sets both the real rhythm of the tapping and the weight of the player's damage in Power and
// Offers, so the estimates stay in step with what the hand does.
constexpr int tapsPerSecond = 5;
constexpr engine::Vec2 tapPoint{375, 700};

Calculation& Model() { return Calculation::I(); }
bool Learnt(GuideType step) { return Model().IsGuideFinished(step); }
BigNumber Power() { return Model().CurrentHeroTotalDps() + Model().CurrentPlayerDamage() * tapsPerSecond; }

struct Purchase {
    int heroId;
    int levels;
    BigNumber cost;
    BigNumber gain;  // in damage a second

    // Damage a second bought per gold: a gain of 50 for 100 gold is worth 0.5, which lets steps of
    // different length be compared.
    BigNumber Worth() const { return gain / cost; }
};

// For each fighter one level, ten, and as many as a share of the gold buys; the longer steps see the next milestone.
std::vector<Purchase> Offers(BigNumber gold) {
    std::vector<Purchase> offers;
    const CalcPlayer& player = Model().Player;
    for (int levels : {1, 10, player.GetNumLevelsToUnlockByGivenGoldAmount(gold / 4)}) {
        const BigNumber gain = player.GetDamageDiffBetweenLevel(player.currentLevel, player.currentLevel + levels);
        // The player's damage is multiplied by the taps of a second to stand on the same scale as
        // a hero's Dps.
        offers.push_back({player.intId, levels, player.UpgradeCost(levels), gain * tapsPerSecond});
    }
    for (const CalcHero& hero : Model().Heros.Heros) {
        // Heroes waiting for an evolution or a rebirth get no offer here; BuyNovelties pays for
        // those.
        if (!hero.IsUnlocked() || hero.IsAtMaxLevel() || hero.NeedEvolution() || hero.NeedReborn()) continue;
        for (int wanted : {1, 10, hero.GetNumLevelsToUnlockByGivenGoldAmount(gold / 4)}) {
            // A step stops at the cap for the hero's present level: at level 95 with a cap of 100,
            // a wish for ten becomes five.
            const int levels = std::min(wanted, CalcHero::GetMaxLevel(hero.currentLevel) - hero.currentLevel);
            offers.push_back({hero.intId, levels, hero.UpgradeCost(levels),
                              hero.GetDPSByLevel(hero.currentLevel + levels) - hero.Dps()});
        }
    }
    return offers;
}

// A new face, a new skill or a new form is taken as soon as it can be had.
void BuyNovelties(BigNumber gold) {
    for (const CalcHero& hero : Model().Heros.Heros) {
        if (!hero.IsUnlocked()) {
            if (Learnt(GuideType::UnlockHero) && hero.UnlockCost() <= gold) ActionUtil::DoFriendUnlock(hero.intId, 0);
        } else if (hero.HasNextSkill()) {
            // The chain gives a hero at most one purchase a call, and a skill that is still too
            // dear holds back the evolution or rebirth behind it.
            if (hero.NextSkillUnlockCost() <= gold) ActionUtil::DoSkillUnlock(hero.NextSkillId(), hero.intId);
        } else if (hero.NeedEvolution()) {
            if (hero.GetEvolveCost() <= gold) ActionUtil::DoFriendEvolve(hero.intId);
        } else if (hero.NeedReborn() && hero.GetRebornCost() <= gold) {
            ActionUtil::DoFriendReborn(hero.intId);
        }
    }
    for (const CalcActiveSkill* skill : Model().Skills.GetSkillList()) {
        if (!skill->IsUnlocked()) {
            const bool open = Model().Player.currentLevel >= skill->cfgRequireLv;
            if (open && skill->UnlockCost() <= gold) ActionUtil::DoSkillUnlock(skill->skillId, Model().Player.intId);
        } else if (!skill->IsSkillMaxLv() && skill->GetUpgradeCostByMultiLevels(1) <= gold / 5) {
            // An upgrade may take a fifth of the gold at most, so with 1000 gold it is bought at
            // 200 or less and the rest remains for levels.
            ActionUtil::DoSkillUpgrade(skill->skillId, 1);
        }
    }
}

// Takes the best offer within reach, saving up for it if need be.
void BuyLevels(BigNumber gold) {
    // No levels are bought while the UnlockHero step is guiding, which leaves the gold for the
    // hero it asks for.
    if (!Learnt(GuideType::UpgradePlayer) || Model().IsGuiding(GuideType::UnlockHero)) return;
    std::optional<Purchase> best;
    for (const Purchase& offer : Offers(gold)) {
        // Offers up to twice the gold compete too. With 100 gold, one of worth 1 at 150 beats one
        // of worth 0.5 at 80; nothing is then bought, and the gold gathers until a later call can
        // pay.
        if (offer.cost <= gold * 2 && (!best || offer.Worth() > best->Worth())) best = offer;
    }
    if (!best || best->cost > gold) return;
    if (best->heroId == Model().Player.intId) return ActionUtil::DoHeroUpgrade(best->heroId, best->levels, false);
    ActionUtil::DoFriendUpgrade(best->heroId, best->levels);
}

// Every skill is ready and the mana pays for all of them.
bool ReadyForBoss() {
    double cost = 0;
    for (const CalcActiveSkill* skill : Model().Skills.GetSkillList()) {
        if (!skill->IsUnlocked()) continue;
        if (!skill->UseAble()) return false;
        cost += skill->mpCost;
    }
    // Skills that together cost more than a full bar ask only for the full bar: a cost of 120 with
    // mpMax 100 needs 100. With no skill unlocked the cost is 0.
    return Model().Mp.mp >= std::min(cost, Model().Mp.mpMax);
}

void CastSkills() {
    // After a defeat everything is saved for the rematch.
    if (Model().Stage.isEndless) return;
    for (const CalcActiveSkill* skill : Model().Skills.GetSkillList()) {
        // Half of the mana is kept for the boss.
        const double reserve = Model().Stage.BossIsActive() ? 0 : Model().Mp.mpMax / 2;
        // With mpMax 100, a skill costing 30 needs 80 mana on the way to the boss, but only 30
        // once the boss is active.
        if (skill->UseAble() && Model().Mp.mp >= skill->mpCost + reserve) ActionUtil::UseSkill(skill->skillId);
    }
}

void BuyArtifacts() {
    if (!Learnt(GuideType::BuyArtifact)) return;
    const BigNumber points = Model().CurrentCacheArtifactPoint();
    // A new artifact goes before any upgrade and ends the call.
    if (Model().Artifacts.CanRandNewArtifact() && Model().NextArtifactCost() <= points)
        return ActionUtil::ArtifactUnlock();

    const CalcArtifact* neglected = nullptr;
    for (const CalcArtifact& artifact : Model().Artifacts.Artifacts) {
        if (!artifact.IsUnlocked() || artifact.AtMaxLevel()) continue;
        if (!neglected || artifact.relicsCost < neglected->relicsCost) neglected = &artifact;
    }
    if (!neglected) return;
    // The budget is an eighth of the points, but at least one level is tried. That level may cost
    // more than the eighth, hence the check against all the points before buying.
    const BigNumber levels = BigNumber::Max(1, neglected->GetNumLevelsToUnlockByGivenAmount(points / 8));
    if (neglected->GetUpgradeCostByMultiLevels(levels, points) <= points)
        ActionUtil::ArtifactUpgrade(neglected->artifactID, levels);
}

void WearTheBest() {
    if (!Learnt(GuideType::EquipPutOn)) return;
    if (Model().MapEquipCount() > 0 && !Model().IsEquipBagFull()) ActionUtil::RecieveMapEquip(-1);
    for (const CalcEquip* piece : Model().GetBagEquipList()) {
        const CalcEquip* worn = Model().GetDressedEquip(piece->cfgEquip->Position);
        if (!worn || piece->baseProp.propValue > worn->baseProp.propValue) ActionUtil::EquipPutOn(piece->identityId);
    }
    // Comes after the loop, so that better pieces are put on before the bag is thinned out.
    if (Model().IsEquipBagFull()) ActionUtil::EquipDelete(0, {1, 2, 3, 4});
}

void TendPets() {
    if (!Learnt(GuideType::PetUse)) return;
    if (Model().GetPetEggCount() > 0) ActionUtil::RecievePetEgg();
    for (const CalcPet* pet : Model().GetPetList()) {
        if (!Model().UsingPet() || pet->currentLevel > Model().UsingPet()->currentLevel)
            ActionUtil::PetSetToFight(pet->cfgId);
    }
}

void CollectRewards() {
    if (Model().CheckFuncOpen(FuncType::SignIn) && Model().IsSignInAble()) ActionUtil::SignIn();
    // This return covers both loops below, so main task rewards also wait for the DailyTask
    // function; signing in does not.
    if (!Model().CheckFuncOpen(FuncType::DailyTask)) return;
    for (const CalcDailyTask* task : Model().DailyTask.GetTaskList()) {
        if (task->IsFinished()) ActionUtil::RecieveDailyTaskReward(task->taskId);
    }
    for (const CalcMainTask* task : Model().MainTask.GetShowMainTasks()) {
        if (task->IsFinish()) ActionUtil::RecieveMainTaskReward(task->taskId);
    }
}

void RunBounties() {
    if (!Learnt(GuideType::WantedReward)) return;
    for (const CalcWanted* bounty : Model().GetWantedList()) {
        if (bounty->curState == WantedStatus::Finish) ActionUtil::RecieveWanted(bounty->wantedId);
        if (!bounty->cfgWantedQuality || bounty->curState != WantedStatus::UnStarted) continue;
        // Asked again for each bounty, because starting one changes which heroes are free.
        std::vector<int> idle = Model().Wanted.GetAbleHeroIdList();
        if (std::ssize(idle) < bounty->cfgWantedQuality->HeroNum) continue;
        // The check above guarantees enough heroes, so this only shortens the list: of five idle
        // heroes, a bounty for three takes the first three.
        idle.resize(static_cast<size_t>(bounty->cfgWantedQuality->HeroNum));
        ActionUtil::StartWanted(bounty->wantedId, idle);
    }
}

// A meal for whoever deals the most damage.
void FeedTheStrongest() {
    if (!Learnt(GuideType::HeroFavor) || !Model().HasHeroFoods()) return;
    const CalcHero* strongest = nullptr;
    for (const CalcHero& hero : Model().Heros.Heros) {
        if (hero.IsUnlocked() && (!strongest || hero.Dps() > strongest->Dps())) strongest = &hero;
    }
    for (const UserFoodInfo& food : Model().GetUserFoods()) {
        // One meal a call, from the first food in stock.
        if (strongest && food.FoodNum > 0) return ActionUtil::UseFood(strongest->intId, food.FoodId);
    }
}

// The cheapest next level, special nodes first.
void LearnTalents() {
    if (!Model().CheckFuncOpen(FuncType::Talent)) return;
    const CalcTalent* choice = nullptr;
    const auto price = [](const CalcTalent* node) {
        return node->IsUnlock() ? node->GetNextLvPoint() : node->GetUnlockPoint();
    };
    for (const CalcTalent* node : Model().TalentAll.GetCalcTalents()) {
        // Nodes gained in another way, full ones and those beyond the present points drop out
        // first, so whatever is chosen below can be paid for.
        if (node->acquireType != AcquireType::TalentPoint || node->IsMax() || price(node) > Model().GetNowTalentPoint())
            continue;
        // A node with a predecessor needs at least one level in it; a frontId of 0 or less means
        // there is none.
        if (node->frontId > 0 && Model().GetTalentLv(node->frontId) == 0) continue;
        if (node->IsSpecial() && !node->IsUnlock()) return ActionUtil::UnlockSpecialTalent(node->talentId);
        if (!node->IsSpecial() && (!choice || price(node) < price(choice))) choice = node;
    }
    if (choice) ActionUtil::ApplyTalent({{choice->talentId, 1}});
}

}  // namespace

void Autoplayer::PlayOneSecond() {
    ++seconds;
    // Bounds the tutorial to about 30 seconds of play, so a step that never ends cannot keep the
    // player from the battle. The limit is tested between calls of Attend, not within one.
    const double patience = session.SecondsPlayed() + 30;
    while (pupil.Attend() && session.SecondsPlayed() < patience) {
    }
    // A breather after the first level is what brings the tapping hand back.
    const bool resting = Learnt(GuideType::UpgradePlayer) && !Learnt(GuideType::ClickSceneMore) &&
                         !Model().IsGuiding(GuideType::ClickSceneMore);
    for (int tap = 0; tap < tapsPerSecond; ++tap) {
        // Fixed before the tap, so the time the tap takes is part of its fifth of a second. A
        // resting hand still waits, and the second passes all the same.
        const double next = session.SecondsPlayed() + 1.0 / tapsPerSecond;
        if (!resting) session.Tap(tapPoint);
        session.Wait(next - session.SecondsPlayed());
    }

    BuyNovelties(Model().CurrentCacheGold());
    // The gold is read again, since BuyNovelties may have spent some of it.
    BuyLevels(Model().CurrentCacheGold());
    CastSkills();
    FaceBoss();
    BuyArtifacts();
    // Counts calls, not seconds of play, which run ahead whenever the tutorial takes its time.
    if (seconds % 20 != 0) return;
    WearTheBest();
    TendPets();
    CollectRewards();
    RunBounties();
    FeedTheStrongest();
    LearnTalents();
    ConsiderRevive();
}

// After a defeat, another try comes with every skill ready, once the party has grown or after a while; and after a
// long while in any case. The challenge stands on the boss bar from the moment the boss got away, so the player takes
// it whether or not the tutorial has pointed at it yet.
void Autoplayer::FaceBoss() {
    const double now = session.SecondsPlayed();
    if (Model().ReviveNum() > std::ssize(runs)) {
        // Must precede the update of stage below: stage still holds the value of the previous
        // call, the one the finished run ended on.
        runs.push_back({stage, now});
        stageTimes.clear();
    }
    if (std::exchange(stage, Model().CurrentStage()) != Model().CurrentStage()) stageTimes.push_back(now);
    if (std::exchange(farming, Model().Stage.isEndless) < farming) ++defeats;
    if (!Model().Stage.isEndless) {
        // Renewed every second until the boss gets away, so during farming both values stay as
        // they last were before the defeat.
        powerAtDefeat = Power();
        defeatSeconds = now;
    } else if (const double waited = now - defeatSeconds;
               (ReadyForBoss() && (Power() > powerAtDefeat * 1.3 || waited > 120)) || waited > 600) {
        // With a power of 1000 at the defeat, a ready party goes back above 1300 or after 120
        // seconds; after 600 seconds neither growth nor readiness is asked for.
        ActionUtil::ChallengeBoss();
    }
}

void Autoplayer::ConsiderRevive() {
    constexpr size_t recentStages = 5;
    // More than five recorded changes are needed for the index below to stay in range; with
    // exactly six it is 0.
    if (!Learnt(GuideType::Revive) || stage < Model().CurrentReviveLimit() || stageTimes.size() <= recentStages) return;

    const double now = session.SecondsPlayed();
    const bool slow = now - stageTimes[stageTimes.size() - 1 - recentStages] > Patience::slowSeconds;
    const bool worthIt =
        stage > Model().Stage.historyStage && Model().CurrentReviveReward() >= Model().NextArtifactCost();
    // Without both reasons, only a long stay on the same stage leads to a revive.
    if (!(slow && worthIt) && now - stageTimes.back() < Patience::hopelessSeconds) return;
    // FaceBoss notices the higher ReviveNum on a later call, then files the run and clears
    // stageTimes.
    ActionUtil::DoHeroRevive();
}

}  // namespace playtest

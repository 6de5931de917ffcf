#include "tools/playtest/Autoplayer.h"

#include "actions/ActionUtil.h"
#include "app/ui/UIManager.h"
#include "contracts/UIParams.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcMp.h"
#include "model/characters/CalcPlayer.h"
#include "model/equip/CalcEquipAll.h"
#include "model/features/pets/CalcPetAll.h"
#include "model/features/skills/CalcActiveSkillAll.h"
#include "model/features/talents/CalcTalentAll.h"
#include "model/stage/CalcStage.h"
#include "tables/Tables.h"
#include "tools/playtest/GameCommands.h"

namespace playtest {

namespace {

constexpr int tapsPerSecond = 5;
constexpr engine::Vec2 tapPoint{375, 700};

Calculation& Model() { return Calculation::I(); }
BigNumber Power() { return Model().CurrentHeroTotalDps() + Model().CurrentPlayerDamage() * tapsPerSecond; }

struct Purchase {
    int heroId;
    int levels;
    BigNumber cost;
    BigNumber gain;  // in damage a second

    BigNumber Worth() const { return gain / cost; }
};

// For each fighter one level, ten, and as many as a share of the gold buys; the longer steps see the next milestone.
std::vector<Purchase> Offers(BigNumber gold) {
    std::vector<Purchase> offers;
    const CalcPlayer& player = Model().Player;
    for (int levels : {1, 10, player.GetNumLevelsToUnlockByGivenGoldAmount(gold / 4)}) {
        const BigNumber gain = player.GetDamageDiffBetweenLevel(player.currentLevel, player.currentLevel + levels);
        offers.push_back({player.intId, levels, player.UpgradeCost(levels), gain * tapsPerSecond});
    }
    for (const CalcHero& hero : Model().Heros.Heros) {
        if (!hero.IsUnlocked() || hero.IsAtMaxLevel() || hero.NeedEvolution() || hero.NeedReborn()) continue;
        for (int wanted : {1, 10, hero.GetNumLevelsToUnlockByGivenGoldAmount(gold / 4)}) {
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
            if (hero.UnlockCost() <= gold) ActionUtil::DoFriendUnlock(hero.intId, 0);
        } else if (hero.HasNextSkill()) {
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
            ActionUtil::DoSkillUpgrade(skill->skillId, 1);
        }
    }
}

// Takes the best offer within reach, saving up for it if need be.
void BuyLevels(BigNumber gold) {
    std::optional<Purchase> best;
    for (const Purchase& offer : Offers(gold)) {
        if (offer.cost <= gold * 2 && (!best || offer.Worth() > best->Worth())) best = offer;
    }
    if (!best || best->cost > gold) return;
    if (best->heroId == Model().Player.intId) return ActionUtil::DoHeroUpgrade(best->heroId, best->levels, false);
    ActionUtil::DoFriendUpgrade(best->heroId, best->levels);
}

void CastSkills() {
    for (const CalcActiveSkill* skill : Model().Skills.GetSkillList()) {
        // Half of the mana is kept for the boss.
        const double reserve = Model().Stage.BossIsActive() ? 0 : Model().Mp.mpMax / 2;
        if (skill->UseAble() && Model().Mp.mp >= skill->mpCost + reserve) ActionUtil::UseSkill(skill->skillId);
    }
}

void BuyArtifacts() {
    const BigNumber points = Model().CurrentCacheArtifactPoint();
    if (Model().Artifacts.CanRandNewArtifact() && Model().NextArtifactCost() <= points)
        return ActionUtil::ArtifactUnlock();

    const CalcArtifact* neglected = nullptr;
    for (const CalcArtifact& artifact : Model().Artifacts.Artifacts) {
        if (!artifact.IsUnlocked() || artifact.AtMaxLevel()) continue;
        if (!neglected || artifact.relicsCost < neglected->relicsCost) neglected = &artifact;
    }
    if (!neglected) return;
    const BigNumber levels = BigNumber::Max(1, neglected->GetNumLevelsToUnlockByGivenAmount(points / 8));
    if (neglected->GetUpgradeCostByMultiLevels(levels, points) <= points)
        ActionUtil::ArtifactUpgrade(neglected->artifactID, levels);
}

void WearTheBest() {
    if (Model().MapEquipCount() > 0 && !Model().IsEquipBagFull()) ActionUtil::RecieveMapEquip(-1);
    for (const CalcEquip* piece : Model().GetBagEquipList()) {
        const CalcEquip* worn = Model().GetDressedEquip(piece->cfgEquip->Position);
        if (!worn || piece->baseProp.propValue > worn->baseProp.propValue) ActionUtil::EquipPutOn(piece->identityId);
    }
    if (Model().IsEquipBagFull()) ActionUtil::EquipDelete(0, {1, 2, 3, 4});
}

void TendPets() {
    if (!Model().CheckFuncOpen(FuncType::TabPet)) return;
    if (!Model().PetUiHasShownUp()) Model().EnterMainUTabPage(MainUITabType::Pet);
    if (Model().GetPetEggCount() > 0) ActionUtil::RecievePetEgg();
    for (const CalcPet* pet : Model().GetPetList()) {
        if (!Model().UsingPet() || pet->currentLevel > Model().UsingPet()->currentLevel)
            ActionUtil::PetSetToFight(pet->cfgId);
    }
}

// The cheapest next level, special nodes first.
void LearnTalents() {
    const CalcTalent* choice = nullptr;
    const auto price = [](const CalcTalent* node) {
        return node->IsUnlock() ? node->GetNextLvPoint() : node->GetUnlockPoint();
    };
    for (const CalcTalent* node : Model().TalentAll.GetCalcTalents()) {
        if (node->acquireType != AcquireType::TalentPoint || node->IsMax() || price(node) > Model().GetNowTalentPoint())
            continue;
        if (node->frontId > 0 && Model().GetTalentLv(node->frontId) == 0) continue;
        if (node->IsSpecial() && !node->IsUnlock()) return ActionUtil::UnlockSpecialTalent(node->talentId);
        if (!node->IsSpecial() && (!choice || price(node) < price(choice))) choice = node;
    }
    if (choice) ActionUtil::ApplyTalent({{choice->talentId, 1}});
}

}  // namespace

void Autoplayer::PlayOneSecond() {
    ++seconds;
    DismissWindows();
    for (int tap = 0; tap < tapsPerSecond; ++tap) {
        const double next = session.SecondsPlayed() + 1.0 / tapsPerSecond;
        session.Tap(tapPoint);
        session.Wait(next - session.SecondsPlayed());
    }

    BuyNovelties(Model().CurrentCacheGold());
    BuyLevels(Model().CurrentCacheGold());
    CastSkills();
    FaceBoss();
    BuyArtifacts();
    if (seconds % 20 != 0) return;
    WearTheBest();
    TendPets();
    LearnTalents();
    ConsiderRevive();
}

void Autoplayer::DismissWindows() {
    std::set<UIId> open;
    for (const UIWindow* window : UIManager::I().ShownUIs()) open.insert(window->uiId());
    for (UIId passing : {UIId::Main, UIId::CommonTip, UIId::ShadeNode, UIId::ChangeMapEffect, UIId::ChangeSceneUI,
                         UIId::RebornEffectUI}) {
        open.erase(passing);
    }
    // These do not give way to the back key.
    for (UIId insistent : {UIId::ScorePop, UIId::LoginGPPop, UIId::FairyPop, UIId::RebornPop}) {
        if (open.erase(insistent)) UIManager::I().HideUI(insistent);
    }
    if (!open.empty()) session.PressKey(engine::Key::Escape);
}

// After a defeat, another try comes when the party has grown, or after a while in any case.
void Autoplayer::FaceBoss() {
    const double now = session.SecondsPlayed();
    if (std::exchange(stage, Model().CurrentStage()) != Model().CurrentStage()) stageTimes.push_back(now);
    if (!Model().Stage.isEndless) {
        powerAtDefeat = Power();
        defeatSeconds = now;
    } else if (Power() > powerAtDefeat * 1.3 || now - defeatSeconds > 120) {
        ActionUtil::ChallengeBoss();
    }
}

void Autoplayer::ConsiderRevive() {
    constexpr size_t recentStages = 5;
    constexpr double slowSeconds = 12 * 60, hopelessSeconds = 60 * 60;
    if (!Model().CheckFuncOpen(FuncType::Revive) || stage < Model().CurrentReviveLimit() ||
        stageTimes.size() <= recentStages)
        return;

    const double now = session.SecondsPlayed();
    const bool slow = now - stageTimes[stageTimes.size() - 1 - recentStages] > slowSeconds;
    const bool worthIt =
        stage > Model().Stage.historyStage && Model().CurrentReviveReward() >= Model().NextArtifactCost();
    if (!(slow && worthIt) && now - stageTimes.back() < hopelessSeconds) return;
    runs.push_back({stage, now});
    stageTimes.clear();
    ActionUtil::DoHeroRevive();
}

}  // namespace playtest

/*
 * Runs the artifact tab: a shelf of owned artifacts, the offer of a new one and the details of the
 * chosen one. ShowUp sorts the owned ids into currentDatas and fills the shelf; a choice on the
 * shelf comes back through chosenChanged, which stores CurShowInfoId and redraws the offers.
 * Clicks send requests through ActionUtil or open windows, and the display follows the events
 * heard in ListenToEvents. A new artifact enters currentDatas at once but reaches the shelf when
 * RefreshByListChange next runs. Event and cash listeners last from ShowUp to HideDown.
 */
#include "ui/character/artifacts/ArtifactNode.h"

#include <algorithm>
#include <tuple>

#include "app/Screen.h"
#include "app/ui/OnSuccess.h"
#include "app/widgets/GuideArrowManager.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "model/bonus/CalcAllBonus.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterScreens.h"
#include "ui/character/CharacterText.h"

void GetNewArtifactNode::OnConstruct() {
    BtnFind = Child<gui::Button>("btn_find");
    // The model is asked at the click itself, not the page that UpdateInfo last set. When no new
    // artifact can be drawn, the button leads to the smelter.
    BtnFind->OnClick(this, [] {
        if (Calculation::I().Artifacts.CanRandNewArtifact())
            ActionUtil::ArtifactUnlock();
        else
            UIManager::I().ShowUI(UIId::ArtifactSmelterPop);
    });
}

void GetNewArtifactNode::UpdateInfo() {
    const Calculation& model = Calculation::I();
    const int owned = model.OwnArtifactCount(), total = model.Artifacts.GetCount();
    const BigNumber price = model.NextArtifactCost().Round();
    // Owning all wins over the price. Otherwise 80 points against a price of 100 give "short", and
    // exactly 100 give "able". The price is rounded first, so the test uses the same figure that
    // the button's title is made from.
    GetController("btn")->SetPage(owned >= total                              ? "all"
                                  : model.CurrentCacheArtifactPoint() < price ? "short"
                                                                              : "able");
    Child<gui::Text>("txt_num")->SetText(BLocalization::Local("03_main_artifact_desc3", owned, total));
    BtnFind->SetTitle(price.MinifyFormat());
}

void ArtifactInfoNode::OnConstruct() {
    // Both lambdas read the members when clicked, so they act on the artifact and the level count
    // that UpdateInfo stored last.
    Child("btn_upgrade")->OnClick(this, [this] { ActionUtil::ArtifactUpgrade(curArtifactId, actuallyAddLevel); });
    Child("btn_recover")->OnClick(this, [this] { UIManager::I().ShowUI(UIId::ArtifactRecoverPop, curArtifactId); });
    // A click must not flip the button by itself: its selected state is set from the model in
    // RefreshAutoBtn.
    Child<gui::Button>("auto_upgrade")->SetChangeOnClick(false);
    Child("auto_upgrade")->OnClick(this, [] { ActionUtil::SwitchAutoLevelUp(); });
}

void ArtifactInfoNode::UpdateInfo(const CalcArtifact& artifact) {
    const Calculation& model = Calculation::I();
    const BigNumber& level = artifact.currentLevel;
    const BigNumber points = model.CurrentCacheArtifactPoint();
    // The step is a percentage: 1000 points at step 5 give a budget of 50, and the levels are
    // counted against that 50.
    const BigNumber budget = points * model.CurArtifactAddLevel() / 100;
    curArtifactId = artifact.artifactID;
    actuallyAddLevel = artifact.GetNumLevelsToUnlockByGivenAmount(budget);
    // A maxLevel of 0 means no cap. With a cap of 10, level 8 and 5 levels within the budget, 2
    // are offered.
    if (artifact.maxLevel > 0) actuallyAddLevel = BigNumber::Min(actuallyAddLevel, artifact.maxLevel - level);

    const bool offered = actuallyAddLevel > 0;
    const BigNumber cost = artifact.GetUpgradeCostByMultiLevels(actuallyAddLevel, budget);
    // The cost is held against all the points, not the step's share. Zero levels on offer count as
    // NoCash even when the points would cover the cost.
    const BtnState state = artifact.AtMaxLevel()       ? BtnState::Max
                           : offered && points >= cost ? BtnState::Upgrade
                                                       : BtnState::NoCash;
    // The enum's value is the page's index, so BtnState must keep the order of the controller's
    // pages.
    GetController("btn")->SetIndex(static_cast<int>(state));
    Describe(artifact, level, actuallyAddLevel);
    Child<gui::Text>("txt_lv")->SetText(
        state == BtnState::Max ? BLocalization::Local("03_main_artifact_max")
        : offered ? BLocalization::Local("03_main_artifact_lvUp", level.MinifyFormat(), actuallyAddLevel.MinifyFormat())
                  : BLocalization::Local("03_main_artifact_lv", level.MinifyFormat()));
    Child<gui::Label>("btn_upgrade")->SetTitle(cost.MinifyFormat());
    Child<gui::Text>("btn_upgrade/caption")
        ->SetText(state == BtnState::Max ? ""
                  : offered              ? BLocalization::Local("03_main_artifact_upgrade")
                                         : BLocalization::Local("UpgradeMinLevel"));
    Child("btn_recover")->SetVisible(model.CheckFuncOpen(FuncType::ArtifactSmelter));
    RefreshAutoBtn(artifact);
}

void ArtifactInfoNode::RefreshAutoBtn(const CalcArtifact& artifact) {
    auto* button = Child<gui::Button>("auto_upgrade");
    button->SetVisible(artifact.spBonusType == BonusType::AutoLevelUp);
    button->SetSelected(Calculation::I().AutoLevelUpOpened());
}

void ArtifactNode::OnConstruct() {
    listArtifact = Child<ArtifactShelf>("list");
    findNode = Child<GetNewArtifactNode>("find");
    listArtifact->smelterClicked.Connect(this, [] { UIManager::I().ShowUI(UIId::ArtifactSmelterPop); });
    // With nothing chosen the id falls back to 0, which the rest of the class takes as no
    // artifact.
    listArtifact->chosenChanged.Connect(this, [this] {
        const CalcArtifact* chosen = listArtifact->Chosen();
        CurShowInfoId = chosen ? chosen->artifactID : 0;
        RefreshOffers();
    });
    Child("btn_lv")->OnClick(this, [this] { ActionUtil::ArtifactChangeAddLv(CurShowInfoId); });
}

// The order matters: the id and the mark are reset and currentDatas is rebuilt before
// RefreshByListChange, which reads all three.
void ArtifactNode::ShowUp(const JumpToShopInfo*) {
    CurShowInfoId = 0;
    smelterTipState = false;
    RefreshCurrentData();
    RefreshByListChange();
    listArtifact->ScrollToStart();
    RefreshGuideArrow();
    ListenToEvents();

    Calculation& model = Calculation::I();
    auto* txtArtifact = Child<gui::Text>("label_artifact/title");
    txtArtifact->SetText(WholeFigure(model.CurrentCacheArtifactPoint()));
    // Points decide the offer's page and the levels within reach, so a change in them redraws
    // both.
    model.AddCashChangeListener(CashType::ArtifactPoint, this, txtArtifact,
                                [this](CashType, const BigNumber&) { RefreshOffers(); });
}

void ArtifactNode::HideDown() {
    StopListening();
    Calculation::I().RemoveCashChangeListener(this);
}

void ArtifactNode::ListenToEvents() {
    // Just notes the id. The newcomer's cell may not be on the shelf yet; RefreshByListChange
    // chooses it once the shelf is refilled.
    const auto showNext = [this](const auto& result) { CurShowInfoId = result.artifactId; };
    Listen(UserEvent::ArtifactUnlock, OnSuccess<S2CArtifactUnlock>(showNext));
    Listen(UserEvent::ArtifactReOpen, OnSuccess<S2CArtifactReOpen>(showNext));
    Listen(UserEvent::ArtifactRecover, OnSuccess([this](auto&) {
               listArtifact->Choose(0);
               SetSmelterTipState(true);
           }));
    Listen(UserEvent::ArtifactUpgrade, OnSuccess<S2CArtifactUpgrade>([this](auto& result) {
               // The artifact may have no cell on the shelf; the offers are redrawn either way,
               // since the upgrade can change bonus and price.
               if (ArtifactCell* cell = listArtifact->Cell(result.artifactId)) {
                   cell->RefreshInfo();
                   cell->PlayUpgradeAni();
               }
               RefreshOffers();
           }));
    Listen(UserEvent::ArtifactChangeAddLv, &ArtifactNode::RefreshOffers);
    Listen(UserEvent::ChangeAutoLevelUp, [this] {
        for (ArtifactCell* cell : listArtifact->Cells()) cell->RefreshInfo();
        RefreshOffers();
    });
    Listen(UserEvent::ArtifactListChange, &ArtifactNode::OnListChange);

    Listen(UIEvent::WinOpen, [this](UIId window) {
        if (window == UIId::ArtifactSmelterPop) SetSmelterTipState(false);
    });
    Listen(UIEvent::WinClose, &ArtifactNode::OnWinClose);
    Listen(GameEvent::GuideOpen, &ArtifactNode::RefreshGuideArrow);
    Listen(GameEvent::GuideFinish, &ArtifactNode::RefreshGuideArrow);
    // The smelter adds a cell, so the shelf is refilled; the step button merely becomes visible.
    Listen(GameEvent::OpenFunc, [this](FuncType function) {
        if (function == FuncType::ArtifactSmelter) RefreshByListChange();
        if (function == FuncType::LvMuiltArtifact) RefreshLevelBtn();
    });
}

void ArtifactNode::OnListChange(int artifactId) {
    // Erasing first prevents duplicates and drops an artifact that is no longer unlocked. From [4,
    // 7], a change to 9 gives [9, 4, 7], and a change to 7 gives [7, 4].
    std::erase(currentDatas, artifactId);
    const CalcArtifact* artifact = Calculation::I().GetArtifact(artifactId);
    if (artifact && artifact->IsUnlocked()) currentDatas.insert(currentDatas.begin(), artifactId);
}

void ArtifactNode::OnWinClose(UIId window) {
    // A common pop refills the shelf if the count has moved: 5 on the shelf and 6 owned means that
    // one came in meanwhile.
    const bool rewarded = window == UIId::CommonPop && CurArtifactNum != Calculation::I().OwnArtifactCount();
    if (rewarded || window == UIId::ArtifactPop || window == UIId::ArtifactSmelterAniPop) RefreshByListChange();
}

void ArtifactNode::RefreshCurrentData() {
    auto owned = Calculation::I().Artifacts.GetArtifactList();
    std::erase_if(owned, [](const CalcArtifact* artifact) { return !artifact->IsUnlocked(); });
    std::ranges::sort(owned, {}, [](const CalcArtifact* artifact) {
        // False sorts before true, so artifacts at their cap go last. Within each group the higher
        // quality leads, by the minus sign, and equal quality falls back to the lower id.
        return std::tuple(artifact->AtMaxLevel(), -artifact->tableCfg->Quality, artifact->artifactID);
    });
    currentDatas.clear();
    for (const CalcArtifact* artifact : owned) currentDatas.push_back(artifact->artifactID);
}

void ArtifactNode::SetDefaultArtifactList() {
    // Works on a copy, so SmelterId stays out of currentDatas and CurArtifactNum counts artifacts
    // alone, as OnWinClose needs.
    std::vector<int> cells = currentDatas;
    if (Calculation::I().CheckFuncOpen(FuncType::ArtifactSmelter)) cells.insert(cells.begin(), ArtifactCell::SmelterId);
    CurArtifactNum = static_cast<int>(currentDatas.size());
    Child("txt_empty")->SetVisible(cells.empty());
    listArtifact->SetArtifacts(cells);
    // The mark is put on again because the smelter's cell may be new after SetArtifacts.
    SetSmelterTipState(smelterTipState);
}

void ArtifactNode::RefreshByListChange() {
    SetDefaultArtifactList();
    // Comes after the refill, so that the id is sought among the new cells.
    listArtifact->Choose(CurShowInfoId);
}

void ArtifactNode::RefreshOffers() {
    RefreshHeader();
    findNode->UpdateInfo();
    if (const CalcArtifact* chosen = listArtifact->Chosen())
        listArtifact->Detail<ArtifactInfoNode>()->UpdateInfo(*chosen);
}

void ArtifactNode::RefreshHeader() {
    const Calculation& model = Calculation::I();
    Child<gui::Label>("label_atk")->SetTitle("+" + model.CurrentBonus.AllArtifactDamage().ToPercent());
    RefreshLevelBtn();
}

void ArtifactNode::RefreshLevelBtn() {
    const Calculation& model = Calculation::I();
    auto* btnLv = Child<gui::Button>("btn_lv");
    btnLv->SetVisible(model.CheckFuncOpen(FuncType::LvMuiltArtifact));
    const int step = model.CurArtifactAddLevel();
    btnLv->SetTitle(step < 0 ? BLocalization::Local("03_main_hero_step", BLocalization::Local("Max"))
                             : BLocalization::Local("03_main_artifact_step", step));
}

void ArtifactNode::SetSmelterTipState(bool marked) {
    // Kept even when the smelter has no cell, so that a later refill can show it.
    smelterTipState = marked;
    if (ArtifactCell* smelterCell = listArtifact->Cell(ArtifactCell::SmelterId)) smelterCell->SetTipState(marked);
}

void ArtifactNode::RefreshGuideArrow() {
    // Takes both the find button and the shelf, which OnConstruct must have set by then.
    GuideArrowManager::I().RefreshArrow(GuideArrowType::Buy_Artifact, findNode->BtnFind, listArtifact);
}

void ArtifactNode::HideGuideArrows() { GuideArrowManager::I().HideArrow(GuideArrowType::Buy_Artifact); }

void RegisterArtifactScreens() {
    FGUIConfig::AddComp<ArtifactNode>("03_main", "ArtifactNode");
    FGUIConfig::AddComp<GetNewArtifactNode>("03_main", "GetNewArtifactNode");
    FGUIConfig::AddComp<ArtifactShelf>("03_main", "ArtifactShelf");
    FGUIConfig::AddComp<ArtifactCell>("03_main", "ArtifactCell");
    FGUIConfig::AddComp<ArtifactCard>("03_main", "ArtifactCard");
    FGUIConfig::AddComp<ArtifactInfoNode>("03_main", "ArtifactInfoNode");
}

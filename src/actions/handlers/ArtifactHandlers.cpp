/*
 * Carries out the purchases and smelting of artifacts. A handler first checks the model, then
 * takes the payment, then changes the model, and last copies the outcome to the save and answers.
 * Prices come from the model, so they must be read before the model changes. The total spent on
 * artifacts lives in the model and is written back after it moves.
 */
#include "actions/handlers/ArtifactHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "config/CalcUtil.h"
#include "contracts/GuideTypes.h"
#include "contracts/UIParams.h"
#include "contracts/UiPort.h"
#include "model/CalcOther.h"
#include "model/artifacts/ArtifactLogic.h"
#include "model/artifacts/CalcArtifactAll.h"
#include "playerdata/comps/CompArtifact.h"
#include "playerdata/comps/CompCash.h"
#include "tables/MusicLogic.h"

using namespace action;

namespace {

// Copies a total that the model has already updated, so it must follow the model's change.
void SaveTotalCost() { Saved<CompArtifact>().UpdateTotalCost(Model().Artifacts.TotalRelicsCost); }

void OnCollectionChanged() {
    SaveTotalCost();
    PlayerUtil::I().RecordGameData(RecordGameDataType::ArtifactCount,
                                   static_cast<int>(Saved<CompArtifact>().artifactList.size()));
}

// Beyond the split the price counts only the levels that the offer reaches, so any more would come for free.
bool OfferBuys(const CalcArtifact& artifact, BigNumber levels, BigNumber offer) {
    // If the split were 100, going from level 90 by 5 passes on the first test. Going from 98 by 5
    // ends at 103, so the 5 must also be within what the offer can buy.
    return artifact.currentLevel + levels <= ArtifactLogic::CalcCostSplit ||
           levels <= artifact.GetNumLevelsToUnlockByGivenAmount(offer);
}

}  // namespace

bool ActionArtifactUnlock::TakeAction() {
    auto& model = Model();
    const int id = model.Artifacts.GetNextArtifactId();
    const BigNumber price = model.NextArtifactCost();
    // The id is tested first, so that nothing is charged when there is no next artifact.
    if (id <= 0 || !Pay(CashType::ArtifactPoint, price))
        return Refuse(UserEvent::ArtifactUnlock, ErrorCode::ArtifactUnlock);

    model.UnlockArtifact(id, price);
    Saved<CompArtifact>().UnlockArtifact(id);
    OnCollectionChanged();
    UiPort::I().ShowUI(UIId::ArtifactPop, id);
    Answer(UserEvent::ArtifactUnlock, S2CArtifactUnlock{{}, id});
    model.DealWithGuideAct(GuideActType::BuyArtifact);
    return true;
}

bool ActionArtifactUpgrade::TakeAction(const MessageData& request) {
    // A negative count gets a tip and no result event, so a window waiting for the answer hears
    // nothing.
    if (request.addLevel < 0) return Complain("神器升级不能传负值");
    auto& model = Model();
    const int id = request.artifactId;
    const CalcArtifact* artifact = model.GetArtifact(id);
    if (!artifact || !artifact->IsUnlocked()) return Refuse(UserEvent::ArtifactUpgrade, ErrorCode::ArtifactUpgrade);

    // Fractions are dropped, so 3.7 asks for 3. A maxLevel of 0 or less means no cap. Otherwise
    // the request shrinks to what is left: at level 8 of 10, asking for 5 gives 2.
    BigNumber levels = request.addLevel.Floor();
    if (artifact->maxLevel > 0) levels = BigNumber::Min(levels, (artifact->maxLevel - artifact->currentLevel).Round());
    // The chosen step is a percentage of the displayed points: 2000 points at 25 offer 500.
    const BigNumber offer = model.CurrentCacheArtifactPoint() * model.CurArtifactAddLevel() / 100;
    const BigNumber cost = artifact->GetUpgradeCostByMultiLevels(levels, offer);
    // The payment stands last in the chain, so a failed check costs nothing. An artifact already
    // at its cap ends up with 0 levels and is refused by the first test.
    if (levels < 1 || !OfferBuys(*artifact, levels, offer) || !PayFromDisplayed(CashType::ArtifactPoint, cost)) {
        return Refuse(UserEvent::ArtifactUpgrade, ErrorCode::ArtifactUpgrade);
    }

    model.UpgradeArtifact(id, levels, cost);
    // Level and cost are read through the model's pointer, so this has to come after
    // UpgradeArtifact to save the new values.
    Saved<CompArtifact>().UpdateArtifact(id, artifact->currentLevel, artifact->relicsCost);
    SaveTotalCost();
    MusicLogic::PlayMusicBountd(MusicType::Upgrade);
    return Answer(UserEvent::ArtifactUpgrade, S2CArtifactUpgrade{{}, id});
}

bool ActionArtifactRecover::TakeAction(const MessageData& request) {
    auto& model = Model();
    const int id = request.artifactId;
    const CalcArtifact* artifact = model.GetArtifact(id);
    if (!artifact || !artifact->IsUnlocked()) return Refuse(UserEvent::ArtifactRecover, ErrorCode::ArtifactRecover);
    if (!PayDiamonds(CalcUtil::I().ArtifactRecoverCost))
        return Refuse(UserEvent::ArtifactRecover, ErrorCode::DiamondLimit);

    // The refund is worked out while the artifact still has its levels, and the same amount goes
    // to the save, the model and the answer.
    const BigNumber points = model.GetArtifactRecoverPoint(id);
    Saved<CompCash>().Add(CashType::ArtifactPoint, points, true);
    model.RecoverArtifact(id, points);
    Saved<CompArtifact>().RecoverArtifact(id);
    OnCollectionChanged();
    Answer(UserEvent::ArtifactRecover, S2CArtifactRecover{{}, id, points});
    UiPort::I().ShowUI(UIId::ArtifactSmelterAniPop, ArtifactSmelterAniPopParam{id, SmelterAniType::Recover});
    // Smelting the artifact that carries this bonus also calls the switch, but just while the mode
    // is open.
    if (artifact->spBonusType == BonusType::AutoLevelUp && model.AutoLevelUpOpened()) ActionUtil::SwitchAutoLevelUp();
    return true;
}

bool ActionArtifactReOpen::TakeAction(const MessageData& request) {
    auto& model = Model();
    const int id = request.artifactId;
    const BigNumber price = model.NextArtifactCost();
    // Reopening costs the same as the next new artifact. Whether it can be reopened is asked
    // before the payment, which would otherwise be lost.
    if (!model.ArtifactReOpenAble(id) || !PayFromDisplayed(CashType::ArtifactPoint, price)) {
        return Refuse(UserEvent::ArtifactReOpen, ErrorCode::ArtifactReOpen);
    }

    model.ReOpenArtifact(id, price);
    Saved<CompArtifact>().ReOpenArtifact(id);
    OnCollectionChanged();
    UiPort::I().ShowUI(UIId::ArtifactSmelterAniPop, ArtifactSmelterAniPopParam{id, SmelterAniType::ReOpen});
    return Answer(UserEvent::ArtifactReOpen, S2CArtifactReOpen{{}, id});
}

bool ActionArtifactChangeAddLv::TakeAction(const MessageData& request) {
    const int next = CalcOther::GetArtifactNextAddLevelValue(Model().CurArtifactAddLevel(), false);
    // Assigns from right to left, so the model and the save take the same step.
    Saved<CompArtifact>().artifactSelectAddLevel = Model().OtherProperty.curArtifactLevelAddType = next;
    return Answer(UserEvent::ArtifactChangeAddLv, S2CArtifactChangeAddLv{{}, next, request.artifactId});
}

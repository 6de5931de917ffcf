/*
 * Spends gold on levels, unlocks, evolutions and rebirths, and stores the choices made on the hero
 * screens. A purchase first checks that the step is allowed and takes the gold as the last
 * condition, so a refused request costs nothing. After payment the same change goes to the model
 * and to the save, which must stay in step, and then the answer is sent. The choices cost nothing
 * and follow the same rule of changing both sides.
 */
#include "actions/handlers/HeroHandlers.h"

#include "actions/frame/ActionFrame.h"
#include "contracts/BattlePort.h"
#include "model/CalcOther.h"
#include "model/automation/CalcAutoLevelUp.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcPlayer.h"
#include "model/features/talents/CalcTalentAll.h"
#include "playerdata/comps/CompHero.h"
#include "playerdata/comps/CompHeroFavor.h"
#include "playerdata/comps/CompPlayer.h"
#include "playerdata/comps/CompSetting.h"
#include "tables/MusicLogic.h"

using namespace action;

namespace {

// Feeds one shared record: companion upgrades add the levels bought, while an unlock, an evolution
// or a rebirth adds 1.
void CountLevels(int levels) { PlayerUtil::I().RecordGameData(RecordGameDataType::HeroLevels, levels); }

}  // namespace

bool ActionHeroUpgrade::TakeAction(const MessageData& request) {
    // A negative number would pass through the std::min below, so it has to be stopped here.
    if (request.addLevel < 0) return Complain("主角 升级不能传负值");
    const CalcPlayer& player = Model().Player;
    // Keeps the new level within an int. At level 2147483640 a request for 100 is cut to 7, and
    // the cost is worked out for those 7.
    const int levels = std::min(request.addLevel, std::numeric_limits<int>::max() - player.currentLevel);
    if (!request.isFree && !PayFromDisplayed(CashType::Gold, player.GetUpgradeCostByMultiLevels(levels))) {
        return Refuse(UserEvent::HeroUpgrade, ErrorCode::GoldLimit);
    }

    Saved<CompPlayer>().Upgrade(levels);
    Model().UpgradePlayer(levels);
    MusicLogic::PlayMusicBountd(MusicType::Upgrade);
    return Answer(UserEvent::HeroUpgrade);
}

bool ActionFriendUnlock::TakeAction(const MessageData& request) {
    auto& model = Model();
    auto& saved = Saved<CompHero>();
    const int id = request.friendId;
    const CalcHero* hero = model.GetHeroInfo(id);
    if (!hero || saved.GetFriendInfo(id)) return Refuse(UserEvent::FriendUnlock, ErrorCode::FriendUnlock);
    // During the unlock tutorial the first hero is free. Any other hero with a cost above zero
    // must be paid for, and a cost of zero skips the payment.
    const bool isTutorialGift = model.IsGuiding(GuideType::UnlockHero) && id == model.Heros.FirstHeroId();
    if (!isTutorialGift && hero->UnlockCost() > 0 && !PayFromDisplayed(CashType::Gold, hero->UnlockCost())) {
        return Refuse(UserEvent::FriendUnlock, ErrorCode::FriendUnlock);
    }

    model.UnlockHero(id);
    saved.UnlockFriendHero(id);
    Saved<CompHeroFavor>().UnlockHeroFavor(id);
    PlayerUtil::I().UpdateShownHeros(false);
    CountLevels(1);
    Answer(UserEvent::FriendUnlock, S2CFriendUnlock{{}, id});

    // Comes after the unlock because ActionFriendUpgrade refuses a locked hero. The result is not
    // looked at: the unlock stands and returns true even if the extra levels cannot be bought.
    if (request.addLevel > 0) ActionUtil::DoFriendUpgrade(id, request.addLevel);
    BattlePort::I().PostAchieveType(GameAchieveType::UnlockPartner, saved.GetFriendCount());
    return true;
}

bool ActionFriendUpgrade::TakeAction(const MessageData& request) {
    if (request.addLevel < 0) return Complain("同伴升级不能传负值");
    const CalcHero* hero = Model().GetHeroInfo(request.friendId);
    // Cuts the request to the levels left: a hero at 95 of 100 asked for 10 gets 5 and pays for 5.
    // An unknown or locked hero gives 0, which is refused on the next line before the pointer is
    // used. A request for 0 levels is refused as well.
    const int levels = hero && hero->IsUnlocked() ? std::min(request.addLevel, hero->maxLevel - hero->currentLevel) : 0;
    if (levels <= 0 || !PayFromDisplayed(CashType::Gold, hero->GetUpgradeCostByMultiLevels(levels))) {
        return Refuse(UserEvent::FriendUpgrade, ErrorCode::FriendUpgrade);
    }

    Model().UpgradeHero(request.friendId, levels);
    Saved<CompHero>().UpgradeFriendHero(request.friendId, levels);
    MusicLogic::PlayMusicBountd(MusicType::Upgrade);
    CountLevels(levels);
    return Answer(UserEvent::FriendUpgrade, S2CFriendUpgrade{{}, request.friendId});
}

bool ActionFriendEvolve::TakeAction(const MessageData& request) {
    const CalcHero* hero = Model().GetHeroInfo(request.friendId);
    // The order matters: the pointer is checked first, then whether evolution is due, and Pay runs
    // last because it takes the gold.
    if (!hero || !hero->NeedEvolution() || !Pay(CashType::Gold, hero->GetEvolveCost())) {
        return Refuse(UserEvent::FriendEvolve, ErrorCode::FriendEvolve);
    }

    Model().EvolveHero(request.friendId);
    Saved<CompHero>().EvolveHero(request.friendId);
    CountLevels(1);
    return Answer(UserEvent::FriendEvolve, S2CFriendEvolve{{}, request.friendId});
}

bool ActionFriendReborn::TakeAction(const MessageData& request) {
    const CalcHero* hero = Model().GetHeroInfo(request.friendId);
    // Payment stands last here too, so a hero not due for rebirth loses no gold.
    if (!hero || !hero->NeedReborn() || !Pay(CashType::Gold, hero->GetRebornCost())) {
        return Refuse(UserEvent::FriendReborn, ErrorCode::FriendReborn);
    }

    Model().RebornHero(request.friendId);
    Saved<CompHero>().RebornHero(request.friendId);
    CountLevels(1);
    return Answer(UserEvent::FriendReborn, S2CFriendReborn{{}, request.friendId});
}

bool ActionChangeAddLevel::TakeAction() {
    auto& model = Model();
    const int next =
        CalcOther::GetNextAddLevelValue(model.CurHeroAddLevel(), model.CheckFuncOpen(FuncType::LvAddMaxHero));
    // One value goes to both places, the model first and then the save, so the next request starts
    // from the same choice in either.
    Saved<CompPlayer>().selectAddLevel = model.OtherProperty.curHeroLevelAddType = next;
    return Answer(UserEvent::ChangeAddLevel, S2CChangeAddLevel{{}, next});
}

bool ActionSwitchAutoLevelUp::TakeAction() {
    Saved<CompPlayer>().SwitchAutoLevelUp();
    // The talent decides, whatever the saved flag says.
    Model().AutoLevelUp.SetOpenStatus(Model().TalentAll.CheckSpecialIsRun(BonusType::AutoLevelUp));
    return Answer(UserEvent::ChangeAutoLevelUp);
}

bool ActionSwitchLevelToTenPower::TakeAction() {
    auto& setting = Saved<CompSetting>();
    // The save does the switching and the model copies the outcome. Switching each on its own
    // could leave them opposite if they ever differed.
    setting.SwitchLevelToTenPower();
    Model().OtherProperty.upToTenPower = setting.upToTenPower;
    return Answer(UserEvent::SwitchLevelToTenPower);
}

bool ActionShowAllHero::TakeAction() {
    Model().Heros.ShowAllHero();
    Saved<CompHero>().ShowAllHero();
    return true;
}

bool ActionOpenHandbook::TakeAction() {
    Saved<CompHero>().OpenHandbook();
    Model().Heros.OpenHandbookPop();
    return true;
}

bool ActionRecordHeroRebornState::TakeAction(const MessageData& request) {
    CalcHero* hero = Model().GetHeroInfo(request.HeroId);
    // An unknown id stops here, before the save is touched.
    if (!hero) return false;
    hero->ChangeShowToTopState();
    Saved<CompHero>().ChangeShowToTopState(request.HeroId);
    return true;
}

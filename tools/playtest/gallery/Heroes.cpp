/*
 * Registers the scenes of heroes, companions, favour and artifacts. The builders return functions
 * that a session runs later: some play clicks, some open a window directly, and others first
 * change the game's state through ActionUtil and then show the result. The scripts are joined from
 * short fragments, each of which leaves the game where the next one expects it.
 */
#include "actions/ActionUtil.h"
#include "app/ui/UIManager.h"
#include "battle/entities/PartnerEntity.h"
#include "contracts/GameEvent.h"
#include "contracts/ModelRecords.h"
#include "contracts/UIEvent.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "tables/DataCache.h"
#include "tables/EquipTables.h"
#include "tools/playtest/GameCommands.h"
#include "tools/playtest/gallery/Exhibit.h"
#include "ui/character/info/InfoParams.h"

namespace playtest {

namespace {

constexpr int Wren = 10001, Bastian = 10009, GoldenTouch = 50003, LostClapper = 80301;
constexpr int WrensSuit = 130002, CobblesSuit = 130005;

const std::string roleTab = "click MainUI/tabs/role\nwait 0.5\n";
// Includes the role tab and its wait, so it is played from the main screen and not after roleTab.
// With pullUp added it gives four steps more than the tab click: a wait, the party click, the top
// button and another wait.
const std::string party = roleTab + "click MainUI/bottom/role_node/list_type/party\n";
const std::string artifactTab = "click MainUI/tabs/artifact\nwait 0.5\n";
const std::string pullUp = "click MainUI/btn_top\nwait 0.5\n";

// std::any gives its content back only to a cast to the exact type put in, so Wren travels as an
// int and a window that takes a struct needs that struct built by the caller.
auto Opening(UIId window, std::any param = {}) {
    return [=](Session&) { UIManager::I().ShowUI(window, param); };
}

// Scrolled to where the hired meet those still for hire.
auto ShowingParty(std::string script) {
    return [script](Session& session) {
        for (const CalcHero* hero : Calculation::I().Heros.GetHeroList()) {
            // Asks for the next skill anew after each unlock. A hero with two left stops after
            // two, one with six gets four, and the limit also ends the loop if an unlock changes
            // nothing.
            for (int i = 0; i < 4 && hero->HasNextSkill(); ++i)
                ActionUtil::DoSkillUnlock(hero->NextSkillId(), hero->intId);
        }
        PlayScript(session, script);
        // Comes after the script, whose clicks bring up the list that this event is to move.
        BEventMgr::I().dispatchEvent(UIEvent::MoveFriendList, Bastian);
    };
}

// Plays on until the wearer of that suit starts its skill.
auto AwaitingSuitSkill(int suitId) {
    return [suitId](Session& session) {
        ActionUtil::SendGM(GmType::AddSuit, std::to_string(suitId));
        // The suit is granted before the restart, and listening begins only once the game is ready
        // again, so a skill started earlier does not count.
        session.Restart();
        WaitUntilReady(session);
        const auto wearer = DataCache::GetById<TableSuit>(suitId)->BelongId;
        bool started = false;
        // Declared after the flag and the wearer's id, which the callback holds by reference, so
        // it is destroyed before them.
        engine::Owner listener;
        BEventMgr::I().addEvent(GameEvent::PartnerSkillStart, &listener,
                                [&](const PartnerRef& partner) { started = partner && partner->Param().Id == wearer; });
        // A false result means that the limit passed without the event; throwing ends the exhibit
        // rather than showing a moment without the skill.
        if (!session.WaitUntil([&] { return started; }, 300)) throw std::runtime_error("the skill never starts");
    };
}

void Feed(Session& session) {
    // One use for each food record, whatever amount the record holds.
    for (const UserFoodInfo& food : Calculation::I().GetUserFoods()) ActionUtil::UseFood(Wren, food.FoodId);
    session.Wait(0.5);
    // Closes the pop-ups that feeding may have raised, so that none stands over the window the
    // caller opens next. The wait before it gives late ones time to appear.
    UIManager::I().HideAllUIByType(UIType::Pop);
    session.Wait(0.5);
}

void OpenHandbook(Session& session) {
    Feed(session);
    ActionUtil::OpenHandbook();
    // The list is read here, after feeding and opening the handbook, so the window gets the
    // entries as those steps left them.
    UIManager::I().ShowUI(UIId::HandbookPop, HandbookPopParam{Calculation::I().GetHandbookList()});
}

void OpenLarder(Session& session) {
    Feed(session);
    UIManager::I().ShowUI(UIId::FoodPop, FoodPopParam{Wren});
}

void OpenSmelter(Session& session) {
    // Recovers artifacts 80301, 80305 and 80309 before the window is shown, so that the smelter
    // has something in it.
    for (int id : {LostClapper, LostClapper + 4, LostClapper + 8}) ActionUtil::ArtifactRecover(id);
    session.Wait(5);
    UIManager::I().ShowUI(UIId::ArtifactSmelterPop);
}

using Entry = Register<Exhibit>;

const Entry exhibits[] = {
    Entry({"role-hero", Playing(roleTab)}),
    Entry({"role-hero-full", Playing(roleTab + pullUp)}),
    Entry({"role-party", ShowingParty(party)}),
    Entry({"role-party-full", ShowingParty(party + pullUp)}),
    Entry({"role-suit-skill", AwaitingSuitSkill(WrensSuit), 0.4}),
    Entry({"role-suit-growing", AwaitingSuitSkill(CobblesSuit), 0.7}),
    Entry({"hero-record", Opening(UIId::HeroInfoPop)}),
    Entry({"hero-companion", Opening(UIId::FriendInfoPop, Wren)}),
    Entry({"hero-skill", Opening(UIId::SkillInfoPop, SkillInfoPopParam{GoldenTouch})}),
    Entry({"hero-special-skill", Opening(UIId::DiamondSkillInfoPop)}),
    Entry({"revive-offer", Opening(UIId::HeroRebornPop)}),
    Entry({"revive-confirm", Opening(UIId::HeroRebornConfirmPop)}),
    Entry({"favour-handbook", OpenHandbook}),
    Entry({"favour-larder", OpenLarder}),
    Entry({"favour-fed", Playing(party + "click MainUI/bottom/role_node/friend_node/handbook/btn_handbook\n"
                                         "click HandbookPop/list_info/1/icon_hero\n"
                                         "click FoodPop/btn_presented")}),
    Entry({"artifacts", Playing(artifactTab)}),
    Entry({"artifacts-full", Playing(artifactTab + pullUp + "click MainUI/bottom/artifact_node/list/3")}),
    Entry({"smelter-offer", Opening(UIId::ArtifactRecoverPop, LostClapper)}),
    Entry({"smelter", OpenSmelter, 1.5}),
    Entry({"smelter-help", Opening(UIId::ArtifactSmelterInfoPop)}),
    Entry({"smelter-melting", Opening(UIId::ArtifactSmelterAniPop, ArtifactSmelterAniPopParam{LostClapper}), 0.5}),
    Entry({"smelter-forging",
           Opening(UIId::ArtifactSmelterAniPop, ArtifactSmelterAniPopParam{LostClapper, SmelterAniType::ReOpen})}),
};

}  // namespace

}  // namespace playtest

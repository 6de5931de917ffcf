/*
 * Stages the main screen for the gallery: each function brings the running game into one state, by
 * direct calls on the model and windows, by an event or by a script of clicks, and the table at
 * the end ties it to a name. What they set on the game's singletons is not put back here, so each
 * exhibit counts on starting from its own game. Where direct calls and a script are mixed, the
 * script comes last, since its clicks need the state that the calls prepare.
 */
#include "actions/ActionUtil.h"
#include "app/ui/UIManager.h"
#include "battle/BattleHud.h"
#include "battle/entities/HeroEntity.h"
#include "contracts/DebugPort.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/features/fairy/CalcFairy.h"
#include "model/features/items/CalcItemAll.h"
#include "model/features/skills/CalcDiamondSkillAll.h"
#include "tables/Tables.h"
#include "tools/playtest/gallery/Exhibit.h"
#include "ui/main/fairy/FairyVideoPop.h"

namespace playtest {
namespace {

// Uses one of each unlocked item that has a cfgTime above zero; the rest of the list is left
// alone.
void StartBoosts() {
    for (const CalcItem* item : Calculation::I().Items.GetItemList()) {
        if (item->cfgTime > 0 && !item->isLocked) ActionUtil::UseItem(item->itemId);
    }
}

void BusyBattle(Session& session) {
    StartBoosts();
    Calculation::I().Fairy.RandFairyData();
    PlayScript(session, R"(gm DropEquip
                           click MainUI/HeroPropertyUI/n4/3
                           click MainUI/HeroPropertyUI/n4/2
                           wait 5)");
}

// The flag is set before the boss is called, so it already holds when the fight begins, and it
// stays set afterwards.
void BossFight(Session& session) {
    Calculation::I().BossUnDead = true;
    PlayScript(session, R"(gm BossImmediatly
                           tapuntil 375 600 60 MainUI/GameTopUI/n0 state escape
                           wait 3)");
}

// The debug value must be set before the first purchase. The restart comes after the last one, so
// the window opens in a game that has loaded again with the goods bought.
void VipRights(Session& session) {
    DebugPort::I().SetDebugValue(DebugType::ShopBuySuccess, true);
    for (const TableGoods& goods : DataCache::GetTable<TableGoods>()) {
        if (goods.ShopGoodsType == "Diamond") ActionUtil::BuyGoods(goods.ProductId);
    }
    PlayScript(session, "restart\nready\nclick MainUI/vip/btn");
}

void FairyOffer(Session&) {
    CalcFairy& fairies = Calculation::I().Fairy;
    // The roll comes first, because the window's parameter takes both its video index and its
    // reward from it.
    fairies.RandFairyData();
    UIManager::I().ShowUI(UIId::FairyPop, FairyVideoPopParam{fairies.videoIndex, fairies.GetVideoRewardInfo().value()});
}

// Every kind of gift at once, each on its way to where it belongs.
void FairyGifts(Session&) {
    gui::Vec2 from{150, 350};
    for (const auto type : {FairyType::Gold, FairyType::Mp, FairyType::AllSkill}) {
        // The step is added before the point is used, so the three gifts start at (270, 390),
        // (390, 430) and (510, 470), and never at (150, 350) itself.
        BEventMgr::I().dispatchEvent(GameEvent::ShowFairyRewardEffect,
                                     FairyEffectParam{from += {120, 40}, {.type = type, .bigValue = 1000}});
    }
}

// Both heights are measured from the main hero, who must already stand in the battle; the two
// banners end up 2 units apart.
void Banners(Session&) {
    const float y = HeroEntity::MainHero()->Position().y;
    BattleHud::I().ShowStageAction(y - 1.5f);
    BattleHud::I().ShowBossWarning(y - 3.5f);
}

void DoubledOfflineGold(Session& session) {
    PlayScript(session, R"(away 7200
                           wait 0.5
                           click IdleCashPop/btn_video
                           wait 16
                           click InternalAdUI/end/btn_close
                           expect IdleCashPop state doubled)");
}

// The shipped tables have none, so the bag is shown one of each kind.
void DiamondSkills(Session& session) {
    std::vector<TableDiamondSkill> rows;
    for (const char* acquired : {"Diamond", "Diamond", "Video", "VipRight", "LoginDay"}) {
        // The index is read before the new row is added, so the five rows take talents 1, 3, 5, 7
        // and 9, and the talent table needs at least ten.
        const TableTalent& look = DataCache::GetTable<TableTalent>()[1 + rows.size() * 2];
        // This reference holds only until the next emplace_back, which may move the rows, so each
        // row is filled within its own pass.
        TableDiamondSkill& row = rows.emplace_back();
        row.ID = look.ID;
        row.AcquireType = acquired;
        row.Type = "StarRain";
        row.UnlockCost = row.MaxLevel = row.DiamondPerLevel = 5;
        row.Name = look.Name;
        row.Desc2 = DataCache::GetTable<TableItem>().front().Name;
        row.Icon = look.Icon;
    }
    // The rows must be in place before the skill list is built anew.
    DataCache::SetTable(rows);
    Calculation::I().DiamondSkills.InitDiamondSkillList();
    // The first row's button is pressed twice, with CommonPop clicked in between, and its level
    // text is then checked for 2.
    PlayScript(session, R"(click MainUI/tabs/bag
                           wait 0.5
                           click MainUI/btn_top
                           click MainUI/bottom/item_node/tab_skill
                           wait 0.5
                           click MainUI/bottom/item_node/list_skill/0/btn_use
                           wait 1
                           click CommonPop
                           wait 1
                           click MainUI/bottom/item_node/list_skill/0/btn_use
                           expect MainUI/bottom/item_node/list_skill/0/txt_lv text ~2)");
}

const Register<Exhibit> exhibits[] = {
    Register<Exhibit>({"main_diamond_skills", DiamondSkills}),
    Register<Exhibit>({"main_offline_gold_doubled", DoubledOfflineGold, 1.5}),
    Register<Exhibit>({"main_battle", BusyBattle}),
    Register<Exhibit>({"main_banners", Banners}),
    Register<Exhibit>({"main_boss", BossFight}),
    Register<Exhibit>({"main_vip", VipRights}),
    Register<Exhibit>({"main_bag", Playing("click MainUI/tabs/bag")}),
    Register<Exhibit>({"main_bag_tall",
                       [](Session& session) {
                           // The boosts start before the bag opens, so they are already running
                           // when it is shown.
                           StartBoosts();
                           PlayScript(session, "click MainUI/tabs/bag\nwait 0.5\nclick MainUI/btn_top");
                       }}),
    Register<Exhibit>({"main_offline_gold", Playing("away 7200")}),
    Register<Exhibit>({"main_fairy_offer", FairyOffer}),
    Register<Exhibit>({"main_fairy_gifts", FairyGifts, 0.35}),
};

}  // namespace
}  // namespace playtest

/*
 * Registers the gallery's scenes of pets, equipment, suits and talents. Each entry pairs a name
 * with a function that takes the running session, brings up a page or window and, where one is
 * given, plays a click script in it. The table is built while the program's globals are
 * initialised, so an entry only stores what to do and reads no game state until it runs.
 */
#include <algorithm>

#include "app/ui/UIManager.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "model/features/shop/CalcSuitPack.h"
#include "tables/Tables.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

// Compares the bag's pieces by their number of extra properties; the first of equals wins, so
// counts of 2, 4 and 4 give the second piece. The bag must hold at least one piece, as the maximum
// of an empty range is undefined.
int BestPiece() {
    const auto extras = [](const CalcEquip* piece) { return piece->extraProps.size(); };
    return std::ranges::max(Calculation::I().GetBagEquipList(), {}, extras)->identityId;
}

// Opens a window, and plays on in it. `param` is a value, or a function that is asked once the game is up.
auto Window(UIId id, auto param, std::string script = {}) {
    return [=](Session& session) {
        // Decided at compile time: BestPiece is called here, anew on each run, while 130002 or a
        // vector cannot be called and is passed on as it is.
        if constexpr (std::is_invocable_v<decltype(param)>)
            UIManager::I().ShowUI(id, param());
        else
            UIManager::I().ShowUI(id, param);
        session.Wait(0.5);
        PlayScript(session, script);
    };
}

auto Talents(const std::string& script) { return Window(UIId::TalentPop, 0, script); }

// Ends in a newline so that further commands can be joined on, as talent-reset does. It must stay
// above the table, which copies it during initialisation.
const std::string planFire = R"(click TalentPop/node_fireTree/b1
    click TalentPop/node_talent/btn_unlock
    click TalentPop/node_talent/btn_add
    click TalentPop/node_fireTree/b2
    click TalentPop/node_talent/btn_unlock
    click TalentPop/node_talent/btn_add
)";

void OfferSuit(Session&) {
    Calculation::I().SuitPack.ActiveSuitPack(130003);
    UIManager::I().ShowUI(UIId::SuitPackPop);
}

const Register<Exhibit> exhibits[] = {
    Register<Exhibit>({"pet-page", Playing("click MainUI/tabs/pet")}),
    Register<Exhibit>({"pet-window", Window(UIId::PetInfoPop, 140002)}),
    Register<Exhibit>({"equip-page", Playing("click MainUI/tabs/equip")}),
    Register<Exhibit>({"equip-page-full", Playing(R"(click MainUI/tabs/equip
        click MainUI/btn_top
        wait 0.5
        click MainUI/bottom/equip_node/list_arms/0/cell1
        click MainUI/bottom/equip_node/list_arms/1/btn_state)")}),
    Register<Exhibit>({"equip-refine", Window(UIId::RefineEquipPop, BestPiece, "click RefineEquipPop/list_info/1")}),
    Register<Exhibit>({"equip-refine-help", Window(UIId::RefineDetailPop, BestPiece)}),
    Register<Exhibit>({"equip-sell", Window(UIId::SellEquipPop, BestPiece)}),
    Register<Exhibit>({"equip-unlock", Window(UIId::UnlockEquipPop, BestPiece)}),
    Register<Exhibit>({"equip-sell-many", Window(UIId::BatchSellEquipPop, std::vector{1, 2})}),
    Register<Exhibit>({"equip-overview", Window(UIId::EquipInfoOverviewPop, 0)}),
    Register<Exhibit>({"suit-party", Window(UIId::SuitPop, 0)}),
    Register<Exhibit>({"suit-hero", Window(UIId::SuitPop, 1)}),
    Register<Exhibit>({"suit-offer", OfferSuit}),
    Register<Exhibit>({"suit-preview", Window(UIId::PreviewSuitSkillPop, 130002), 0.4}),
    Register<Exhibit>({"talent-plan", Talents(planFire)}),
    Register<Exhibit>({"talent-barred", Talents("click TalentPop/tab_ice\nclick TalentPop/node_iceTree/b2")}),
    Register<Exhibit>({"talent-shop", Talents("click TalentPop/tab_ele\nclick TalentPop/node_eleTree/b8")}),
    Register<Exhibit>({"talent-special", Talents(R"(click TalentPop/tab_ele
        click TalentPop/node_talentSpecial/btn_unlock
        click TalentPop/btn_apply)")}),
    Register<Exhibit>({"talent-reset", Talents(planFire + "click TalentPop/btn_apply\nclick TalentPop/btn_reset")}),
    Register<Exhibit>({"talent-help", Talents("click TalentPop/btn_tips")}),
};

}  // namespace
}  // namespace playtest

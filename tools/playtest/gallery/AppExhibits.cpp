/*
 * Registers the gallery's pictures of loading, tips, gains, reveals and changes of scene. Most
 * stages come from one factory that opens a window by its id, with a parameter built at that
 * moment from the tables or from the veteran's own bag and pets; the rest call the managers
 * directly. The registrations are made during static initialisation, so they hold functions to ask
 * later rather than table data.
 */
#include "app/ui/UIManager.h"
#include "app/widgets/LongPressTip.h"
#include "config/ResUtil.h"
#include "core/BLocalization.h"
#include "core/DeviceMgr.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "model/features/pets/CalcPet.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {
namespace {

// The key of the table's first row, so that a picture names no fixed id that a change of tables
// could remove. The table must have at least one row.
template <class Row>
int FirstId() {
    return DataCache::GetTable<Row>().front().Key();
}

// `param` is asked once the tables are there.
auto Opening(UIId id, auto param) {
    // The lambda keeps its own copies of `id` and `param`, since it runs long after this call has
    // returned.
    return [=](Session&) { UIManager::I().ShowUI(id, param()); };
}

// `id` is a plain function pointer, so it takes both FirstId of some table and a lambda without
// captures, and is called only when the picture is staged.
auto Gain(PropertyType type, int (*id)(), double amount) {
    return Opening(UIId::CommonPop,
                   [=] { return DataMsgInfo{.proType = type, .propId = id(), .rewardCount = amount}; });
}

// One entry for each piece in the bag; an empty bag gives an empty list.
DataMsgInfo Pieces() {
    DataMsgInfo gain{.proType = PropertyType::Equip};
    for (const CalcEquip* piece : Calculation::I().GetBagEquipList()) gain.RewardList.push_back({piece->identityId, 1});
    return gain;
}

// The first and the last row give two different foods as long as the table has more than one, with
// counts of 3 and 1.
DataMsgInfo Foods() {
    const auto& rows = DataCache::GetTable<TableFood>();
    return {.proType = PropertyType::Food, .RewardList = {{rows.front().ID, 3}, {rows.back().ID, 1}}};
}

// The things of a bundle, each of its own kind, on one page.
DataMsgInfo Bundle() {
    // Each entry of `lines` carries its own type, whereas the entries of a RewardList share the
    // one in `proType`. The equipment line depends on the bag, so the page has five lines, or four
    // when the bag is empty.
    DataMsgInfo gain{.proType = PropertyType::Bundle};
    gain.lines.push_back({PropertyType::Diamond, {0, 300}});
    const auto& pieces = Calculation::I().GetBagEquipList();
    if (!pieces.empty()) gain.lines.push_back({PropertyType::Equip, {pieces.front()->identityId, 1}});
    gain.lines.push_back({PropertyType::Item, {FirstId<TableItem>(), 3}});
    gain.lines.push_back({PropertyType::PetEgg, {0, 2}});
    gain.lines.push_back({PropertyType::Food, {FirstId<TableFood>(), 5}});
    return gain;
}

// One entry per pet owned, by its configuration id; pets of the same kind are not added together.
DataMsgInfo Pets() {
    DataMsgInfo gain{.proType = PropertyType::PetEgg};
    for (const CalcPet* pet : Calculation::I().GetPetList()) gain.RewardList.push_back({pet->cfgId, 1});
    return gain;
}

// No time is played between these calls, so the notices are raised at the same moment and one
// picture can hold them together.
void Tips(Session&) {
    auto& windows = UIManager::I();
    windows.ShowTip(BLocalization::Local("VideoPlayFailed"));
    windows.ShowTip(BLocalization::Local("NetError"));
    windows.ShowTipRight(ResUtil::I().DiamondRes, "25", RewardType::Diamond);
    windows.ShowTipRight(ResUtil::I().EquipCashRes, "140", RewardType::EquipCoin);
    windows.ShowNetLoading();
    DeviceMgr::ShowTip(BLocalization::Local("Exit_Game_tip"));
}

void HeldIcon(Session& session) {
    // The finger goes down first and is not lifted here; the tip is then asked for directly, over
    // whichever window is on top.
    session.Press({375, 640});
    LongPressTipMgr::I().AddLongPressTip(RewardType::Equip, FirstId<TableEquipment>(), UIManager::I().GetTopShownUI());
}

// Nothing to stage: `newPlayer` starts it at the very first frame on an empty data folder, and the
// picture comes 0.6 s later.
const Register<Exhibit> loading({"loading", [](Session&) {}, 0.6, true});
const Register<Exhibit> tips({"tips", Tips});
const Register<Exhibit> heldIcon({"held_icon", HeldIcon});
const Register<Exhibit> dialog({"dialog", [](Session&) { UIManager::I().ShowPop({}, "Store_Question", false); }});

const Register<Exhibit> diamonds({"gain_diamonds", Gain(
                                                       PropertyType::Diamond, [] { return 0; }, 250)});
const Register<Exhibit> artifact({"gain_artifact", Gain(PropertyType::GetNewArtifact, FirstId<TableArtifact>, 1)});
const Register<Exhibit> item({"gain_item", Gain(PropertyType::Item, FirstId<TableItem>, 2)});
// The function that opens travels as a number in `propId`, hence the cast, and there is no amount
// to show.
const Register<Exhibit> feature({"gain_feature", Gain(
                                                     PropertyType::FuncOpen, [] { return int(FuncType::SignIn); }, 0)});
// This window serves equipment, food and bundles alike; `proType` in the parameter tells them
// apart.
const Register<Exhibit> pieces({"gain_equipment", Opening(UIId::EquipPop, Pieces)});
const Register<Exhibit> foods({"gain_food", Opening(UIId::EquipPop, Foods)});
const Register<Exhibit> bundle({"gain_bundle", Opening(UIId::EquipPop, Bundle)});
const Register<Exhibit> pets({"gain_pets", Opening(UIId::PetPop, Pets)});
const Register<Exhibit> awakening({"reveal_artifact", Opening(UIId::ArtifactPop, FirstId<TableArtifact>)});
const Register<Exhibit> box({"reveal_box", Opening(UIId::CommonRewardPop, [] { return CommonRewardPopParam{1}; })});

const Register<Exhibit> rebirth({"reborn_effect", Opening(UIId::RebornEffectUI, [] { return std::any(); })});
const Register<Exhibit> relics({"reborn_relics",
                                Opening(UIId::RebornPop, [] { return DataMsgInfo{.rewardCount = 1840}; })});
const Register<Exhibit> cleared({"clearance", Opening(UIId::ClearancePop, [] { return true; })});
// These transitions pass by themselves, so each has a settling time below the default 0.8 s, to be
// caught midway.
const Register<Exhibit> gates({"change_scene", Opening(UIId::ChangeSceneUI, [] { return std::any(); }), 0.5});
const Register<Exhibit> portal({"change_map", Opening(UIId::ChangeMapEffect, [] { return std::any(); }), 0.55});
const Register<Exhibit> shade({"change_shade", [](Session&) { UIManager::I().PlayShade(); }, 0.35});
const Register<Exhibit> result({"challenge_result", Opening(UIId::ChallengeResultPop, [] {
                                    return ChallengeResult{.Success = true, .damage = 96400, .rewardDiamond = 30};
                                })});

}  // namespace
}  // namespace playtest

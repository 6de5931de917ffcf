/*
 * Shows how many pieces of equipment wait on the map, and collects them with one tap. A tap sends
 * a single request for as many pieces as fit. The answer comes back as an event, on which the
 * button counts again.
 */
#include "ui/main/frame/MainEquipBag.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquipAll.h"

namespace {

void SayBagIsFull() { UIManager::I().ShowTip(BLocalization::Local("13_equip_bagfull")); }

// The oldest pieces that fit.
std::vector<IdNum> GetCanReceiveEquip() {
    const auto& calc = Calculation::I();
    // With 7 pieces on the map and 46 of 50 places taken, 4 are asked for. A bag over its limit
    // makes the count negative, so the loop does not run and the list stays empty.
    const int count = std::min(calc.MapEquipCount(), calc.EquipBagMax() - calc.GetBagEquipCount());
    std::vector<IdNum> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back({calc.Equip.MapEquipList[i]->identityId, 1});
    return pieces;
}

void TakePieces() {
    // A full bag gets a message; an empty map gets neither message nor request.
    if (Calculation::I().IsEquipBagFull()) return SayBagIsFull();
    if (const auto pieces = GetCanReceiveEquip(); !pieces.empty()) ActionUtil::ReceiveMultipleMapBag(pieces);
}

}  // namespace

void MainEquipBag::OnConstruct() { Child("btn")->OnClick(this, TakePieces); }

void MainEquipBag::OnShown() {
    Listen(UIEvent::EquipMapDrop, &MainEquipBag::UpdateButton);
    Listen(UserEvent::RecieveMapEquip, &MainEquipBag::UpdateButton);
    Listen(UserEvent::RecieveMultipleMapEquip, &MainEquipBag::OnEquipRecieve);
    UpdateButton();
}

void MainEquipBag::UpdateButton() {
    const auto& calc = Calculation::I();
    auto* btnBag = Child<gui::Button>("btn");
    SetVisible(calc.MapEquipCount() > 0 && calc.CheckFuncOpen(FuncType::Equip));
    btnBag->SetTitle(Format("x{0}", calc.MapEquipCount()));

    // Reads the visibility that was set just above, so the arrow goes away together with the
    // button.
    if (Visible() && calc.IsGuiding(GuideType::EquipRecieve)) {
        GuideArrowManager::I().AddArrow(GuideArrowType::EquipMapBag, btnBag, nullptr, GuideArrowDir::Down, this);
    } else {
        GuideArrowManager::I().HideArrow(GuideArrowType::EquipMapBag);
    }
}

void MainEquipBag::OnEquipRecieve(const std::any& result) {
    const auto answer = ActionUtil::NetObjToClient<S2CMultipleEquipMapDrop>(result);
    // The server can still find the bag full after the check made at the tap. The button is
    // updated whatever the answer was.
    if (answer && answer->result == ErrorCode::EquipBagLimit) SayBagIsFull();
    UpdateButton();
}

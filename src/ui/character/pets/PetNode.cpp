/*
 * Runs the pet tab: a nest where eggs ripen with time, and below it a list with one cell for each
 * pet that has a table row. PetNode drives both parts itself, passing showing, hiding, the tick of
 * each second and language changes on to the nest. A cell keeps just its pet's id and looks the
 * pet up in Calculation when it must redraw. Events then update single cells in place, followed by
 * the total damage and, where the set of pets may have changed, the tutorial arrows.
 */
#include "ui/character/pets/PetNode.h"

#include <algorithm>
#include <array>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/features/pets/CalcPetAll.h"
#include "tables/Tables.h"
#include "ui/character/pets/PetTexts.h"

void PetCell::OnConstruct() {
    OnClick(this, [this] { UIManager::I().ShowUI(UIId::PetInfoPop, petId); });
}

// Reads petCfg unchecked, so RefreshNodes and OnPetChange drop pets without one beforehand. The id
// is stored as well, because the tap handler and FindCell read it later, also after the cell has
// been reused for another pet.
void PetCell::RefreshData(const CalcPet& pet) {
    petId = pet.cfgId;
    SetIcon(pet.petCfg->Icon);
    Child<gui::Text>("txt_name")->SetText(pet.petCfg->Name());
    Child<gui::Text>("txt_lv")->SetText(BLocalization::Local("Level", pet.currentLevel));
    Child<gui::Text>("txt_main")->SetText(PetTexts::MainProperty(pet.damageValue));
    Child<gui::Text>("txt_sub")->SetText(PetTexts::SubProperty(pet, pet.propValue));
    GetController("select")->SetIndex(pet.isUsing);
}

void PetCell::UpdatePetState() {
    if (const CalcPet* pet = Calculation::I().GetPet(petId)) RefreshData(*pet);
}

void PetDescNode::OnConstruct() {
    btnEgg = Child<gui::Button>("btn_egg");
    eggs = btnEgg->FindAll<gui::Component>("egg_");
    btnEgg->OnClick(this, [] { ActionUtil::RecievePetEgg(); });
}

void PetDescNode::OnShow() {
    RefreshEggs();
    Listen(UserEvent::PetRecieveEgg, &PetDescNode::RefreshEggs);
    Listen(UIEvent::PetEggCountChange, &PetDescNode::RefreshEggs);
}

void PetDescNode::OnHide() {
    // With this null the tick returns early, the arrow gets no target and a language change falls
    // back to the long wording, so the hidden nest can still be called.
    eggInfo = nullptr;
    StopListening();
}

// While the first look's short wait runs, the words say so: the clock below counts minutes, not hours.
void PetDescNode::OnLanguageChange() {
    const CalcUtil& rules = CalcUtil::I();
    // PetEggTime is in seconds; dividing by 3600.0 keeps part hours, so 5400 gives 1.5.
    const std::string hours = NumberFormatter::MinifyFormat(rules.PetEggTime / 3600.0, 2);
    // The null test must come first, as WaitSeconds reads eggInfo.
    const bool shortWait = eggInfo && eggInfo->eggNum < rules.PetEggMax && WaitSeconds() < rules.PetEggTime;
    Child<gui::Text>("n2")->SetText(BLocalization::Local(
        shortWait ? "03_main_PetDescNode_Desc2_soon" : "03_main_PetDescNode_Desc2", hours, rules.PetEggMax));
    UpdateEggTime();
}

void PetDescNode::RefreshEggs() {
    eggInfo = &Calculation::I().GetPetEggInfo();
    const int count = eggInfo->eggNum;
    // Below three eggs the order falls from left to right; at three the last egg ranks above the
    // middle one. The loop runs over these three orders, so the layout needs at least three "egg_"
    // children.
    const std::array orders = count < 3 ? std::array{3, 2, 1} : std::array{3, 1, 2};
    for (int i = 0; i < std::ssize(orders); ++i) {
        eggs[i]->GetController("state")->SetIndex(i < count);
        eggs[i]->SetSortingOrder(orders[i]);
    }
    btnEgg->SetTouchable(count > 0);
    btnEgg->GetController("ready")->SetIndex(count > 0);
    // Redraws the words and, through UpdateEggTime, the clock and the fill, which depend on the
    // new count.
    OnLanguageChange();
    RefreshGuideArrow();
}

// Needs eggInfo set; both callers check it first. A waitSeconds of zero or less means the full
// PetEggTime.
int PetDescNode::WaitSeconds() const {
    return eggInfo->waitSeconds > 0 ? eggInfo->waitSeconds : CalcUtil::I().PetEggTime;
}

// The egg on its way grows with its own wait, so that a short one starts from nothing, as its clock does.
void PetDescNode::UpdateEggTime() {
    if (!eggInfo) return;
    const double period = CalcUtil::I().PetEggTime;
    const bool laying = eggInfo->eggNum < CalcUtil::I().PetEggMax;
    // Counts down from the full period even for a short wait. With a period of 14400, a wait of
    // 600 and 13800 seconds gone since eggTime, 600 are left and the fill is 0; at 150 left it is
    // 0.75. A full nest has nothing on its way, so it shows the whole period and a fill of 0. Once
    // the time is overrun, the clamp holds the fill at 1.
    const auto left = static_cast<int64_t>(period - (laying ? (DateTime::Now() - eggInfo->eggTime).TotalSeconds() : 0));
    Child<gui::Text>("n3")->SetText(
        BLocalization::Local("03_main_PetDescNode_Desc3", NumberFormatter::ConvertTimeToHoursMinuteSeconds(left)));

    const double wait = laying ? WaitSeconds() : period;
    RefreshEggImageFill(static_cast<float>(std::clamp(1 - static_cast<double>(left) / wait, 0.0, 1.0)));
}

void PetDescNode::RefreshEggImageFill(float grown) {
    for (int i = 0; i < std::ssize(eggs); ++i) {
        auto* growing = eggs[i]->Child<gui::Image>("n3");
        // eggNum doubles as the index of the next free place: with one egg waiting, eggs[1] grows
        // and the others get 0. When the nest has no free place, no index matches.
        growing->SetFillAmount(i == eggInfo->eggNum ? grown : 0);
        // Opacity runs from 0.35 for a new egg to 0.75 for a ripe one.
        growing->SetAlpha(grown * 0.4f + 0.35f);
    }
}

void PetDescNode::RefreshGuideArrow() {
    GuideArrowManager::I().RefreshArrow(GuideArrowType::Pet_Egg, eggInfo && eggInfo->eggNum > 0 ? btnEgg : nullptr);
}

void PetNode::OnConstruct() {
    list = Child<gui::List>("pet_list");
    eggNode = Child<PetDescNode>("pet_desc_node");
}

void PetNode::ShowUp(const JumpToShopInfo*) {
    Listen(UserEvent::PetSetToFight, &PetNode::OnPetSetToFight);
    Listen(GameEvent::PetChange, &PetNode::OnPetChange);
    Listen(GameEvent::GuideOpen, &PetNode::RefreshGuideArrow);
    Listen(GameEvent::GuideFinish, &PetNode::RefreshGuideArrow);
    // The order matters: RefreshAttack counts the cells made here, and RefreshGuideArrow needs
    // both the cells and the eggInfo that the nest's OnShow sets.
    RefreshNodes();
    RefreshAttack();
    eggNode->OnShow();
    RefreshGuideArrow();
}

void PetNode::HideDown() {
    eggNode->OnHide();
    StopListening();
}

void PetNode::OnLanguageChange() {
    for (int i = 0; i < list->ItemCount(); ++i) list->ItemAt<PetCell>(i)->UpdatePetState();
    eggNode->OnLanguageChange();
}

void PetNode::HideGuideArrows() {
    GuideArrowManager::I().HideArrow(GuideArrowType::Pet_Egg);
    GuideArrowManager::I().HideArrow(GuideArrowType::Pet_Cell);
}

// Sorted only on entering the tab, so that no cell moves under the player's finger.
void PetNode::RefreshNodes() {
    std::vector<CalcPet*> pets = Calculation::I().GetPetList();
    std::erase_if(pets, [](const CalcPet* pet) { return !pet->petCfg; });
    // Pairs compare the fighting flag first, then the level, both descending. A resting 5, a
    // fighting 3 and a resting 9 come out as 3, 9, 5; equal pairs keep the model's order.
    std::ranges::stable_sort(pets, std::greater{},
                             [](const CalcPet* pet) { return std::pair(pet->isUsing, pet->currentLevel); });
    list->Fill<PetCell>(
        pets.size(), [&](int i) { return pets[i]->cfgId; }, [&](PetCell& cell, int i) { cell.RefreshData(*pets[i]); });
}

void PetNode::RefreshAttack() {
    Child<gui::Label>("label_atk")->SetTitle(Calculation::I().Pet.CurrentPetDamageValue.Round().MinifyFormat(3));
    GetController("empty")->SetIndex(list->ItemCount() == 0);
}

// The pointer leads to a pet that is not fighting yet: the fighting one's window has nothing to press. It stands
// below that pet, since the cell above is the fighting one's.
void PetNode::RefreshGuideArrow() {
    eggNode->RefreshGuideArrow();
    const PetCell* resting = nullptr;
    int index = 0;
    // The step runs once more after a match, so index ends one past the found cell, hence the
    // index - 1 below: a match at 1 leaves 2.
    for (; index < list->ItemCount() && !resting; ++index) {
        const auto* cell = list->ItemAt<PetCell>(index);
        const CalcPet* pet = cell ? Calculation::I().GetPet(cell->PetId()) : nullptr;
        if (pet && !pet->isUsing) resting = cell;
    }
    // Scrolls just when the arrow may show, so that the list does not jump for other players.
    if (resting && Calculation::I().CheckGuideArrowAble(GuideArrowType::Pet_Cell)) list->ScrollToItem(index - 1);
    GuideArrowManager::I().RefreshArrow(GuideArrowType::Pet_Cell, resting ? resting->GuideFrame() : nullptr, list,
                                        GuideArrowDir::Up);
}

void PetNode::OnPetSetToFight(const std::any& payload) {
    const auto answer = ActionUtil::NetObjToClient<S2CPetSetToFight>(payload);
    if (!answer) return;
    // The fighting mark moves from one pet to the other, so both cells redraw; an id without a
    // cell is skipped.
    for (const int petId : {answer->nowId, answer->preId}) {
        if (PetCell* cell = FindCell(petId)) cell->UpdatePetState();
    }
    RefreshAttack();
}

void PetNode::OnPetChange(const std::vector<int>& petIds) {
    for (const int petId : petIds) {
        const CalcPet* pet = Calculation::I().GetPet(petId);
        if (!pet || !pet->petCfg) continue;
        // A new pet goes to the end of the list. RefreshData gives its cell the id at once, so an
        // id that occurs twice in petIds finds that cell the second time.
        PetCell* cell = FindCell(petId);
        (cell ? cell : list->AddItemFromPool<PetCell>(petId))->RefreshData(*pet);
    }
    RefreshAttack();
    RefreshGuideArrow();
}

PetCell* PetNode::FindCell(int petId) const {
    for (int i = 0; i < list->ItemCount(); ++i) {
        if (auto* cell = list->ItemAt<PetCell>(i); cell->PetId() == petId) return cell;
    }
    return nullptr;
}

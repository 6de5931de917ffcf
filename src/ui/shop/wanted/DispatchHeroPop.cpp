#include "ui/shop/wanted/DispatchHeroPop.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "model/features/wanted/CalcWanted.h"
#include "model/features/wanted/CalcWantedAll.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

constexpr int nobody = 0;
constexpr size_t places = 30;
// The page of a place whose companion is on another task.
constexpr int away = 2;

}  // namespace

std::string HeroIcon(int heroId) {
    const auto* hero = DataCache::GetById<TableHero>(heroId);
    return hero ? hero->Icon : "";
}

BtnDispatchHero::BtnDispatchHero(std::string_view event) {
    OnClick(this, [this, event] {
        if (_curHeroId != nobody) BEventMgr::I().dispatchEvent(event, _curHeroId);
    });
}

void BtnDispatchHero::SetInfo(int heroId) {
    _curHeroId = heroId;
    SetIcon(HeroIcon(heroId));
    GetController("state")->SetIndex(heroId != nobody);
}

BtnDispatchHero1::BtnDispatchHero1() : BtnDispatchHero(UIEvent::RemoveDispatchHero) {}
BtnDispatchHero2::BtnDispatchHero2() : BtnDispatchHero(UIEvent::DispatchHero) {}

void BtnDispatchHero2::SetAway(int heroId) {
    SetInfo(nobody);
    SetIcon(HeroIcon(heroId));
    GetController("state")->SetIndex(away);
}

void DispatchHeroPop::OnInit() { AddButtonEvent("btn_dispatch", &DispatchHeroPop::OnSendDispatchHero); }

void DispatchHeroPop::OnShown() {
    const CalcWanted* task = Calculation::I().GetWanted(ParamOr<int>());
    if (!task || !task->cfgWantedQuality) return CloseSelf();
    slots.assign(task->cfgWantedQuality->HeroNum, nobody);
    Listen(UIEvent::DispatchHero, &DispatchHeroPop::OnDispatchHeroRef);
    Listen(UIEvent::RemoveDispatchHero, &DispatchHeroPop::OnRemoveDispatchHeroRef);
    // The board has been redrawn, and this slot holds another task now.
    Listen(UIEvent::UpdateWantedFreshPrice, [this] { CloseSelf(); });
    Refresh();
}

void DispatchHeroPop::OnHideEnd() { GuideArrowManager::I().HideArrowByRootNode(this); }

bool DispatchHeroPop::Seats(int heroId) const { return std::ranges::find(slots, heroId) != slots.end(); }

void DispatchHeroPop::OnDispatchHeroRef(int heroId) {
    if (!Seats(nobody)) return UIManager::I().ShowTip(BLocalization::Local("15_rewardtask_DispatchHeroPop_tips"));
    if (!Seats(heroId)) *std::ranges::find(slots, nobody) = heroId;
    Refresh();
}

void DispatchHeroPop::OnRemoveDispatchHeroRef(int heroId) {
    std::ranges::replace(slots, heroId, nobody);
    Refresh();
}

void DispatchHeroPop::OnSendDispatchHero() {
    ActionUtil::StartWanted(ParamOr<int>(), slots);
    CloseSelf();
}

// Every companion has a place of their own, in the order of the book: one chosen leaves it empty and one away on
// another task stands there greyed, so that nobody moves under the player's finger between two presses or two tasks.
void DispatchHeroPop::RefreshChooseList() {
    const Calculation& calc = Calculation::I();
    std::vector<int> party = calc.Heros.GetBookData();
    std::ranges::sort(party);
    party.resize(places, nobody);
    Child<gui::List>("list_choose")
        ->Fill<BtnDispatchHero2>(places, gui::List::ByIndex, [&](BtnDispatchHero2& place, int i) {
            if (party[i] != nobody && calc.Wanted.IsHeroInWorking(party[i])) return place.SetAway(party[i]);
            place.SetInfo(Seats(party[i]) ? nobody : party[i]);
        });
}

gui::Widget* DispatchHeroPop::FirstOffered() const {
    auto* choices = Child<gui::List>("list_choose");
    for (int i = 0; i < choices->ItemCount(); ++i) {
        auto* place = choices->ItemAt<BtnDispatchHero2>(i);
        if (place && place->GetHeroId() != nobody) return choices->ScrollToItem(i), place;
    }
    return nullptr;
}

void DispatchHeroPop::Refresh() {
    RefreshChooseList();
    Child<gui::List>("list_dispatch")
        ->Fill<BtnDispatchHero>(slots.size(), gui::List::ByIndex,
                                [&](BtnDispatchHero& slot, int i) { slot.SetInfo(slots[i]); });
    Child("btn_dispatch")->SetEnabled(!Seats(nobody));
    RefreshGuideArrow();
}

// While a seat is empty the pointer stands on the first companion still free, and the seats fill one by one; then
// it moves to Send.
void DispatchHeroPop::RefreshGuideArrow() {
    GuideArrowManager& arrows = GuideArrowManager::I();
    auto* choices = Child<gui::List>("list_choose");
    // While a seat is empty the pointer leads to the next companion on offer, then to Send.
    gui::Widget* next = Seats(nobody) ? FirstOffered() : nullptr;
    // The room above the companions stays while the step lasts, so that the window keeps its size as the seats fill.
    GetController("guide")->SetIndex(Calculation::I().CheckGuideArrowAble(GuideArrowType::Pop_Wanted_Dispatch_Hero));
    arrows.RefreshArrow(GuideArrowType::Pop_Wanted_Dispatch_Hero, next, choices, GuideArrowDir::Down, this);
    arrows.RefreshArrow(GuideArrowType::Pop_Wanted_Dispatch_Start, Seats(nobody) ? nullptr : Child("btn_dispatch"),
                        nullptr, GuideArrowDir::Down, this);
}

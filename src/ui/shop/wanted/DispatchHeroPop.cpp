#include "ui/shop/wanted/DispatchHeroPop.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "model/Calculation.h"
#include "model/features/wanted/CalcWanted.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

constexpr int nobody = 0;
constexpr size_t places = 30;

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

// A chosen hero leaves a gap, so that the others stay under the player's finger.
void DispatchHeroPop::RefreshChooseList() {
    std::vector<int> idle = Calculation::I().GetAbleHeroIdList();
    std::ranges::sort(idle);
    idle.resize(places, nobody);
    Child<gui::List>("list_choose")->Fill<BtnDispatchHero>(places, [&](BtnDispatchHero& place, int i) {
        place.SetInfo(Seats(idle[i]) ? nobody : idle[i]);
    });
}

void DispatchHeroPop::Refresh() {
    RefreshChooseList();
    Child<gui::List>("list_dispatch")->Fill<BtnDispatchHero>(slots.size(), [&](BtnDispatchHero& slot, int i) {
        slot.SetInfo(slots[i]);
    });
    Child("btn_dispatch")->SetEnabled(!Seats(nobody));
    RefreshGuideArrow();
}

// While a seat is empty the pointer stands on the first companion still free, and the seats fill one by one; then
// it moves to Send.
void DispatchHeroPop::RefreshGuideArrow() {
    GuideArrowManager& arrows = GuideArrowManager::I();
    auto* choices = Child<gui::List>("list_choose");
    BtnDispatchHero* next = nullptr;
    for (int i = 0; Seats(nobody) && !next && i < choices->ItemCount(); ++i) {
        auto* place = choices->ItemAt<BtnDispatchHero>(i);
        if (place && place->GetHeroId() != nobody) next = place, choices->ScrollToItem(i);
    }
    arrows.RefreshArrow(GuideArrowType::Pop_Wanted_Dispatch_Hero, next, choices, GuideArrowDir::Down, this);
    arrows.RefreshArrow(GuideArrowType::Pop_Wanted_Dispatch_Start, Seats(nobody) ? nullptr : Child("btn_dispatch"),
                        nullptr, GuideArrowDir::Down, this);
}

#include "app/popups/RewardPages.h"

#include "app/Screen.h"
#include "app/popups/GainCard.h"
#include "app/widgets/SpineView.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "model/features/pets/CalcPet.h"
#include "model/features/pets/CalcPetAll.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

void EquipRewardCell::SetInfo(IdNum reward, PropertyType type) {
    const auto* food = type == PropertyType::Food ? DataCache::GetById<TableFood>(reward.Id) : nullptr;
    const CalcEquip* piece = type == PropertyType::Equip ? Calculation::I().GetEquip(reward.Id) : nullptr;
    // Anything else of a bundle looks as its own notice would.
    const auto card =
        food || piece ? std::nullopt : GainCard::Of({.proType = type, .propId = reward.Id, .rewardCount = reward.Num});
    SetVisible(food || piece || card);
    GetController("type")->SetIndex(piece ? 0 : food ? 1 : 2);
    GetController("color")->SetIndex(piece ? piece->cfgEquip->Quality - 1 : 0);
    if (food) {
        SetIcon(food->Icon);
        SetTitle(Format("{0} x{1}", food->Name(), reward.Num));
        Child<gui::List>("list_star")->SetItemCount(food->Quality);
    } else if (piece) {
        SetIcon(piece->cfgEquip->Icon);
        SetTitle(piece->cfgEquip->Name());
        Child<gui::Text>("txt_lv")->SetText(BLocalization::Local("13_equip_lv", piece->level));
    } else if (card) {
        SetIcon(card->icon);
        SetTitle(card->name);
    }
    GetTransition("t1")->Play();
}

void PetRewardCell::SetInfo(IdNum reward, PropertyType) {
    const CalcPet* pet = Calculation::I().GetPet(reward.Id);
    SetVisible(pet != nullptr);
    if (!pet) return;
    const TablePet& row = *pet->petCfg;
    SetTitle(Format("X {0}", reward.Num));
    Child<gui::Text>("txt_name")->SetText(row.Name());
    Child<gui::Text>("level_left")->SetText(BLocalization::Local("Level2", pet->currentLevel - reward.Num));
    Child<gui::Text>("level_right")->SetText(BLocalization::Local("Level2", pet->currentLevel));
    GetController("new")->SetIndex(reward.Num == pet->currentLevel);

    auto* figure = Child<SpineView>("spine_node");
    figure->Show(row.SpineRes);
    figure->SetZoom(gui::Vec2{-row.UIScale, row.UIScale} * engine::PixelsPerUnit);
    figure->SetOffset({0, row.UIOffSetY});
    GetTransition("t0")->Play();
}

void RewardPagesPop::OnInit() {
    cells = ContentPane()->FindAll<RewardCell>("pet");
    ContentPane()->OnClick(this, [this] {
        if (TapIsMeant()) NextPage(false);
    });
}

void RewardPagesPop::OnShown() {
    fading.Kill();
    ContentPane()->SetAlpha(1);
    const auto gain = ParamOr<DataMsgInfo>();
    things = gain.lines;
    for (const IdNum& thing : gain.RewardList) things.push_back({gain.proType, thing});
    shownCount = 0;
    NextPage(false);
}

void RewardPagesPop::UpdatePerSecond() {
    if (--secondsLeft != 0) return;
    // The last page begins to go by itself: a tap that comes now was on its way to it, and no longer turns the page's
    // going into one by a tap; it sends the page away from where its fade has come.
    if (shownCount == things.size()) return GoBy(GetTransition("t0"), true);
    GetTransition("t0")->Play(this, [this] { NextPage(true); });
}

// It fades rather than vanish: while it goes, the window still takes the presses, so that a second touch of the tap
// that closed it, or a finger that bounces, reaches nothing beneath.
bool RewardPagesPop::PlayHideAnimation() {
    GetTransition("fuse")->Stop();
    fading = ContentPane()->TweenFade(0, HideSeconds()).SetTimeScale(Pace()).OnComplete([this] { HideImmediately(); });
    return true;
}

void RewardPagesPop::NextPage(bool byItself) {
    GetTransition("t0")->Stop();
    const size_t count = std::min(cells.size(), things.size() - shownCount);
    if (count == 0) return byItself ? CloseByItself() : CloseSelf();

    secondsLeft = OpenTime;
    PageShown();
    // The page's seconds count from now, so that it turns when its fuse has burnt down; a tap turns it sooner.
    RestartSeconds();
    GetTransition("fuse")->Play();
    const bool last = shownCount + count == things.size();
    Child<gui::Text>("tap_hint/hint")->SetText(BLocalization::Local(last ? "05_pop_TapToClose" : "05_pop_TapForMore"));
    GetController("num")->SetIndex(static_cast<int>(count) - 1);
    GetTransition("show")->Play();
    if (gui::Controller* others = ContentPane()->FindController("others")) others->SetIndex(HatchedOthers(count));
    for (size_t i = 0; i < count; ++i, ++shownCount)
        cells[i]->SetInfo(things[shownCount].thing, things[shownCount].kind);
}

// Of the pets on the page about to be shown, one besides the one that fights.
bool RewardPagesPop::HatchedOthers(size_t count) const {
    const CalcPet* fighting = Calculation::I().Pet.UsingPet;
    const auto from = things.begin() + static_cast<std::ptrdiff_t>(shownCount);
    return std::any_of(from, from + static_cast<std::ptrdiff_t>(count), [&](const GainLine& line) {
        const bool pet = line.kind == PropertyType::Pet || line.kind == PropertyType::PetEgg;
        return pet && (!fighting || fighting->cfgId != line.thing.Id);
    });
}

/*
 * Draws a companion's row on the party page and runs its one button. The row keeps a pointer to
 * the hero and redraws level, damage, skills and button from it, while the button stores the ids,
 * level count and state of its last refresh and acts on those when pressed. SetHero must therefore
 * come before the other calls on a row, and the button needs a refresh after each change of gold
 * or hero.
 */
#include "ui/character/role/FriendCell2.h"

#include <algorithm>

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "core/Math.h"
#include "engine/gui/ScrollPane.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "ui/character/CharacterText.h"
#include "ui/character/role/FriendOffer.h"

namespace {

// "1.2K(12%)"; a share below one percent reads "1.2K(<1%)".
std::string GetPercentage(const BigNumber& dps) {
    // The companion's part of the whole party's damage: 30 out of 250 gives 0.12 and reads as 12%.
    const float share = (dps / Calculation::I().Heros.currentAllHeroDPS).ToFloat();
    if (share < 0.01f) return BLocalization::Local("03_main_friend_dpsLow", WholeFigure(dps));
    return BLocalization::Local("03_main_friend_dps", WholeFigure(dps), Math::RoundToInt(share * 100));
}

// Just above the row, where the player's eyes are, or below it when the row is at the top of the list: among the
// rows, and clear of the buttons above them.
void PlaceBeside(gui::Component& tip, const gui::Widget& row) {
    constexpr float gap = 2;
    // Climbs to the enclosing scroll pane, whose top edge is the limit, or to the root if there is
    // none.
    const gui::Widget* list = row.Parent();
    while (list->Parent() && !dynamic_cast<const gui::ScrollPane*>(list)) list = list->Parent();
    // Row and tip may have different parents, so the sums are done in root coordinates and turned
    // into the tip's own at the end. For a row from 300 to 400 and a tip 80 high, top is 218; if
    // the list starts at 250, the tip goes to 402 instead.
    const gui::Rect bounds = row.RootBounds();
    float top = bounds.y - gap - tip.Height();
    if (top < list->RootBounds().y) top = bounds.MaxY() + gap;
    tip.SetY(tip.Parent()->RootToLocal({0, top}).y);
}

}  // namespace

void BtnFriendUpgrade::OnConstruct() {
    OnClick(this, &BtnFriendUpgrade::OnClickBtn);
    OnLongPress(this, &BtnFriendUpgrade::OnClickBtn, Repeat);
}

// Picks the first action that is due: a skill for a hired companion, then evolving, then rebirth,
// then the maximum, and otherwise levels. The order counts, since more than one test can hold at
// once and the button shows a single offer.
void BtnFriendUpgrade::RefreshBtnState(const CalcHero& hero, const BigNumber& gold) {
    const auto offer = [&](State state, const std::string& action, const BigNumber& cost, const std::string& note) {
        Offer(state, action, cost, gold >= cost, note);
    };
    curFriendId = hero.intId;
    unlockSkillId = hero.NextSkillId();

    if (hero.IsUnlocked() && hero.HasNextSkill()) {
        offer(State::Skill, BLocalization::Local("03_main_friend_unlockSkill"), hero.NextSkillUnlockCost(),
              DataCache::GetById<TablePassiveSkill>(unlockSkillId)->Name());
    } else if (hero.NeedEvolution()) {
        offer(State::Evolve, BLocalization::Local("Evolve"), hero.GetEvolveCost(), {});
    } else if (hero.NeedReborn()) {
        offer(State::Reborn, BLocalization::Local("Reborn"), hero.GetRebornCost(), {});
    } else if (hero.IsAtMaxLevel()) {
        ShowMax();
    } else {
        RefreshByLevelCost(hero, gold);
    }
}

void BtnFriendUpgrade::RefreshByLevelCost(const CalcHero& hero, const BigNumber& gold) {
    const auto [levels, cost, dpsGain] = FriendOffer::For(hero, Calculation::I().CurHeroAddLevel(), gold);
    const char* hireKey = levels > 1 ? "03_main_friend_hire" : "03_main_friend_hireOne";
    // Kept for OnClickBtn, so that a press buys the number of levels the button shows.
    curAddLevel = levels;
    Offer(hero.IsUnlocked() ? State::Upgrade : State::Hire,
          BLocalization::Local(hero.IsUnlocked() ? "03_main_friend_upgrade" : hireKey, levels), cost, gold >= cost,
          BLocalization::Local("03_main_dps2", WholeFigure(dpsGain)));
}

void BtnFriendUpgrade::OnClickBtn() {
    if (Locked()) return;
    switch (CurState()) {
        // The offered levels include the hire itself, so one fewer is sent as extra: an offer of
        // 10 sends 9.
        case State::Hire: return ActionUtil::DoFriendUnlock(curFriendId, curAddLevel - 1);
        case State::Upgrade: return ActionUtil::DoFriendUpgrade(curFriendId, curAddLevel);
        case State::Skill: return ActionUtil::DoSkillUnlock(unlockSkillId, curFriendId);
        case State::Evolve: return ActionUtil::DoFriendEvolve(curFriendId);
        case State::Reborn: return ActionUtil::DoFriendReborn(curFriendId);
        case State::Max: return;
    }
}

void FriendCell2::OnConstruct() {
    BtnUpgrade = Child<BtnFriendUpgrade>("btn_lv");
    Child("portrait")->OnClick(this, [this] { UIManager::I().ShowUI(UIId::FriendInfoPop, hero->intId); });
}

void FriendCell2::SetHero(const CalcHero& shown) {
    // A row can be given another hero while it is animating; the old hero's effects end here,
    // while a refresh for the same hero lets them play on.
    if (hero != &shown) StopAllAni();
    // Only the address is kept, so the hero must outlive its use by this row.
    hero = &shown;
    const TableHero& row = *DataCache::GetById<TableHero>(hero->intId);
    Child<gui::Label>("portrait")->SetIcon(row.Icon);
    Child<gui::Text>("txt_name")->SetKey(row.Name.key);
    Child<gui::Text>("txt_desc")->SetKey(row.Desc.key);
    // Hero types count from 1, controller pages from 0.
    GetController("atktype")->SetIndex(static_cast<int>(hero->heroType) - 1);
    RefreshProperty();
}

void FriendCell2::RefreshProperty(int upLvs) {
    RefreshLevelInfo();
    RefreshDps();
    RefreshDPSBonus(*hero, upLvs);
    RefreshSkillList();
    RefreshWithGoldChange(Calculation::I().CurrentCacheGold());
}

void FriendCell2::RefreshLevelInfo() {
    GetController("type")->SetIndex(hero->IsUnlocked());
    Child<gui::Text>("txt_lv")->SetText(BLocalization::Local("Level", hero->currentLevel));
    UICommonFunc::RefreshFriendEvolveLevel(hero, Child<gui::List>("starlist"));
}

// The share depends on the party's total, so it goes out of date when another companion grows
// stronger; this redraws it without the rest of the row.
void FriendCell2::RefreshDps() { Child<gui::Text>("txt_dps")->SetText(GetPercentage(hero->Dps())); }

// Up to the first skill that is still to be reached.
void FriendCell2::RefreshSkillList() {
    const auto& skills = hero->skills;
    // Skips skills that are unlocked and those whose level is already passed but which are not
    // bought yet. With skills at 10, 25 and 50, the first unlocked and the hero at 20, it stops at
    // the second, so two are shown. If nothing lies ahead, the min cuts the count back to the full
    // list, which is 0 for an empty one.
    const auto ahead = std::ranges::find_if(skills, [&](const HeroSkillUnlockInfo& skill) {
        return !skill.unlocked && skill.requireLv >= hero->currentLevel;
    });
    const size_t count = std::min<size_t>(ahead - skills.begin() + 1, skills.size());
    Child<gui::List>("list_skill")
        ->Fill<gui::Label>(
            count, [&](int i) { return skills[i].skillId; },
            [&](gui::Label& item, int i) {
                item.SetIcon(DataCache::GetById<TablePassiveSkill>(skills[i].skillId)->Icon);
                item.SetTitle(BLocalization::Local("03_main_friend_skillLv", skills[i].requireLv));
                item.GetController("type")->SetIndex(skills[i].unlocked);
            });
}

void FriendCell2::PlayEvolveAni() {
    // The newest star is the last item, so the star list must have been redrawn for the new stage
    // before this is called.
    auto* stars = Child<gui::List>("starlist");
    if (auto* newest = stars->ItemAt(stars->ItemCount() - 1)) newest->Animate("stamp");
}

void FriendCell2::PlaySKillTip(int skillId, gui::Component& tip) {
    const auto skill = std::ranges::find(hero->skills, skillId, &HeroSkillUnlockInfo::skillId);
    if (skill == hero->skills.end()) return;
    const auto& row = *DataCache::GetById<TablePassiveSkill>(skillId);
    // The words go in before PlaceBeside, which reads the tip's height.
    tip.Child<gui::Text>("title")->SetText(PassiveSkillValue(row, *skill, skill->skillValue) + row.Desc());
    tip.SetVisible(true);
    PlaceBeside(tip, *this);
    tip.GetTransition("show")->Play(&tip, [&tip] { tip.SetVisible(false); });
    // Ends a "tip" flash that is still running, so that the one below starts afresh.
    StopAllAni();
    GetTransition("tip")->Play();
    // List items stand in the order of hero->skills, so the skill's position is also its item's.
    // The list may stop short of this skill, hence the test.
    if (auto* item = Child<gui::List>("list_skill")->ItemAt(static_cast<int>(skill - hero->skills.begin())))
        item->Animate("stamp");
}

void FriendCell2::StopAllAni() {
    for (const char* name : {"t0", "tip", "dpsup_show"}) {
        // The layout must hold all three transitions, as each is used without a null check.
        if (gui::Transition* transition = GetTransition(name); transition->Playing()) transition->Finish();
    }
}

/*
 * Builds the companions from the hero table, passes each growth call on to the hero with the given
 * id, and gathers what the hired ones add up to. The sums in currentAllHeroDPS and
 * currentAllHeroBaseDps are cached, so a change in a hero shows there only after UpdateTotalDps
 * has run. DispatchDirty sends the cached sum as it stands, so the totals have to be brought up to
 * date before it.
 */
#include "model/characters/CalcHeroAll.h"

#include <algorithm>
#include <utility>

#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"
#include "model/GameParamFormatter.h"
#include "playerdata/PlayerUtil.h"
#include "playerdata/comps/CompHero.h"
#include "tables/DataCache.h"
#include "tables/HeroTables.h"
#include "tables/TableLogic.h"

namespace {

// Adds what `share` yields for each hero above level 0. std::invoke lets a caller pass a lambda, a
// member function such as Dps or a data member such as currentBaseDps.
template <class Total, class Share>
Total SumOfHired(const std::deque<CalcHero>& heroes, Share share) {
    Total total{};
    for (const CalcHero& hero : heroes) {
        if (hero.IsUnlocked()) total += std::invoke(share, hero);
    }
    return total;
}

}  // namespace

void CalcHeroAll::SetData(const std::vector<HeroInfo>& friendList) {
    // The roster is built only while it is empty. A later call updates the same objects, so
    // pointers handed out by GetHero stay valid.
    if (Heros.empty()) {
        for (const TableHero& row : DataCache::GetTable<TableHero>()) {
            // Built in place because the base class forbids copying, and a deque does not move its
            // elements when it grows at the end.
            if (TableLogic::IsHero(row) && row.Opened > 0) Heros.emplace_back(row.ID);
        }
    }
    for (const HeroInfo& info : friendList) SetHeroDataByUser(info);
}

void CalcHeroAll::SetHeroDataByUser(const HeroInfo& data) {
    if (CalcHero* hero = GetHero(data.heroId)) hero->SetData(data);
}

void CalcHeroAll::Reset() {
    // Only a full reset empties the handbook. OnRevive goes straight to ResetAllHeros and keeps
    // it.
    HandbookList.clear();
    ResetAllHeros();
}

void CalcHeroAll::ResetAllHeros() {
    currentAllHeroDPS = 0;
    currentAllHeroBaseDps = 0;
    for (CalcHero& hero : Heros) hero.Reset();
}

CalcHero* CalcHeroAll::GetHero(int id) {
    const auto found = std::ranges::find(Heros, id, &CalcHero::intId);
    return found == Heros.end() ? nullptr : &*found;
}

std::vector<CalcHero*> CalcHeroAll::GetHeroList() {
    std::vector<CalcHero*> list;
    list.reserve(Heros.size());
    for (CalcHero& hero : Heros) list.push_back(&hero);
    return list;
}

int CalcHeroAll::GetUnlockedHeroCount() const {
    return static_cast<int>(std::ranges::count_if(Heros, &CalcHero::IsUnlocked));
}

double CalcHeroAll::GetHeroTotalLevels() const {
    const double perLife = CalcUtil::I().HeroRebornLevel;
    // If a rebirth took 100 levels, a hero at level 30 with 2 rebirths would count as 30 + 2 * 100
    // = 230.
    return SumOfHired<double>(Heros,
                              [&](const CalcHero& hero) { return hero.currentLevel + hero.rebornLevel * perLife; });
}

BigNumber CalcHeroAll::GetTotalDps() const { return SumOfHired<BigNumber>(Heros, &CalcHero::Dps); }

BigNumber CalcHeroAll::GetTotalBaseDps() const { return SumOfHired<BigNumber>(Heros, &CalcHero::currentBaseDps); }

bool CalcHeroAll::HasBookData(int heroId) const { return RecordLists::Contains(HandbookList, heroId); }

NewHeroInfo& CalcHeroAll::NewHeroInfo() { return PlayerUtil::I().GetComp<CompHero>()->GetNewHeroId(); }

void CalcHeroAll::OpenHandbookPop() { NewHeroInfo().IsOpen = true; }

void CalcHeroAll::ShowAllHero() {
    for (CalcHero& hero : Heros) hero.SetHeroIsNew(false);
}

bool CalcHeroAll::UnlockHero(int id) {
    CalcHero* hero = GetHero(id);
    if (!hero) return false;

    hero->Unlock();
    // The handbook outlives a revive, so a hero hired again after one is already listed and is not
    // announced as new a second time.
    if (RecordLists::AddOnce(HandbookList, id)) {
        NewHeroInfo() = {.HeroId = id, .IsOpen = false};
        hero->SetHeroIsNew(true);
    }
    Calculation::I().UnLockHeroFavor(id);
    return true;
}

bool CalcHeroAll::UpgradeHero(int id, int levels) {
    CalcHero* hero = GetHero(id);
    return hero && hero->UpgradeLevels(levels);
}

bool CalcHeroAll::EvolveHero(int id) {
    CalcHero* hero = GetHero(id);
    return hero && hero->Evolve();
}

bool CalcHeroAll::RebornHero(int id) {
    CalcHero* hero = GetHero(id);
    return hero && hero->Reborn();
}

bool CalcHeroAll::UnlockHeroSkill(int heroId, int skillId) {
    CalcHero* hero = GetHero(heroId);
    return hero && hero->UnlockSkill(skillId);
}

bool CalcHeroAll::ResetHero(int id) {
    CalcHero* hero = GetHero(id);
    if (hero) hero->Reset();
    return hero != nullptr;
}

void CalcHeroAll::UpdateHeroSkills() {
    for (CalcHero& hero : Heros) hero.UpdateSkills();
}

void CalcHeroAll::UpdateHeroStats() {
    for (CalcHero& hero : Heros) hero.UpdateStats();
    // The sums read each hero's stored damage, so they come after the loop.
    UpdateTotalDps();
}

void CalcHeroAll::UpdateTotalDps() {
    currentAllHeroDPS = GetTotalDps();
    currentAllHeroBaseDps = GetTotalBaseDps();
}

void CalcHeroAll::RefreshDataByBonusChange(BonusType btype) {
    for (CalcHero& hero : Heros) hero.RefreshDataByBonusChange(btype);
}

void CalcHeroAll::DispatchDirty() {
    // The flag is cleared before the event goes out, so a listener that sets it again is heard on
    // the next call.
    if (std::exchange(DpsChanged, false))
        BEventMgr::I().dispatchEvent(GameEvent::UpdateHeroTotalDps, currentAllHeroDPS);

    std::vector<GameHeroParam> changed;
    for (CalcHero& hero : Heros) {
        // A hero not yet hired keeps its mark, and is reported by the first call after it is
        // hired.
        if (!hero.isDirty || !hero.IsUnlocked()) continue;
        hero.UnDirty();
        changed.push_back(GameParamFormatter::FormatHero(hero));
    }
    if (!changed.empty()) BEventMgr::I().dispatchEvent(GameEvent::UpdateHeroProperty, std::move(changed));
}

void CalcHeroAll::UnDirty() {
    DpsChanged = false;
    for (CalcHero& hero : Heros) hero.UnDirty();
}

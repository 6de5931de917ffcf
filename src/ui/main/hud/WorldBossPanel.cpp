/*
 * Shows the main hero's health and the row of hero heads during the world boss fight, and turns
 * taps into strikes. StartFight subscribes to the hero being hit, fills the bar and builds the
 * list. Each hit then sets the real bar at once, and Update lets the trailing bar catch up with
 * it.
 */
#include "ui/main/hud/WorldBossPanel.h"

#include "app/Screen.h"
#include "battle/director/GameMgr.h"
#include "battle/entities/HeroEntity.h"
#include "contracts/GameEvent.h"
#include "model/Calculation.h"
#include "model/characters/CalcHeroAll.h"
#include "model/characters/CalcPlayer.h"
#include "tables/Tables.h"

void HeroHpProgress::OnConstruct() {
    hpImg = Child<gui::Image>("img_hp");
    hpAnimateImg = Child<gui::Image>("img_animate");
}

void HeroHpProgress::SetFraction(float fraction) {
    hpImg->SetFillAmount(fraction);
    needReduce += hpAnimateImg->FillAmount() - fraction;
    // When health is at or above the trailing bar, as on the reset to full, there is nothing to
    // drain, so the trail jumps there below.
    if (fraction < hpAnimateImg->FillAmount()) return;
    needReduce = 0;
    Trail(fraction);
}

// One blow from full to half owes 0.5: it drains at 0.3 a second until 0.3 is left, then at 0.1.
void HeroHpProgress::Update(float dt) {
    if (needReduce <= 0) return;
    // Shares of the bar a second; a heavy blow drains faster.
    const float step = (needReduce > 0.3f ? 0.3f : 0.1f) * dt;
    needReduce -= step;
    // The real bar is the floor, so the trail never drops below the hero's actual health.
    Trail(std::max(hpAnimateImg->FillAmount() - step, hpImg->FillAmount()));
}

void HeroHpProgress::Trail(float to) {
    hpAnimateImg->SetFillAmount(to);
    Child<gui::Text>("title")->SetText(Format("{0:F0}%", hpAnimateImg->FillAmount() * 100));
}

void WorldBossPanel::OnConstruct() {
    hp = Child<HeroHpProgress>("hp_progress");
    OnClick(this, [] { GameMgr::I().ClickScene(false); });
}

void WorldBossPanel::StartFight() {
    Listen(GameEvent::HeroBeAttack, &WorldBossPanel::OnHeroBeAttack);
    hp->OnShow();
    AddList();
}

void WorldBossPanel::OnHeroBeAttack() {
    if (const HeroEntity* hero = HeroEntity::MainHero()) hp->SetFraction(static_cast<float>(hero->HP / hero->MaxHP()));
}

void WorldBossPanel::AddList() {
    const auto& calc = Calculation::I();
    // The order of these values is the sort key: the player's hero first, then owned heroes, then
    // unknown ones. The stable sort keeps the order of the table within each group.
    enum Standing { Player, Owned, Unknown };
    const auto standing = [&](const TableHero* hero) {
        return hero->ID == calc.Player.intId ? Player : calc.Heros.HasBookData(hero->ID) ? Owned : Unknown;
    };
    // The player's own hero is listed even if the table doesn't mark it as opened.
    auto heroes = DataCache::GetTableDataList<TableHero>(
        [&](const TableHero& hero) { return hero.Opened > 0 || standing(&hero) == Player; });
    std::ranges::stable_sort(heroes, {}, standing);

    Child<gui::List>("list")->Fill<gui::Label>(
        heroes.size(), [&](int i) { return heroes[i]->ID; },
        [&](gui::Label& head, int index) {
            head.SetIcon(heroes[index]->MVPHead);
            head.GetController("unlock")->SetIndex(standing(heroes[index]) != Unknown);
        });
}

/*
 * Runs the two kinds of thing that live in the battle's overlay, damage numbers and reward icons.
 * Both are pooled, so OnShow has to reset what an earlier use left behind. An icon holds its
 * reward in dropInfo until RecieveDrop takes it out, and from then on it only waits to be hidden,
 * which IsOver reads as its end. OnShow must come before Fly, whose arcs are timed in the age that
 * OnShow sets back to zero.
 */
#include "ui/main/overlay/OverlayItems.h"

#include "actions/ActionCommonFunc.h"
#include "battle/director/GameMgr.h"
#include "battle/effects/EffectCtr.h"
#include "battle/effects/UIFactory.h"
#include "core/Util.h"
#include "engine/gui/Gui.h"
#include "model/Calculation.h"
#include "model/equip/CalcEquip.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"
#include "ui/main/MainUI.h"

namespace {

constexpr float damageSeconds = 0.8f, absorbingSeconds = 0.3f;
// An untouched icon collects itself at the age of 3. If its closing transition has not hidden it
// by 3 + 3 = 6, Update does.
constexpr float secondsUntilCollected = 3, longestVanish = 3;
constexpr float tick = 1.f / 60;

constexpr std::string_view GoldRes[] = {"ui://04_game/coin1", "ui://04_game/coin2", "ui://04_game/coin3"};
constexpr std::string_view DiamondRes = "ui://04_game/icon_diamond_drop";

int ColorPage(HurtSource type) {
    switch (type) {
        case HurtSource::PartnerAtk: return 2;
        case HurtSource::HeroSkill: return 3;
        case HurtSource::StarRain: return 4;
        case HurtSource::IceWall: return 5;
        case HurtSource::Envenom: return 6;
        case HurtSource::Bomb: return 7;
        case HurtSource::PetAtk: return 8;
        case HurtSource::WorldBossAtk:
        case HurtSource::WorldBossSkill: return 9;
        case HurtSource::SuitSkillAtk: return 10;
        default: return 1;
    }
}

float Between(int min, int max) { return static_cast<float>(Util::RandomInt(min, max)); }

}  // namespace

void DamageAnimate::OnShow(BigNumber value, HurtSource type, bool crit) {
    timer = damageSeconds;
    // A critical hit takes page 0 whoever dealt it, so ColorPage starts at 1.
    GetController("color")->SetIndex(crit ? 0 : ColorPage(type));
    SetSortingOrder(crit ? 10 : type == HurtSource::PetAtk ? 1 : 0);
    sum = {};
    // The timer is full and the sum empty by now, so this first hit cannot be refused.
    Absorb(value);
    SetVisible(true);
    GetTransition("t0")->Play(this, [this] { SetVisible(false); });
}

bool DamageAnimate::Absorb(BigNumber value) {
    if (timer < damageSeconds - absorbingSeconds) return false;
    SetTitle("-" + hud::Short(sum += value));
    return true;
}

void DamageAnimate::Recycle() { UIFactory::RecycleDamage(this); }

// A quadratic Bezier curve. Time outside the arc is clamped, so the icon waits at `from` and stays
// at `to`. The curve rises only half as far as its control point: one 40 above level ends gives a
// hop of 20.
gui::Vec2 DropIcon::Arc::At(float time) const {
    const float t = std::clamp((time - start) / (end - start), 0.f, 1.f);
    return engine::Lerp(engine::Lerp(from, control, t), engine::Lerp(control, to, t), t);
}

void DropIcon::OnShow(const DropIconInfo& drop) {
    dropInfo = drop;
    age = 0;
    SetAlpha(1);
    Child("icon")->SetScale(1);
    GetController("big")->SetIndex(drop.iconType == DropIconType::Equip);
    SetIcon(drop.iconType == DropIconType::Gold      ? GoldRes[Util::RandomInt(0, std::ssize(GoldRes))]
            : drop.iconType == DropIconType::Diamond ? DiamondRes
                                                     : std::string_view(drop.iconRes));
}

void DropIcon::Fly(gui::Vec2 from, gui::Vec2 center, gui::Vec2 to, bool bounceForward) {
    const bool rightwards = bounceForward ? from.x < to.x : Util::RandomInt(0, 2) == 0;
    const gui::Vec2 roll{Between(30, 50) * (rightwards ? 1.f : -1.f), 0};
    const float delay = bounceForward ? 0 : Between(0, 10) * tick;

    flight = {from, center, to, delay, delay + 25 * tick};
    // The bounce starts where and when the flight ends. With a delay of 6 ticks and a bounce of
    // 18, the icon lands at 31/60 of a second and rests at 49/60.
    bounce = {to, to + roll / 2 - gui::Vec2{0, Between(30, 50)}, to + roll, flight.end,
              flight.end + Between(14, 21) * tick};
    SetPosition(from);
}

void DropIcon::Update(float dt) {
    // Taken before the age advances, so that the frame that passes the end of the bounce still
    // puts the icon exactly on its last point.
    const bool landed = age >= bounce.end;
    age += dt;
    if (!dropInfo) {
        if (age > secondsUntilCollected + longestVanish) SetVisible(false);
        return;
    }
    if (!landed) SetPosition((age < flight.end ? flight : bounce).At(age));
    // The light is made once, on landing; lightComp stays set until ForceRecycle disposes of it.
    if (age >= flight.end && dropInfo->iconType == DropIconType::Equip && !lightComp) ShowLight();
    if (age >= secondsUntilCollected) OnClickItem(false);
}

void DropIcon::ShowLight() {
    lightComp = AddChildAt(gui::Create("04_game", "DropEquipLight"), 0);
    lightComp->SetPosition(Width() / 2, 0);
    // Qualities count from 1 and pages from 0. If the piece is not found, the light shows without
    // a quality being set.
    if (const CalcEquip* piece = Calculation::I().GetMapEquip(dropInfo->dropId)) {
        lightComp->GetController("quality")->SetIndex(piece->cfgEquip->Quality - 1);
    }
    lightComp->GetTransition("light")->Loop();
}

// Takes touches less than two widths and two heights away, so an icon 40 wide answers up to 80 to
// either side. In the air or already collected, it leaves the touch to others.
bool DropIcon::Touch(gui::Vec2 point) {
    const gui::Vec2 away = point - Position();
    if (!dropInfo || age < bounce.end || std::abs(away.x) >= 2 * Width() || std::abs(away.y) >= 2 * Height()) {
        return false;
    }
    OnClickItem(true);
    return true;
}

void DropIcon::OnClickItem(bool clickByUser) {
    GetTransition("t1")->Play(this, [this] { SetVisible(false); });
    if (const MainUI* window = MainUI::Shown()) {
        if (const auto [parent, to] = window->GetDropDestination(dropInfo->iconType, clickByUser); parent) {
            GameMgr::I().EffectCtr.AddIconTailEfffect(parent, dropInfo->iconType, CenterIn(parent), to, clickByUser);
        }
    }
    // Must stay last, as it empties dropInfo, which the lines above read. The reward is credited
    // even when there is no window or destination for the tail to fly to.
    RecieveDrop(clickByUser);
}

void DropIcon::RecieveDrop(bool recieveByUser) {
    // dropInfo is emptied before the credit is given, so a tap, the timeout and Recycle cannot
    // credit the same drop twice.
    if (const auto drop = std::exchange(dropInfo, std::nullopt)) ActionCommonFunc::RecieveDrop(*drop, recieveByUser);
}

void DropIcon::Recycle() {
    RecieveDrop(false);
    ForceRecycle();
}

// Unlike Recycle, this drops a reward still held without crediting it.
void DropIcon::ForceRecycle() {
    dropInfo.reset();
    if (lightComp) std::exchange(lightComp, nullptr)->Dispose();
    UIFactory::RecycleDropIcon(this);
}

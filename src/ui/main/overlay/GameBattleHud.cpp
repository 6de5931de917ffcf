#include "ui/main/overlay/GameBattleHud.h"

#include <cmath>
#include <numbers>

#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "battle/director/GameMgr.h"
#include "battle/effects/UIFactory.h"
#include "battle/map/FloorCtr.h"
#include "battle/map/MapUtil.h"
#include "config/CalcUtil.h"
#include "core/Util.h"
#include "tables/MusicLogic.h"
#include "tables/Tables.h"
#include "ui/main/MainUI.h"
#include "ui/main/overlay/OverlayItems.h"

using engine::Vec2;

namespace {

struct MapSceneEffectUI {
    gui::Component* layer = gui::Make<gui::Component>();

    MapSceneEffectUI() {
        layer->name = "map_effect_ui";
        layer->SetSize(engine::ScreenSize);
        layer->SetTouchable(false);
        layer->SetSortingOrder(UIManager::UISortOrderBase - 1);
        gui::Root::I().AddChild(layer);
    }
};

// Numbers take these lanes in turn, so that a burst of hits can still be read: each lane is a number's height or
// more above or below the one before it, and leans the other way.
struct Lane {
    float slant, lift;
};
constexpr Lane damageLanes[] = {{0, 0}, {-18, 48}, {18, -44}, {-6, 24}, {20, -20}, {-20, 60}, {6, -60}};

// A number that would rise behind one of the buttons at the battle's sides is moved out beside it, so that the
// button's caption, such as the time left to the world boss, stays readable, and so does the number. Its path is
// taken from where it appears to where it fades, as large as it grows, leaning as its lane leans it.
Vec2 BesideTheButtons(DamageAnimate& number, float slant, Vec2 at) {
    const MainUI* main = MainUI::Shown();
    if (!main) return at;
    constexpr float grow = 1.3f, rise = 106, margin = 6;
    gui::Text& title = *number.TitleText();
    const Vec2 glyphs = title.TextSize() * grow;
    const Vec2 start = title.LocalToRoot(title.Size() / 2);
    const float lean = slant * std::numbers::pi_v<float> / 180;
    const Vec2 end = start + Vec2{rise * std::sin(lean), -rise * std::cos(lean)};
    gui::Rect path{std::min(start.x, end.x) - glyphs.x / 2 - margin, std::min(start.y, end.y) - glyphs.y / 2,
                   std::abs(end.x - start.x) + glyphs.x + 2 * margin, std::abs(end.y - start.y) + glyphs.y};
    for (const gui::Rect& side : main->SideButtons()) {
        if (!path.Overlaps(side)) continue;
        const bool onTheLeft = side.Center().x < engine::ScreenSize.x / 2;
        const float shift = onTheLeft ? side.MaxX() - path.x : side.x - path.MaxX();
        path.x += shift;
        at.x += shift;
    }
    return at;
}

// Where in the overlay the walkway under that point of the map is.
Vec2 GetFloorPos(Vec2 pos) { return MapUtil::MapToOverlay({pos.x, GameMgr::I().FloorCtr.GetClickFloorPosY(pos)}); }

Vec2 Scatter() { return {Util::RandomFloat(-60, 60), Util::RandomFloat(0, 20)}; }

DropIconInfo Pile(DropGoldType dropType, BigNumber gold) {
    return {.iconType = DropIconType::Gold, .dropType = dropType, .bigValue = gold};
}

// Across the middle of the floor at that height. A floor behind the open panel, or behind the buttons on its edge,
// would hide it, so it is lifted into sight, as long as the battle shows enough of itself to hold it. It plays once and
// goes.
gui::Component& AddBanner(std::string_view item, float posY) {
    gui::Component& overlay = GameBattleHud::Overlay();
    gui::Component* banner = overlay.AddChild(gui::Create("04_game", item));
    float y = MapUtil::MapToOverlay({0, posY}).y;
    if (const MainUI* main = MainUI::Shown()) {
        const float half = banner->Height() / 2;
        const float lowest = overlay.RootToLocal({0, main->BattleSightBottom()}).y - half;
        const float highest = overlay.RootToLocal({0, main->BattleSightTop()}).y + half;
        if (lowest >= highest) y = std::clamp(y, highest, lowest);
    }
    banner->SetPosition(0, y);
    banner->SetSortingOrder(20);
    banner->GetTransition("t0")->Play(banner, [banner] { banner->Dispose(); });
    return *banner;
}

}  // namespace

gui::Component& GameBattleHud::Overlay() { return *engine::Global<MapSceneEffectUI>().layer; }

bool GameBattleHud::IsMainShown() { return MainUI::Shown() != nullptr; }

bool GameBattleHud::UIInitSuccess() { return MainUI::Measured().UIInitSuccess; }

float GameBattleHud::TopWorldPositionY() { return MainUI::Measured().TopWorldPositionY; }

float GameBattleHud::PropertyUIPosY() { return MainUI::Measured().PropertyUIPosY; }

gui::Component* GameBattleHud::MainContent() { return IsMainShown() ? MainUI::Shown()->ContentPane() : nullptr; }

// Collecting a drop runs an action, which may add an item or take one away.
void GameBattleHud::UpdateOverlay(float dt) {
    for (size_t i = 0; i < _uiEffects.size(); ++i) _uiEffects[i]->Update(dt);
    std::erase_if(_uiEffects, [](IUIEffect* effect) {
        if (!effect->IsOver()) return false;
        effect->Recycle();
        return true;
    });
}

void GameBattleHud::ClearOverlay() {
    for (IUIEffect* effect : std::exchange(_uiEffects, {})) effect->Recycle();
    Overlay().DisposeChildren();
    SetOverlayY(0);
}

void GameBattleHud::SetOverlayY(float pixels) { Overlay().SetOffset({0, pixels}); }

void GameBattleHud::ShowDamage(Vec2 pos, BigNumber value, HurtSource type, bool crit, bool isBoss) {
    // Two dozen companions, or a quick finger, would bury the monster in numbers, so the blows of one moment from
    // either are added up.
    const int kind = type == HurtSource::PartnerAtk ? 0 : type == HurtSource::HeroAtk ? 1 : -1;
    Volley* volley = kind < 0 ? nullptr : &volleys[kind][crit];
    if (volley && volley->number && engine::Distance(volley->target, pos) < 0.5f && volley->number->Absorb(value))
        return;

    damageRadX = -damageRadX;
    const Vec2 lift{-45, -80 + (isBoss ? CalcUtil::I().BossHurtOffsetY : 0)};

    auto* number = Overlay().AddChild(UIFactory::CreateDamage<DamageAnimate>());
    const Vec2 at = MapUtil::MapToOverlay(pos) + lift + Vec2{damageRadX, damageRadX};
    number->SetPosition(at);
    const Lane lane = damageLanes[numbersShown++ % std::size(damageLanes)];
    number->SetRotation(lane.slant);
    number->SetOffset({0, -lane.lift});
    number->OnShow(value, type, crit);
    number->SetPosition(BesideTheButtons(*number, lane.slant, at));
    _uiEffects.push_back(number);
    if (volley) *volley = {engine::Weak<DamageAnimate>::WhileActive(number), pos};
}

void GameBattleHud::ShowBossWarning(float posY) {
    MusicLogic::PlayMusicBountd(MusicType::AtkBoss);
    AddBanner("BossWarning", posY);
}

void GameBattleHud::ShowBossEscaped(float posY) { AddBanner("BossEscaped", posY); }

void GameBattleHud::ShowStageAction(float posY) {
    const auto* theme = DataCache::GetById<TableTheme>(GameMgr::I().FloorCtr.SceneData.StageParam.ThemeId);
    if (!theme) return;
    gui::Component& tip = AddBanner("MapTip", posY);
    tip.Child<gui::Label>("n5")->SetIcon(theme->Icon);
    tip.Child<gui::Text>("n6")->SetText(theme->Name());
    tip.Child<SpineView>("n0")->Show("animate/transitions/guochang", "animation", false);
}

std::vector<BigNumber> GameBattleHud::RandomDivide(BigNumber value, DropGoldType type, MonsterType monType) {
    const bool rich = type == DropGoldType::GoldX10 || monType == MonsterType::Boss || monType == MonsterType::Chest;
    const int drawn = rich                                   ? Util::RandomInt(5, 8)
                      : type == DropGoldType::FairyVideoGold ? Util::RandomInt(25, 30)
                      : type == DropGoldType::FairyGold      ? Util::RandomInt(10, 15)
                      : value > 10                           ? Util::RandomInt(1, 3)
                                                             : 1;
    const int count = std::min(drawn, value.ToInt());
    if (count < 1) return {};

    const BigNumber share = (value / count).Floor();
    std::vector<BigNumber> piles(count, share);
    piles.back() += value - share * count;
    return piles;
}

DropIcon& GameBattleHud::AddDrop(const DropIconInfo& drop) {
    auto* icon = Overlay().AddChild(UIFactory::CreateDropIcon<DropIcon>());
    icon->OnShow(drop);
    _uiEffects.push_back(icon);
    return *icon;
}

// Equipment lands in the middle of the screen, all else to the left and the right in turn.
void GameBattleHud::DropBeizer(int index, Vec2 floorPos, const DropIconInfo& drop) {
    DropIcon& icon = AddDrop(drop);
    const Vec2 start = floorPos - Vec2{0, 50};
    Vec2 peak = start - Vec2{0, MapConfig::BeizerH}, end = floorPos + Vec2{0, 10};
    if (drop.iconType == DropIconType::Equip) {
        end.x = (Overlay().Width() - icon.Width()) / 2;
        peak.x = (start.x + end.x) / 2;
    } else {
        const Vec2 scatter = Scatter(), side{index % 2 == 1 ? MapConfig::BeizerW : -MapConfig::BeizerW, 0};
        peak += scatter + side;
        end += scatter + side * 2;
    }
    icon.Fly(start, peak, end, true);
}

void GameBattleHud::DropCoinBeizer(Vec2 pos, DropGoldType dropType, BigNumber dropValue, MonsterType monType) {
    int index = 0;
    for (const BigNumber& gold : RandomDivide(dropValue, dropType, monType)) {
        DropBeizer(index++, GetFloorPos(pos), Pile(dropType, gold));
    }
}

void GameBattleHud::DropCoinDownLine(Vec2 world, DropGoldType dropType, BigNumber dropValue, MonsterType monType) {
    const Vec2 pos = world + Vec2{-0.15f, Overlay().Offset().y * MapConfig::PixelScale};
    const Vec2 storey{0, (MapConfig::LayerHeight + MapConfig::FloorHeight) * MapConfig::PixelScale};
    const Vec2 ground = GetFloorPos(pos - storey) + Vec2{0, 10};
    for (const BigNumber& gold : RandomDivide(dropValue, dropType, monType)) {
        const Vec2 scatter = Scatter();
        AddDrop(Pile(dropType, gold)).Fly(MapUtil::MapToOverlay(pos), ground + scatter / 2, ground + scatter, false);
    }
}

void GameBattleHud::OnMonsterDrop(Vec2 pos, MonsterType monType, const DropIconInfo& dropInfo) {
    if (dropInfo.iconType == DropIconType::Gold) {
        return DropCoinBeizer(pos, dropInfo.dropType, dropInfo.bigValue, monType);
    }
    DropIconInfo one = dropInfo;
    one.intValue = 1;
    for (int i = 0; i < dropInfo.intValue; ++i) DropBeizer(i, GetFloorPos(pos), one);
}

void GameBattleHud::OnDropCoinTouch(Vec2 pointer) {
    const Vec2 point = Overlay().RootToLocal(pointer);
    for (size_t i = 0; i < _uiEffects.size(); ++i) _uiEffects[i]->Touch(point);
}

void GameBattleHud::ForceRemoveDropIcon(DropIconType type, int dropId) {
    for (IUIEffect* effect : _uiEffects) {
        auto* icon = dynamic_cast<DropIcon*>(effect);
        if (!icon || icon->IconType() != type || icon->DropId() != dropId) continue;
        icon->ForceRecycle();
        std::erase(_uiEffects, effect);
        return;
    }
}

bool GameBattleHud::CheckDropIconExist(DropIconType type) {
    return std::ranges::any_of(_uiEffects, [type](const IUIEffect* effect) {
        const auto* icon = dynamic_cast<const DropIcon*>(effect);
        return icon && icon->IconType() == type;
    });
}

void GameBattleHud::AddPetAtkProgress(Vec2 petPosition) {
    if (!_petAtkBar) {
        _petAtkBar = Overlay().AddChild(gui::Create("04_game", "PetAtkProgress"));
        petCharge = _petAtkBar->Child<gui::Image>("bar");
    }
    SetPetPercent(0);
    UpdatePetPosition(petPosition);
}

void GameBattleHud::UpdatePetPosition(Vec2 pos) {
    if (_petAtkBar) _petAtkBar->SetOffset(MapUtil::MapToOverlay(pos) + Vec2{-14, -230});
}

void GameBattleHud::SetPetPercent(float share) {
    if (petCharge) petCharge->SetFillAmount(share);
}

void GameBattleHud::SetPetBarVisible(bool visible) {
    if (_petAtkBar) _petAtkBar->SetVisible(visible);
}

/*
 * Stages and animates the figures of a suit-skill preview. SetInfo puts up a random theme's
 * monsters, then the companion and the effects that the skill needs; the window then calls the
 * moves one by one. Figures and effects are addressed in UIEntityMgr by the order in which they
 * were added, so the staging order must agree with the PreviewCast constants. Moves are tweens
 * owned by this node, and many end by starting the next animation or reporting a hit. OnHide stops
 * them and returns every figure to rest, ready for another SetInfo.
 */
#include "ui/character/suits/PreviewNode.h"

#include <algorithm>

#include "app/Screen.h"
#include "app/widgets/SpineView.h"
#include "battle/map/MapConfig.h"
#include "battle/uifights/UIEntityMgr.h"
#include "config/CalcUtil.h"
#include "config/UserDefault.h"
#include "core/Util.h"
#include "core/Utils.h"
#include "model/stage/StageLogic.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/main/overlay/OverlayItems.h"

using namespace PreviewCast;

namespace {

constexpr int archerId = 10001, monkId = 10006;  // the companions who help to show others' skills
constexpr int fatalShot = 3;
constexpr float labelScale = 0.7f;  // three have to fit side by side
constexpr int labelOrder = 100;     // over every figure and effect

// Figures are moved by their offsets, so that the package alone says where they stand.
engine::Tween Shift(gui::Widget* figure, const engine::Owner* owner, gui::Vec2 to, float seconds) {
    // The tween belongs to `owner`, so KillTweens on that owner ends it. It is returned so that
    // callers can add an ease or a follow-up.
    return engine::TweenTo(
        owner, [=] { return figure->Offset(); }, [=](gui::Vec2 offset) { figure->SetOffset(offset); }, to, seconds);
}

// Takes the next free effect index and stays hidden until its move plays it.
void AddSkillEffect(SpineView* place, std::string_view res) {
    UIEntityMgr::I().AddOther(place, res, true, 1);
    place->SetVisible(false);
}

// The first active value is the id of the skill's row; a suit without values has no skill.
const TableSuitSkill* SkillOf(const TableSuit& suit) {
    return suit.ActiveValue.empty() ? nullptr
                                    : DataCache::GetById<TableSuitSkill>(static_cast<int>(suit.ActiveValue[0]));
}

}  // namespace

void PreviewNode::OnConstruct() {
    // The order matters: this index is also the enemy's index in UIEntityMgr, and the first
    // monster is Target.
    _monsterList = {Child<SpineView>("monster1"), Child<SpineView>("monster2"), Child<SpineView>("monster3")};
    _heroGraph1 = Child<SpineView>("hero1");
    _extraGraph1 = Child<SpineView>("extra1");
    _extraGraph2 = Child<SpineView>("extra2");
    _extraGraph3 = Child<SpineView>("extra3");
}

SuitSkillType PreviewNode::SetInfo(int suitId) {
    // The background and monsters go up even for a suit that turns out to have no skill to show.
    SetScene();
    const auto* suit = DataCache::GetById<TableSuit>(suitId);
    const auto* skill = suit ? SkillOf(*suit) : nullptr;
    const auto* hero = suit ? DataCache::GetById<TableHero>(suit->BelongId) : nullptr;
    // The skill counts only if the suit, its skill row and its hero are all found. Otherwise the
    // type is None and no companion is staged.
    _suitSkillType = skill && hero ? Utils::GetEnum<SuitSkillType>(skill->SkillType) : SuitSkillType::None;
    if (_suitSkillType != SuitSkillType::None) SetHero(*hero);
    return _suitSkillType;
}

void PreviewNode::OnHide() {
    // The tweens go first, so that none can move a figure after it has been reset or run a
    // follow-up on the cleared stage.
    engine::KillTweens(this);
    UIEntityMgr::I().Clear();
    for (SpineView* place : FindAll<SpineView>()) {
        place->SetOffset({});
        place->SetScale(1);
        place->SetAlpha(1);
    }
    // The exchange empties the member while the loop walks the old list, so no pointer to a
    // disposed label is left for CreateHurt to reuse.
    for (DamageAnimate* label : std::exchange(_damageAnimates, {})) label->Dispose();
}

// One theme supplies both the background and the monsters, so they match. It must list at least
// MonsterCount monsters.
void PreviewNode::SetScene() {
    const TableTheme& theme = *DataCache::GetById<TableTheme>(StageLogic::GetRandomThemeId());
    Child<gui::Image>("icon_bg2")->SetSource(Format("game/{0}/layer_boss", theme.Scene));
    for (int i = 0; i < MonsterCount; ++i) {
        const auto& monster = *DataCache::GetById<TableMonster>(theme.Monsters[i]);
        UIEntityMgr::I().AddEnemy(_monsterList[i], monster.Res, monster.Scale);
    }
}

void PreviewNode::SetHero(const TableHero& hero) {
    UIEntityMgr& fight = UIEntityMgr::I();
    // The controller's pages start at 0 and leave out None, so skill value 1 selects page 0.
    // Calling this with None would ask for page -1.
    GetController("skillType")->SetIndex(static_cast<int>(_suitSkillType) - 1);
    // The companion is added before any helper and so gets partner index 0, Hero.
    AddPartner(hero, _heroGraph1, Hero);
    auto* light = Child<SpineView>("light");
    // The light is the first effect added, in every skill, which makes it index 0, Flash. The
    // skill's own effects therefore start at 1.
    fight.AddOther(light, MapConfig::SkillStartSpineRes, false, 1);
    light->SetOffset({0, -hero.RootY});
    light->SetVisible(false);

    // The order of the calls in each case sets the effect indices, whatever the place is called.
    // In FireGun, extra3 goes first because Coins is 1, then extra1 as Split, 2, and extra2 as
    // Comeback, 3. Swapping two calls would make PlayEffect start the wrong one.
    switch (_suitSkillType) {
        case SuitSkillType::Gress: return AddSkillEffect(_extraGraph1, MapConfig::GrassSpineRes);
        case SuitSkillType::JumpUp:
            AddSkillEffect(_extraGraph1, MapConfig::CannonSpineRes);
            return AddSkillEffect(_extraGraph2, MapConfig::PartnerComeSpineRes);
        case SuitSkillType::ExtraBuff: return StageBuff(hero);
        case SuitSkillType::FireGun:
            AddSkillEffect(_extraGraph3, MapConfig::CoinSpineRes);
            AddSkillEffect(_extraGraph1, MapConfig::SplitSpineRes);
            return AddSkillEffect(_extraGraph2, MapConfig::PartnerComeSpineRes);
        case SuitSkillType::DarkMaster:
            AddPartner(*DataCache::GetById<TableHero>(monkId), Child<SpineView>("hero3"), Helper);
            fight.ChangeParentStopAtk(Helper);
            AddSkillEffect(_extraGraph3, MapConfig::Hero2BulletSpineRes);
            AddSkillEffect(_extraGraph1, MapConfig::Hero2SkillSpineRes);
            return AddSkillEffect(_extraGraph2, MapConfig::Hero2FixedSpineRes);
        default: return;
    }
}

// `index` must be the position this partner takes in the order of adding: Hero for the first,
// Helper for the second.
void PreviewNode::AddPartner(const TableHero& hero, SpineView* place, int index) {
    UIEntityMgr& fight = UIEntityMgr::I();
    fight.AddPartner(place, hero.HeroSpine, hero.Scale);
    fight.ChangeHeroDirection(index);

    // Shots start 70 to the right of the figure's place and 30 above it, so a place at (100, 300)
    // fires from (170, 270), towards the first monster.
    fight.PlayShoot(hero, index, place->Position() + gui::Vec2{70, -30}, _monsterList[Target]->Position(), this);
}

void PreviewNode::StageBuff(const TableHero& hero) {
    UIEntityMgr& fight = UIEntityMgr::I();
    AddPartner(*DataCache::GetById<TableHero>(archerId), Child<SpineView>("hero2"), Helper);
    // These take indices 1 to 3, the Buffs, which leaves 4 for the sword light below. The third is
    // then sized and raised to fit the companion.
    for (SpineView* place : {_extraGraph1, _extraGraph2, _extraGraph3}) AddSkillEffect(place, MapConfig::SpriteBuffRes);
    _extraGraph3->SetScale(hero.Scale);
    _extraGraph3->SetOffset({0, -hero.RootY});

    const auto& player = *DataCache::GetById<TableHero>(UserDefault::I().PlayerHeroId);
    fight.AddOther(Child<SpineView>("hero_daoguang"), MapConfig::AtkEffectSpineRes, false, player.Scale);
    fight.ChangeOtherDirection(SwordLight);
    // The player is staged as two figures with the same spine, in the places hero3 and hero_down,
    // and both are turned in the loop below.
    fight.AddPlayer(Child<SpineView>("hero3"), player.HeroSpine, true, player.Scale);
    fight.AddPlayer(Child<SpineView>("hero_down"), player.HeroSpine, false, player.Scale);
    for (const int half : {0, 1}) fight.ChangePlayerDirection(half);
}

void PreviewNode::PlayEffect(int effect, std::string_view animation, bool loop) const {
    UIEntityMgr::I().PlayOtherSpine(effect, animation, _suitSkillType, loop);
}

void PreviewNode::CreateHurt(int monster, HurtSource source) {
    // A label hides itself when it has played, and is then free for the next hit.
    const auto idle = std::ranges::find(_damageAnimates, false, &gui::Widget::Visible);
    // A new label is made only when all the others are still playing, so the list grows no longer
    // than the most hits shown at once.
    DamageAnimate* label = idle != _damageAnimates.end()
                               ? *idle
                               : _damageAnimates.emplace_back(AddChild(FGUIConfig::Create<DamageAnimate>()));
    // Only the fire gun kills, and only on the companion's third shot. That hit shows 999 instead
    // of 100 and sets off the death.
    const bool fatal =
        _suitSkillType == SuitSkillType::FireGun && UIEntityMgr::I().GetPartnerAtkCount(Hero) == fatalShot;
    // Centres the label 150 above the monster's place: at x = 400, a label 60 wide starts at 370.
    label->SetPosition(_monsterList[monster]->Position() + gui::Vec2{-label->Width() / 2, -150});
    label->OnShow(fatal ? 999 : 100, source, false);
    label->SetSortingOrder(labelOrder);
    label->SetScale(labelScale);
    if (fatal) PlayMonsterDead();
}

void PreviewNode::ShowGrass(bool shown) {
    shown ? PlayEffect(Grass, "caodi_idle", true) : UIEntityMgr::I().ChangeOtherVisible(Grass, false);
}

void PreviewNode::GrowUp() { ResizeHero(CalcUtil::I().StoneGrowUpAct, "atk4"); }

void PreviewNode::SlowDown() { ResizeHero(CalcUtil::I().StoneSlowDownAct, MapConfig::HeroAniAtk1); }

void PreviewNode::ResizeHero(const std::vector<StoneScaleStruct>& steps, std::string_view thenPlay) {
    // The last step is read below, so an empty table has to leave here.
    if (steps.empty()) return;
    engine::Sequence sequence(this);
    for (const StoneScaleStruct& step : steps)
        sequence.Append(_heroGraph1->TweenScale({step.scaleTo, step.scaleTo}, step.duration));
    // Only the last step's delay is used; those of earlier steps are ignored. `thenPlay` is
    // captured as a view, so its text must outlive the sequence, as a literal does.
    sequence.SetDelay(steps.back().delay).OnComplete([thenPlay] { UIEntityMgr::I().PlayParentSpine(thenPlay, false); });
}

// The monk knocks the monster into the air. It falls back, unless the dark master is there to cage it.
void PreviewNode::MonkMonster() {
    SpineView* target = _monsterList[Target];
    engine::Sequence sequence(this);
    sequence.Append(Shift(target, this, {0, -50}, 0.2f).SetEase(engine::Ease::InOutBack));
    if (_suitSkillType != SuitSkillType::DarkMaster) {
        sequence.Append(Shift(target, this, {}, 0.2f));
        return;
    }
    // The monster stays 50 up, in the cage, until StraightBlackBallAtk lets it down.
    sequence.OnComplete([this] {
        PlayEffect(Cage, "animation", true);
        UIEntityMgr::I().PlayParentSpine(Hero, "skill2", false);
        UIEntityMgr::I().ChangeParentStopAtk(Helper);
        UIEntityMgr::ReportHit(HurtSource::SuitSkillAtk);
    });
}

// The ball starts 100 above its place and flies to where the monster stands.
void PreviewNode::BlackBallAtk() {
    PlayEffect(BlackBall, "animation", true);
    _extraGraph3->SetOffset({0, -100});
    ThrowBlackBall({}, "animation", [] {});
}

// The ball starts 50 to the right and aims 50 above the monster. On impact the cage vanishes, the
// companion strikes and the monster sinks back to its place.
void PreviewNode::StraightBlackBallAtk() {
    PlayEffect(BlackBall, "animation2", true);
    _extraGraph3->SetOffset({50, 0});
    ThrowBlackBall({0, -50}, "animation2", [this] {
        UIEntityMgr::I().ChangeOtherVisible(Cage, false);
        UIEntityMgr::I().PlayParentSpine(Hero, MapConfig::HeroAniAtk1, false);
        Shift(_monsterList[Target], this, {}, 0.4f).SetEase(engine::Ease::InOutBack);
    });
}

void PreviewNode::ThrowBlackBall(gui::Vec2 atTarget, std::string_view burst, std::function<void()> then) {
    const SpineView* target = _monsterList[Target];
    // Figures move by offset, so the goal is expressed relative to the ball's own place. A target
    // at (500, 300) raised by (0, -50), an aim of (0, -50) and a ball placed at (200, 350) give an
    // offset of (300, -150). It is worked out once, at the throw, and does not follow a target
    // that moves later.
    const gui::Vec2 way = target->Position() + target->Offset() + atTarget - _extraGraph3->Position();
    Shift(_extraGraph3, this, way, 0.5f).OnComplete([=, this] {
        UIEntityMgr& fight = UIEntityMgr::I();
        fight.ChangeOtherVisible(BlackBall, false);
        PlayEffect(BallBurst, burst);
        fight.HurtEnemy(Target);
        fight.ResetHeroTimerAndState(Hero);
        UIEntityMgr::ReportHit(HurtSource::SuitSkillAtk);
        // The follow-up runs last, so an animation that it starts comes after the companion's
        // state has been reset.
        then();
    });
}

void PreviewNode::PlayMonsterDead() {
    PlayEffect(Coins, "animation");
    PlayEffect(Split, "animation");
    UIEntityMgr::I().PlayMonsterSpine(Target, MapConfig::AniDead, false);
    // The body lies for 1 second and fades for 0.5, so the comeback begins after 1.5 seconds.
    FadeTarget(1, 0).SetDelay(1).OnComplete([this] { OnPlayMonsterDeadEnd(); });
}

void PreviewNode::OnPlayMonsterDeadEnd() {
    UIEntityMgr& fight = UIEntityMgr::I();
    fight.PlayMonsterSpine(Target, MapConfig::AniIdle, true);
    PlayEffect(Comeback, "come");
    FadeTarget(0, 1);
    // CreateHurt compares the count with fatalShot for equality, so it has to start again here for
    // the next third shot to kill.
    fight.ResetPartnerAtkCount(Hero);
    fight.ResetHeroTimerAndState(Hero);
}

engine::Tween PreviewNode::FadeTarget(float from, float to) {
    return engine::TweenValue(this, from, to, 0.5f, [this](float alpha) { _monsterList[Target]->SetAlpha(alpha); });
}

/*
 * Keeps the figures of a window's show fight in one list per kind and passes calls on to them by
 * index, with a pool of bullet images beside them. A partner armed with a shot description calls
 * Shoot or ParabolaShoot from his animation events; the bullet flies to its end point, then hides,
 * makes the first enemy flinch and reports a hit. Update drives only the partners' attack timers,
 * while bullets run on tweens and the other figures on animation callbacks.
 */
#include "battle/uifights/UIEntityMgr.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "battle/entities/BaseEntity.h"
#include "contracts/UIEvent.h"
#include "contracts/UIParams.h"
#include "core/BEventMgr.h"
#include "core/Utils.h"
#include "engine/gui/Gui.h"
#include "tables/HeroTables.h"

using engine::Vec2;

namespace {

template <class T>
T* At(const std::vector<std::unique_ptr<T>>& figures, int index) {
    // A negative index yields null, so unlike Tell this takes All for no figure.
    return index >= 0 && index < std::ssize(figures) ? figures[index].get() : nullptr;
}

// Calls a method of the figure at `index`, or of them all.
template <class T, class Method, class... Args>
void Tell(const std::vector<std::unique_ptr<T>>& figures, int index, Method method, const Args&... args) {
    for (int i = 0; i < std::ssize(figures); ++i) {
        // Any negative index means all, and one past the end matches nothing.
        if (index < 0 || i == index) std::invoke(method, *figures[i], args...);
    }
}

float DegreesBetween(Vec2 a, Vec2 b) {
    // The absolute cross product gives 0 to 180 whatever the order of the points: (1, 0) and (0,
    // 1) give 90. They are taken as vectors from the origin of their coordinates.
    const float radians = std::atan2(std::abs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y);
    return radians * 180 / std::numbers::pi_v<float>;
}

engine::Tween Fly(gui::Image* bullet, Vec2 from, Vec2 to, float seconds) {
    return engine::TweenValue(bullet, from, to, seconds, [bullet](Vec2 at) { bullet->SetPosition(at); });
}

engine::Tween Turn(gui::Image* bullet, float from, float to, float seconds) {
    return engine::TweenValue(bullet, from, to, seconds, [bullet](float angle) { bullet->SetRotation(angle); });
}

}  // namespace

void UIEntityMgr::AddPartner(SpineView* parent, std::string_view res, float scale) {
    _partnerList.push_back(std::make_unique<UIPartnerEntity>(parent, res, scale));
}

void UIEntityMgr::AddEnemy(SpineView* parent, std::string_view res, float scale) {
    _enemyList.push_back(std::make_unique<UIEnemyEntity>(parent, res, scale));
}

void UIEntityMgr::AddPlayer(SpineView* parent, std::string_view res, bool isTop, float scale) {
    // The upper half strikes from its constructor and calls PlayOtherSpine at BladeLightIndex, so
    // the effects must be added earlier for the first stroke to have its light.
    _heroList.push_back(std::make_unique<UIHeroEntity>(parent, res, scale, isTop));
}

void UIEntityMgr::AddOther(SpineView* parent, std::string_view res, bool isSkill, float scale) {
    _otherList.push_back(std::make_unique<UIOtherEntity>(parent, res, scale, isSkill));
}

void UIEntityMgr::Update(float dt) { Tell(_partnerList, All, &UIPartnerEntity::Update, dt); }

void UIEntityMgr::Clear() {
    using enum UIEntityType;
    for (UIEntityType type : {Hero, Enemy, Player, Other}) ClearEntity(type);
    DestoryBullet();
}

void UIEntityMgr::ClearEntity(UIEntityType type) {
    // Hero means the companions here and Player the player's hero, while EntityType::Hero in
    // ChangeSpineAniTimeScale means the player's hero.
    if (type == UIEntityType::Hero) _partnerList.clear();
    if (type == UIEntityType::Player) _heroList.clear();
    if (type == UIEntityType::Enemy) _enemyList.clear();
    if (type == UIEntityType::Other) _otherList.clear();
}

void UIEntityMgr::ChangeHeroDirection(int index) { Tell(_partnerList, index, &UIBaseEntity::ChangeDirection); }

void UIEntityMgr::PlaySkill(int index, SuitSkillType type, bool playSkill) {
    Tell(_partnerList, index, &UIPartnerEntity::PlaySkill, type, playSkill);
}

void UIEntityMgr::PlayParentSpine(int index, std::string_view spineAni, bool isLoop) {
    Tell(_partnerList, index, &UIPartnerEntity::PlaySpine, spineAni, isLoop);
}

void UIEntityMgr::ChangeParentStopAtk(int index) { Tell(_partnerList, index, &UIPartnerEntity::StopAtk); }

void UIEntityMgr::ClearParentPose(int index) { Tell(_partnerList, index, &UIBaseEntity::ClearTracks); }

void UIEntityMgr::ResetHeroTimerAndState(int index) { Tell(_partnerList, index, &UIPartnerEntity::ResetTimerAndState); }

int UIEntityMgr::GetPartnerAtkCount(int index) const {
    const auto* partner = At(_partnerList, index);
    return partner ? partner->normalAtkCount : 0;
}

void UIEntityMgr::ResetPartnerAtkCount(int index) {
    if (auto* partner = At(_partnerList, index)) partner->normalAtkCount = 0;
}

void UIEntityMgr::PlayShoot(const TableHero& hero, int index, Vec2 hand, Vec2 target, gui::Component* node) {
    const auto type = Utils::GetEnum<HeroType>(hero.HeroType);
    // An empty ShootData is also what makes a partner report hits from his stroke instead of from
    // a bullet.
    if (type != HeroType::Archer && type != HeroType::Magician) return;
    // Both points are shifted along y: with SpinePos 20, a hand at 300 starts the bullet at 280,
    // and a target at 300 becomes 235.
    SetHeroBulletInfo(hero.BulletRes, hand - Vec2{0, hero.SpinePos}, target - Vec2{0, 65}, index, node,
                      Utils::GetEnum<BulletDirType>(hero.BulletDirType));
}

void UIEntityMgr::SetHeroBulletInfo(std::string_view res, Vec2 startPos, Vec2 endPos, int index, gui::Component* node,
                                    BulletDirType type) {
    auto* partner = At(_partnerList, index);
    if (partner && !partner->ShootData) partner->ShootData = {std::string(res), startPos, endPos, node, type};
}

void UIEntityMgr::ChangeHeroAni(bool isAction) {
    // The flag is read when the next attack starts. Switching it off does not end a cheer that
    // already loops; ResetHeroTimerAndState does.
    for (auto& partner : _partnerList) partner->isPlayAction = isAction;
}

void UIEntityMgr::ChangePlayerDirection(int index) { Tell(_heroList, index, &UIBaseEntity::ChangeDirection); }

void UIEntityMgr::ChangeSpineAniTimeScale(float timeScale, EntityType type) {
    if (type == EntityType::Hero) Tell(_heroList, All, &UIBaseEntity::ChangeSpineAniTimeScale, timeScale);
    if (type == EntityType::Partner) Tell(_partnerList, All, &UIBaseEntity::ChangeSpineAniTimeScale, timeScale);
}

void UIEntityMgr::HurtEnemy(int index) { Tell(_enemyList, index, &UIEnemyEntity::BeAttack); }

void UIEntityMgr::PlayMonsterSpine(int index, std::string_view spineAni, bool isLoop) {
    Tell(_enemyList, index, &UIBaseEntity::Play, spineAni, isLoop);
}

void UIEntityMgr::ChangeMonsterVisible(int index, bool isShow) {
    Tell(_enemyList, index, &UIBaseEntity::ChangeVisible, isShow);
}

engine::Skeleton* UIEntityMgr::GetMonsterAni(int index) const {
    const auto* enemy = At(_enemyList, index);
    return enemy ? enemy->Skeleton() : nullptr;
}

void UIEntityMgr::ResetEnemy() { Tell(_enemyList, All, &UIBaseEntity::Reset); }

void UIEntityMgr::ChangeOtherDirection(int index) { Tell(_otherList, index, &UIBaseEntity::ChangeDirection); }

void UIEntityMgr::ChangeOtherVisible(int index, bool isShow) {
    Tell(_otherList, index, &UIBaseEntity::ChangeVisible, isShow);
}

void UIEntityMgr::PlayOtherSpine(int index, std::string_view spineAni, SuitSkillType type, bool loop) {
    Tell(_otherList, index, &UIOtherEntity::PlaySpine, spineAni, type, loop);
}

void UIEntityMgr::Shoot(std::string_view res, Vec2 startPos, Vec2 endPos, gui::Component* component) {
    gui::Image* bullet = TakeBullet(res, startPos, component);
    Fly(bullet, startPos, endPos, 0.2f).OnComplete([this, bullet] { OnBulletArrive(bullet); });
}

void UIEntityMgr::ParabolaShoot(std::string_view res, Vec2 startPos, Vec2 endPos, gui::Component* component) {
    // Together they last as long as the flight in Shoot, 0.2 seconds.
    constexpr float Rise = 0.15f, Fall = 0.05f;
    // The turning point depends on the start alone, wherever the target is.
    const Vec2 middle = startPos + Vec2{110, -40};
    // From (100, 100) the middle is (210, 60), which gives about -29 degrees; an end at (400, 100)
    // takes off about 2 more, so atEnd is near -31. Both steps subtract, so the bullet keeps
    // turning one way.
    const float atTop = -DegreesBetween(startPos, middle);
    const float atEnd = atTop - DegreesBetween(middle, endPos);

    gui::Image* bullet = TakeBullet(res, startPos, component);
    engine::Sequence(bullet)
        .Append(Fly(bullet, startPos, middle, Rise))
        .Join(Turn(bullet, 0, atTop, Rise).SetEase(engine::Ease::OutCirc))
        .Append(Fly(bullet, middle, endPos, Fall))
        .Join(Turn(bullet, atTop, atEnd, Fall).SetEase(engine::Ease::InCirc))
        .AppendCallback([this, bullet] { OnBulletArrive(bullet); });
}

void UIEntityMgr::DestoryBullet() {
    for (const auto& bullet : _bulletList) {
        // The references are weak, so an image that is already gone reads as null and is skipped.
        if (bullet) bullet->Dispose();
    }
    _bulletList.clear();
}

void UIEntityMgr::ReportHit(HurtSource source) {
    BEventMgr::I().dispatchEvent(UIEvent::SuitSkillHurt, PreviewSuitSkillHurtParam{source});
}

gui::Image* UIEntityMgr::TakeBullet(std::string_view res, Vec2 position, gui::Component* component) {
    // Hidden means spare, as OnBulletArrive hides a bullet on landing. A visible one is still
    // flying and must not be taken; an expired entry stays in the list and is passed over.
    const auto spare = std::ranges::find_if(_bulletList, [](const auto& used) { return used && !used->Visible(); });
    gui::Image* bullet =
        spare != _bulletList.end() ? spare->Get() : _bulletList.emplace_back(gui::Make<gui::Image>()).Get();
    // A reused bullet may come from another node and still carry a parabola's final angle, so
    // parent, image, rotation and position are all set afresh.
    component->AddChild(bullet);
    bullet->SetSource(res);
    bullet->SetPivot({0.5f, 0.5f}, true);
    // Bullets are drawn pointing left, and these fights run to the right.
    bullet->SetScale(-1, 1);
    bullet->SetRotation(0);
    bullet->SetPosition(position);
    bullet->SetVisible(true);
    return bullet;
}

void UIEntityMgr::OnBulletArrive(gui::Image* bullet) {
    // This frees the image for TakeBullet. The flinch and the report are separate calls, since
    // HurtEnemy only plays an animation.
    bullet->SetVisible(false);
    HurtEnemy(0);
    ReportHit(HurtSource::PartnerAtk);
}

#pragma once

#include <memory>
#include <vector>

#include "battle/uifights/UIEntities.h"
#include "contracts/GameEnums.h"
#include "core/Singleton.h"

namespace gui {
class Image;
}
enum class EntityType;
struct TableHero;

enum class UIEntityType { None, Hero, Player, Enemy, Other };

// Runs the small fight inside a window. It computes no damage: the figures only raise the SuitSkill events of UIEvent,
// on which the window builds its show. A figure's index is the order in which it was added among its kind, and an
// index without a figure does nothing. Every window shares it, so each clears it when it closes.
class UIEntityMgr : public BSingleton<UIEntityMgr> {
public:
    // Stands for every figure of a kind in HurtEnemy, PlayParentSpine and ResetHeroTimerAndState.
    static constexpr int All = -1;

    void AddPartner(SpineView* parent, std::string_view res, float scale);
    void AddEnemy(SpineView* parent, std::string_view res, float scale);
    void AddPlayer(SpineView* parent, std::string_view res, bool isTop, float scale);
    void AddOther(SpineView* parent, std::string_view res, bool isSkill, float scale);

    void Update(float dt);
    // Every figure and every bullet.
    void Clear();
    // Every figure of that kind.
    void ClearEntity(UIEntityType type);

    // ---- Companions
    void ChangeHeroDirection(int index);
    void PlaySkill(int index, SuitSkillType type, bool playSkill);
    void PlayParentSpine(std::string_view spineAni, bool isLoop) { PlayParentSpine(All, spineAni, isLoop); }
    void PlayParentSpine(int index, std::string_view spineAni, bool isLoop);
    void ChangeParentStopAtk(int index);
    void ClearParentPose(int index);
    void ResetHeroTimerAndState(int index);
    int GetPartnerAtkCount(int index) const;
    void ResetPartnerAtkCount(int index);
    // The points are in `node`'s coordinates. A companion keeps the first description it is given.
    void SetHeroBulletInfo(std::string_view res, engine::Vec2 startPos, engine::Vec2 endPos, int index,
                           gui::Component* node, BulletDirType type);
    // Arms an archer or a magician; a warrior is left as he is.
    void PlayShoot(const TableHero& hero, int index, engine::Vec2 hand, engine::Vec2 target, gui::Component* node);
    void ChangeHeroAni(bool isAction);

    // ---- The player's hero
    void ChangePlayerDirection(int index);
    // Of both its halves (Hero), or of every companion (Partner).
    void ChangeSpineAniTimeScale(float timeScale, EntityType type);

    // ---- Monsters
    void HurtEnemy(int index);
    void PlayMonsterSpine(int index, std::string_view spineAni, bool isLoop);
    void ChangeMonsterVisible(int index, bool isShow);
    engine::Skeleton* GetMonsterAni(int index) const;
    void ResetEnemy();

    // ---- Effects
    void ChangeOtherDirection(int index);
    void ChangeOtherVisible(int index, bool isShow);
    void PlayOtherSpine(int index, std::string_view spineAni, SuitSkillType type, bool loop);

    // ---- Bullets, which hit the first monster
    void Shoot(std::string_view res, engine::Vec2 startPos, engine::Vec2 endPos, gui::Component* component);
    void ParabolaShoot(std::string_view res, engine::Vec2 startPos, engine::Vec2 endPos, gui::Component* component);
    void DestoryBullet();

    static void ReportHit(HurtSource source);

private:
    template <class T>
    using Figures = std::vector<std::unique_ptr<T>>;

    gui::Image* TakeBullet(std::string_view res, engine::Vec2 position, gui::Component* component);
    void OnBulletArrive(gui::Image* bullet);

    Figures<UIPartnerEntity> _partnerList;
    Figures<UIEnemyEntity> _enemyList;
    Figures<UIHeroEntity> _heroList;
    Figures<UIOtherEntity> _otherList;
    std::vector<engine::Weak<gui::Image>> _bulletList;
};

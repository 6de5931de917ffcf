#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/effects/SpineEffect.h"
#include "contracts/BattleParams.h"

namespace gui {
class Component;
}

// All that is shown on top of the fight without belonging to one figure. Numbers, drops and banners are passed on to
// the overlay. Positions are in map coordinates unless said otherwise.
class EffectCtr : public IModelCtr {
public:
    explicit EffectCtr(MapScene& map);

    void Clear() override;
    void Update(float dt) override;

    // ---- The overlay
    // Also counts it: towards the damage per second, and as a critical hit.
    void ShowDamage(engine::Vec2 pos, BigNumber value, HurtSource type, bool crit, bool worldBoss, bool isBoss);
    // The fairy's gold starts from a world point.
    void DropCoins(engine::Vec2 pos, DropGoldType dropType, BigNumber dropValue, MonsterType monType);
    void DropIcons(engine::Vec2 pos, MonsterType monType, const DropIconInfo& dropInfo);
    void RemoveDropIcon(DropIconType type, int id);
    bool CheckDropIconExist(DropIconType type) const;

    // ---- The scene
    void AddClickEffect(engine::Vec2 world);
    void AddPetAtkEffect(const BullectParam& param);
    void AddPartnerAtkEffect(const BullectParam& param);
    void AddFireGunKillEffect(engine::Vec2 pos);
    // The burst on a bomb's victim or, with `active`, the bomb going off.
    void AddBomb(engine::Vec2 pos, bool active);
    // Already playing.
    SpineEffect& AddCannon(engine::Vec2 pos);
    void AddFireBall(const DiamondSkillParam& param);

    // ---- Trails, between two points of `parent`
    void AddMPEffect(engine::Vec2 from, engine::Vec2 to, gui::Component* parent, int count);
    void AddSkillIconTrailEffect(int skillId, engine::Vec2 from, engine::Vec2 to, gui::Component* parent);
    void AddIconTailEfffect(gui::Component* parent, DropIconType type, engine::Vec2 from, engine::Vec2 to,
                            bool clickByUser);
    // In the main window.
    void AddRebornTailEffect(engine::Vec2 from, engine::Vec2 to);

private:
    template <class T, class... Args>
    T& Add(Args&&... args);
    SpineEffect& Play(engine::Node* parent, std::string_view res, engine::Vec2 pos, std::string_view animation);
    SpineEffect& PlayHit(const BullectParam& param, std::string_view animation);

    engine::Node* _moveRoot;    // scrolls with the map
    engine::Node* _singleRoot;  // does not
    std::vector<std::unique_ptr<IGameEffect>> _effects;
    // The trails of each kind swerve left and right in turn.
    float mpSide = 1, skillSide = 1, iconSide = 1, rebornSide = 1;
};

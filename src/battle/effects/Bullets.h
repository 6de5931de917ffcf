#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleFwd.h"
#include "battle/effects/SpineEffect.h"
#include "core/BigNumber.h"
#include "tables/TableEnums.h"

namespace engine {
class Sprite;
}

enum class BulletResType { None, Sprite, Spine };

// One hit on its way. Every attacker refills a single record, so a bullet lands with its shooter's latest values.
struct BullectParam {
    engine::Weak<BaseEntity> hero;  // the attacker
    BigNumber damage;
    bool crit = false;
    bool splitSkill = false;  // finishes off a monster that is nearly dead

    engine::Vec2 from, to;
    int toFloorId = 0;
    int toTargetId = 0;
    bool isBoss = false;
    bool isWorldBoss = false;

    std::string res;  // the bullet's body
    BulletResType resType = BulletResType::None;
    BulletDirType dirType = BulletDirType::None;
    float scale = 1;
    std::string atkRes;  // the effect where it lands
    std::string atkResAnimate = "animation";
};

// Keeps the pictures of landed bullets for the next shots.
class BulletFactory {
public:
    static engine::Sprite* Create(engine::Node* parent, std::string_view res);
    static void Recycle(engine::Sprite* body);
    // Frees what is in the pool.
    static void Destory();
};

// A shot in the air.
class BaseBullet {
public:
    BaseBullet(engine::Node* parent, std::shared_ptr<const BullectParam> shot);
    virtual ~BaseBullet() = default;

    // False once it has arrived.
    bool UpdatePosition(float dt);
    const BullectParam& Shot() const { return *_bullectData; }
    void Recycle();

protected:
    virtual float Duration() const = 0;
    // `t` runs from 0 to 1.
    virtual engine::Vec2 PointAt(float t) const = 0;

    engine::Vec2 from, to;
    engine::Node* body;

private:
    std::shared_ptr<const BullectParam> _bullectData;
    float time = 0;
    engine::Sprite* sprite = nullptr;
    std::optional<SpineEffect> _spine;
};

class BulletCtr : public IModelCtr {
public:
    explicit BulletCtr(engine::Node* parent) : _parent(parent) {}

    // What is in the air never lands.
    void Clear() override;
    void Update(float dt) override;

    void AddBullet(const std::shared_ptr<const BullectParam>& param);

private:
    engine::Node* _parent;
    std::vector<std::unique_ptr<BaseBullet>> _bullets;
};

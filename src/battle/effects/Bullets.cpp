/*
 * Flies shots to their targets and lets them strike on arrival. BulletCtr owns the bullets and
 * moves them each frame; one that reports its arrival is passed to GameMgr as an attack, and its
 * body is then recycled. Sprite bodies return to a pool shared by all, while a Spine body belongs
 * to its bullet.
 */
#include "battle/effects/Bullets.h"

#include <utility>

#include "battle/director/GameMgr.h"
#include "engine/scene/Sprite.h"
#include "tables/MusicLogic.h"

namespace {

// Weak references, so that a sprite destroyed in the meantime reads as null and is passed over.
struct IdleBullets {
    std::vector<engine::Weak<engine::Sprite>> bodies;
};

// Bullets are drawn pointing left, and fly nose first.
class StraightBullet : public BaseBullet {
public:
    StraightBullet(engine::Node* parent, std::shared_ptr<const BullectParam> shot) : BaseBullet(parent, shot) {
        // Measured from the target back to the start, because the picture points left: a shot to
        // the left gets 0 degrees and one to the right gets 180.
        body->rotation = engine::Degrees(std::atan2(from.y - to.y, from.x - to.x));
        // The half turn would leave it upside down, so it is mirrored as well.
        if (from.x <= to.x) body->scale.y *= -1;
    }

private:
    static constexpr float Speed = 10;

    float Duration() const override { return engine::Distance(from, to) / Speed; }
    engine::Vec2 PointAt(float t) const override { return engine::Lerp(from, to, t); }
};

class BeizerBullet : public BaseBullet {
public:
    BeizerBullet(engine::Node* parent, std::shared_ptr<const BullectParam> shot) : BaseBullet(parent, shot) {
        if (from.x <= to.x) body->scale.x *= -1;
    }

private:
    static constexpr float SecondsPerUnit = 0.08f, Lift = 1.5f;

    float Duration() const override { return engine::Distance(from, to) * SecondsPerUnit; }
    engine::Vec2 PointAt(float t) const override {
        const engine::Vec2 control = (from + to) / 2 + engine::Vec2{0, Lift};
        // A quadratic curve through a control point 1.5 above the middle. At t = 0.5 it is half of
        // that, 0.75, above the straight line.
        return engine::Lerp(engine::Lerp(from, control, t), engine::Lerp(control, to, t), t);
    }
};

}  // namespace

engine::Sprite* BulletFactory::Create(engine::Node* parent, std::string_view res) {
    engine::Sprite* body = nullptr;
    // The step runs after a hit too, so the sprite that was found also leaves the pool. A reused
    // sprite keeps its old parent; the argument counts only for a new one.
    for (auto& idle = engine::Global<IdleBullets>().bodies; !body && !idle.empty(); idle.pop_back())
        body = idle.back().Get();
    if (!body) body = parent->Add<engine::Sprite>("bullet");
    body->picture = engine::LoadPicture(res);
    body->rotation = 0;
    body->SetActive(true);
    return body;
}

void BulletFactory::Recycle(engine::Sprite* body) {
    body->SetActive(false);
    engine::Global<IdleBullets>().bodies.emplace_back(body);
}

void BulletFactory::Destory() {
    for (const auto& body : std::exchange(engine::Global<IdleBullets>().bodies, {})) {
        if (body) body->Destroy();
    }
}

BaseBullet::BaseBullet(engine::Node* parent, std::shared_ptr<const BullectParam> shot)
    : from(shot->from), to(shot->to), _bullectData(std::move(shot)) {
    if (Shot().resType == BulletResType::Spine) {
        _spine.emplace(parent, Shot().res).Play("animation", true);
        body = _spine->Object();
    } else {
        body = sprite = BulletFactory::Create(parent, Shot().res);
    }
    body->scale = {Shot().scale, Shot().scale};
    body->position = from;
}

bool BaseBullet::UpdatePosition(float dt) {
    time += dt;
    const float duration = Duration();
    // Also catches a shot with no distance to cover, before the division by a duration of 0.
    if (time >= duration) return false;
    body->position = PointAt(time / duration);
    return true;
}

void BaseBullet::Recycle() { sprite ? BulletFactory::Recycle(sprite) : _spine.reset(); }

void BulletCtr::Clear() {
    for (const auto& bullet : std::exchange(_bullets, {})) bullet->Recycle();
}

void BulletCtr::Update(float dt) {
    // The attack runs while the list is being filtered, so it must not add or clear bullets.
    std::erase_if(_bullets, [dt](const auto& bullet) {
        if (bullet->UpdatePosition(dt)) return false;
        GameMgr::I().Attack(bullet->Shot());
        bullet->Recycle();
        return true;
    });
}

// A record with no direction type makes the sound but no bullet.
void BulletCtr::AddBullet(const std::shared_ptr<const BullectParam>& param) {
    MusicLogic::PlayMusicBountd(MusicType::Ballistic);
    if (param->dirType == BulletDirType::Beizer) _bullets.push_back(std::make_unique<BeizerBullet>(_parent, param));
    if (param->dirType == BulletDirType::Straight) _bullets.push_back(std::make_unique<StraightBullet>(_parent, param));
}

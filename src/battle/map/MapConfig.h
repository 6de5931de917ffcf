#pragma once

#include <array>
#include <string_view>

#include "contracts/MapUnits.h"
#include "engine/math/Geometry.h"

// One of the hero's tap attacks, and how far in front of him its flash is drawn.
struct HeroAtkActionParam {
    std::string_view name;
    int layer = 0;
};

// The constants of the battle scene.
struct MapConfig : MapUnits {
    using Name = std::string_view;

    // Depths; smaller is nearer.
    static constexpr float MainCameraOrder = -100, ItemLayerOrder = -90, HeroLayerOrder = -80, EnemyLayerOrder = -70;

    // Animations, their events, and bones
    static constexpr Name AniIdle = "idle", AniMove = "run", AniBeAttack = "hurt", AniDead = "dead", AniCrazy = "crazy";
    static constexpr Name HeroAniAtk1 = "atk1", AniPartnerSkill = "skill1";
    static constexpr Name SpineEventStart = "start", SpineEventEnd = "end", SpineEventDamage = "damage";
    static constexpr Name SpineEventBullet = "bullet", SpineEventBuff = "buff";
    static constexpr Name SpineBoneDandao = "dandao", SpineBoneCoin = "coin";
    static constexpr std::array<HeroAtkActionParam, 5> HeroAtkActions{
        {{"atk1", 1}, {"atk2", 1}, {"atk3", 1}, {"atk4", 1}, {"atk5", 1}}};

    // Sizes in design pixels
    static constexpr float DesignWidth = engine::ScreenSize.x, DesignHeight = engine::ScreenSize.y;
    static constexpr float LayerHeight = 162, BossLayerHeight = 379, FloorHeight = 49;
    static constexpr float StairWidth = 119, StairHeight = 137, BossStairHeight = 247;
    static constexpr float StairEdge = 28;               // how far a stair reaches past the edge of the screen
    static constexpr float BeizerW = 30, BeizerH = 200;  // the arc of a dropped coin
    static constexpr float HalfPixelScale = PixelScale / 2;
    static constexpr int LayerCount = 5;  // wall pictures in a scene

    // Distances in world units
    static constexpr float EntitySpinePoxY = 0.1f;       // monsters' feet above the lower edge of a floor
    static constexpr float EntityBossSpinePoxY = 0.85f;  // the same in the boss's hall
    static constexpr float BornPosX = -4.75f;
    // Where the hero stops before his target
    static constexpr float FollowDistance = 1, FollowWorldBossDistance = 2;
    static constexpr float HeroAtkDistance = 1.3f;       // the reach of a tap without a target
    static constexpr float CrazyMoveX = 1.5f;            // from the edge, where the hero watches a boss's entrance
    static constexpr float PartnerQuickDistance = 0.5f;  // a companion this far behind its place hurries
    static constexpr float HeroOffsetY = 0.04f;          // the hero's bob as he walks

    // Speeds and seconds
    static constexpr float PartnerSpeedScale = 1.1f, BossRunAwaySpeed = 2, HeroOffsetSpeed = 0.333f;
    static constexpr float HpAnimateSpeed = 1.5f;  // bar lengths a second
    static constexpr float SkipDoorOpenTime = 2, PartnerFollowCD = 0.3f, ClickInterval = 0.05f;
    static constexpr int CheckDPSTime = 1;

    // Pictures
    static constexpr Name SpineShade = "game/common/spine_shade";
    static constexpr Name EntityProgressBarBg = "game/common/hp_bg";
    static constexpr Name EntityProgressBar = "game/common/hp_bar";
    static constexpr Name EntityProgressBarEffect = "game/common/hp_effect";
    static constexpr Name FlyGoldIconRes = "game/common/coin";

    // Skeletons
    static constexpr Name LoadingSpineRes = "animate/loading/loading";
    static constexpr Name RebornSpineRes = "animate/special/reborn/reborn";
    static constexpr Name TimeSpeedSpineRes = "animate/special/time_speed/together1";
    static constexpr Name GoblinSpineRes = "animate/special/coin/coin";
    static constexpr Name WorldSceneSpineRes = "worldevent/310001/boss_bg";
    static constexpr Name ChestFloorSpineRes = "animate/special/floor_chest/floor_chest";
    static constexpr Name DoorLightSpineRes = "animate/special/chuansongmen_2/chuansongmen_2";
    static constexpr Name BossRunAwaySpineRes = "animate/special/runaway/runaway";
    static constexpr Name BigBossSpineRes = "animate/special/boss_effect/boss_effect";
    static constexpr Name PetInitSPineRes = "animate/special/pet_init/pet_start";
    static constexpr Name PartnerDPSSPineRes = "animate/special/herodps/herodps";
    static constexpr Name PartnerComeSpineRes = "animate/special/come/come";
    static constexpr Name MpRecoverSpineRes = "animate/special/mana/mana";
    static constexpr Name HeroAlertSpineRes = "animate/special/gantanhao/gantanhao";
    static constexpr Name AtkEffectSpineRes = "animate/daoguang/daoguang";
    static constexpr Name ClickSpineRes = "animate/click/click";
    static constexpr Name SkillFireSpineRes = "animate/special/fire/fire";
    static constexpr Name SkillIceSpineRes = "animate/special/frozen/frozen";
    static constexpr Name SkillWingSpineRes = "animate/special/wing/wing";
    static constexpr Name BoomSpineRes = "animate/buff/boom/boom";
    static constexpr Name LightSpineRes = "animate/buff/lighting/lighting";
    static constexpr Name PoisonSpineRes = "animate/buff/poison/poison";
    static constexpr Name FireBallSpineRes = "animate/buff/meteor/meteor";
    static constexpr Name SkillStartSpineRes = "animate/hero_skill/hero_skill";
    static constexpr Name SkillEndSpineRes = "animate/hero_skill/over";
    static constexpr Name GrassSpineRes = "animate/hero_skill/hero3_skill";
    static constexpr Name SpriteBuffRes = "animate/hero_skill/buff";
    static constexpr Name CannonSpineRes = "animate/hero_skill/skill";
    static constexpr Name CoinSpineRes = "animate/hero_skill/hero8_1";
    static constexpr Name SplitSpineRes = "animate/hero_skill/hero8_2";
    static constexpr Name Hero2SkillSpineRes = "animate/hero_skill/hero2_skill1";
    static constexpr Name Hero2BulletSpineRes = "animate/hero_skill/hero2_qiu";
    static constexpr Name Hero2FixedSpineRes = "animate/hero_skill/hero2_laolong";
};

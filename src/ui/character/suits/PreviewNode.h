#pragma once

#include <array>
#include <functional>
#include <vector>

#include "contracts/GameEnums.h"
#include "engine/gui/Component.h"
#include "tables/TableEnums.h"

class DamageAnimate;
class SpineView;
struct StoneScaleStruct;
struct TableHero;

// The figures of a preview, by the order in which they are staged. Each skill has its own effects after the flash.
namespace PreviewCast {

inline constexpr int Hero = 0, Helper = 1;
inline constexpr int Target = 0;
inline constexpr int Flash = 0;
inline constexpr int Grass = 1;                               // Gress
inline constexpr int Cannon = 1, Landing = 2;                 // JumpUp
inline constexpr std::array Buffs{1, 2, 3};                   // ExtraBuff
inline constexpr int SwordLight = 4;                          // ExtraBuff
inline constexpr int Coins = 1, Split = 2, Comeback = 3;      // FireGun
inline constexpr int BlackBall = 1, BallBurst = 2, Cage = 3;  // DarkMaster

}  // namespace PreviewCast

// The stage of the suit-skill preview: it puts up the figures and moves them about. The window decides when.
class PreviewNode : public gui::Component {
public:
    static constexpr int MonsterCount = 3;

    // Returns the skill that has been staged: None for a suit without one.
    SuitSkillType SetInfo(int suitId);
    void OnHide();

    void CreateHurt(int monster, HurtSource source);
    void ShowGrass(bool shown);
    void GrowUp();
    void SlowDown();
    void MonkMonster();
    void BlackBallAtk();
    void StraightBlackBallAtk();

private:
    void OnConstruct() override;
    void SetScene();
    void SetHero(const TableHero& hero);
    void AddPartner(const TableHero& hero, SpineView* place, int index);
    void StageBuff(const TableHero& hero);

    void ResizeHero(const std::vector<StoneScaleStruct>& steps, std::string_view thenPlay);
    void ThrowBlackBall(gui::Vec2 atTarget, std::string_view burst, std::function<void()> then);
    void PlayMonsterDead();
    void OnPlayMonsterDeadEnd();
    engine::Tween FadeTarget(float from, float to);
    void PlayEffect(int effect, std::string_view animation, bool loop = false) const;

    std::vector<SpineView*> _monsterList;
    SpineView *_heroGraph1 = nullptr, *_extraGraph1 = nullptr, *_extraGraph2 = nullptr, *_extraGraph3 = nullptr;
    std::vector<DamageAnimate*> _damageAnimates;
    SuitSkillType _suitSkillType = SuitSkillType::None;
};

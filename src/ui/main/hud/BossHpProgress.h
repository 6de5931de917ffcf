#pragma once

#include "app/ui/Listening.h"
#include "battle/BattleFwd.h"
#include "contracts/BattleParams.h"
#include "engine/gui/Component.h"
#include "engine/gui/Gui.h"

namespace gui {
class Image;
}

enum class DeBuffSkillType;

// One affliction of the enemy. Poison shows how often it has struck.
class GameBuffIcon : public gui::Label {
public:
    void SetInfo(DeBuffSkillType type, const EnemyBuffParam& param);
};

// The enemy that the party is fighting: its hit points, afflictions and timer, and the button to flee or challenge.
class BossHpProgress : public Listening<gui::Component> {
public:
    enum class BossBtnState { Normal, Challenge, Escape, Nothing };

    void OnShow();
    void OnHide();
    void Update(float dt);
    void OnLanguageChange();

protected:
    void OnConstruct() override;

private:
    void OnStateChange(const EnemyRef& changed);
    void ShowEnemy(EnemyEntity* enemy);
    void ShowHp(const EnemyEntity& enemy);
    void RefreshEnemyBuff(const EnemyEntity& enemy);
    void Drain(float dt);
    void RefreshNextTarget();
    void OnGameSceneChange();
    void Forget();

    void OnBossTimeChange(const GameBossTimeParam& timer);
    void UpdateBossTime(double dt);

    BossBtnState CurrentState() const;
    void ChangeBtnStatus(BossBtnState state);
    void OnClickBtn();
    void RefreshGuideArrow();

    gui::Image *hpImg = nullptr, *hpAnimateImg = nullptr;
    std::optional<EnemyRef> preTarget;  // reads as null once the enemy has left the scene
    float prePercent = 1;               // the trailing bar
    float needReduce = 0;               // how far it has yet to fall; until then the bar stays with this enemy

    BossTimerState bossTimerState = BossTimerState::None;
    double maxTime = 0, curTime = 0;
    int shownSeconds = -1;
};

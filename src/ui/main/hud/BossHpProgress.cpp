/*
 * Shows one enemy at a time: its hit points with a second bar trailing behind them, its
 * afflictions, the boss timer and a button whose meaning follows the fight. State changes arrive
 * through ShowEnemy, which picks the enemy and repaints everything, while Update moves the
 * trailing bar and counts the timer between reports. While the trailing bar still has to fall,
 * ShowEnemy refuses other enemies, so a killed one is seen to run empty. Drain then moves on
 * through RefreshNextTarget. Forget must clear the target and the bar together, or an old drain
 * would block the next enemy.
 */
#include "ui/main/hud/BossHpProgress.h"

#include "actions/ActionUtil.h"
#include "app/Screen.h"
#include "app/widgets/GuideArrowManager.h"
#include "battle/director/EnemyCtr.h"
#include "battle/director/GameMgr.h"
#include "battle/director/HeroCtr.h"
#include "battle/entities/EnemyEntity.h"
#include "battle/entities/HeroEntity.h"
#include "battle/map/FloorCtr.h"
#include "config/CalcUtil.h"
#include "contracts/GameEvent.h"
#include "core/NumberFormatter.h"
#include "model/Calculation.h"
#include "model/automation/CalcWorldSpeedUp.h"
#include "model/stage/CalcStage.h"
#include "tables/Tables.h"
#include "ui/main/HudCommon.h"

namespace {

using BossBtnState = BossHpProgress::BossBtnState;

constexpr int hurrySeconds = 6;

// Decides the button from the enemy and the stage. An ordinary enemy offers Challenge only on an
// endless stage without a boss of its own. A boss offers Escape once the hero stands on its floor,
// its entrance is over and it can attack.
BossBtnState ButtonFor(const EnemyEntity& enemy) {
    if (!enemy.IsBoss()) {
        const GameStageParam& stage = GameMgr::I().FloorCtr.SceneData.StageParam;
        if (!stage.IsEndless) return BossBtnState::Normal;
        return stage.HasBoss ? BossBtnState::Nothing : BossBtnState::Challenge;
    }
    const HeroEntity* hero = HeroEntity::MainHero();
    if (!hero || hero->FloorId != enemy.FloorId) return BossBtnState::Normal;
    // Relies on the order of MonsterState: every value before BossBeSelect counts as the entrance.
    // Crazy hides the button too, except for a world boss.
    const bool entering =
        enemy.State < MonsterState::BossBeSelect || (!enemy.IsWorldBoss() && enemy.State == MonsterState::Crazy);
    return entering || !enemy.CanAttack() ? BossBtnState::Nothing : BossBtnState::Escape;
}

// The icon of the talent or the suit skill that inflicts it.
std::string BuffIcon(DeBuffSkillType type) {
    // Up to Palsy the two enums must agree value for value, since the cast carries the number over
    // and the row is then found by the enumerator's name. Later types come from suit skills, where
    // whatever is not Gress is taken as Monk. Without a row the icon is empty.
    if (type <= DeBuffSkillType::Palsy) {
        const auto skill = engine::EnumName(static_cast<DiamondSkillType>(type));
        const auto* row = DataCache::GetTableData<TableTalent>([&](const TableTalent& t) { return t.Type == skill; });
        return row ? row->Icon : "";
    }
    const auto skill = engine::EnumName(type == DeBuffSkillType::Gress ? SuitSkillType::Gress : SuitSkillType::Monk);
    const auto* row =
        DataCache::GetTableData<TableSuitSkill>([&](const TableSuitSkill& s) { return s.SkillType == skill; });
    return row ? row->SkillIcon : "";
}

template <class Row>
std::string NameOf(const EnemyEntity& enemy) {
    const auto* row = DataCache::GetById<Row>(enemy.TableId());
    return row ? row->Name() : enemy.Name();
}

}  // namespace

void GameBuffIcon::SetInfo(DeBuffSkillType type, const EnemyBuffParam& param) {
    SetIcon(BuffIcon(type));
    // Other types get an empty title, which also wipes a number the icon may have shown before.
    SetTitle(type == DeBuffSkillType::Envenom ? std::to_string(param.value) : "");
}

void BossHpProgress::OnConstruct() {
    hpImg = Child<gui::Image>("img_hp");
    hpAnimateImg = Child<gui::Image>("hp_animate");
    Child("n9")->OnClick(this, &BossHpProgress::OnClickBtn);
    Child("n10")->OnClick(this, &BossHpProgress::OnClickBtn);
}

void BossHpProgress::OnShow() {
    Listen(GameEvent::OnEnemyStateChange, &BossHpProgress::OnStateChange);
    Listen(GameEvent::UpdateBossTimer, &BossHpProgress::OnBossTimeChange);
    Listen(GameEvent::GuideOpen, &BossHpProgress::RefreshGuideArrow);
    Listen(GameEvent::GuideFinish, &BossHpProgress::RefreshGuideArrow);
    Listen(GameEvent::GameSceneChange, &BossHpProgress::OnGameSceneChange);
    ShowEnemy(nullptr);
}

void BossHpProgress::OnHide() {
    StopListening();
    Forget();
}

void BossHpProgress::OnGameSceneChange() {
    SetVisible(false);
    Forget();
}

// Puts the trailing bar back to full, so the next enemy's first loss is measured from 1.
void BossHpProgress::Forget() {
    preTarget.reset();
    prePercent = 1;
    needReduce = 0;
}

void BossHpProgress::OnLanguageChange() {
    // No real second equals -1, so the next tick of an active timer writes its text again.
    shownSeconds = -1;
    if (const EnemyEntity* enemy = preTarget ? preTarget->Get() : nullptr) {
        Child<gui::Text>("txt_name")
            ->SetText(enemy->IsBoss() ? NameOf<TableBoss>(*enemy) : NameOf<TableMonster>(*enemy));
    }
}

void BossHpProgress::OnStateChange(const EnemyRef& changed) { ShowEnemy(changed.Get()); }

// Null asks the game for its next target. With none to be found the bar hides, unless it is still
// draining; then it stays until Drain is done.
void BossHpProgress::ShowEnemy(EnemyEntity* enemy) {
    auto& game = GameMgr::I();
    if (!enemy) enemy = game.GetNextTarget(true);
    const bool draining = needReduce > 0;
    if (!enemy && !draining) SetVisible(false);
    if (!enemy || (draining && preTarget && *preTarget != enemy)) return;

    preTarget = enemy->Ref();
    SetVisible(true);
    // Ordinary enemies and a fleeing boss have no timer. Otherwise the state last reported to
    // OnBossTimeChange stands.
    if (!enemy->IsBoss() || enemy->State == MonsterState::RunAway) bossTimerState = BossTimerState::None;
    GetController("timer")->SetIndex(bossTimerState != BossTimerState::None);
    GetController("boss_type")->SetIndex(enemy->IsWorldBoss());
    ChangeBtnStatus(ButtonFor(*enemy));

    Child<gui::Text>("txt_name")->SetText(enemy->Name());
    Child<gui::Text>("txt_monster_index")->SetText(Format("{0}/{1}", game.FloorIndex, game.FloorCtr.MapMaxLayer()));
    ShowHp(*enemy);
    RefreshEnemyBuff(*enemy);
}

void BossHpProgress::ShowHp(const EnemyEntity& enemy) {
    const BigNumber hp = BigNumber::Max(enemy.HP, 0);
    const float fraction = (hp / enemy.MaxHp()).ToFloat();
    if (fraction >= 1) {
        prePercent = 1;
        needReduce = 0;
    }
    // The gap between the trailing bar and the new value is left for Drain to close: a hit from
    // full down to 0.7 adds 0.3.
    needReduce += prePercent - fraction;
    hpImg->SetFillAmount(fraction);
    Child<gui::Text>("txt_hp")->SetText(enemy.IsWorldBoss() ? Format("{0:F1}%", fraction * 100.0) : hud::HitPoints(hp));
}

// Icons are keyed by affliction type. The last callback ignores its index and steps its own
// iterator, so it needs Fill to call it once per item, in the dictionary's order.
void BossHpProgress::RefreshEnemyBuff(const EnemyEntity& enemy) {
    auto buff = enemy.GetBuffDic().begin();
    std::vector<gui::List::ItemKey> kinds;
    for (const auto& [type, param] : enemy.GetBuffDic()) kinds.push_back(static_cast<gui::List::ItemKey>(type));
    Child<gui::List>("buff_list")
        ->Fill<GameBuffIcon>(
            kinds.size(), [&](int i) { return kinds[i]; },
            [&](GameBuffIcon& icon, int) {
                const auto& [type, param] = *buff++;
                icon.SetInfo(type, param);
            });
}

void BossHpProgress::Update(float dt) {
    Drain(dt);
    UpdateBossTime(dt);
}

void BossHpProgress::Drain(float dt) {
    if (needReduce > 0) {
        const float step = MapConfig::HpAnimateSpeed * dt;
        needReduce -= step;
        // The trailing bar stops at the real one, so it can reach 0 only when the enemy's hit
        // points are gone. That is the moment to move on.
        prePercent = std::max(prePercent - step, hpImg->FillAmount());
        if (prePercent <= 0) RefreshNextTarget();
    } else if (preTarget && !(*preTarget && (*preTarget)->Alive())) {
        RefreshNextTarget();
    } else {
        prePercent = hpImg->FillAmount();
    }
    hpAnimateImg->SetFillAmount(prePercent);
}

void BossHpProgress::RefreshNextTarget() {
    Forget();
    // If no enemy follows, Drain copies this fill into prePercent on the next frame; left at 0, it
    // would undo the reset made by Forget.
    hpImg->SetFillAmount(1);
    ShowEnemy(GameMgr::I().EnemyCtr.NearestTarget());
}

void BossHpProgress::OnBossTimeChange(const GameBossTimeParam& timer) {
    bossTimerState = timer.state;
    GetController("timer")->SetIndex(timer.state != BossTimerState::None);
    maxTime = timer.maxTime;
    curTime = timer.activeTime;
    // Zero elapsed time paints the new values at once without counting any down.
    UpdateBossTime(0);
}

// The rules own the timer and report its changes of state. In between it is counted here, at their pace.
void BossHpProgress::UpdateBossTime(double dt) {
    if (bossTimerState != BossTimerState::Active || maxTime <= 0) return;
    const auto& calc = Calculation::I();
    // Outside a world activity the speed talent shortens the timer as well, by the configured
    // scale.
    if (!calc.Stage.isWorldActivity) dt *= calc.WorldSpeedUp.GetTalentSpeed() * CalcUtil::I().TalentBossTimeScale;
    curTime = std::max(curTime - dt, 0.0);
    Child<gui::ProgressBar>("n8")->SetValue(curTime * 100 / maxTime);

    // Text is written only when the whole second changes. At 5.9 it turns to 5, which is below
    // hurrySeconds, so the hurry look starts and the text punches once for each second from there.
    if (const int seconds = static_cast<int>(curTime); std::exchange(shownSeconds, seconds) != seconds) {
        const std::string text = NumberFormatter::ConvertTimeToString(seconds);
        Child<gui::Text>("txt_timer")->SetText(text);
        Child<gui::Text>("txt_world_timer")->SetText(text);
        if (seconds < hurrySeconds) Child("txt_timer")->Animate("punch");
        GetController("hurry")->SetIndex(seconds < hurrySeconds);
    }
}

// The controller is the only store of the button's state, so its pages must keep the order of
// BossBtnState.
BossBtnState BossHpProgress::CurrentState() const { return static_cast<BossBtnState>(GetController("state")->Index()); }

void BossHpProgress::ChangeBtnStatus(BossBtnState state) {
    GetController("state")->SetIndex(static_cast<int>(state));
    RefreshGuideArrow();
}

// Serves both buttons and acts on the state at the time of the press; Normal and Nothing ignore
// it.
void BossHpProgress::OnClickBtn() {
    if (CurrentState() == BossBtnState::Escape) {
        GameMgr::I().EnemyCtr.BossTimeOut();
        GameMgr::I().HeroCtr.ClickRunAway();
    } else if (CurrentState() == BossBtnState::Challenge) {
        ActionUtil::ChallengeBoss();
    }
}

void BossHpProgress::RefreshGuideArrow() {
    GuideArrowManager::I().RefreshArrow(GuideArrowType::Challenge_Boss,
                                        CurrentState() == BossBtnState::Challenge ? Child("n10/guide_spot") : nullptr,
                                        nullptr, GuideArrowDir::Up);
}

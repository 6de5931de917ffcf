/*
 * Combines saved progress with pointers to table rows, so rewards, drops and chances are worked
 * out on request and not stored. The constructor sets the cfg members, and SetData then loads the
 * progress of a saved activity over the zero defaults.
 */
#pragma once

#include "model/features/activity/ICalcActivityData.h"

struct TableLuckyBagMonster;
struct TableLuckyBugReward;
struct TableTheme;

// The lucky-bag activity: visiting monsters drop bags that count towards milestones, and a door leads to a short
// stage whose boss pays diamonds.
class CalcActivityLuckyBag final : public ICalcActivityData {
public:
    // The last floor is the boss's, so 4 means three normal floors. Together with ThemeMonsterMax
    // it also sets the daily cap on bags inside the stage, so changing either moves both the
    // layout and the cap.
    static constexpr int ThemeFloorMax = 4;
    static constexpr int ThemeMonsterMax = 3;

    explicit CalcActivityLuckyBag(const TableActivity& row);
    void SetData(const ActivityLuckyBagInfo& info) override;

    const TableLuckyBugReward* GetRewardConfig(int id) const;
    std::optional<SimpleRewardInfo> GetRewardInfo(int id) const override;
    std::vector<SimpleRewardInfo> GetUnRecievedReward() const override;
    bool HasUnRecievedReward() const override;
    bool CheckRewardRecieveAble(int id) const override;
    bool IsRewardRecieved(int id) const override;
    bool RecieveReward(int id, const CalcEquip* rewardTarget) override;

    std::optional<DropIconInfo> GetDropReward(MonsterType monType) override;
    void RecieveDrop(int value) override;
    std::string GetActivityCoinIcon() const override;

    double ActivityBossTimerRatio() const override { return 2; }
    double GetActivityMonsterChance() const override;
    double GetActivityDoorChance() const override;
    int GetActivityMonsterId() const override;
    int GetActivityDoorId() const override;
    std::optional<SpecialThemeStageInfo> GetActivityThemeInfo() const override;

    // A running total: neither a new day nor a claimed milestone lowers it.
    int bagNum = 0;
    // Today's drops: bosses, monsters inside the special stage, monsters outside it.
    int killBoss = 0;
    int killMonster = 0;
    int dailyDrop = 0;
    // The presence of an id here is what marks a milestone as claimed.
    std::vector<ActivityRecievedRewardInfo> recieved;

    // Null when the tables have no matching row, so check before use.
    const TableLuckyBagMonster* cfgLuckyBag = nullptr;
    const TableLuckyBagMonster* cfgBoss = nullptr;
    const TableTheme* cfgTheme = nullptr;
    std::vector<const TableLuckyBugReward*> cfgRewardList;

private:
    void RefreshOnNewDay() override;
    bool CountDrop(int& counter, int limit);
    bool CountBagDrop();
};

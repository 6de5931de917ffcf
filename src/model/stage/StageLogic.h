#pragma once

#include <vector>

#include "core/BigNumber.h"

struct TableBoss;
struct TableHero;
struct TableMonster;
struct TableTheme;

// The numbers of the stage loop, the themes it cycles through and the monsters of the current theme.
class StageLogic {
public:
    // Floors that exist at a time.
    static constexpr int FloorCacheNum = 5;

    static void Init();

    static const TableMonster* GetMonsterConfig(int id);
    static const TableBoss* GetBossConfig(int id);
    static const TableHero* GetHeroConfig(int id);

    // Themes. Activity themes take no part in the cycle.
    static const std::vector<const TableTheme*>& GetThemeList();
    static int GetStageThemeIndex(int stage);
    static int GetStageTheme(int stage);
    static const TableTheme* GetStageThemeConfig(int stage);
    static int GetStageThemeIndexByThemeId(int themeId);
    // Any theme of the cycle; 0 without one.
    static int GetRandomThemeId();
    static void ChangeMonsterPool(int themeId);
    static int RandomMonster();
    static int Boss();

    // Formulas.
    static int GetStageFloorNum(int stage);
    static BigNumber GetStageBaseHP(int stage);
    // Includes the bonus on all gold.
    static BigNumber GetStageBaseGold(int stage);
    static double GetFloorRatio(int floor, int maxFloor);
    static double GetBossRatio(int stage);
    static int GetSkipStageNum();
    static double GetBossTimer(bool isActivity);

    // Running numbers by which the battle scene names floors and monsters; they start over with each run.
    static int NextFloorIdentity();
    static int NextMonsterIdentity();
    static void ResetIdentities();
};

#pragma once

#include <vector>

#include "contracts/BattleParams.h"

class CalcBoss;
class CalcFloor;
class CalcMp;
class CalcPet;
class CalcStage;
class ICalcCharacterBase;
struct FloorMonsterInfo;

// Describes the model to the battle scene, in records that the scene may keep.
class GameParamFormatter {
public:
    static GameSceneParam PrepareForGame();
    // After the stage model has entered the arena. Every hero ever hired fights there, and no pet.
    static GameSceneParam PrepareForWorldBoss();

    static GameStageParam FormatStage(const CalcStage& stage, bool withFloors);
    // `addExtra` puts bare lead-in floors before the first.
    static std::vector<GameLayerParam> ParseToGameFloorList(const std::vector<CalcFloor*>& floors, bool addExtra);
    static GameLayerParam FormatFloor(const CalcFloor& floor);
    static GameMonsterParam FormatMonster(const FloorMonsterInfo& monster);

    static GameHeroParam FormatHero(const ICalcCharacterBase& hero);
    static GameHeroParam FormatPet(const CalcPet& pet);
    static GameHeroParam FormatWorldBossHero(int id, bool isHero);

    static GameMpInfo FormatMpInfo(const CalcMp& mpInfo);
    static GameBossTimeParam FormatBoss(const CalcBoss& boss);
};

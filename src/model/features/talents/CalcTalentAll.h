#pragma once

#include "engine/math/Geometry.h"
#include "model/features/StableList.h"
#include "model/features/talents/CalcTalent.h"

class CompTalent;
struct DiamondSkillInfo;
struct TalentAddInfo;

// The talent trees and the account of talent points. Saving is the caller's.
class CalcTalentAll {
public:
    void InitTalentList();
    // Turns an old save's diamond skills into talents, before SetData, and notes the points that pay for them.
    void SyncDiamondSkill(const std::vector<DiamondSkillInfo>& skills);
    void SetData(CompTalent& comp);
    void Reset();

    const std::vector<CalcTalent*>& GetCalcTalents() const { return Talents; }
    CalcTalent* GetTalent(int id) const { return Talents.Find(&CalcTalent::talentId, id); }
    CalcTalent* GetSkillTalent(DiamondSkillType type) const;
    // The first passive or special node of that type, locked or not.
    CalcTalent* GetPassivTalent(BonusType type) const;
    bool CheckSkillUnlock(DiamondSkillType type) const;
    bool CheckSpecialIsRun(BonusType type) const;

    bool PointEnough(int cost) const { return ResidueTalentPoint >= cost; }
    void AddTalentPoint(int num);
    void UpdateResidueTalentPoint();
    // Neither the price nor the prerequisites are checked here.
    void ApplyTalent(const std::vector<TalentAddInfo>& list);
    void ResetTalent();
    void LookTalent(int id);
    void LookAllTalent();

    // The procs, in TalentProcs.cpp.
    void UpdatePerFrame();
    void RandSpecialSkill(int monId, MonsterType monType, engine::Vec3 monPos, bool isPlayer);
    void DispatchDiamondSkill(DiamondSkillType skillType, double skillRange, double skillDamage, int monId = 0,
                              engine::Vec3 monPos = {});
    static BigNumber CalcSkillDamage(double skillValue, DiamondSkillType skillType);
    bool StartRainCanCrit() const;

    StableList<CalcTalent> Talents;
    int TotalTalentPoint = 0;
    int ResidueTalentPoint = 0;
    int SyncTalentPoint = 0;
    bool IsNewOpen = false;  // the red dot of the talent entry

private:
    int SpentPoints() const;
    void GrantMigratedLevel(int id, int level);
    void OnLevelsChanged(const std::vector<BonusType>& bonuses);
    // The range that follow-up nodes add to one proc.
    double CheckFollowBonus(DiamondSkillType skillType);
};

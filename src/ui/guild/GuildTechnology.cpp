/*
 * Shows which technology each guild level brings, on a page of buttons and in a window about a
 * single one. The page makes a button for each row of TableSociatyLevel; a press passes the row's
 * level to the window, which finds the row again by it. Both mark a technology active by comparing
 * its level with the guild's, which is 0 without a guild.
 */
#include "ui/guild/GuildTechnology.h"

#include "app/Screen.h"
#include "contracts/NetEvent.h"
#include "core/Utils.h"
#include "online/guild/UnionMgr.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"

namespace {

int GuildLevel() { return UnionMgr::I().Union() ? UnionMgr::I().Union()->Level() : 0; }

// The number goes into the row's text and the unit after it. A chance is stored as a fraction, so
// 0.05 reads as 5 and "%"; ItemTime is stored in seconds but shown in hours, so 7200 reads as 2.
// SkillTime stays in seconds.
std::string Describe(const TableSociatyLevel& technology) {
    const auto with = [&](double number) { return Format(technology.Desc(), number); };
    switch (Utils::GetEnum<BonusType>(technology.Type)) {
        case BonusType::MultiGoldBoxChance:
        case BonusType::FairyChance: return with(technology.Magnitude * 100) + "%";
        case BonusType::ItemTime: return with(technology.Magnitude / 3600) + BLocalization::Local("Hour");
        case BonusType::SkillTime: return with(technology.Magnitude) + BLocalization::Local("Second");
        default: return with(technology.Magnitude);
    }
}

}  // namespace

void Btn_TechSkill::OnConstruct() {
    OnClick(this, [this] { UIManager::I().ShowUI(UIId::SociatySkillPop, skillId); });
}

void Btn_TechSkill::SetData(const TableSociatyLevel& technology, bool active) {
    // The level is also the row's id, which lets the window look it up with GetById.
    skillId = technology.Level;
    SetIcon(technology.Icon);
    SetTitle(BLocalization::Local("19_sociaty_level", skillId));
    Child<gui::Text>("txt_name")->SetText(technology.Name());
    GetController("active")->SetIndex(active);
}

void Node_Technology::OnShown() {
    Listen(NetEvent::UnionLvChange, &Node_Technology::Refresh);
    Refresh();
}

void Node_Technology::Refresh() {
    const int level = GuildLevel();
    const auto& technologies = DataCache::GetTable<TableSociatyLevel>();
    Child<gui::Text>("label_lv")->SetText(std::to_string(level));
    Child<gui::Text>("txt_techpoint")->SetText(BLocalization::Local("19_sociaty_NodeTech_point", level));
    Child<gui::List>("group_skill")
        ->Fill<Btn_TechSkill>(
            technologies.size(), [&](int i) { return technologies[i].Level; },
            [&](Btn_TechSkill& button, int i) { button.SetData(technologies[i], level >= technologies[i].Level); });
}

void SociatySkillPop::OnShown() {
    const auto* technology = DataCache::GetById<TableSociatyLevel>(ParamOr<int>());
    // A level without a row leaves the window's content as it was.
    if (!technology) return;
    GetController("active")->SetIndex(GuildLevel() >= technology->Level);
    Child<gui::Image>("icon")->SetSource(technology->Icon);
    Child<gui::Text>("txt_name")->SetText(technology->Name());
    Child<gui::Text>("txt_desc")->SetText(Describe(*technology));
    Child<gui::Text>("txt_active")->SetText(BLocalization::Local("19_sociaty_SociatySkill_active", technology->Level));
}

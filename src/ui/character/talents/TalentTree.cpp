/*
 * Binds the buttons of a talent tree to their talents, shows their levels, lights the lines
 * between them and keeps track of the selected one. Buttons are collected once, at construction,
 * and those whose title is not a number stay out of the list that later steps walk. An update sets
 * a button before its lines, because the lines are lit by the level that the button has just
 * taken.
 */
#include "ui/character/talents/TalentTree.h"

#include <algorithm>

#include "app/Screen.h"
#include "model/Calculation.h"
#include "model/features/talents/CalcTalent.h"
#include "tables/DataCache.h"
#include "tables/Tables.h"
#include "ui/character/talents/TalentCacheMgr.h"

void Btn_Talent::SetTalentId(int id) {
    talentId = id;
    if (const auto* row = DataCache::GetById<TableTalent>(id)) {
        SetIcon(row->Icon);
        frontId = row->Front;
    }
}

void Btn_Talent::SetInfo(int level, bool IsInit) {
    const CalcTalent* talent = Calculation::I().GetTalent(talentId);
    GetController("tips")->SetIndex(talent && talent->isNew);
    // Has to compare before shownLevel takes the new value; HasLevel below needs it after.
    if (!IsInit && level != shownLevel) GetTransition("t1")->Play();
    shownLevel = level;
    GetController("status")->SetIndex(HasLevel());
    Child<gui::Text>("txt_lv")->SetText(std::to_string(level));
}

void Btn_Talent::SetSelect(bool value) {
    GetController("select")->SetIndex(value);
    if (value) GetController("tips")->SetIndex(0);
}

void Node_BaseTree::OnConstruct() {
    for (Btn_Talent* button : FindAll<Btn_Talent>()) {
        const auto talentId = Strings::ParseInt(button->Title());
        if (!talentId) continue;
        button->SetTalentId(*talentId);
        button->OnClick(this, [this, button] { SelectTalent(button->talentId); });
        list_btn.push_back(button);
    }
    // Selects the first button directly, so no selection event goes out during construction.
    if (!list_btn.empty()) list_btn.front()->SetSelect(true);
}

void Node_BaseTree::UpdateTree(bool IsInit) {
    for (Btn_Talent* button : list_btn) {
        const int id = button->talentId;
        button->SetInfo(IsInit ? Calculation::I().GetTalentLv(id) : TalentCacheMgr::I().GetNowLv(id), IsInit);
        if (button->frontId > 0) UpdateLines(GetFrontBtn(button->frontId), button->name, button->HasLevel());
    }
}

void Node_BaseTree::UpdateLines(const std::string& front, const std::string& current, bool unlocked) {
    const std::string trunkName = "line_" + front;
    // The branches come first, because the trunk is lit while any branch is. If A leads to B at
    // level 1 and to C at level 0, updating C darkens line_A_C but line_A stays lit through
    // line_A_B.
    for (Line* branch : FindAll<Line>(trunkName + "_" + current)) branch->SetLight(unlocked);
    if (auto* trunk = Find<Line>(trunkName))
        trunk->SetLight(std::ranges::any_of(FindAll<Line>(trunkName + "_"), &Line::IsLit));
}

void Node_BaseTree::SelectTalent(int talentId) {
    for (Btn_Talent* button : list_btn) button->SetSelect(button->talentId == talentId);
    BEventMgr::I().dispatchEvent(UIEvent::SelectTalentTreeItem, talentId);
}

int Node_BaseTree::GetSelectTalent() const {
    const auto selected = std::ranges::find_if(list_btn, &Btn_Talent::IsSelect);
    return selected == list_btn.end() ? 0 : (*selected)->talentId;
}

std::string Node_BaseTree::GetFrontBtn(int talentId) const {
    const auto button = std::ranges::find(list_btn, talentId, &Btn_Talent::talentId);
    return button == list_btn.end() ? std::string() : (*button)->name;
}

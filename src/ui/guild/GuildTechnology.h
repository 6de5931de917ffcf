#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Button.h"

struct TableSociatyLevel;

// The technology that one guild level unlocks.
class Btn_TechSkill : public gui::Button {
public:
    void SetData(const TableSociatyLevel& technology, bool active);

private:
    void OnConstruct() override;

    int skillId = 0;
};

// The technology page of the guild's window.
class Node_Technology : public UIComp<> {
public:
    void OnShown() override;

private:
    void Refresh();
};

// What a technology does. It is opened with the level that unlocks it.
class SociatySkillPop : public PopWindow {
    void OnShown() override;
};

#pragma once

#include <vector>

#include "engine/gui/Button.h"
#include "engine/gui/Controller.h"

// One talent of a tree. The package gives it the talent's id as its title.
class Btn_Talent : public gui::Button {
public:
    void SetTalentId(int id);
    // Any change of level is animated, except with `IsInit`.
    void SetInfo(int level, bool IsInit);
    void SetSelect(bool value);

    bool IsSelect() const { return GetController("select")->Index() == 1; }
    bool HasLevel() const { return shownLevel > 0; }

    int talentId = 0;
    int frontId = 0;

private:
    int shownLevel = 0;
};

// A stretch of the link between two talents.
class Line : public gui::Component {
public:
    void SetLight(bool lit) { GetController("light")->SetIndex(lit); }
    bool IsLit() const { return GetController("light")->Index() == 1; }
};

// A tree of talents. Lines named "line_FRONT_NEXT..." lead from the button FRONT to the button NEXT, and
// "line_FRONT" is the trunk that those from one button share.
class Node_BaseTree : public gui::Component {
public:
    // With `IsInit` it shows the applied levels only, and without motion.
    void UpdateTree(bool IsInit);
    void SelectTalent(int talentId);
    int GetSelectTalent() const;

private:
    void OnConstruct() override;
    void UpdateLines(const std::string& front, const std::string& current, bool unlocked);
    std::string GetFrontBtn(int talentId) const;

    std::vector<Btn_Talent*> list_btn;
};

class Tab_Talent : public gui::Button {
public:
    void MarkNew() { GetController("tips")->SetIndex(1); }
    void SetPlanned(bool planned) { Child("n3")->SetVisible(planned); }

private:
    void OnConstruct() override {
        OnClick(this, [this] { GetController("tips")->SetIndex(0); });
    }
};

#pragma once

#include <string>
#include <vector>

#include "app/ui/IUICompBase.h"
#include "app/widgets/TimerNodeController.h"
#include "contracts/GuildMessages.h"
#include "engine/gui/Button.h"

// A rank's page in the package's controllers: 0 member, 1 elite, 2 vice president, 3 president.
int JobIndex(UnionPosition position);
UnionPosition JobAt(int index);

// A rank's title on a badge of its colour.
class JobTag : public gui::Label {
public:
    void Show(UnionPosition position);
};

// A guild's emblem. Where its package makes it editable, a press opens the picker.
class SociatyIcon : public gui::Component {
public:
    // An unknown id shows the default.
    void SetIcon(int id);
    void SetDefault();
    int CurHeadId() const { return curHeadId; }

private:
    void OnConstruct() override;
    void OpenPicker();

    int curHeadId = 0;
};

// Steps through a ring of values.
class Label_Rule : public gui::Label {
public:
    // Text keys: `format` takes the value, and `index0F` stands for the first. Without them the number is shown.
    void SetData(std::vector<int> datas, std::string format = {}, std::string index0F = {});
    void SetIndex(int to);
    // A value that is not among them selects the first.
    void SetValue(int value);
    int GetValue() const { return values.empty() ? 0 : values[index]; }

private:
    void OnConstruct() override;
    void UpdateValue();

    std::vector<int> values;
    std::string valueFormat, index0Format;
    int index = 0;
};

// A button that rests between two requests to the server, and counts the time down in its title. The package's `data`
// is the key of its title when it is ready.
class BtnCooldown : public UIComp<gui::Button> {
public:
    void Rest(double seconds);

    void OnShown() override { Update(0); }
    void Update(float dt) override;

private:
    void OnConstruct() override;

    TimerNodeController timer;
};

#pragma once

#include "app/ui/PopWindow.h"
#include "engine/gui/Label.h"

// The screens of the village above the tower. The village has no rules, so nothing in the game opens them and their
// buying buttons do nothing.

// One of the village's figures in the top bar.
class LabelCityInfo : public gui::Label {
public:
    // From 1 to 4: gold a second, buildings, level, building queue.
    void SetInfo(int type);

private:
    void OnConstruct() override;
};

class MainCityUITop : public UIComp<> {
public:
    void OnInit(UIWindow*) override;
};

// Something a building yields, now and after its next upgrade.
class CityOutPutCell : public gui::Component {
public:
    // Keys or texts.
    void SetInfo(std::string_view desc, std::string_view cur, std::string_view next);
};

class MainCityUI : public UIWindow {
    void OnInit() override { RegisterComp<MainCityUITop>("top"); }
};

class CityUpgradePop : public UIWindow {};

// Opened with its PopType.
class SpeedUpOrAddQueuePop : public PopWindow {
public:
    enum class PopType { Speed, AddQueue };

private:
    void OnShown() override;
};

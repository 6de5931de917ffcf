#pragma once

#include <string>
#include <vector>

#include "app/ui/UIWindow.h"
#include "engine/gui/Label.h"

// A short text that rises and fades. It is free again once it has left its parent.
class TipItem : public gui::Component {
public:
    // How far it rises as it fades, as its package says.
    static constexpr float Rise = 70;

    void playAction(const std::string& tip);
    // The text it shows, and what it tells of: a new tip of that kind, or of that text, takes its place while it
    // shows. Empty for a tip of no kind.
    std::string curTip, kind;
};

// An amount that slides in at the right edge, and out again.
class TipItemRight : public gui::Label {
public:
    void PlayShowAni(const std::string& itemIcon, const std::string& tip, RewardType type);
};

// The floating tips. It shows itself with the first, takes no input and never hides.
class CommonTip : public UIWindow {
public:
    // A tip takes the place of one still showing of its `kind` or of its text, which starts again where it stands;
    // other tips stack.
    void setTip(const std::string& tip, std::string_view kind = {});
    void SetTipRight(const std::string& iconRes, const std::string& tip, RewardType type);

private:
    template <class Item>
    Item* Place(std::vector<Item*>& pool, gui::Vec2 first, float step);
    // Where the first centre toast goes, and which way the next ones step.
    std::pair<gui::Vec2, float> CentreSpot(float rows) const;

    std::vector<TipItem*> itemList;
    std::vector<TipItemRight*> itemRightList;
};

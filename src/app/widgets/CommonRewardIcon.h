#pragma once

#include "engine/gui/Label.h"
#include "tables/TableEnums.h"

namespace gui {
class List;
}

// A reward on its tile. Held down, it can show a bubble that names it.
class CommonRewardIcon : public gui::Label {
public:
    // Also takes the grey away.
    void SetIcon(std::string_view url);
    void SetQuality(int quality, bool suitEquip = false);

    // The bubble is added to `target`, and goes when the finger leaves `scrollList`.
    void SetTipsInfo(RewardType type, int cfgId, gui::Component* target, gui::List* scrollList = nullptr);
    void ChangeAddLongPress(bool isAdd) { _isAddLongPress = isAdd; }

protected:
    void OnConstruct() override;

private:
    bool _isAddLongPress = false;
    RewardType _rewardType = RewardType::None;
    int _cfgId = 0;
    gui::Component* _targetCom = nullptr;
    gui::List* _scrollList = nullptr;
};

#pragma once

#include <string_view>

#include "core/Singleton.h"
#include "engine/gui/Component.h"
#include "tables/TableEnums.h"

namespace gui {
class List;
}

// The bubble over a finger that rests on a reward. Once hidden it stays so for the rest of the press.
class LongPressTip : public gui::Component {
public:
    // How a reward's icon should listen for the press.
    static constexpr gui::LongPress timing{.delay = 0.15f};

    void SetInfo(RewardType type, int cfgId);
    void SetInfo(std::string_view showName);
    void Follow(gui::List* scrollView);
    void UpdateComPos();

private:
    void ChangeCheckState();

    engine::Weak<gui::List> _scrollView;
    float _firstPosX = 0;
};

// There is one bubble at most.
class LongPressTipMgr : public BSingleton<LongPressTipMgr> {
public:
    // Describes a piece of equipment by its row.
    void AddLongPressTip(RewardType type, int cfgId, gui::Component* targetCom, gui::List* scrollList = nullptr);
    void AddLongPressTip(std::string_view showName, gui::Component* targetCom, gui::List* scrollList = nullptr);
    void HideLongPressTip();
    void UpdatePerFrame();

private:
    bool Attach(gui::Component* targetCom);

    engine::Weak<LongPressTip> _longPressTip;
};

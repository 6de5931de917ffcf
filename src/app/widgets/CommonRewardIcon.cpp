/*
 * Turns a long press on a reward tile into a request for the shared bubble, and the end of the
 * touch into its removal. SetTipsInfo stores what the bubble needs, but none is requested until
 * ChangeAddLongPress(true).
 */
#include "app/widgets/CommonRewardIcon.h"

#include "app/widgets/LongPressTip.h"
#include "engine/gui/Controller.h"

void CommonRewardIcon::OnConstruct() {
    // A tile without a bubble may sit in a button, which a slow press must still click.
    gui::LongPress timing = LongPressTip::timing;
    timing.cancelsClick = false;
    OnLongPress(
        this,
        [this] {
            if (_isAddLongPress) LongPressTipMgr::I().AddLongPressTip(_rewardType, _cfgId, _targetCom, _scrollList);
        },
        timing);
    OnTouchEnd(this, [] { LongPressTipMgr::I().HideLongPressTip(); });
}

void CommonRewardIcon::SetIcon(std::string_view url) {
    SetGrayed(false);
    Label::SetIcon(url);
}

void CommonRewardIcon::SetQuality(int quality, bool suitEquip) {
    // A suit piece takes the next controller page: quality 3 gives index 4.
    GetController("quality")->SetIndex(quality + suitEquip);
}

void CommonRewardIcon::SetTipsInfo(RewardType type, int cfgId, gui::Component* target, gui::List* scrollList) {
    _rewardType = type;
    _cfgId = cfgId;
    _targetCom = target;
    _scrollList = scrollList;
}

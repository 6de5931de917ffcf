#pragma once

#include <string>

#include "contracts/DebugPort.h"
#include "contracts/UIEvent.h"
#include "contracts/UIParams.h"
#include "core/BEventMgr.h"
#include "model/Calculation.h"

// What the parts of the main screen share.
namespace hud {

inline bool IsOpen(FuncType function) { return Calculation::I().CheckFuncOpen(function); }

inline std::string Short(BigNumber value) { return value.Round().MinifyFormat(3); }

// The hit points of an enemy: one that still stands never reads 0, however little it has left.
inline std::string HitPoints(BigNumber hp) { return Short(hp > 0 ? BigNumber::Max(hp, 1) : BigNumber()); }

inline void JumpToShop(ShopGoodsType goods, int cfgId = 0, VipRightType right = VipRightType::None) {
    BEventMgr::I().dispatchEvent(UIEvent::BagJumpToShop,
                                 JumpToShopInfo{MainUITabType::Shop, goods, MainUIInnerPage::Shop_1, cfgId, right});
}

// What something locked says when it is pressed: when it opens, as far as a player can be told.
std::string WhenItOpens(FuncType function);

// Developers can blank parts of the screen to record videos.
inline float DebugAlpha(DebugUISettingType part) { return DebugPort::I().CheckDebugUIState(part) ? 1.f : 0.f; }

}  // namespace hud

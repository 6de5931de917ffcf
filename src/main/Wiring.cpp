#include "main/Wiring.h"

#include "actions/GameActionPort.h"
#include "app/ui/GameUiPort.h"
#include "app/ui/UIManager.h"
#include "battle/GameBattlePort.h"
#include "online/OnlineServices.h"
#include "ui/main/IdleCashPop.h"
#include "ui/main/overlay/GameBattleHud.h"

namespace {

// The window manager's port, and the one call that is meant for a single screen.
class ScreensPort : public GameUiPort {
    void UpdateIdleCashPop(const std::any& param) override {
        if (auto* window = UIManager::I().GetShownUI<IdleCashPop>(UIId::IdleCashPop)) {
            window->UpdateInfo(std::any_cast<IdleCashPopParam>(param));
        }
    }
};

}  // namespace

void WirePorts() {
    ActionPort::Wire<GameActionPort>();
    OnlinePort::Wire<OnlineServices>();
    UiPort::Wire<ScreensPort>();
    BattlePort::Wire<GameBattlePort>();
    BattleHud::Wire<GameBattleHud>();
}

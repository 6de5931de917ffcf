#include "main/Wiring.h"

#include "actions/GameActionPort.h"
#include "app/ui/GameUiPort.h"
#include "battle/GameBattlePort.h"
#include "online/OnlineServices.h"

void WirePorts() {
    ActionPort::Wire<GameActionPort>();
    OnlinePort::Wire<OnlineServices>();
    UiPort::Wire<GameUiPort>();
    BattlePort::Wire<GameBattlePort>();
}

/*
 * Puts SDKMgr into debug mode, wires DebugMgr in as the DebugPort and registers the debug screens.
 */
#include "debug/DebugTools.h"

#include "debug/DebugMgr.h"
#include "debug/DebugWindows.h"
#include "online/services/SDKMgr.h"

void InstallDebugTools(bool floatingButton) {
    SDKMgr::I().SetDebug(true);
    DebugPort::Wire<DebugMgr>().showsButton = floatingButton;
    RegisterDebugScreens();
}

/*
 * Runs the loading that comes before login as one routine: the SDK, the tables, then the server
 * connection. Connect() uses the server named in the options or starts an embedded one. A failure
 * of the embedded server does not stop the game; it is remembered and told later.
 */
#include "main/LoadingMgr.h"

#include <cstdlib>

#include "app/ui/UIManager.h"
#include "core/BLocalization.h"
#include "engine/base/Log.h"
#include "online/net/NetMgr.h"
#include "online/services/Analytics.h"
#include "online/services/SDKMgr.h"
#include "platform/Device.h"
#include "server/EmbeddedServer.h"
#include "tables/DataCache.h"

namespace {

// getenv returns null for an unset variable, and a string must not be built from null.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

LoadingMgr::LoadingMgr() = default;
// Defined here, where EmbeddedServer is a complete type, as the unique_ptr needs to delete it.
LoadingMgr::~LoadingMgr() = default;

void LoadingMgr::StartMainLoad(std::function<void()> callBack) {
    if (_mainLoaded) return callBack();
    engine::StartRoutine(this, LoadResources(std::move(callBack)));
}

engine::Routine LoadingMgr::LoadResources(std::function<void()> callBack) {
    FireBaseSDK::I().LoadingEvent(LoadingLogType::LoadAdSDK);
    co_await SDKMgr::I().InitSDK();

    FireBaseSDK::I().LoadingEvent(LoadingLogType::LoadTable);
    // A simulation loads in one blocking call, so the number of frames spent here does not vary
    // with the machine.
    if (options.simulated) {
        DataCache::LoadAll();
    } else {
        DataCache::StartLoading();
        co_await engine::Until(&DataCache::PollLoading);
    }
    Connect();

    // A package is read when its first window opens.
    FireBaseSDK::I().LoadingEvent(LoadingLogType::LoadUIPkg);
    // Set before the callback, so that a StartMainLoad() made from inside it calls back at once.
    _mainLoaded = true;
    callBack();
}

void LoadingMgr::Connect() {
    const bool debug = SDKMgr::I().IsDebug();
    if (!options.serverUrl.empty()) {
        return NetMgr::I().InitNetMgr(
            {options.serverUrl, Environment("DOWNSPIRE_TOKEN"), debug ? Environment("DOWNSPIRE_DEBUG_TOKEN") : ""});
    }
    try {
        ownServer = std::make_unique<server::EmbeddedServer>(platform::Device::I().DataFolder() / "server.db", debug);
        NetMgr::I().InitNetMgr({ownServer->Url(), ownServer->token, ownServer->debugToken});
    } catch (const std::exception& error) {
        engine::LogInfo("playing without the guild and the world boss: {}", error.what());
        ownServerFailed = true;
    }
}

void LoadingMgr::ReportServerTrouble() {
    if (!ownServerFailed || !UIManager::I().CheckUIOpen(UIId::Main)) return;
    // Cleared first, so the tip is shown once.
    ownServerFailed = false;
    UIManager::I().ShowTip(BLocalization::Local("Server_CannotStart"));
}

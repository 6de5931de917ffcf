/*
 * Start prepares the engine services in a fixed order and ends by opening the loading window. From
 * then on Update runs once a frame, delivering events and checking the clock before the player
 * data, windows, tips and network are advanced. LastTickTime and fullScreen hold what the previous
 * check saw, so that a clock jump or a changed window mode shows up as a difference. Player data
 * is saved by force when the game stops or is paused.
 */
#include "main/MainLoop.h"

#include <cmath>

#include "actions/ActionUtil.h"
#include "app/tips/TipMgr.h"
#include "app/ui/UIManager.h"
#include "app/widgets/Toast.h"
#include "battle/director/CameraCtr.h"
#include "config/GameConfig.h"
#include "contracts/DebugPort.h"
#include "contracts/LocalKey.h"
#include "contracts/SDKEvent.h"
#include "contracts/UserEvent.h"
#include "core/AudioMgr.h"
#include "core/BLocalization.h"
#include "core/BStorage.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/frame/Frame.h"
#include "engine/gui/Root.h"
#include "main/DataFolder.h"
#include "main/LoadingMgr.h"
#include "main/Registry.h"
#include "main/Wiring.h"
#include "online/net/DBServer.h"
#include "online/net/NetMgr.h"
#include "online/services/Analytics.h"
#include "platform/Device.h"
#include "playerdata/PlayerUtil.h"

namespace {

void SetFramePace() {
    const bool saving = DebugPort::I().CheckDebug(DebugType::LowQuality);
    engine::Frame::I().targetRate = saving ? 30 : 60;
    engine::Frame::I().verticalSync = !saving;
}

// One listener that fails must not take the game down; the other events wait for the next frame.
void DeliverEvents() {
    try {
        BEventMgr::I().Update();
    } catch (const std::exception& error) {
        engine::LogError("an event could not be delivered: {}", error.what());
    }
}

}  // namespace

void MainLoop::Start() {
    LastTickTime = DateTime::Now();
    // A simulated run gets neither a seed from the system nor a launcher.
    if (!options.simulated) {
        engine::Random::I().SeedFromSystem();
        platform::Device::I().SetLauncher(platform::Device::Spawn);
    }
    const std::optional<StartObstacle> obstacle = OpenDataFolder(options);
    LoadSettings();
    WirePorts();
    // The tools come after WirePorts, so that it cannot overwrite what they wire, and before
    // SetFramePace, which already asks DebugPort.
    if (options.installTools) options.installTools();

    SetFramePace();
    // The window opens as the player left it.
    fullScreen = engine::Frame::I().fullScreen = BStorage::I().getBool(LocalKey::FULL_SCREEN);
    CameraCtr::CheckCamera();
    AudioMgr::Instantiation();
    SDKMgr::Instantiation();
    FireBaseSDK::I().InitFireBase();
    StartInterface();

    LoadingMgr::I().options = options;
    // The loading window must be registered by now, which StartInterface has done. It receives the
    // obstacle that OpenDataFolder reported, or an empty value when there was none.
    UIManager::I().ShowUI(UIId::Loading, obstacle ? std::any(*obstacle) : std::any());
    BEventMgr::I().addEvent(SDKEvent::OnAppResume, this, &MainLoop::OnAppResume);
    // A minimised game may never be woken again.
    engine::Frame::I().paused.Connect(this, [] { PlayerUtil::I().ForceSave(); });
}

void MainLoop::StartInterface() {
    BLocalization::Init("language/Language", "language/languageKV", LocalKey::LANGUAGE,
                        static_cast<int>(GameConfig::I().DefaultLanguage));
    gui::Root::I().SetTranslator([](std::string_view key) -> std::optional<std::string> {
        // An unknown key yields nullopt rather than a text, so the caller can tell it from a
        // translation.
        if (!BLocalization::HasKey(key)) return std::nullopt;
        return BLocalization::GetString(key);
    });
    gui::Root::I().clickSound = "sound/click";
    RegisterScreens();
    platform::Device::I().toast.Connect(this, &Toast::Show);
}

void MainLoop::Update(float dt) {
    DeliverEvents();
    TimeCheck();
    PlayerUtil::I().Update(dt);
    UIManager::I().UILoop(dt);
    TipMgr::I().Update(dt);
    NetMgr::I().Loop();
    DBServer::I().Loop();
    ReportDataFolderTrouble();
    LoadingMgr::I().ReportServerTrouble();
    KeepFullScreen();
}

void MainLoop::Stop() { PlayerUtil::I().ForceSave(); }

// Full screen is switched outside the game: by the player's keys, or back again when the desktop refuses it.
void MainLoop::KeepFullScreen() {
    // Start gives both flags the same value, so the preference is written only after a switch and
    // not on each frame.
    if (engine::Frame::I().fullScreen == fullScreen) return;
    fullScreen = engine::Frame::I().fullScreen;
    BStorage::I().setBool(LocalKey::FULL_SCREEN, fullScreen);
}

void MainLoop::TimeCheck() {
    const DateTime now = DateTime::Now();
    // LastTickTime moves on even when the next line returns, so delta covers one frame and small
    // steps never add up. The absolute value also catches a clock that was set back: one hour back
    // gives about -3600.
    const double delta = (now - std::exchange(LastTickTime, now)).TotalSeconds();
    if (!PlayerUtil::I().HasUser() || std::abs(delta) <= GameConfig::I().TimeEventInterval) return;
    PlayerUtil::I().OnUserChangeTime(delta);
    BEventMgr::I().dispatchEvent(UserEvent::TimeChange, delta);
}

void MainLoop::OnAppResume(double seconds) {
    // An absence below the limit, or one that ends with the ad window open, is not handled as
    // offline time; the network manager is told in either case.
    if (PlayerUtil::I().HasUser() && seconds >= GameConfig::I().BackgroundIdleTimeLimit &&
        !UIManager::I().CheckUIOpen(UIId::InternalAdUI)) {
        ActionUtil::HandleOfflineTime(seconds, false);
    }
    NetMgr::I().OnAppResume(seconds);
}

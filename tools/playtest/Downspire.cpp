/*
 * Connects the game to the playtest tools by registering how to create it, what progress to report
 * and when it counts as loading.
 */
#include "contracts/UiPort.h"
#include "core/BLocalization.h"
#include "debug/DebugTools.h"
#include "engine/base/Log.h"
#include "main/MainLoop.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "tools/playtest/Notifier.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

// A player would see the key in place of the text, so a playtest counts it as an error.
class CheckedGame : public MainLoop {
public:
    using MainLoop::MainLoop;

    void Stop() override {
        // The game stops first, so that keys found missing while it stops are counted as well.
        MainLoop::Stop();
        for (const std::string& key : BLocalization::MissingKeys()) engine::LogError("there is no text {}", key);
    }
};

std::unique_ptr<engine::Application> Create(const Arguments& arguments) {
    // Installed ahead of the game, so that it is in place before any of the game's code runs.
    Notifier::I().Install();
    return std::make_unique<CheckedGame>(GameOptions{
        .dataFolder = arguments.dataFolder,
        .serverUrl = arguments.serverUrl,
        .cloudFolder = arguments.cloudFolder,
        .installTools = [] { InstallDebugTools(false); },
        .simulated = true,
    });
}

void ReportProgress() {
    // Stage and gold belong to a player, so before there is one nothing is reported.
    if (!PlayerUtil::I().HasUser()) return;
    Report("stage", Calculation::I().CurrentStage());
    Report("gold", Calculation::I().CurrentCacheGold().MinifyFormat());
}

// A user can exist while the loading window still covers the screen, so both must be settled. The
// user is checked first, and without one the window is not asked about.
bool Loading() { return !PlayerUtil::I().HasUser() || UiPort::I().CheckUIOpen(UIId::Loading); }

const Register<Game> downspire({"Downspire", Create, ReportProgress, Loading});

}  // namespace
}  // namespace playtest

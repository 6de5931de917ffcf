#include "debug/DebugTools.h"
#include "main/MainLoop.h"
#include "model/Calculation.h"
#include "playerdata/PlayerUtil.h"
#include "tools/playtest/Session.h"

namespace playtest {
namespace {

std::unique_ptr<engine::Application> Create(const Arguments& arguments) {
    return std::make_unique<MainLoop>(GameOptions{
        .dataFolder = arguments.dataFolder,
        .serverUrl = arguments.serverUrl,
        .cloudFolder = arguments.cloudFolder,
        .installTools = [] { InstallDebugTools(false); },
        .simulated = true,
    });
}

void ReportProgress() {
    if (!PlayerUtil::I().HasUser()) return;
    Report("stage", Calculation::I().CurrentStage());
    Report("gold", Calculation::I().CurrentCacheGold().MinifyFormat());
}

const Register<Game> downspire({"Downspire", Create, ReportProgress});

}  // namespace
}  // namespace playtest

/*
 * Opens the save folder before the game starts and turns its troubles into text keys: one that
 * prevents the start is returned as an obstacle, a lesser one is kept as a notice until a dialog
 * can show it.
 */
#include "main/DataFolder.h"

#include "app/ui/UIManager.h"
#include "engine/base/Log.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/Preferences.h"

using platform::Preferences;

namespace {

const char* TextKeyOf(Preferences::Notice notice) {
    switch (notice) {
        case Preferences::Notice::RestoredFromCopy: return "Data_Restored";
        case Preferences::Notice::StartedAfresh: return "Data_StartedAfresh";
        case Preferences::Notice::CannotWrite: break;
    }
    return "Data_CannotWrite";
}

}  // namespace

std::optional<StartObstacle> OpenDataFolder(const GameOptions& options) {
    const auto result = Preferences::I().Open(options.dataFolder);
    if (result != Preferences::OpenResult::Opened) {
        const bool inUse = result == Preferences::OpenResult::InUse;
        const std::string folder = options.dataFolder.string();
        engine::LogInfo("{}: {}", folder, inUse ? "another Downspire is using this folder" : "cannot save here");
        return StartObstacle{inUse ? "Data_InUse" : "Data_Unusable", folder};
    }
    // Reached only with the folder open, so the device is not pointed at one that is in use or
    // cannot be written.
    platform::Device::I().SetDataFolder(options.dataFolder);
    if (!options.cloudFolder.empty()) platform::GameServices::I().SetFolder(options.cloudFolder);
    return std::nullopt;
}

void ReportDataFolderTrouble() {
    auto& windows = UIManager::I();
    if (!windows.CheckUIOpen(UIId::Main) || windows.CheckUIOpen(UIId::CommonDialog)) return;
    // The notice is taken last, after both window checks, so that it is not used up while no
    // dialog can show it.
    if (const auto notice = Preferences::I().TakeNotice()) windows.ShowPop({}, TextKeyOf(*notice), true);
}

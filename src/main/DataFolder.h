#pragma once

#include <optional>
#include <string>

#include "main/GameOptions.h"

// Why the game cannot start. The loading window shows it, and offers only to quit.
struct StartObstacle {
    std::string textKey;
    std::string folder;
};

// Opens the saved game's folder. After an obstacle nothing is written to it.
std::optional<StartObstacle> OpenDataFolder(const GameOptions& options);

// Tells of a damaged file or a full disk, as soon as the main window is there to hold a dialog.
void ReportDataFolderTrouble();

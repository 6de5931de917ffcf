#pragma once

// The main window with all its parts.
void RegisterMainScreens();

#pragma once

// Makes this life of the game a development build: the flags, the commands and the debug windows.
void InstallDebugTools(bool floatingButton = true);

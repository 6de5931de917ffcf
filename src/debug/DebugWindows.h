#pragma once

// DebugUI, with the flags, the commands and the export of the save; and DebugVedioSetting, which hides parts of the
// HUD.
void RegisterDebugScreens();

#pragma once

// The shared widgets, the overlays and the common pop-ups.
void RegisterAppScreens();

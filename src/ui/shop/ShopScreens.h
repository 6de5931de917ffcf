#pragma once

// The shop, the settings, the daily rewards, the comic and the advertisement.
void RegisterShopScreens();

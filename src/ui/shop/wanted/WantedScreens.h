/*
 * Declares the single call that registers the wanted board's screens.
 */
#pragma once

void RegisterWantedScreens();

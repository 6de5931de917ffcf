/*
 * Declares the call that registers the profile screens with FGUIConfig.
 */
#pragma once

void RegisterProfileScreens();

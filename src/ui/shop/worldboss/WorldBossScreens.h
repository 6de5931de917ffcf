/*
 * Declares the single call that registers the world boss screens.
 */
#pragma once

void RegisterWorldBossScreens();

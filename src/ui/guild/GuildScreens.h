/*
 * Declares the call that registers the guild's windows and components.
 */
#pragma once

void RegisterGuildScreens();

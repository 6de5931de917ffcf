/*
 * Declares the call that registers the lucky-bag window and its components.
 */
#pragma once

void RegisterLuckyBagScreens();

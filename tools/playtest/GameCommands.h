#pragma once

#include <set>

#include "contracts/UIId.h"
#include "tools/playtest/Session.h"

namespace playtest {

// Every window on screen, with those that are still fading out or that show themselves without the manager.
std::set<UIId> OpenWindows();

// Plays on until the loading window has gone. Throws std::runtime_error if it stays.
void WaitUntilReady(Session& session);

// Raises the player to about that level and hires the first companions, each a little behind the one before.
void HireParty(Session& session, int companions, int levels);

// Whether the tutorial leads and the functions open as the player goes, or everything is open from the start.
enum class Gating { On, Off };

// Turns the save into that of a player some weeks in, and starts the game again on it. With the gating on, what the
// tutorial and the unlocks make of that is the player's to meet.
void BecomeVeteran(Session& session, Gating gating);

}  // namespace playtest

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

// Turns the save into that of a player some weeks in, past the tutorial, and starts the game again on it.
void BecomeVeteran(Session& session);

}  // namespace playtest

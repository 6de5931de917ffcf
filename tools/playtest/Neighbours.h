#pragma once

#include "tools/playtest/Session.h"

// Other players on the game's own server, for a veteran to meet.
namespace playtest {

// Signs in, among three guilds that other players have founded.
void SettleAmongGuilds(Session& session);

// The same, and the player leads a guild of four, which has been busy.
void LeadAGuild(Session& session);

// Another player, from a game of its own, joins the player's guild under that name, and says the line in its chat.
void JoinAsAnotherPlayer(Session& session, const std::string& name, const std::string& line);

}  // namespace playtest

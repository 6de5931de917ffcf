#pragma once

#include <optional>
#include <string>

#include "server/RequestReader.h"

namespace server {

// What a request read whole asks of the game, in the game's own terms.
struct Asked {
    std::string path;    // the target without its query
    std::string param;   // the form field `param`, of the query or a form body; empty unless there is exactly one
    std::string secret;  // of `Authorization: Bearer`; empty for any other
};

// Nothing for a request that is not a POST to one of the game's paths.
std::optional<Asked> Ask(const HttpRequest& request);

// Where the player is: the connection's own address, or, behind the trusted proxy, what the proxy says of it last.
std::string PlayerAddress(const std::string& connection, const std::string& proxy, const HttpRequest& request);

}  // namespace server

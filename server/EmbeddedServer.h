#pragma once

#include <filesystem>

#include "server/HttpServer.h"

namespace server {

// The server inside the game, for a player who has named no other: on a free loopback port, with tokens that it makes
// anew at each start, and on the game's clock. The tables must be loaded.
class EmbeddedServer {
public:
    EmbeddedServer(const std::filesystem::path& database, bool allowDebug);

    const std::string& Url() const { return http.Url(); }

    const std::string token;
    const std::string debugToken;

private:
    Settings SettingsFor(const std::filesystem::path& database) const;

    HttpServer http;
};

}  // namespace server

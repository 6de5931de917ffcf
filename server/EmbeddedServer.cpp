#include "server/EmbeddedServer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "engine/base/WallClock.h"
#include "platform/Secret.h"

namespace server {

namespace {

constexpr int tokenLength = 10;
constexpr int threads = 2;

}  // namespace

EmbeddedServer::EmbeddedServer(const std::filesystem::path& database, bool allowDebug)
    : token(platform::MakeSecret(tokenLength)),
      debugToken(allowDebug ? platform::MakeSecret(tokenLength) : ""),
      http(SettingsFor(database), "127.0.0.1", 0, threads) {}

Settings EmbeddedServer::SettingsFor(const std::filesystem::path& database) const {
    // The game plays on without its server rather than serve from a table that its loading refused; fixtures that
    // leave a table out are only empty.
    if (const auto refused = Settings::RefusedTables(); !refused.empty()) {
        throw std::runtime_error(fmt::format("its tables are damaged: {}", fmt::join(refused, ", ")));
    }
    Settings settings = Settings::FromTables();
    settings.database = database;
    settings.token = token;
    settings.debugToken = debugToken;
    // A simulated clock stands still while the game waits for an answer, and the real one has no state.
    settings.clock = [&clock = engine::WallClock::I()] {
        return clock.UnixTicks() / engine::WallClock::ticksPerSecond;
    };
    return settings;
}

}  // namespace server

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "Version.h"
#include "config/Constants.h"
#include "server/HttpServer.h"
#include "tables/DataCache.h"

namespace {

constexpr int threads = 64;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

int Serve(server::Settings settings, const std::string& address) {
    const size_t colon = address.rfind(':');
    int port = 0;
    if (colon == address.npos || !CLI::detail::lexical_cast(address.substr(colon + 1), port)) {
        throw std::runtime_error("--listen takes HOST:PORT");
    }
    if (settings.token.empty() || (settings.token + settings.debugToken).find('&') != std::string::npos) {
        throw std::runtime_error("set DOWNSPIRE_TOKEN to the word that the players' games will send (without '&')");
    }

    // Blocked before any thread starts, so that only this one hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const server::HttpServer server(std::move(settings), address.substr(0, colon), port, threads);
    fmt::print("listening on {}\n", server.Url());
    std::fflush(stdout);
    int signal = 0;
    return sigwait(&endings, &signal);
}

}  // namespace

int main(int argc, char** argv) try {
    LoadSettings();
    DataCache::LoadAll();
    server::Settings settings = server::Settings::FromTables();
    settings.database = "downspire-server.db";
    settings.token = Environment("DOWNSPIRE_TOKEN");
    settings.debugToken = Environment("DOWNSPIRE_DEBUG_TOKEN");
    std::string address = "127.0.0.1:8750";

    CLI::App options("The Downspire server: the time, the world boss and guilds.");
    options.footer("Tokens come from DOWNSPIRE_TOKEN and, for development builds, DOWNSPIRE_DEBUG_TOKEN.");
    options.set_version_flag("--version", applicationVersion);
    options.add_option("--listen", address, "HOST:PORT; port 0 takes a free one")->capture_default_str();
    options.add_option("--db", settings.database, "The database file")->capture_default_str();
    options.add_option("--boss-hp", settings.bossHp, "Hit points of each world boss")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    CLI11_PARSE(options, argc, argv);
    return Serve(std::move(settings), address);
} catch (const std::exception& error) {
    fmt::print(stderr, "downspire-server: {}\n", error.what());
    return 1;
}

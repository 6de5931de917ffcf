/*
 * Turns the command line and the environment into settings, loads the content tables and runs the
 * HTTP server until SIGINT or SIGTERM. Control runs one way: options are parsed, the content
 * folder is set, the tables are loaded and checked, the settings read what they need from them,
 * and Serve takes the settings over. A fault after parsing is thrown, and the handler at the end
 * of main writes it as one line and exits with 1.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <filesystem>

#include "Version.h"
#include "config/Constants.h"
#include "core/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "server/Address.h"
#include "server/HttpServer.h"
#include "server/Note.h"
#include "tables/DataCache.h"

namespace {

// Each serves many connections; the database takes one request at a time anyway.
constexpr int threads = 4;

// getenv gives null for an unset variable, from which no std::string may be built. Unset and set
// to nothing both come back as "", so callers have one case to test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A clock that reads `date` now, and runs on from there.
std::function<int64_t()> ClockFrom(const std::string& date) {
    const auto start = DateTime::TryParse(date);
    if (!start) throw std::runtime_error("--date takes \"YYYY-MM-DD HH:mm:ss\"");
    // Only the distance to the system clock is kept. A date one hour from now gives 3600, which is
    // added to each later reading; a past date gives a negative distance. The date counts as UTC,
    // since time() counts its seconds from 1970 in UTC.
    const int64_t ahead = int64_t((*start - DateTime(1970, 1, 1)).TotalSeconds()) - std::time(nullptr);
    return [ahead] { return std::time(nullptr) + ahead; };
}

int Serve(server::Settings settings, const std::string& listen) {
    const auto address = server::ParseListenAddress(listen);
    if (!address) throw std::runtime_error(fmt::format("--listen takes {}, not {}", server::listenForms, listen));
    // The tokens are joined so that one search covers both. Only the players' token has to be set;
    // the debug token may stay empty.
    if (settings.token.empty() || (settings.token + settings.debugToken).find('&') != std::string::npos) {
        throw std::runtime_error("set DOWNSPIRE_TOKEN to the word that the players' games will send (without '&')");
    }

    // Blocked before any thread starts, so that only this one hears them.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // New threads inherit this mask. A signal that comes early stays pending until sigwait takes
    // it, where its default action would end the process at once.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Copied out here, because the next line moves the settings away.
    const int wanted = settings.limits.connections;
    const server::HttpServer server(std::move(settings), address->host, address->port, threads);
    if (server.Places() < wanted) {
        server::Note("only {} connections at once fit in the open files allowed (ulimit -n), not the {} asked for",
                     server.Places(), wanted);
    }
    server::WriteLine(stdout, "listening on " + server.Url());
    int signal = 0;
    // sigwait returns 0 once a signal has come, and that becomes the exit code. The server is
    // destroyed after that, as the function returns.
    return sigwait(&endings, &signal);
}

// Loads the rules and the tables that the server serves from; it serves nothing without them. What the loading says of
// the game's other tables is none of the server's business. The first fault ends the start, in one line.
void LoadTables() {
    {
        // The inner braces end the capture before the tables are checked.
        const engine::LogCapture loading;
        LoadSettings();
        DataCache::LoadAll();
    }
    // With three names unread the message ends in the first one and "(and 2 more)"; with one there
    // is no addition.
    if (const auto unread = server::Settings::EmptyTables(); !unread.empty()) {
        const std::string more = unread.size() > 1 ? fmt::format(" (and {} more)", unread.size() - 1) : "";
        throw std::runtime_error(fmt::format("cannot serve from the content in {}: {}{}",
                                             engine::ContentPath("data").string(), unread.front(), more));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    server::WriteLogLines();
    // The tables are read once the options are, so that --help and --version answer whatever the tables hold.
    server::Settings settings{.clock = [] { return int64_t(std::time(nullptr)); }};
    // Defaults are set before the options are declared, because capture_default_str copies the
    // value of that moment into the help text.
    settings.database = "downspire-server.db";
    settings.token = Environment("DOWNSPIRE_TOKEN");
    settings.debugToken = Environment("DOWNSPIRE_DEBUG_TOKEN");
    std::string address = "127.0.0.1:8750";
    std::string content;

    CLI::App options("The Downspire server: the time, the world boss and guilds.");
    options.footer("Tokens come from DOWNSPIRE_TOKEN and, for development builds, DOWNSPIRE_DEBUG_TOKEN.");
    options.set_version_flag("--version", applicationVersion);
    options.add_option("--listen", address, "HOST:PORT or [IPV6]:PORT; port 0 takes a free one")->capture_default_str();
    options.add_option("--db", settings.database, "The database file")->capture_default_str();
    options.add_option("--content", content,
                       "The folder of the baked content, whose data/ it serves from (default: the one beside the "
                       "program, else ./content)");
    // Zero has a meaning here, so it passes the check; the other numeric options refuse it.
    options
        .add_option("--db-max-mb", settings.databaseMb,
                    "The most that the database file and its log may hold together, in MB, the log a quarter of it (0: "
                    "what the disk takes); beyond, writes are refused and reads answered")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    options.add_option("--boss-hp", settings.bossHp, "Hit points of each world boss")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // A reference, so parsing writes straight into the settings that Serve receives.
    server::Limits& limits = settings.limits;
    options.add_option("--max-connections", limits.connections, "Connections open at once, from everyone")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    options.add_option("--max-per-address", limits.connectionsPerAddress, "Connections open at once from one address")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    options
        .add_option("--request-seconds", limits.requestSeconds,
                    "Seconds for a whole request to arrive from its first byte, and for an idle connection to stay")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    options.add_option("--new-ids", limits.newIds, "New player ids that one address may claim in an hour")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    options
        .add_option("--damage-reports", limits.damageReports,
                    "Reports of damage to the world boss that one address may make in an hour")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    options.add_option("--proxy", limits.proxy,
                       "The address of a proxy in front of the server, whose X-Forwarded-For names each player");
    // Runs during parsing. A bad date throws a plain runtime_error, which neither catch below
    // takes, so it ends in main's own handler.
    options.add_option_function<std::string>(
        "--date", [&](const std::string& date) { settings.clock = ClockFrom(date); },
        "Starts the clock at \"YYYY-MM-DD HH:mm:ss\" (UTC) instead of now, to rehearse an event");
    // CLI::Success derives from CLI::ParseError, so it has to be caught first, or --help would be
    // reported as an error.
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& asked) {
        // What --help and --version print is for reading as it is.
        return options.exit(asked);
    } catch (const CLI::ParseError& error) {
        server::WriteLine(stderr, fmt::format("downspire-server: {}; --help lists the options", error.what()));
        return error.get_exit_code();
    }
    // Has to come before LoadTables, which reads from that folder.
    if (!content.empty()) engine::SetContentFolder(content);
    LoadTables();
    settings.ReadTables();
    return Serve(std::move(settings), address);
} catch (const std::exception& error) {
    // The last line, as every line, leads with the time.
    server::WriteLine(stderr, fmt::format("downspire-server: {}", error.what()));
    return 1;
}

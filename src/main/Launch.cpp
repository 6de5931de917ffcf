/*
 * Turns the command line into GameOptions and runs the main loop in a window until it ends.
 */
#include "main/Launch.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "Version.h"
#include "engine/frame/Window.h"
#include "main/MainLoop.h"
#include "platform/Device.h"

// The try block spans the whole body, so a standard exception from the set-up or from the running
// game ends in one line on stderr and a failure status.
int Launch(int argc, char** argv, std::function<void()> installTools) try {
    // The default folder is filled in before the options are bound to these fields; --data then
    // overwrites it.
    GameOptions options{.dataFolder = platform::Device::DataHome() / "downspire",
                        .installTools = std::move(installTools)};

    CLI::App program("Downspire: fight your way down the tower that swallowed the dawn.");
    program.footer("With --server, the server's token comes from DOWNSPIRE_TOKEN.");
    program.set_version_flag("--version", applicationVersion);
    program.add_option("--data", options.dataFolder, "The folder of the saved game")
        ->type_name("DIR")
        ->default_str(options.dataFolder);
    program.add_option("--server", options.serverUrl, "A game server to share with others (default: one of your own)")
        ->type_name("URL");
    program.add_option("--cloud", options.cloudFolder, "The folder of the account and its cloud copy")
        ->type_name("DIR");
    // The macro returns from Launch() itself after --help, --version or a bad argument, so no
    // window opens then.
    CLI11_PARSE(program, argc, argv);

    engine::RunInWindow({.title = "Downspire", .icon = "icon"}, [&] { return std::make_unique<MainLoop>(options); });
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "downspire: {}\n", error.what());
    return EXIT_FAILURE;
}

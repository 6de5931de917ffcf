/*
 * Turns each registered verb into a subcommand, with the verb's parameters as options that write
 * text into a map kept for that verb. After parsing, the map of the chosen verb is copied into the
 * arguments and the verb runs once. Exceptions end up as logged errors, and the exit status comes
 * from the count of those, so an error that is logged but not thrown fails the run too.
 */
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>

#include "Version.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "tools/playtest/Verb.h"

namespace {

using namespace playtest;

class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp overwrites the six X in place, so the name has to be a writable string.
        std::string name = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path = name;
    }
    ~TemporaryFolder() {
        std::error_code error;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of a destructor.
        std::filesystem::remove_all(path, error);
    }

    std::filesystem::path path;
};

// A value given that the parameter does not take is refused before anything is played, naming what it takes.
CLI::Validator Taking(const Verb::Parameter& parameter) {
    // The parameter is captured by value because the option keeps the validator until parsing. An
    // empty result means the value is accepted.
    return CLI::Validator(
        [parameter](const std::string& value) -> std::string {
            if (!parameter.choices.empty() && std::ranges::find(parameter.choices, value) == parameter.choices.end())
                return fmt::format("\"{}\" is not a value it knows; it knows {}", value,
                                   fmt::join(parameter.choices, ", "));
            return parameter.numbers ? parameter.numbers->Refusal(value) : "";
        },
        "");
}

void Describe(CLI::App& command, const Verb& verb, std::map<std::string, std::string>& values) {
    for (const Verb::Parameter& parameter : verb.parameters) {
        CLI::Option* option =
            command.add_option(parameter.name, values[parameter.name] = parameter.defaultValue, parameter.help)
                ->capture_default_str()
                ->check(Taking(parameter));
        // A name without a dash is positional; it may be left out only if it has a default.
        if (!parameter.name.starts_with('-') && parameter.defaultValue.empty()) option->required();
    }
}

void Run(const Verb& verb, Arguments arguments) {
    // Declared outside the try so that the folder is deleted last, after the globals that may
    // still use it are reset. It stays empty when --data names a folder.
    std::optional<TemporaryFolder> scratch;
    try {
        if (arguments.dataFolder.empty()) arguments.dataFolder = scratch.emplace().path;
        verb.run(arguments);
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
    }
    engine::ResetGlobals();
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    CLI::App program("Plays the whole game without a display, on a simulated clock.", "playtest");
    program.set_version_flag("--version", applicationVersion);
    // Set before the verbs are added, since subcommands inherit fallthrough when created; it lets
    // --seed follow the verb.
    program.require_subcommand(1)->fallthrough();

    Arguments arguments;
    program.add_option("--data", arguments.dataFolder, "The folder of the saved game (default: a temporary one)");
    program.add_option("--cloud", arguments.cloudFolder, "The folder of the account and its cloud copy");
    program.add_option("--server", arguments.serverUrl, "A game server's URL (default: one inside the game)");
    // The session counts the lives above these 32 bits of the seed.
    const Span seeds{0, 4294967295, true, true};
    program.add_option("--seed", arguments.seed, "The same seed gives the same run")
        ->capture_default_str()
        ->check(CLI::Validator([seeds](const std::string& value) { return seeds.Refusal(value); }, ""));

    std::map<std::string, std::map<std::string, std::string>> valuesByVerb;
    for (const Verb& verb : Register<Verb>::All()) {
        Describe(*program.add_subcommand(verb.name, verb.help), verb, valuesByVerb[verb.name]);
    }
    CLI11_PARSE(program, argc, argv);

    // Exactly one subcommand is required, so front() exists here.
    const std::string chosen = program.get_subcommands().front()->get_name();
    arguments.values = valuesByVerb[chosen];
    Run(*Register<Verb>::Find(chosen), arguments);
    return engine::LoggedErrors() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

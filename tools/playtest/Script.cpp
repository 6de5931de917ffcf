/*
 * Plays scripts of one command a line against a session. The verb at the end of the anonymous
 * namespace reads the file and hands its text to PlayScript, which cuts it into lines; the first
 * word of a line picks a registered command, and the command takes the other words itself. A
 * failure travels up as an exception and gains its origin and line number in PlayScript.
 */
#include "tools/playtest/Script.h"

#include <sstream>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace playtest {

namespace {

// std::getline cuts at '\n' alone, so '\r' counts as a space here to let files with CRLF line ends
// play.
constexpr std::string_view spaces = " \t\r";

// Blank text yields an empty view: std::min holds the cut to the text's length, and npos + 1 wraps
// round to 0.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(spaces), text.size()));
    return text.substr(0, text.find_last_not_of(spaces) + 1);
}

void PlayLine(Session& session, Words words) {
    const std::string name = words.Word();
    const Command* command = Register<Command>::Find(name);
    if (!command) {
        std::string known;
        for (const Command& other : Register<Command>::All())
            known += fmt::format("\n  {} {}", other.name, other.usage);
        throw std::runtime_error("no such command; there are:" + known);
    }
    // A logged error does not throw, so the count is compared across the command; errors logged
    // before it are not held against this line.
    const int errorsBefore = engine::LoggedErrors();
    command->run(session, words);
    // Only the command knows how many words it takes, so leftovers show after it has already acted
    // on the game.
    if (!words.Done()) throw std::runtime_error(fmt::format("too many words for \"{} {}\"", name, command->usage));
    if (engine::LoggedErrors() > errorsBefore) throw std::runtime_error("the game logged an error");
}

void RunFile(const Arguments& arguments) {
    const std::string& file = arguments.Text("FILE");
    const auto script = engine::ReadFile(file);
    if (!script) throw std::runtime_error("cannot read " + file);
    Session session(arguments);
    session.TimeFrames();
    PlayScript(session, *script, file);
    session.ReportState();
}

const Register<Verb> run(
    {"run",
     "Plays a script",
     {{"FILE",
       "One command a line, as \"tap X Y [FRAMES]\": the finger stays down one frame, or FRAMES, and with 0 "
       "it presses and lets go in one frame, as a mouse does"}},
     RunFile});

}  // namespace

Words::Words(std::string_view line) : rest(Trimmed(line)) {}

// From "tap 10 20" it returns "tap" and leaves "10 20". The view points into the caller's line,
// which must outlive this object.
std::string Words::Word() {
    if (Done()) throw std::runtime_error("a word is missing");
    const std::string_view word = rest.substr(0, rest.find_first_of(spaces));
    rest = Trimmed(rest.substr(word.size()));
    return std::string(word);
}

std::string Words::Rest() { return std::string(std::exchange(rest, {})); }

void PlayScript(Session& session, std::string_view script, std::string_view origin) {
    std::istringstream lines{std::string(script)};
    std::string line;
    // Blank lines and remarks are counted too, so the number matches the one in an editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (Trimmed(line).empty() || Trimmed(line).starts_with('#')) continue;
        try {
            PlayLine(session, Words(line));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", origin, number, Trimmed(line), error.what()));
        }
    }
}

}  // namespace playtest

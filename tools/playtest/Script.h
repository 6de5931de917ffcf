#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

// The rest of a script line. Each reader throws std::runtime_error when what it wants is not there.
class Words {
public:
    explicit Words(std::string_view line);

    bool Done() const { return rest.empty(); }
    std::string Word();
    double Number() { return ParseNumber(Word()); }
    engine::Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }
    // All that is left, spaces included; may be empty.
    std::string Rest();

private:
    std::string_view rest;
};

// One kind of line in a play script. It fails the script by throwing.
struct Command {
    std::string name;
    std::string usage;  // "X Y"
    std::function<void(Session&, Words&)> run;
};

// One command a line; a line that starts with '#' is a comment. Stops at the first line that fails or logs an error,
// and throws std::runtime_error with `origin` and its number.
void PlayScript(Session& session, std::string_view script, std::string_view origin = "script");

}  // namespace playtest

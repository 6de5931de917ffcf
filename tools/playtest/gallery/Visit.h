#pragma once

#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {

// Where the exhibits start: one veteran's game, made once and copied afresh for each visit.
class Visits {
public:
    explicit Visits(const Arguments& arguments) : arguments(arguments) {}

    void PrepareSave() const;
    // Hands `then` the game on a fresh copy of the save (or an empty folder), in that language, with the exhibit staged
    // and settled. If staging throws, `failed` sees the game as it stood first.
    void Visit(const Exhibit& exhibit, int language, const std::function<void(Session&)>& then,
               const std::function<void(Session&)>& failed = {}) const;

private:
    Session Open(const char* name) const;

    const Arguments& arguments;
};

}  // namespace playtest

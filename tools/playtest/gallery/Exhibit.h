#pragma once

#include "tools/playtest/Script.h"

namespace playtest {

// One picture of the gallery. Each starts afresh on the main screen of a veteran's game, and is taken a moment after
// `stage` returns:
//
//     const Register<Exhibit> pets({"pets", Playing("click Main/tabs/3")});
//     const Register<Exhibit> reward({"reward", [](Session&) { UIManager::I().ShowUI(UIId::PetPop, 140001); }});
struct Exhibit {
    std::string name;
    std::function<void(Session&)> stage;
    double settleSeconds = 0.8;
    bool newPlayer = false;  // starts on an empty data folder instead, at the very first frame
};

inline auto Playing(std::string script) {
    return [script](Session& session) { PlayScript(session, script); };
}

}  // namespace playtest

/*
 * Keeps two games under the data folder: "veteran", which PrepareSave fills, and "visit", which
 * Visit throws away and rebuilds each time. PrepareSave must therefore run before any exhibit that
 * isn't for a new player.
 */
#include "tools/playtest/gallery/Visit.h"

#include "core/BLocalization.h"
#include "engine/gui/Root.h"
#include "tools/playtest/GameCommands.h"

namespace playtest {

namespace fs = std::filesystem;

Session Visits::Open(const char* name) const {
    Arguments own = arguments;
    own.dataFolder /= name;
    fs::create_directories(own.dataFolder);
    return Session(own);
}

void Visits::PrepareSave() const {
    Session session = Open("veteran");
    BecomeVeteran(session, Gating::Off);
}

void Visits::Visit(const Exhibit& exhibit, int language, const std::function<void(Session&)>& then,
                   const std::function<void(Session&)>& failed) const {
    fs::remove_all(arguments.dataFolder / "visit");
    if (!exhibit.newPlayer)
        fs::copy(arguments.dataFolder / "veteran", arguments.dataFolder / "visit", fs::copy_options::recursive);
    Session session = Open("visit");
    BLocalization::SetLanguage(language);
    // The session is already open when the language changes, so texts made before that have to be
    // translated again.
    gui::Root::I().Retranslate();
    if (!exhibit.newPlayer) WaitUntilReady(session);
    try {
        exhibit.stage(session);
    } catch (const std::exception&) {
        // Runs while the session is still open; the same exception then goes on to the caller, and
        // `then` is skipped.
        if (failed) failed(session);
        throw;
    }
    session.Wait(exhibit.settleSeconds);
    then(session);
}

}  // namespace playtest

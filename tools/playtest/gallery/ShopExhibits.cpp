#include "app/ui/UIManager.h"
#include "tools/playtest/gallery/Exhibit.h"

namespace playtest {

namespace {

// Opens a window, then plays the script.
auto Opening(UIId id, std::any param = {}, std::string script = {}) {
    return [=](Session& session) {
        UIManager::I().ShowUI(id, param);
        PlayScript(session, script);
    };
}

const Register<Exhibit> exhibits[] = {
    Register<Exhibit>({"comic-1", Opening(UIId::CarToonUI, false), 11}),
    Register<Exhibit>({"comic-2", Opening(UIId::CarToonUI, false), 23.5}),
    Register<Exhibit>({"comic-3", Opening(UIId::CarToonUI, false), 34}),
    Register<Exhibit>({"advert-film", Opening(UIId::InternalAdUI), 13.5}),
    Register<Exhibit>({"advert-card", Opening(UIId::InternalAdUI), 16}),
};

}  // namespace

}  // namespace playtest

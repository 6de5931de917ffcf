/*
 * Asks the X server itself, through functions looked up at run time, how large a window is and
 * whether a window manager runs. The constructor either fills a complete Library or leaves the
 * pointer null, and both queries test that pointer first, so null stands for "no X server to ask".
 * The destructor gives back the library handle and the record; the display and the window come
 * from SDL and are only borrowed.
 */
#include "engine/backend/XServer.h"

#include <SDL_syswm.h>

#include <memory>

namespace engine {

// The few calls needed, from the library that SDL itself has loaded, so that the game needs it only where it runs
// under X. The types are the protocol's: a window and an atom are numbers on the wire.
struct XServer::Library {
    using XId = unsigned long;
    using GetGeometry = int (*)(void*, XId, XId*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    using InternAtom = XId (*)(void*, const char*, int);
    using DefaultRoot = XId (*)(void*);
    using GetProperty = int (*)(void*, XId, XId, long, long, int, XId, XId*, int*, unsigned long*, unsigned long*,
                                unsigned char**);
    using Free = int (*)(void*);

    void* object = nullptr;
    void* display = nullptr;
    XId window = 0;
    GetGeometry getGeometry = nullptr;
    InternAtom internAtom = nullptr;
    DefaultRoot defaultRoot = nullptr;
    GetProperty getProperty = nullptr;
    Free free = nullptr;

    template <class Function>
    bool Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(SDL_LoadFunction(object, name));
        return function != nullptr;
    }
};

XServer::XServer(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // must be set before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    auto found = std::make_unique<Library>();
    found->object = SDL_LoadObject("libX11.so.6");
    if (!found->object) return;
    found->display = info.info.x11.display;
    found->window = info.info.x11.window;
    const bool complete = found->Find(found->getGeometry, "XGetGeometry") &&
                          found->Find(found->internAtom, "XInternAtom") &&
                          found->Find(found->defaultRoot, "XDefaultRootWindow") &&
                          found->Find(found->getProperty, "XGetWindowProperty") && found->Find(found->free, "XFree");
    if (!complete) {
        // The unique_ptr frees only the record, so the handle has to be given back by hand on this
        // way out.
        SDL_UnloadObject(found->object);
        return;
    }
    library = found.release();
}

XServer::~XServer() {
    if (!library) return;
    SDL_UnloadObject(library->object);
    delete library;
}

std::optional<XServer::Size> XServer::WindowSize() const {
    if (!library) return std::nullopt;
    Library::XId root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    // A result of zero means failure. Position, border and depth go unused, but the call writes
    // through every pointer.
    if (!library->getGeometry(library->display, library->window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

// A window manager that follows the desktop's conventions names its own window on the root window.
bool XServer::HasWindowManager() const {
    if (!library) return true;
    constexpr Library::XId windowType = 33;
    // The last argument asks for the atom only if it exists already: zero means that nobody on
    // this server has ever used the name, so no property can bear it.
    const Library::XId check = library->internAtom(library->display, "_NET_SUPPORTING_WM_CHECK", 1);
    if (check == 0) return false;
    Library::XId type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* value = nullptr;
    const int status = library->getProperty(library->display, library->defaultRoot(library->display), check, 0, 1, 0,
                                            windowType, &type, &format, &items, &left, &value);
    if (value) library->free(value);
    // A missing property is no error: the call succeeds with zero items, so the count decides.
    return status == 0 && items > 0;
}

}  // namespace engine

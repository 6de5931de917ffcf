#pragma once

#include <string_view>

#include "core/BEventMgr.h"

// Gives a widget class the short way to listen to the event manager.
template <class Base>
class Listening : public Base {
protected:
    // The method takes nothing, the payload's type or a `const std::any&`. Listening twice listens once.
    template <class Derived, class Method>
    void Listen(std::string_view event, Method Derived::*method) {
        BEventMgr::I().addEvent(event, static_cast<Derived*>(this), method);
    }
    template <class Lambda>
    void Listen(std::string_view event, Lambda lambda) {
        BEventMgr::I().addEvent(event, this, lambda);
    }
    void StopListening() { BEventMgr::I().removeEvent(this); }
};

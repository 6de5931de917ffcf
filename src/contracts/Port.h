#pragma once

#include <memory>

#include "engine/base/Global.h"

// How a lower floor calls a higher one at once. The interface T answers neutrally by itself, which is what a test of
// the lower floor wants; the game wires in the real counterpart.
template <class T>
class Port {
public:
    virtual ~Port() = default;

    static T& I() { return *engine::Global<Wiring>().counterpart; }

    template <class Counterpart>
    static Counterpart& Wire() {
        auto& slot = engine::Global<Wiring>().counterpart;
        slot = std::make_unique<Counterpart>();
        return static_cast<Counterpart&>(*slot);
    }

private:
    struct Wiring {
        std::unique_ptr<T> counterpart = std::make_unique<T>();
    };
};

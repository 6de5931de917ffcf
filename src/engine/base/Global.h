#pragma once

#include <memory>

namespace engine {

namespace detail {

template <class T>
inline T* globalInstance = nullptr;

void OnReset(void (*destroy)());

template <class T, class Prepare>
[[gnu::noinline]] void CreateGlobal(Prepare prepare) {
    globalInstance<T> = std::make_unique<T>().release();
    prepare(*globalInstance<T>);
    // Registered last, so that whatever the object needed while it was made outlives it.
    OnReset([] {
        const std::unique_ptr<T> doomed(globalInstance<T>);
        globalInstance<T> = nullptr;
    });
}

}  // namespace detail

// The one T of the process, made on first use and gone after ResetGlobals. Main thread only.
// `prepare` runs once, on the finished object.
template <class T, class Prepare>
T& Global(Prepare prepare) {
    if (!detail::globalInstance<T>) [[unlikely]] {
        detail::CreateGlobal<T>(prepare);
    }
    return *detail::globalInstance<T>;
}

template <class T>
T& Global() {
    return Global<T>([](T&) {});
}

// For destructors, which should not bring a global back to life.
template <class T>
T* ExistingGlobal() {
    return detail::globalInstance<T>;
}

// Destroys every singleton and cache, the youngest first.
void ResetGlobals();

}  // namespace engine

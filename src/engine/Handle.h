#pragma once

#include <memory>
#include <type_traits>

namespace engine {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

// Owns a pointer that a C library wants back through `release`.
template <class Pointer, auto release>
using Handle = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<release>>;

}  // namespace engine

#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace playtest {

// A file adds a verb, a script command or a game by defining one of these at namespace scope:
//
//     const Register<Command> wait({"wait", "SECONDS", [](Session& session, Words& words) { ... }});
template <class T>
class Register {
public:
    explicit Register(T entry) {
        auto& entries = Entries();
        entries.insert(std::ranges::upper_bound(entries, entry.name, {}, &T::name), std::move(entry));
    }

    // By name.
    static const std::vector<T>& All() { return Entries(); }

    static const T* Find(std::string_view name) {
        const auto found = std::ranges::find(All(), name, &T::name);
        return found == All().end() ? nullptr : &*found;
    }

private:
    // Filled before main and never changed after, so it is not among the globals that a restart resets.
    static std::vector<T>& Entries() {
        static std::vector<T> entries;
        return entries;
    }
};

}  // namespace playtest

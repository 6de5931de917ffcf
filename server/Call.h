#pragma once

#include "contracts/Protocol.h"
#include "server/Database.h"
#include "server/Settings.h"

namespace server {

// Ends a request with an error code, undoing whatever it has changed.
struct Refusal {
    NetErrorCode code;
};

inline void Require(bool condition, NetErrorCode otherwise) {
    if (!condition) throw Refusal{otherwise};
}

template <class T>
T Require(std::optional<T> value, NetErrorCode otherwise) {
    Require(value.has_value(), otherwise);
    return std::move(*value);
}

// How many more of one thing each address may still do: `count` at once, and one more every `seconds / count`.
class Claims {
public:
    Claims(int count, int seconds) : count(count), seconds(seconds) {}

    bool Take(std::string_view address, int64_t now);

private:
    struct Budget {
        double left = 0;
        int64_t at = 0;
    };

    const int count;
    const int seconds;
    std::unordered_map<std::string, Budget> budgets;
};

// One request being served, inside its transaction.
struct Call {
    Database& db;
    const Settings& settings;
    int64_t now = 0;
    std::string_view secret{};   // what the sender offers as proof of their id
    bool debug = false;          // the sender knows the debug token
    Claims* claims = nullptr;    // of new ids
    std::string_view address{};  // where the request came from
    Claims* reports = nullptr;   // of damage to the world boss
    // The guilds whose absent members the request swept before reading them; swept again if it is refused.
    std::vector<std::string>* swept = nullptr;
    // False while the database refuses writes, as on a full disk: a read then leaves out what it would stamp on the
    // way, the sweep of the guild it reads, the member seen and the lines delivered, and is answered rather than not
    // at all. A guild is read as it is kept, with the members who should have gone.
    bool stamps = true;
};

}  // namespace server

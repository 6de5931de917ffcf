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

// One request being served, inside its transaction.
struct Call {
    Database& db;
    const Settings& settings;
    int64_t now = 0;
    std::string_view secret{};  // what the sender offers as proof of their id
    bool debug = false;         // the sender knows the debug token
};

}  // namespace server

#pragma once

#include <random>
#include <string>

namespace platform {

// Letters and digits that nobody can guess. They come from the system, never from the game's seeded chance.
inline std::string MakeSecret(size_t length) {
    constexpr std::string_view alphabet = "abcdefghijkmnpqrstuvwxyz23456789";
    std::random_device device;
    std::string secret(length, ' ');
    for (char& c : secret) c = alphabet[device() % alphabet.size()];
    return secret;
}

}  // namespace platform

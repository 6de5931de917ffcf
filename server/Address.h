#pragma once

#include <optional>
#include <string>
#include <string_view>

struct sockaddr;

namespace server {

// The text of a socket's address: dotted for IPv4, an IPv4 address mapped into IPv6 included.
std::string AddressText(const sockaddr* address);

// What one player's budgets are kept under. One IPv6 network of /64 is handed to one subscriber, who may name any
// address of it, so it counts as one address; an IPv4 address counts alone, and a text that is no address as it is.
std::string BudgetKey(std::string_view address);

// Where the server listens, as `--listen` names it.
struct ListenAddress {
    std::string host;  // an IPv6 address without its brackets
    int port = 0;

    bool operator==(const ListenAddress&) const = default;
};

// HOST:PORT, with a name or an IPv4 address, or [IPV6]:PORT, as the server prints its own; nothing for anything else.
std::optional<ListenAddress> ParseListenAddress(std::string_view text);

// The forms that ParseListenAddress takes, for a message that refuses another.
inline constexpr const char* listenForms = "HOST:PORT or [IPV6]:PORT, as 127.0.0.1:8750, [::1]:8750 or [::]:8750";

}  // namespace server

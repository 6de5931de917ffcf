#pragma once

#include <string>
#include <string_view>

struct sockaddr;

namespace server {

// The text of a socket's address: dotted for IPv4, an IPv4 address mapped into IPv6 included.
std::string AddressText(const sockaddr* address);

// What one player's budgets are kept under. One IPv6 network of /64 is handed to one subscriber, who may name any
// address of it, so it counts as one address; an IPv4 address counts alone, and a text that is no address as it is.
std::string BudgetKey(std::string_view address);

}  // namespace server

/*
 * Converts addresses between socket form and text, derives from that text the key that budgets are
 * kept under, and splits a listen argument into host and port.
 */
#include "server/Address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <charconv>
#include <cstring>

namespace server {

namespace {

std::string Text(int family, const void* address) {
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(family, address, text, sizeof(text));
    return text;
}

}  // namespace

std::string AddressText(const sockaddr* address) {
    if (address->sa_family == AF_INET) return Text(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    if (address->sa_family != AF_INET6) return {};
    const in6_addr& six = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return IN6_IS_ADDR_V4MAPPED(&six) ? Text(AF_INET, &six.s6_addr[12]) : Text(AF_INET6, &six);
}

std::string BudgetKey(std::string_view address) {
    const std::string text(address);
    in6_addr six;
    // IPv4 text does not parse as IPv6, so it leaves here unchanged.
    if (inet_pton(AF_INET6, text.c_str(), &six) != 1) return text;
    if (IN6_IS_ADDR_V4MAPPED(&six)) return Text(AF_INET, &six.s6_addr[12]);
    // Clears the host half: 2001:db8:1:2:3:4:5:6 gives 2001:db8:1:2::/64.
    std::memset(&six.s6_addr[8], 0, 8);
    return Text(AF_INET6, &six) + "/64";
}

std::optional<ListenAddress> ParseListenAddress(std::string_view text) {
    ListenAddress address;
    size_t colon;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        // With nothing after the bracket, substr gives an empty view rather than throwing, and is
        // refused.
        if (close == text.npos || close == 1 || text.substr(close + 1, 1) != ":") return std::nullopt;
        address.host = text.substr(1, close - 1);
        in6_addr six;
        if (inet_pton(AF_INET6, address.host.c_str(), &six) != 1) return std::nullopt;
        colon = close + 1;
    } else {
        // A bare IPv6 address would leave its port in doubt.
        colon = text.find(':');
        if (colon == 0 || colon == text.npos || text.find(':', colon + 1) != text.npos) return std::nullopt;
        address.host = text.substr(0, colon);
    }
    const std::string_view port = text.substr(colon + 1);
    // Five digits make at most 99999, which fits an int, so from_chars cannot fail; port 0 passes.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos) return std::nullopt;
    std::from_chars(port.data(), port.data() + port.size(), address.port);
    if (address.port > 65535) return std::nullopt;
    return address;
}

}  // namespace server

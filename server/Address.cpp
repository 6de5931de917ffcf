#include "server/Address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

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
    if (inet_pton(AF_INET6, text.c_str(), &six) != 1) return text;
    if (IN6_IS_ADDR_V4MAPPED(&six)) return Text(AF_INET, &six.s6_addr[12]);
    std::memset(&six.s6_addr[8], 0, 8);
    return Text(AF_INET6, &six) + "/64";
}

}  // namespace server

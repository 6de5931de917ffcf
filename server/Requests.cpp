/*
 * Picks the path, the form value and the bearer secret out of a parsed request, and separately
 * works out the player's address. Neither function keeps state. Form values from the query and the
 * body go into one list, whose length is judged only at the end.
 */
#include "server/Requests.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "contracts/Protocol.h"

namespace server {

namespace {

// The values of one field of a form, decoded.
void FormValues(std::string_view form, std::string_view field, std::vector<std::string>& values) {
    const auto decode = [](std::string_view text) {
        std::string spaced(text);
        // Done before decoding, so that a plus sign which decoding yields stays a plus.
        std::ranges::replace(spaced, '+', ' ');
        return DecodeParam(spaced);
    };
    for (const auto part : std::views::split(form, '&')) {
        const std::string_view pair(part.begin(), part.end());
        if (pair.empty()) continue;
        const size_t equals = pair.find('=');
        if (decode(pair.substr(0, equals)) != field) continue;
        // A bare name counts as an empty value, so "param&param=x" gives two values.
        values.push_back(equals == pair.npos ? std::string() : decode(pair.substr(equals + 1)));
    }
}

}  // namespace

std::optional<Asked> Ask(const HttpRequest& request) {
    const std::string_view target = request.target;
    const size_t question = target.find('?');
    Asked asked{.path = std::string(target.substr(0, question))};
    const std::string& path = asked.path;
    if (request.method != "POST" || (path != NetPath::Time && path != NetPath::Boss && path != NetPath::Union)) {
        return std::nullopt;
    }
    std::vector<std::string> params;
    if (question != target.npos) FormValues(target.substr(question + 1), "param", params);
    const std::string* type = request.Field("Content-Type");
    if (type && type->starts_with("application/x-www-form-urlencoded")) FormValues(request.body, "param", params);
    // One value in the query and one in the body make two, and param stays empty.
    if (params.size() == 1) asked.param = std::move(params[0]);

    const std::string* authorization = request.Field("Authorization");
    constexpr std::string_view scheme = "Bearer ";
    const std::string_view secret = authorization ? std::string_view(*authorization) : "";
    if (secret.starts_with(scheme)) asked.secret = secret.substr(scheme.size());
    return asked;
}

std::string PlayerAddress(const std::string& connection, const std::string& proxy, const HttpRequest& request) {
    // Other connections could write the field themselves, so it is read only from the proxy.
    if (proxy.empty() || connection != proxy) return connection;
    const std::string* forwarded = request.Field("X-Forwarded-For");
    std::string_view chain = forwarded ? std::string_view(*forwarded) : "";
    // Without a comma, npos + 1 wraps to 0 and the whole text stays; "a, b" leaves " b".
    chain.remove_prefix(std::min(chain.rfind(',') + 1, chain.size()));
    while (chain.starts_with(' ') || chain.starts_with('\t')) chain.remove_prefix(1);
    return chain.empty() ? connection : std::string(chain);
}

}  // namespace server

/*
 * Packs a request into a single Base64 text and unpacks it again, and percent-encodes single
 * values. Encode joins key=value pairs with '&' before wrapping them; Decode undoes both steps and
 * refuses a key it does not ask for, so a new field must be added to both.
 */
#include "contracts/Protocol.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

#include "core/Util.h"

namespace {

std::optional<std::string> FromBase64(std::string_view encoded) try {
    return Util::FromBase64(encoded);
} catch (const std::runtime_error&) {
    return std::nullopt;
}

// The whole text must be a number in range: "12x", an empty text and an overflow give false. After
// "12x" number holds 12 all the same, so test the result first.
bool ReadInt(std::string_view text, int& number, int base = 10) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string NetRequestData::Encode() const {
    std::string text = fmt::format("msgType={}&token={}&debugToken={}", int(msgType), token, debugToken);
    if (!extra.empty()) text += "&extra=" + extra;
    if (id > 0) text += fmt::format("&id={}", id);
    if (!report.empty()) text += "&report=" + report;
    return Util::ToBase64(text);
}

std::optional<NetRequestData> NetRequestData::Decode(std::string_view param) {
    const auto text = FromBase64(param);
    if (!text) return std::nullopt;

    // The pairs are not form-encoded: the plus of "1.8E+5" is a plus.
    std::map<std::string_view, std::string_view> pairs;
    for (std::string_view rest = *text; !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find('&'));
        // No '&' follows the last pair, and removing more than is left would be undefined, hence
        // the cap.
        rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
        const size_t equals = pair.find('=');
        if (equals == pair.npos || !pairs.emplace(pair.substr(0, equals), pair.substr(equals + 1)).second) return {};
    }
    const auto take = [&](std::string_view key, std::string_view fallback = {}) {
        // Extracting a pair leaves in the map just the keys that nobody took, so pairs.empty() has
        // to be tested after the last take.
        const auto node = pairs.extract(key);
        return std::string(node ? node.mapped() : fallback);
    };

    NetRequestData request{
        .token = take("token"), .debugToken = take("debugToken"), .extra = take("extra"), .report = take("report")};
    int kind = 0;
    if (!ReadInt(take("msgType"), kind) || !ReadInt(take("id", "-1"), request.id) || !pairs.empty()) return {};
    request.msgType = NetMsgType(kind);
    return request;
}

std::string EncodeParam(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        // A char may be negative, so it is formatted as unsigned: the two bytes of "é" become
        // %C3%A9.
        encoded += unreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string DecodeParam(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        int byte = 0;
        // "%-1" would parse as -1; the check for a negative byte leaves it as plain text, like any
        // other incomplete escape.
        if (text[i] == '%' && i + 2 < text.size() && ReadInt(text.substr(i + 1, 2), byte, 16) && byte >= 0) {
            decoded += char(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

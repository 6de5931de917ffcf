#include "server/RequestReader.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ranges>

namespace server {

namespace {

constexpr int badRequest = 400, contentTooLarge = 413, headTooLarge = 431, notImplemented = 501;
constexpr size_t maxLengthDigits = 18;  // so that the length never overflows
constexpr size_t maxChunkDigits = 8;

bool IsTokenCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsTokenCharacter); }

// A visible character, a space or a tab, or any byte of a multi-byte character.
bool IsValueCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return c == ' ' || c == '\t' || (byte > 0x20 && byte != 0x7f);
}

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsDigits(std::string_view text, size_t most) {
    return !text.empty() && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsHexDigits(std::string_view text, size_t most) {
    return !text.empty() && text.size() <= most &&
           std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// The items of a comma-separated field such as Connection, without the spaces around them.
std::vector<std::string_view> Items(std::string_view list) {
    std::vector<std::string_view> items;
    while (true) {
        const size_t comma = std::min(list.find(','), list.size());
        std::string_view item = list.substr(0, comma);
        while (!item.empty() && IsSpace(item.front())) item.remove_prefix(1);
        while (!item.empty() && IsSpace(item.back())) item.remove_suffix(1);
        items.push_back(item);
        if (comma == list.size()) return items;
        list.remove_prefix(comma + 1);
    }
}

bool IsRegisteredNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~!$&'()*+,;=%").find(c) != std::string_view::npos;
}

// A host and perhaps a port, as a Host field or an absolute target names the server: a name or IPv4 address, or an
// IPv6 address in brackets. An empty host is allowed where the target names none.
bool IsAuthority(std::string_view text, bool hostNeeded) {
    std::string_view host, port;
    if (text.starts_with('[')) {
        const size_t close = text.find(']');
        if (close == text.npos || close == 1) return false;
        host = text.substr(1, close - 1);
        if (!std::ranges::all_of(
                host, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; })) {
            return false;
        }
        port = text.substr(close + 1);
    } else {
        const size_t colon = std::min(text.find(':'), text.size());
        host = text.substr(0, colon);
        port = text.substr(colon);
        if (!std::ranges::all_of(host, IsRegisteredNameCharacter)) return false;
        for (size_t percent = host.find('%'); percent != host.npos; percent = host.find('%', percent + 1)) {
            if (percent + 3 > host.size() || !IsHexDigits(host.substr(percent + 1, 2), 2)) return false;
        }
        if (hostNeeded && host.empty()) return false;
    }
    return port.empty() ||
           (port.front() == ':' && std::ranges::all_of(port.substr(1), [](char c) { return c >= '0' && c <= '9'; }));
}

// The path and query of a target; an absolute one names its server first, and may leave its path out.
std::optional<std::string> PathOf(std::string_view target) {
    size_t start = 0;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (target.size() > scheme.size() && SameWord(target.substr(0, scheme.size()), scheme)) start = scheme.size();
    }
    if (start == 0) return std::string(target);
    const size_t end = std::min(target.find_first_of("/?#", start), target.size());
    const std::string_view path = target.substr(end);
    if (!IsAuthority(target.substr(start, end - start), true) || path.starts_with('#')) return std::nullopt;
    return path.starts_with('/') ? std::string(path) : "/" + std::string(path);
}

}  // namespace

const std::string* HttpRequest::Field(std::string_view name) const {
    const auto found = std::ranges::find_if(fields.rbegin(), fields.rend(),
                                            [&](const auto& field) { return SameWord(field.first, name); });
    return found == fields.rend() ? nullptr : &found->second;
}

RequestReader::Outcome RequestReader::Read(std::string_view input, size_t& at) {
    switch (state) {
        case State::Refused: return Outcome::Refused;
        case State::Head: return ReadHead(input, at);
        case State::Body: {
            const size_t taken = std::min(left, input.size() - at);
            if (!Keep(input.substr(at, taken))) return Refuse(contentTooLarge);
            at += taken;
            left -= taken;
            if (left > 0) return Outcome::More;
            state = State::Head;
            return Outcome::Request;
        }
        default: return ReadChunks(input, at);
    }
}

RequestReader::Outcome RequestReader::Refuse(int code) {
    state = State::Refused;
    status = code;
    return Outcome::Refused;
}

// False once the body has passed the most that is read of one.
bool RequestReader::Keep(std::string_view bytes) {
    bodySize += bytes.size();
    if (bodySize > limits.bodyMost) return false;
    request.bodyTooLarge |= bodySize > limits.bodyBytes;
    if (request.bodyTooLarge) {
        request.body.clear();
    } else {
        request.body.append(bytes);
    }
    return true;
}

// Looks through the bytes as they come, so that a head that can never be whole is refused as soon as that is known.
RequestReader::Outcome RequestReader::ReadHead(std::string_view input, size_t& at) {
    const std::string_view head = input.substr(at);
    for (; scanned < head.size(); ++scanned) {
        // Refused at the same byte however the head arrives, so that it gets the same answer.
        if (scanned >= limits.headBytes) return Refuse(headTooLarge);
        const char c = head[scanned];
        if (c == '\0') return Refuse(badRequest);
        if (c == '\r') {
            if (scanned + 1 == head.size()) break;
            if (head[scanned + 1] != '\n') return Refuse(badRequest);
        } else if (c == '\n') {
            if (scanned == 0 || head[scanned - 1] != '\r') return Refuse(badRequest);
            if (scanned >= 3 && head.compare(scanned - 3, 4, "\r\n\r\n") == 0) {
                const size_t end = scanned + 1;
                const Outcome outcome = TakeHead(head.substr(0, end - 4));
                at += end;
                scanned = 0;
                if (outcome != Outcome::More || at == input.size()) return outcome;
                return Read(input, at);
            }
        }
    }
    return Outcome::More;
}

// The head without its blank line, every line of it ending in CR LF.
RequestReader::Outcome RequestReader::TakeHead(std::string_view head) {
    request = {};
    std::vector<std::string_view> lines;
    for (size_t at = 0; at <= head.size();) {
        const size_t end = std::min(head.find("\r\n", at), head.size());
        lines.push_back(head.substr(at, end - at));
        at = end + 2;
    }
    if (int(lines.size()) - 1 > limits.headLines) return Refuse(headTooLarge);

    // The request line: a method, a target and a version, one space apart.
    const std::string_view first = lines.front();
    const size_t space = first.find(' '), second = first.find(' ', space + 1);
    if (space == first.npos || second == first.npos) return Refuse(badRequest);
    const std::string_view method = first.substr(0, space), target = first.substr(space + 1, second - space - 1),
                           version = first.substr(second + 1);
    const bool visible = std::ranges::all_of(target, [](char c) { return c > ' ' && c < 0x7f; });
    std::optional<std::string> path = PathOf(target);
    if (!IsToken(method) || target.empty() || !visible || !path || (version != "HTTP/1.1" && version != "HTTP/1.0")) {
        return Refuse(badRequest);
    }
    const bool old = version == "HTTP/1.0";
    request.method = method;
    request.target = std::move(*path);

    int lengths = 0, encodings = 0, hosts = 0;
    std::string_view length, encoding;
    // A plain loop: clang, which builds the fuzzer, cannot yet take the views of this standard library.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // A line that begins with a space or a tab would be folded onto the one before.
        const size_t colon = line.find(':');
        if (colon == line.npos || !IsToken(line.substr(0, colon))) return Refuse(badRequest);
        std::string_view value = line.substr(colon + 1);
        if (!std::ranges::all_of(value, IsValueCharacter)) return Refuse(badRequest);
        while (!value.empty() && IsSpace(value.front())) value.remove_prefix(1);
        const std::string_view name = line.substr(0, colon);
        // A coding is taken as it stands, without a space after it either: a reader that kept the space would not
        // know the coding, and would end the body elsewhere. A length is digits alone either way.
        if (SameWord(name, "Transfer-Encoding")) {
            ++encodings;
            encoding = value;
        }
        while (!value.empty() && IsSpace(value.back())) value.remove_suffix(1);
        if (SameWord(name, "Content-Length")) {
            ++lengths;
            length = value;
        }
        if (SameWord(name, "Host") && (++hosts > 1 || !IsAuthority(value, false))) return Refuse(badRequest);
        request.fields.emplace_back(name, value);
    }
    // Which server a request is for must be plain, lest a proxy in front send it to one and this one take it.
    if (!old && hosts == 0) return Refuse(badRequest);
    if (lengths > 1 || encodings > 1 || (lengths > 0 && encodings > 0)) return Refuse(badRequest);
    if (lengths > 0 && !IsDigits(length, maxLengthDigits)) return Refuse(badRequest);
    if (encodings > 0) {
        // Unless chunked comes last, once, the body ends only with the connection; a reader that knew no codings
        // before 1.1 would take the body for the next request.
        const std::vector<std::string_view> codings = Items(encoding);
        if (old || encoding.empty() || IsSpace(encoding.back()) || !SameWord(codings.back(), "chunked") ||
            std::ranges::count_if(codings, [](std::string_view coding) { return SameWord(coding, "chunked"); }) > 1 ||
            !std::ranges::all_of(codings, IsToken)) {
            return Refuse(badRequest);
        }
        if (codings.size() > 1) return Refuse(notImplemented);
    }

    // Every Connection field counts: a close in any of them closes.
    bool close = false, keepAlive = false;
    for (const auto& [name, value] : request.fields) {
        if (!SameWord(name, "Connection")) continue;
        for (const std::string_view item : Items(value)) {
            close |= SameWord(item, "close");
            keepAlive |= SameWord(item, "keep-alive");
        }
    }
    request.keepAlive = !close && (!old || keepAlive);
    // A client before 1.1 cannot know the interim answer, and sends its body without waiting for one.
    const std::string* expect = request.Field("Expect");
    continueAsked = !old && expect && SameWord(*expect, "100-continue");

    bodySize = 0;
    if (encodings > 0) {
        state = State::ChunkSize;
    } else {
        left = lengths > 0 ? std::stoull(std::string(length)) : 0;
        // Refused before a byte of it is read, as it would be at the byte that passes the most.
        if (left > limits.bodyMost) return Refuse(contentTooLarge);
        state = State::Body;
        request.bodyTooLarge = left > limits.bodyBytes;
        if (left == 0) {
            state = State::Head;
            return Outcome::Request;
        }
    }
    if (continueAsked) {
        continueAsked = false;
        return Outcome::Continue;
    }
    return Outcome::More;
}

RequestReader::Outcome RequestReader::ReadChunks(std::string_view input, size_t& at) {
    while (true) {
        const std::string_view rest = input.substr(at);
        switch (state) {
            case State::ChunkSize: {
                // The size in hexadecimal digits alone, with no extension; no more than that is looked at.
                const std::string_view line = rest.substr(0, maxChunkDigits + 2);
                const size_t end = line.find("\r\n");
                if (end == line.npos) {
                    if (line.size() > maxChunkDigits + 1 ||
                        line.find_first_of(std::string_view("\0\n", 2)) != line.npos) {
                        return Refuse(badRequest);
                    }
                    return Outcome::More;
                }
                const std::string_view digits = line.substr(0, end);
                if (!IsHexDigits(digits, maxChunkDigits)) return Refuse(badRequest);
                left = std::stoull(std::string(digits), nullptr, 16);
                // A chunk that would pass the most is refused at its size, before its first byte.
                if (bodySize + left > limits.bodyMost) return Refuse(contentTooLarge);
                at += end + 2;
                state = left == 0 ? State::LastChunkEnd : State::ChunkData;
                break;
            }
            case State::ChunkData: {
                const size_t taken = std::min(left, rest.size());
                Keep(rest.substr(0, taken));
                at += taken;
                left -= taken;
                if (left > 0) return Outcome::More;
                state = State::ChunkEnd;
                break;
            }
            case State::ChunkEnd:
            case State::LastChunkEnd: {
                // No trailing fields: a chunk's data, and the last chunk, end in CR LF alone.
                const size_t have = std::min<size_t>(rest.size(), 2);
                if (rest.compare(0, have, "\r\n", have) != 0) return Refuse(badRequest);
                if (have < 2) return Outcome::More;
                at += 2;
                if (state == State::ChunkEnd) {
                    state = State::ChunkSize;
                    break;
                }
                state = State::Head;
                return Outcome::Request;
            }
            default: return Outcome::Refused;
        }
    }
}

}  // namespace server

// Feeds any bytes to the request reader in three ways, at once, a byte at a time and in pieces of changing size, and
// under two sets of limits. Beyond not crashing, what it makes of them must hold together: it takes bytes only from the
// front of what it is given, frames each request from exactly the bytes that carried it, reads the same requests
// however the bytes arrive, and after a refusal takes nothing more. Before the first input, it times the reader: its
// cost must follow the bytes it takes, however they are framed.

#include <strings.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "server/RequestReader.h"

namespace {

using server::HttpRequest;
using server::RequestReader;
using Outcome = RequestReader::Outcome;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "the request reader broke its word: %s\n", what);
    std::abort();
}

bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsToken(std::string_view text) {
    return !text.empty() && text.find_first_not_of(
                                "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                "!#$%&'*+-.^_`|~") == text.npos;
}

// A chunked body decoded by a second, simpler reader: sizes in hexadecimal, each chunk ending in CR LF.
std::string Unchunked(std::string_view bytes) {
    std::string body;
    while (true) {
        const size_t end = bytes.find("\r\n");
        Require(end != bytes.npos, "a chunk size ends in CR LF");
        const size_t size = std::strtoull(std::string(bytes.substr(0, end)).c_str(), nullptr, 16);
        bytes.remove_prefix(end + 2);
        if (size == 0) return body;
        Require(bytes.size() >= size + 2, "a chunk is whole");
        body.append(bytes.substr(0, size));
        bytes.remove_prefix(size + 2);
    }
}

struct Event {
    Outcome outcome;
    size_t consumed;  // bytes of the input taken since the last event
    HttpRequest request;
};

struct Reading {
    std::vector<Event> events;
    int status = 0;
    std::string left;
};

// What must hold of one request and of the bytes that carried it, whoever reads it.
void CheckRequest(const HttpRequest& request, std::string_view bytes, const RequestReader::Limits& limits) {
    const size_t headEnd = bytes.find("\r\n\r\n");
    Require(headEnd != bytes.npos && headEnd + 4 <= limits.headBytes, "a head ends within its limit");
    const std::string_view head = bytes.substr(0, headEnd + 2), rest = bytes.substr(headEnd + 4);
    Require(head.find('\0') == head.npos, "a head holds no NUL");
    const std::string_view line = head.substr(0, head.find("\r\n"));
    const bool old = line.ends_with(" HTTP/1.0");
    Require(old || line.ends_with(" HTTP/1.1"), "a request names its version");
    Require(IsToken(request.method) && line.starts_with(request.method + " "), "the method is the first word");
    Require(!request.target.empty() && request.target.find_first_of(" \t\r\n") == request.target.npos,
            "the target is one word");
    Require(int(request.fields.size()) <= limits.headLines, "the fields are within their limit");

    int hosts = 0, lengths = 0, encodings = 0;
    bool close = false;
    for (const auto& [name, value] : request.fields) {
        Require(IsToken(name), "a field's name is one word");
        Require(value.find_first_of(std::string_view("\r\n\0", 3)) == value.npos, "a value is one line");
        Require(value.empty() ||
                    (value.front() != ' ' && value.front() != '\t' && value.back() != ' ' && value.back() != '\t'),
                "a value has no spaces around it");
        Require(head.find(name + ":") != head.npos, "a field came in the head");
        hosts += SameWord(name, "Host");
        lengths += SameWord(name, "Content-Length");
        encodings += SameWord(name, "Transfer-Encoding");
        if (SameWord(name, "Connection")) {
            for (size_t at = 0; at <= value.size();) {
                const size_t comma = std::min(value.find(',', at), value.size());
                std::string_view item = std::string_view(value).substr(at, comma - at);
                while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
                while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
                close |= SameWord(item, "close");
                at = comma + 1;
            }
        }
    }
    Require(hosts <= 1 && (old || hosts == 1), "a request names its server once, as HTTP/1.1 must");
    Require(lengths + encodings <= 1, "a body is framed one way");
    Require(encodings == 0 || !old, "a body is chunked only from HTTP/1.1");
    Require(!close || !request.keepAlive, "a connection that a request closes is not kept");
    Require(request.body.size() <= limits.bodyBytes, "a body kept is within its limit");
    Require(!request.bodyTooLarge || request.body.empty(), "a body read past is not kept");
    if (encodings > 0) {
        Require(rest.ends_with("0\r\n\r\n"), "a chunked body ends with the last chunk");
        const std::string body = Unchunked(rest);
        Require(request.bodyTooLarge ? body.size() > limits.bodyBytes : body == request.body,
                "the chunks make the body, or one too long to keep");
    } else if (!request.bodyTooLarge) {
        Require(rest == request.body, "the body is the bytes after the head");
    } else {
        Require(rest.size() > limits.bodyBytes, "only a long body is read past");
    }
}

// Gives `bytes` to a reader in pieces of the sizes `piece` names in turn, reading all it can after each.
template <class Pieces>
Reading Read(std::string_view bytes, const RequestReader::Limits& limits, Pieces piece) {
    RequestReader reader(limits);
    Reading reading;
    std::string input, taken;  // what the reader has, and what it took since the last event
    for (size_t at = 0; at < bytes.size() && reading.status == 0;) {
        const size_t size = std::min(piece(), bytes.size() - at);
        input.append(bytes.substr(at, size));
        at += size;
        while (true) {
            const std::string before = input;
            const Outcome outcome = reader.Read(input);
            Require(
                input.size() <= before.size() && before.compare(before.size() - input.size(), input.size(), input) == 0,
                "it takes bytes from the front only");
            taken += before.substr(0, before.size() - input.size());
            if (outcome == Outcome::More) break;
            Event event{outcome, taken.size(), {}};
            if (outcome == Outcome::Refused) {
                reading.status = reader.Status();
                Require(reading.status == 400 || reading.status == 431 || reading.status == 501, "a refusal says why");
                Require(!reader.Between(), "a refused reader is not between requests");
                std::string more = input + "POST /time HTTP/1.1\r\nHost: a\r\n\r\n";
                const std::string kept = more;
                Require(reader.Read(more) == Outcome::Refused && more == kept, "after a refusal it reads nothing");
                reading.events.push_back(std::move(event));
                break;
            }
            Require(reader.Status() == 0, "only a refusal has a status");
            if (outcome == Outcome::Request) {
                event.request = reader.Take();
                CheckRequest(event.request, taken, limits);
                Require(reader.Between(), "after a request it is between requests");
                taken.clear();
            }
            reading.events.push_back(std::move(event));
        }
    }
    if (reading.status == 0) {
        reading.left = input;
        // Between requests, an ordinary one is read as it is.
        if (reader.Between() && input.empty()) {
            std::string next = "POST /time HTTP/1.1\r\nHost: a\r\n\r\n";
            Require(reader.Read(next) == Outcome::Request && next.empty(), "a reader between requests reads on");
            Require(reader.Take().target == "/time", "and takes the next one as it is");
        }
    }
    return reading;
}

void RequireSame(const Reading& a, const Reading& b) {
    Require(a.status == b.status, "a refusal is the same however the bytes come");
    Require(a.events.size() == b.events.size(), "as many requests are read however the bytes come");
    for (size_t i = 0; i < a.events.size(); ++i) {
        const Event &x = a.events[i], &y = b.events[i];
        Require(x.outcome == y.outcome, "the same requests are read however the bytes come");
        if (x.outcome == Outcome::Refused) continue;
        Require(x.consumed == y.consumed, "a request takes the same bytes however they come");
        const HttpRequest &p = x.request, &q = y.request;
        Require(p.method == q.method && p.target == q.target && p.fields == q.fields && p.body == q.body &&
                    p.bodyTooLarge == q.bodyTooLarge && p.keepAlive == q.keepAlive,
                "a request reads the same however its bytes come");
    }
    if (a.status == 0) Require(a.left == b.left, "the same bytes wait however they come");
}

// Reads `bytes` as a connection gives them, in pieces as large as what may wait unread at once, its input compacted
// once a piece, and counts the requests; everything is kept, so that the long body is read to its end.
int ReadAll(std::string_view bytes) {
    constexpr size_t piece = 65536;
    RequestReader reader(RequestReader::Limits{8192, 64, bytes.size()});
    std::string input;
    size_t taken = 0;
    int requests = 0;
    for (size_t at = 0; at < bytes.size(); at += piece) {
        input.erase(0, std::exchange(taken, 0));
        input.append(bytes.substr(at, piece));
        while (true) {
            const Outcome outcome = reader.Read(std::string_view(input), taken);
            Require(outcome == Outcome::More || outcome == Outcome::Request, "the timed requests are read");
            if (outcome == Outcome::More) break;
            reader.Take();
            ++requests;
        }
    }
    Require(taken == input.size(), "the timed requests are read whole");
    return requests;
}

// Bytes a second of one run.
double Speed(std::string_view bytes) {
    const auto start = std::chrono::steady_clock::now();
    ReadAll(bytes);
    return double(bytes.size()) / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A body of one-byte chunks is the most framing for the fewest bytes, and a client sends it faster than a reader that
// costs more for what waits behind each chunk can take it. Such a body must read at a quarter of the speed of the
// game's ordinary requests at least, in as many bytes; at a quarter of a megabyte, a reader whose cost grows with
// what waits falls short many times over.
void TimeTheReader() {
    constexpr size_t size = 1 << 18;
    std::string chunked = "POST /reqBoss HTTP/1.1\r\nHost: game\r\nTransfer-Encoding: chunked\r\n\r\n";
    while (chunked.size() < size) chunked += "1\r\nx\r\n";
    chunked += "0\r\n\r\n";
    const std::string ordinary =
        "POST /reqBoss HTTP/1.1\r\nHost: game\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 21\r\n\r\nparam=bXNnVHlwZT0xMDM";
    std::string plain;
    while (plain.size() < chunked.size()) plain += ordinary;
    Require(ReadAll(chunked) == 1, "a body of one-byte chunks is one request");
    // The best of some runs of each, turn about: a machine busy with other work slows every run, but not all alike.
    double chunks = 0, requests = 0;
    for (int round = 0; round < 4; ++round) {
        for (int run = 0; run < 3; ++run) requests = std::max(requests, Speed(plain));
        chunks = std::max(chunks, Speed(chunked));
        if (chunks * 4 >= requests) break;
    }
    std::fprintf(stderr, "the request reader: one-byte chunks at %.1f MB/s, ordinary requests at %.1f MB/s\n",
                 chunks / 1e6, requests / 1e6);
    Require(chunks * 4 >= requests, "one-byte chunks read at a quarter of the speed of ordinary requests at least");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TimeTheReader();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Small limits as well, so that every limit is within reach of the inputs; the seeds have bodies of just 7 bytes.
    for (const RequestReader::Limits limits : {RequestReader::Limits{}, RequestReader::Limits{160, 4, 7}}) {
        const Reading whole = Read(bytes, limits, [] { return std::string::npos; });
        RequireSame(whole, Read(bytes, limits, [] { return size_t(1); }));
        uint32_t state = uint32_t(size) * 2654435761u + 1;
        RequireSame(whole, Read(bytes, limits, [&] {
                        state = state * 1103515245u + 12345u;
                        return size_t(1 + (state >> 16) % 23);
                    }));
    }
    return 0;
}

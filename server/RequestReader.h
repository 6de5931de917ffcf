#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace server {

// One request as it came off the wire.
struct HttpRequest {
    std::string method;
    std::string target;                                       // the path and its query, of an absolute target too
    std::vector<std::pair<std::string, std::string>> fields;  // values without the spaces around them
    std::string body;
    bool bodyTooLarge = false;  // its body was longer than the reader keeps, and was read past
    bool keepAlive = true;

    // The value of the last field of this name, in any case; null when there is none.
    const std::string* Field(std::string_view name) const;
};

// Reads the requests of one connection one after another, from its bytes as they arrive. It is strict where two readers
// could disagree on where a request ends: each line of the head ends in CR LF, with no NUL, bare CR or bare LF in it,
// no line folded onto the one before, names of one word, one plain Host (required from HTTP/1.1), a length of plain
// digits given once, and chunked as the one coding, never before HTTP/1.1. Whatever it refuses, it reads nothing more:
// the rest of the bytes could be a request in hiding.
class RequestReader {
public:
    struct Limits {
        size_t headBytes = 8192;  // the request line and every field, with their line ends
        int headLines = 64;       // fields
        size_t bodyBytes = 8192;  // kept; a longer body is read past
        // Beyond this a body is refused (413) at the byte that passes it, and never read to its end.
        size_t bodyMost = SIZE_MAX;
    };

    enum class Outcome {
        More,      // the request is not whole yet
        Continue,  // the head is whole and asks to be told to send its body; the reader goes on at the next call
        Request,   // `Take` gives it
        Refused,   // `Status` says why
    };

    explicit RequestReader(Limits limits) : limits(limits) {}

    // Takes what it can of `input` from `at` on, and moves `at` past what it took. Its cost is that of the bytes it
    // takes, however they are cut into chunks; what it has not taken stays from `at` on for the next call.
    Outcome Read(std::string_view input, size_t& at);

    // The same, taking from the front of `input`.
    Outcome Read(std::string& input) {
        size_t at = 0;
        const Outcome outcome = Read(std::string_view(input), at);
        input.erase(0, at);
        return outcome;
    }

    HttpRequest Take() { return std::exchange(request, {}); }
    int Status() const { return status; }

    // Whether nothing of a request has been seen since the last one.
    bool Between() const { return state == State::Head && scanned == 0; }

private:
    enum class State { Head, Body, ChunkSize, ChunkData, ChunkEnd, LastChunkEnd, Refused };

    Outcome Refuse(int code);
    Outcome ReadHead(std::string_view input, size_t& at);
    Outcome TakeHead(std::string_view head);
    Outcome ReadChunks(std::string_view input, size_t& at);
    bool Keep(std::string_view bytes);

    const Limits limits;
    State state = State::Head;
    size_t scanned = 0;   // bytes of the head already looked through
    size_t bodySize = 0;  // of the request being read
    size_t left = 0;      // of the body or of the chunk
    bool continueAsked = false;
    int status = 0;
    HttpRequest request;
};

}  // namespace server

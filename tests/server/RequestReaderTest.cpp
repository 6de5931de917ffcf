/*
 * Feeds byte streams to an incremental HTTP request reader and checks what it takes, where it
 * stops and which status it refuses with, then checks two small functions that parse a listen
 * address and turn a client address into a key. The caller owns the input buffer: it appends
 * bytes, calls Read until the outcome is More or Refused, and calls Take after each Request. Many
 * cases are fed whole and again in small pieces, since the result must not depend on how the bytes
 * were split. A refusal is final, so several tests put a valid request behind a bad one to show
 * that it is not picked up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "server/Address.h"
#include "server/RequestReader.h"

namespace {

using server::RequestReader;
using Outcome = RequestReader::Outcome;

// A request line and one field, 36 bytes, without the blank line that ends a head. Each user adds
// its own fields and then the empty line, and offsets are counted from start.size().
const std::string start = "POST /reqBoss HTTP/1.1\r\nHost: game\r\n";

// What the reader makes of `bytes` given at once: the requests it took, then how it stopped.
struct Reading {
    // In the order they were completed, with those whose body was too large among them.
    std::vector<server::HttpRequest> requests;
    Outcome last = Outcome::More;
    // Stays 0 unless the reader refused.
    int status = 0;
    // Input that the reader did not consume; empty when the stream ended exactly on a request.
    std::string left;
};

// Plays the part of a connection: appends a piece, then drains the reader. Read removes what it
// consumed from the front of `input`, so an unfinished request continues with the next piece. The
// default piece hands over everything at once, because substr cuts it to what is there.
Reading ReadAll(std::string bytes, size_t piece = std::string::npos) {
    RequestReader reader({});
    Reading reading;
    std::string input;
    for (size_t at = 0; at < bytes.size() || !input.empty();) {
        if (at < bytes.size()) {
            input += bytes.substr(at, piece);
            // The step is capped at what remains, so that a piece of npos cannot wrap `at` around.
            at += std::min(piece, bytes.size() - at);
        }
        // One piece can complete several requests, so Read is called again until it has no more to
        // give. Continue also goes round again, as the body may already be in `input`.
        while (true) {
            reading.last = reader.Read(input);
            if (reading.last == Outcome::Request) {
                reading.requests.push_back(reader.Take());
            } else if (reading.last != Outcome::Continue) {
                break;
            }
        }
        // After a refusal nothing more is fed, so `left` shows what stood unread at that moment.
        // Otherwise the loop ends once the last piece has been drained.
        if (reading.last == Outcome::Refused || at >= bytes.size()) break;
    }
    reading.status = reader.Status();
    reading.left = input;
    return reading;
}

}  // namespace

TEST(RequestReader, TakesRequestsWholeInOrderHoweverTheBytesArrive) {
    // Five requests back to back. The second sends chunks of 3 and of hexadecimal A, 10 bytes,
    // which join to the 13 of "abc0123456789". The third and fourth are HTTP/1.0, with and without
    // keep-alive, and the fifth names both Keep-Alive and close.
    const std::string bytes = start + "Content-Length: 5\r\nX-A:  spaced \t\r\n\r\nhello" + start +
                              "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\nA\r\n0123456789\r\n0\r\n\r\n" +
                              "POST /time HTTP/1.0\r\nConnection: keep-alive\r\n\r\n" + "POST /time HTTP/1.0\r\n\r\n" +
                              start + "Connection: Keep-Alive, close\r\n\r\n";
    // Pieces of 1 and 7 bytes split line ends, field names and chunk sizes at many places; the
    // whole stream at once tests several requests in one buffer.
    for (const size_t piece : {bytes.size(), size_t(1), size_t(7)}) {
        const Reading reading = ReadAll(bytes, piece);
        ASSERT_EQ(reading.requests.size(), 5u) << piece;
        EXPECT_EQ(reading.last, Outcome::More);
        EXPECT_EQ(reading.requests[0].body, "hello");
        // The field was sent as X-A and is found in lower case, its value without the spaces and
        // the tab around it.
        EXPECT_EQ(*reading.requests[0].Field("x-a"), "spaced");
        EXPECT_EQ(reading.requests[1].body, "abc0123456789");
        EXPECT_EQ(reading.requests[2].target, "/time");
        // HTTP/1.1 stays open by default, HTTP/1.0 only when it asks, and close wins over
        // Keep-Alive in the same field. The reader only reports this: the fifth request is still
        // taken after the fourth said false, so ending the connection is up to the caller.
        const bool keptAlive[] = {true, true, true, false, false};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(reading.requests[size_t(i)].keepAlive, keptAlive[i]) << i;
        EXPECT_TRUE(reading.left.empty());
    }
}

TEST(RequestReader, ALongBodyIsReadPastAndTheNextRequestIsStillFound) {
    const std::string body(9000, 'x');
    // The same 9000 bytes as a single chunk, whose size line reads 2328 in hexadecimal.
    const std::string chunks = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body);
    const Reading reading =
        ReadAll(start + "Content-Length: 9000\r\n\r\n" + body + start + "Transfer-Encoding: chunked\r\n\r\n" + chunks +
                    start + "Content-Length: 2\r\n\r\nok",
                4096);
    ASSERT_EQ(reading.requests.size(), 3u);
    // A body over the limit still yields its request, flagged and with nothing kept. Its bytes
    // must be counted all the same, or the x's would be read as the next request line and the
    // third request would be lost.
    EXPECT_TRUE(reading.requests[0].bodyTooLarge && reading.requests[0].body.empty());
    EXPECT_TRUE(reading.requests[1].bodyTooLarge && reading.requests[1].body.empty());
    EXPECT_FALSE(reading.requests[2].bodyTooLarge);
    EXPECT_EQ(reading.requests[2].body, "ok");
}

// Past the most that is read of a body, it is refused at the byte that passes it: a length at once, chunks at the
// size of the one that would pass it. Up to the most, a long body is read past.
TEST(RequestReader, ABodyPastTheMostIsRefusedAtTheByteThatPassesIt) {
    // The last two numbers matter here: a body over 8 bytes is flagged as too large, and one over
    // 16 is refused. Hence 16 bytes are still taken and the 17th is not.
    const RequestReader::Limits limits{8192, 64, 8, 16};
    std::string ones;
    // Sixteen chunks of one byte, 6 bytes each on the wire, reach the limit of 16 exactly: only
    // the data counts towards it, not the size lines.
    for (int i = 0; i < 16; ++i) ones += "1\r\nx\r\n";
    const std::string chunked = start + "Transfer-Encoding: chunked\r\n\r\n";
    const struct {
        std::string bytes;
        // 0 marks a case that is taken. A refused length counts its whole head: "Content-Length:
        // 17" with two line ends is 22 bytes. A refused chunk does not count its own size line:
        // after a chunk of 8, which takes 3 + 8 + 2 = 13 bytes, the 9 would make 17, so reading
        // stops at 13.
        size_t taken;  // when refused, the bytes taken before it
    } cases[] = {
        {start + "Content-Length: 16\r\n\r\n" + std::string(16, 'x'), 0},
        {chunked + ones + "0\r\n\r\n", 0},
        {chunked + "10\r\n" + std::string(16, 'x') + "\r\n0\r\n\r\n", 0},
        {start + "Content-Length: 17\r\n\r\n" + std::string(17, 'x'), start.size() + 22},
        {start + "Content-Length: 99999999\r\n\r\n", start.size() + 28},
        {chunked + ones + "1\r\nx\r\n0\r\n\r\n", chunked.size() + ones.size()},
        {chunked + "11\r\n" + std::string(17, 'x') + "\r\n0\r\n\r\n", chunked.size()},
        {chunked + "8\r\n" + std::string(8, 'x') + "\r\n9\r\n", chunked.size() + 13},
    };
    for (const auto& [bytes, taken] : cases) {
        for (const size_t piece : {bytes.size(), size_t(1), size_t(5)}) {
            RequestReader reader(limits);
            std::string input;
            // `at` is how far the reader has consumed, `fed` how far the test has supplied; with
            // whole input the two can differ.
            size_t at = 0, fed = 0;
            Outcome outcome = Outcome::More;
            while (outcome == Outcome::More && fed < bytes.size()) {
                input += bytes.substr(fed, piece);
                fed += std::min(piece, bytes.size() - fed);
                // This form of Read leaves the buffer as it is and moves `at` forward instead,
                // which lets the test see the exact byte where it stopped.
                outcome = reader.Read(std::string_view(input), at);
            }
            if (taken == 0) {
                ASSERT_EQ(outcome, Outcome::Request) << bytes;
                EXPECT_TRUE(reader.Take().bodyTooLarge) << bytes;
                // The request is complete only with its last byte, the end of the final line, and
                // not one piece earlier.
                EXPECT_EQ(at, bytes.size()) << bytes;
            } else {
                EXPECT_EQ(outcome, Outcome::Refused) << bytes;
                EXPECT_EQ(reader.Status(), 413) << bytes;
                // The same offset for each piece size: the refusal depends on the bytes, not on
                // how much had arrived.
                EXPECT_EQ(at, taken) << bytes;
            }
        }
    }
}

// However small the chunks, the reader's cost is that of the bytes: a megabyte of one-byte chunks takes no longer
// than a blink, whole or a read at a time.
TEST(RequestReader, TinyChunksCostWhatTheirBytesCost) {
    // No upper bound on what is read past, so that the long body is measured rather than refused.
    const RequestReader::Limits limits{8192, 64, 8192, SIZE_MAX};
    for (const size_t size : {size_t(1), size_t(16)}) {
        std::string bytes = start + "Transfer-Encoding: chunked\r\n\r\n";
        // A one-byte chunk takes 6 bytes on the wire, a 16-byte chunk 22, since its size is
        // written as 10.
        const std::string chunk = fmt::format("{:x}\r\n{}\r\n", size, std::string(size, 'x'));
        while (bytes.size() < (2u << 20)) bytes += chunk;
        bytes += "0\r\n\r\n";
        for (const size_t piece : {bytes.size(), size_t(16384)}) {
            const auto began = std::chrono::steady_clock::now();
            RequestReader reader(limits);
            std::string input;
            Outcome outcome = Outcome::More;
            for (size_t at = 0; at < bytes.size() && outcome == Outcome::More; at += piece) {
                input += bytes.substr(at, piece);
                outcome = reader.Read(input);
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
            fmt::print("chunks_of={} piece={} mb_per_s={:.0f}\n", size, piece,
                       double(bytes.size()) / (1 << 20) / took.count());
            EXPECT_EQ(outcome, Outcome::Request) << size;
            EXPECT_TRUE(input.empty());
            // A wide bound, meant to catch cost that grows per chunk with the size of the buffer,
            // not small differences between machines.
            EXPECT_LT(took.count(), 2.0) << size << " " << piece;
        }
    }
}

TEST(RequestReader, AnExpectedContinueComesBeforeTheBody) {
    RequestReader reader({});
    std::string input = start + "Expect: 100-continue\r\nContent-Length: 2\r\n\r\n";
    EXPECT_EQ(reader.Read(input), Outcome::Continue);
    // Continue is reported once for a request. The second call, with no new bytes, must ask for
    // more, or a caller that loops on it would answer 100 without end.
    EXPECT_EQ(reader.Read(input), Outcome::More);
    input += "ok";
    EXPECT_EQ(reader.Read(input), Outcome::Request);
    EXPECT_EQ(reader.Take().body, "ok");
    // With the request taken and no byte of another read, the reader stands between requests.
    EXPECT_TRUE(reader.Between());
}

// Every head that two readers could take two ways is refused, and nothing after it is taken for a request.
TEST(RequestReader, RefusesWhatCouldBeReadTwoWays) {
    // Built with a count, because a literal "\0" would be read as an empty C string and add
    // nothing.
    const std::string nul(1, '\0');
    // Seven bytes, to match the length of 7 that a head declares.
    const std::string body = "param=1";
    // A complete, valid request put behind each bad head. If the reader skipped the bad part and
    // went on, this one would turn up in `requests`.
    const std::string hidden = start + "Content-Length: 0\r\n\r\n";
    // With the Host field of `start` these make 66 fields, over the number allowed.
    std::string many;
    for (int i = 0; i < 65; ++i) many += fmt::format("X-{}: 1\r\n", i);
    // An example of two readings: in "Content-Length: 0" followed by a line "\t7", one reader sees
    // a length of 0 and another joins the lines. The rest vary the theme with NUL bytes, bare CR
    // or LF, repeated or signed lengths, and malformed chunks. Ambiguity gives 400, too many or
    // too long fields 431.
    const struct {
        std::string head;
        int status;
    } cases[] = {
        {start + "Content-Length:\r\n 7\r\n\r\n", 400},
        {start + "Content-Length: 0\r\n\t7\r\n\r\n", 400},
        {start + "Transfer-Encoding:\r\n chunked\r\n\r\n", 400},
        {start + "Content-Length: 0" + nul + "7\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked" + nul + "x\r\n\r\n", 400},
        {start + "X-Forwarded-For: 10.1.1.1" + nul + ", 10.2.2.2\r\n\r\n", 400},
        {start + "X-Pa" + nul + "d: 1\r\n\r\n", 400},
        {start + "X-Pad: a\rContent-Length: 7\r\n\r\n", 400},
        {start + "X-Pad: a\r\r\n\r\n", 400},
        {"POST /reqBoss HTTP/1.1\nHost: game\n\n", 400},
        {start + "Content-Length: 7\n\r\n", 400},
        {start + "\n", 400},
        {"POST /reqBoss\tHTTP/1.1\r\n\r\n", 400},
        {"POST  /reqBoss HTTP/1.1\r\n\r\n", 400},
        {"POST /reqBoss HTTP/2.0\r\n\r\n", 400},
        {"\r\n" + hidden, 400},
        {start + "X-Pad: \x7f\r\n\r\n", 400},
        {start + "X-Pad: \v\r\n\r\n", 400},
        {start + "Content-Length : 7\r\n\r\n", 400},
        {start + ": 7\r\n\r\n", 400},
        {start + "NoColon\r\n\r\n", 400},
        {start + "Content-Length: +7\r\n\r\n", 400},
        {start + "Content-Length: 7, 7\r\n\r\n", 400},
        {start + "Content-Length: \r\n\r\n", 400},
        {start + "Content-Length: -1\r\n\r\n", 400},
        {start + "Content-Length: 0x7\r\n\r\n", 400},
        {start + "Content-Length: 7 7\r\n\r\n", 400},
        {start + "Content-Length: 7\v\r\n\r\n", 400},
        {start + "Content-Length: 9999999999999999999\r\n\r\n", 400},
        {start + "Content-Length: 7\r\nContent-Length: 7\r\n\r\n", 400},
        {start + "Content-Length: 7\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n", 400},
        {start + "Transfer-Encoding: \r\n\r\n", 400},
        {start + "Transfer-Encoding: gzip\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked \r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked, chunked\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\n\r\n7;x=1\r\nparam=1\r\n0\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\n\r\n+7\r\nparam=1\r\n0\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\n\r\n7 \r\nparam=1\r\n0\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\n\r\n7\nparam=1\r\n0\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\n\r\n7\r\nparam=1x\r\n0\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\n\r\n7\r\nparam=1\r\n0\r\nX-Trailer: 1\r\n\r\n", 400},
        {start + "Transfer-Encoding: chunked\r\n\r\n123456789\r\n", 400},
        {start + many + "\r\n", 431},
        {start + "X-Big: " + std::string(8200, 'a') + "\r\n\r\n", 431},
        {start + "X-Big: " + std::string(9000, 'a'), 431},
    };
    for (const auto& [head, status] : cases) {
        for (const size_t piece : {std::string::npos, size_t(1)}) {
            const Reading reading = ReadAll(head + hidden, piece);
            // No request may come out, neither the bad one nor the hidden one, even where the head
            // itself was sound and the fault lay in a chunk.
            EXPECT_TRUE(reading.requests.empty()) << head;
            EXPECT_EQ(reading.last, Outcome::Refused) << head;
            EXPECT_EQ(reading.status, status) << head;
        }
    }
    // Up to the limits, a head is read.
    std::string lines;
    // With Host and Content-Length these 62 make 64 fields, which are still accepted.
    for (int i = 0; i < 62; ++i) lines += fmt::format("X-{}: 1\r\n", i);
    // Beside the field count, a head of 8047 bytes passes, and so do bytes above 0x7f in a value,
    // here UTF-8 text, although the control characters among the cases above are refused.
    for (const std::string& head :
         {start + lines + "Content-Length: 7\r\n\r\n" + body, start + "X-Big: " + std::string(8000, 'a') + "\r\n\r\n",
          start + "X-Text: Zo\xc3\xab \xf0\x9f\x90\x89\r\n\r\n"}) {
        EXPECT_EQ(ReadAll(head).requests.size(), 1u) << head.size();
    }
}

// The heads that name their server, frame their body and say whether the connection stays: each is refused, or taken
// with the path it names, whether it keeps the connection and whether it waits to be told to send its body.
TEST(RequestReader, HeadsAreTakenByTheVersionTheyName) {
    // `length` ends only its own line, so a case using it still adds the blank line and the body.
    const std::string host = "Host: game\r\n", length = "Content-Length: 2\r\n";
    // This one closes the head and carries the body too, so it must come last in a case.
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n";
    const std::string one = "POST /time HTTP/1.1\r\n", old = "POST /time HTTP/1.0\r\n";
    const struct {
        std::string head;  // with its body, if any
        int status;        // 0 when taken
        // A case states only what differs from these defaults. For a refused case they are not
        // looked at, as the loop moves on after the status.
        std::string target = "/time";
        bool keepAlive = true, continued = false;
    } cases[] = {
        // Which server it is for.
        {"POST /time HTTP/1.1\r\n\r\n", 400},
        {one + host + host + "\r\n", 400},
        {one + host + "Host: other\r\n\r\n", 400},
        {one + "Host: a b\r\n\r\n", 400},
        {one + "Host: eve@game\r\n\r\n", 400},
        {one + "Host: game:80x\r\n\r\n", 400},
        {one + "Host: [game]\r\n\r\n", 400},
        {old + host + host + "\r\n", 400},
        {one + "Host: game:8750\r\n\r\n", 0},
        {one + "Host: [::1]:8750\r\n\r\n", 0},
        {one + "Host:\r\n\r\n", 0},
        {old + "\r\n", 0, "/time", false},
        // Where its body ends.
        {old + chunked, 400},
        {old + "Connection: keep-alive\r\n" + chunked, 400},
        {one + host + "Transfer-Encoding: chunked, identity\r\n\r\n2\r\nok\r\n0\r\n\r\n", 400},
        {one + host + "Transfer-Encoding: chunked,\r\n\r\n2\r\nok\r\n0\r\n\r\n", 400},
        {one + host + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 501},
        {one + host + "Transfer-Encoding: Chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 0},
        {one + host + "Content-Length: 2  \r\n\r\nok", 0},
        {one + host + "Content-Length:\t2 \t\r\n\r\nok", 0},
        {one + host + "Content-Length: 2 2\r\n\r\nok", 400},
        {one + host + "Content-Length: 2 ,2\r\n\r\nok", 400},
        // Whether it waits to send its body.
        {one + host + "Expect: 100-continue\r\n" + length + "\r\nok", 0, "/time", true, true},
        {one + host + "Expect: 100-continue\r\n" + chunked, 0, "/time", true, true},
        {old + "Expect: 100-continue\r\n" + length + "\r\nok", 0, "/time", false},
        // Whether the connection stays, from every Connection field.
        {one + host + "Connection: close\r\nConnection: keep-alive\r\n\r\n", 0, "/time", false},
        {one + host + "Connection: keep-alive\r\nConnection: close\r\n\r\n", 0, "/time", false},
        {one + host + "Connection: Upgrade, Close\r\n\r\n", 0, "/time", false},
        {old + "Connection: keep-alive\r\nConnection: close\r\n\r\n", 0, "/time", false},
        {old + "Connection: x\r\nConnection: Keep-Alive\r\n\r\n", 0},
        // A target that names its server as well.
        {"POST http://game/time HTTP/1.1\r\n" + host + "\r\n", 0},
        {"POST HTTPS://[::1]:8750/time?param=1 HTTP/1.1\r\n" + host + "\r\n", 0, "/time?param=1"},
        {"POST http://game HTTP/1.1\r\n" + host + "\r\n", 0, "/"},
        {"POST http://game?param=1 HTTP/1.1\r\n" + host + "\r\n", 0, "/?param=1"},
        {"POST http://eve@game/time HTTP/1.1\r\n" + host + "\r\n", 400},
        {"POST http:///time HTTP/1.1\r\n" + host + "\r\n", 400},
        {"POST http://game#time HTTP/1.1\r\n" + host + "\r\n", 400},
        {"POST http://ga me/time HTTP/1.1\r\n" + host + "\r\n", 400},
    };
    // Sent behind every case: it is found only if the reader ended the body before it at the right
    // byte.
    const std::string next = start + "\r\n";
    for (const auto& [head, status, target, keepAlive, continued] : cases) {
        for (const size_t piece : {std::string::npos, size_t(1)}) {
            RequestReader reader({});
            std::string input;
            // Kept in full because the order and number of Continue outcomes are checked, which
            // ReadAll does not record.
            std::vector<Outcome> outcomes;
            std::vector<server::HttpRequest> requests;
            // With a piece of npos the first pass takes everything, and adding it to 0 then ends
            // the loop.
            for (size_t at = 0; at < head.size() + next.size(); at += piece) {
                input += (head + next).substr(at, piece);
                for (Outcome outcome; (outcome = reader.Read(input)) != Outcome::More;) {
                    outcomes.push_back(outcome);
                    if (outcome == Outcome::Request) requests.push_back(reader.Take());
                    // Refused is returned again on each further call, so without this the loop
                    // would never see More.
                    if (outcome == Outcome::Refused) break;
                }
                // The status becomes other than 0 only on a refusal, which makes it the sign to
                // stop feeding.
                if (reader.Status() != 0) break;
            }
            EXPECT_EQ(reader.Status(), status) << head;
            if (status != 0) {
                EXPECT_TRUE(requests.empty()) << head;
                continue;
            }
            // The case and `next`. The second is taken even when the first does not keep the
            // connection.
            ASSERT_EQ(requests.size(), 2u) << head;
            EXPECT_EQ(requests[0].target, target) << head;
            EXPECT_EQ(requests[0].keepAlive, keepAlive) << head;
            // Continue must come before the request it belongs to, and it comes even when the body
            // has already arrived. HTTP/1.0 has no such exchange, so there the Expect field brings
            // none. The two requests asserted above ensure that `outcomes` is not empty.
            EXPECT_EQ(outcomes.front() == Outcome::Continue, continued) << head;
            EXPECT_EQ(std::ranges::count(outcomes, Outcome::Continue), continued ? 1 : 0) << head;
            // The expected body is read off the case itself: both framings put "ok" right after a
            // line end, so its absence means an empty body.
            EXPECT_EQ(requests[0].body, head.find("\r\nok") != head.npos ? "ok" : "") << head;
        }
    }
}

// What the server prints is what it takes; a bare IPv6 address, whose port is in doubt, is not.
TEST(ListenAddress, TakesAHostOrAnIpv6AddressInBracketsWithAPort) {
    using server::ListenAddress;
    // Brackets are dropped from the address and must hold IPv6, so "[game]:8750" gives nothing.
    // The port is plain digits from 0 to 65535: 65536, a sign, a trailing space or no digits at
    // all give nothing too.
    const struct {
        const char* text;
        std::optional<ListenAddress> address;
    } cases[] = {
        {"127.0.0.1:8750", ListenAddress{"127.0.0.1", 8750}},
        {"localhost:0", ListenAddress{"localhost", 0}},
        {"[::1]:8750", ListenAddress{"::1", 8750}},
        {"[::]:65535", ListenAddress{"::", 65535}},
        {"[2001:db8::7]:80", ListenAddress{"2001:db8::7", 80}},
        {"::1:8750", std::nullopt},
        {"[::1]", std::nullopt},
        {"[::1]8750", std::nullopt},
        {"[]:8750", std::nullopt},
        {"[game]:8750", std::nullopt},
        {"[::1:8750", std::nullopt},
        {"127.0.0.1", std::nullopt},
        {"127.0.0.1:", std::nullopt},
        {":8750", std::nullopt},
        {"127.0.0.1:65536", std::nullopt},
        {"127.0.0.1:-1", std::nullopt},
        {"127.0.0.1:+80", std::nullopt},
        {"127.0.0.1:80 ", std::nullopt},
        {"127.0.0.1:123456", std::nullopt},
    };
    for (const auto& [text, address] : cases) EXPECT_EQ(server::ParseListenAddress(text), address) << text;
}

TEST(RequestReader, RefusedOnceItReadsNoMore) {
    RequestReader reader({});
    // The signed length is refused, while a valid request already waits in the same buffer.
    std::string input = start + "Content-Length: +1\r\n\r\n" + start + "\r\n";
    EXPECT_EQ(reader.Read(input), Outcome::Refused);
    input += start + "\r\n";
    // New bytes do not revive the reader: its place in the stream is lost, so whatever follows
    // cannot be trusted to start a request.
    EXPECT_EQ(reader.Read(input), Outcome::Refused);
    // A refused reader does not count as idle between two requests.
    EXPECT_FALSE(reader.Between());
}

TEST(BudgetKey, AnIpv6AddressCountsByItsNetwork) {
    // The key of an IPv6 address is its first four groups in short form, so
    // 2001:0db8:0001:0002::ffff and 2001:db8:1:2:3:4:5:6 share 2001:db8:1:2::/64, while a 3 in the
    // fourth group makes another key. An IPv4 address mapped into IPv6 gets its plain IPv4 key;
    // cut to 64 bits, all of those would fall together under ::/64. Text that is no address, the
    // empty one included, comes back unchanged.
    const struct {
        const char* address;
        const char* key;
    } cases[] = {
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:0db8:0001:0002::ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"::ffff:10.0.0.1", "10.0.0.1"},
        {"10.0.0.1", "10.0.0.1"},
        {"10.0.0.2", "10.0.0.2"},
        {"unknown", "unknown"},
        {"", ""},
    };
    for (const auto& [address, key] : cases) EXPECT_EQ(server::BudgetKey(address), key) << address;
}

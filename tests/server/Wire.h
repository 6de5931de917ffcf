#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <optional>
#include <string>

#include "Client.h"
#include "contracts/Protocol.h"

// A blocking connection to the server on loopback from `from`, with buffers of `buffers` bytes if given; -1 if the
// server refuses it. Its port is chosen at the connect, for this server alone: a port bound first would be kept from
// every other connection of the machine, and a flood of them would leave the other tests that run beside it none.
inline int ConnectFrom(int port, const std::string& from, int buffers = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (buffers > 0) {
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &buffers, sizeof(buffers));
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &buffers, sizeof(buffers));
    }
    const int on = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof(on));
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) {
        address.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return socket;
    }
    ::close(socket);
    return -1;
}

// Connects from `from`, sends `bytes` and resets the connection at once, before anything is read.
inline void SendAndReset(int port, const std::string& from, std::string_view bytes) {
    const int socket = ConnectFrom(port, from);
    if (socket < 0) return;
    for (std::string_view left = bytes; !left.empty();) {
        const ssize_t sent = ::send(socket, left.data(), left.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        left.remove_prefix(size_t(sent));
    }
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    ::close(socket);
}

// One connection to the server as a player on another host would open it: from a loopback address of its own, with
// every byte under the test's control. Reads give up after a time, so that no test can hang on a silent server.
class Wire {
public:
    struct Answer {
        int status = 0;
        std::string body;
    };

    Wire(int port, std::string from = "127.0.0.1") : port(port), from(std::move(from)) { Connect(); }
    ~Wire() { Close(); }
    Wire(const Wire&) = delete;

    bool Open() const { return socket >= 0; }

    std::string headers;  // more lines for the head of each request that Post sends

    bool Send(std::string_view bytes) {
        while (socket >= 0 && !bytes.empty()) {
            const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return Close(), false;
            bytes.remove_prefix(size_t(sent));
        }
        return socket >= 0;
    }

    // Tells the server that nothing more will come.
    void Finish() {
        if (socket >= 0) ::shutdown(socket, SHUT_WR);
    }

    // One whole answer, or nothing when the connection ends or the time runs out first.
    std::optional<Answer> Read(std::chrono::milliseconds within = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        size_t headEnd;
        while ((headEnd = buffer.find("\r\n\r\n")) == buffer.npos) {
            if (!Fill(deadline)) return std::nullopt;
        }
        Answer answer;
        const std::string head = buffer.substr(0, headEnd);
        if (head.size() < 12) return std::nullopt;
        std::from_chars(head.data() + 9, head.data() + 12, answer.status);
        size_t length = 0;
        for (size_t at = 0; (at = head.find("\r\n", at)) != head.npos;) {
            at += 2;
            if (strncasecmp(head.c_str() + at, "content-length:", 15) == 0) length = std::stoul(head.substr(at + 15));
        }
        while (buffer.size() < headEnd + 4 + length) {
            if (!Fill(deadline)) return std::nullopt;
        }
        answer.body = buffer.substr(headEnd + 4, length);
        buffer.erase(0, headEnd + 4 + length);
        return answer;
    }

    // True when the server ends the connection within the time.
    bool Closed(std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (Fill(deadline)) buffer.clear();
        return socket < 0;
    }

    // Everything the server sends until it ends the connection, or nothing when it is still open after the time.
    std::optional<std::string> UntilClosed(std::chrono::milliseconds within) {
        const auto deadline = std::chrono::steady_clock::now() + within;
        std::string all;
        while (Fill(deadline)) all += std::exchange(buffer, {});
        if (socket >= 0) return std::nullopt;
        return all + std::exchange(buffer, {});
    }

    // A request of the game's own kind, sent again on a fresh connection if the server had closed this one; the
    // answer is one of status 200.
    std::optional<Answer> Exchange(const NetRequestData& request, const std::string& secret = "none") {
        const std::string body = "param=" + EncodeParam(request.Encode());
        const std::string message = fmt::format(
            "POST {} HTTP/1.1\r\nHost: game\r\nAuthorization: Bearer {}\r\n{}"
            "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
            PathOf(request.msgType), secret, headers, body.size(), body);
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!Open()) Connect();
            if (Send(message)) {
                if (auto answer = Read(); answer && answer->status == 200) return answer;
            }
            Close();
        }
        return std::nullopt;
    }

    // The same, for a request whose answer is JSON.
    NetResponseData Post(const NetRequestData& request, const std::string& secret = "none") {
        const auto answer = Exchange(request, secret);
        return answer ? engine::FromJson<NetResponseData>(answer->body) : NetResponseData{};
    }

private:
    void Connect() {
        buffer.clear();
        socket = ConnectFrom(port, from);
        const int on = 1;
        if (socket >= 0) setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }

    bool Fill(std::chrono::steady_clock::time_point deadline) {
        if (socket < 0) return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{.fd = socket, .events = POLLIN};
        if (left.count() <= 0 || poll(&ready, 1, int(left.count())) <= 0) return false;
        char chunk[65536];
        const ssize_t got = ::recv(socket, chunk, sizeof(chunk), 0);
        if (got <= 0) return Close(), false;
        buffer.append(chunk, size_t(got));
        return true;
    }

    void Close() {
        if (socket >= 0) ::close(socket);
        socket = -1;
    }

    int port;
    std::string from;
    int socket = -1;
    std::string buffer;
};

inline int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

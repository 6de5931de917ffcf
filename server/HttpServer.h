#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/Settings.h"

namespace server {

// The game server on a socket. From construction to destruction it serves every connection from `threads` event loops
// of its own, under the limits of its settings, so that a slow or idle player holds up nobody else. The loops read the
// requests and answer the time and every refusal themselves; one more thread serves the database, a request at a time.
class HttpServer {
public:
    // Port 0 takes a free one. Throws std::runtime_error when the database or the address cannot be had.
    HttpServer(Settings settings, const std::string& host, int port, int threads);
    ~HttpServer();

    const std::string& Url() const { return url; }

    // The connections it holds at once: fewer than the settings ask for where the system allows too few descriptors.
    int Places() const;

    // How many connections each event loop has taken since the start.
    std::vector<uint64_t> TakenByLoop() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
    std::string url;
};

}  // namespace server

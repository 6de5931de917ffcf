#pragma once

#include <memory>
#include <string>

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

private:
    struct Running;
    std::unique_ptr<Running> running;
    std::string url;
};

}  // namespace server

#pragma once

#include <functional>
#include <list>
#include <memory>
#include <string>

#include "engine/base/Owner.h"

namespace platform {

struct HttpRequest {
    std::string url;
    std::string form;      // application/x-www-form-urlencoded
    std::string bearer{};  // sent as the Authorization, when there is one
    int timeoutSeconds = 10;
};

struct HttpResponse {
    std::string error;  // empty on success; an HTTP error status is an error too
    std::string body;
};

// Form posts that never hold up a frame. The answer comes on a later frame, unless its owner has gone by then.
// On a simulated clock each comes on the next frame, however long that takes, so that a playtest repeats itself.
class Http : public engine::Owner {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static Http& I();
    Http();
    ~Http() override;

    void Post(const Owner* owner, const HttpRequest& request, Callback done);
    bool Busy() const;

private:
    struct Transfer;

    void Poll();
    void Collect();

    void* transfers;  // libcurl's multi handle
    std::list<Transfer> pending;
};

}  // namespace platform

/*
 * Runs form posts through libcurl's multi interface without a thread of its own. Post sets up a
 * Transfer and hands it to curl, Collect moves the data along and marks what has ended, and Poll,
 * on the frame's update, delivers the answers. Callbacks are called from Poll alone, even when
 * Post has already waited for the reply.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include "engine/base/Global.h"
#include "engine/base/WallClock.h"
#include "engine/frame/Frame.h"

namespace platform {

namespace {

constexpr size_t maxReplyBytes = 1 << 20;

size_t Append(char* bytes, size_t, size_t count, std::string* body) {
    // Returning fewer bytes than were offered makes curl abort the transfer, so a reply over the
    // limit arrives as an error. One of exactly 1048576 bytes still passes.
    if (body->size() + count > maxReplyBytes) return 0;
    body->append(bytes, count);
    return count;
}

}  // namespace

// Curl keeps a pointer to `response.body`, so a Transfer must not move once it is set up; list
// nodes stay put, even when spliced. `handle` is declared after `headers` so that it is cleaned up
// before the header list it uses.
struct Http::Transfer {
    engine::Lease lease;
    Callback done;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{curl_easy_init(), curl_easy_cleanup};
    HttpResponse response{};
    bool finished = false;

    // Appending to a list returns the same head, so ownership is released first; otherwise reset
    // would free the list it is about to keep.
    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }
};

Http& Http::I() { return engine::Global<Http>(); }

Http::Http() : transfers(curl_multi_init()) { engine::Frame::I().update.Connect(this, &Http::Poll); }

Http::~Http() {
    // The easy handles have to go before the multi handle; left to the member's own destructor,
    // they would go after it.
    pending.clear();
    curl_multi_cleanup(transfers);
}

bool Http::Busy() const { return !pending.empty(); }

void Http::Post(const Owner* owner, const HttpRequest& request, Callback done) {
    Transfer& transfer = pending.emplace_back(Transfer{owner->Life(), std::move(done)});
    // An empty value stops curl from sending "Expect: 100-continue" and waiting for the reply to
    // it.
    transfer.AddHeader("Expect:");
    if (!request.bearer.empty()) transfer.AddHeader("Authorization: Bearer " + request.bearer);

    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // Curl makes its own copy of the form, since the request may be gone before it is sent.
    curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, request.form.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, long(request.timeoutSeconds));
    // A status of 400 or above then ends as a curl error, from which Collect fills in
    // `response.error`.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Requests are minutes apart; a connection kept open would only tie up one of the server's threads.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    curl_multi_add_handle(transfers, handle);

    if (!engine::WallClock::I().IsSimulated()) return;
    for (Collect(); !transfer.finished; Collect()) curl_multi_poll(transfers, nullptr, 0, 100, nullptr);
}

void Http::Collect() {
    int count = 0;
    curl_multi_perform(transfers, &count);
    while (const CURLMsg* message = curl_multi_info_read(transfers, &count)) {
        for (Transfer& transfer : pending) {
            if (transfer.handle.get() != message->easy_handle) continue;
            if (message->data.result != CURLE_OK) transfer.response.error = curl_easy_strerror(message->data.result);
            transfer.finished = true;
            curl_multi_remove_handle(transfers, transfer.handle.get());
            break;
        }
    }
}

void Http::Poll() {
    if (pending.empty()) return;
    Collect();

    // Taken out first, since a callback may post again.
    std::list<Transfer> finished;
    for (auto next = pending.begin(); next != pending.end();) {
        // Steps on before the splice, which moves this node into the other list.
        const auto transfer = next++;
        if (transfer->finished) finished.splice(finished.end(), pending, transfer);
    }
    for (const Transfer& transfer : finished) {
        // Checked just before each call, because an earlier callback in this loop may have
        // destroyed a later owner.
        if (transfer.lease.Valid()) transfer.done(transfer.response);
    }
}

}  // namespace platform

#include "server/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>

#include <thread>

#include "server/Service.h"

namespace server {

namespace {

constexpr size_t maxBodyBytes = 8192;

struct Listener : httplib::Server {
    // The library listens with a queue of five, and a crowd arriving at once would wait seconds for its retries.
    void LengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }
};

std::string BearerOf(const httplib::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(scheme) ? header.substr(scheme.size()) : "";
}

}  // namespace

struct HttpServer::Running {
    explicit Running(Settings settings) : service(std::move(settings)) {}

    Service service;
    Listener listener;
    std::jthread thread;
};

HttpServer::HttpServer(Settings settings, const std::string& host, int port, int threads)
    : running(std::make_unique<Running>(std::move(settings))) {
    Listener& listener = running->listener;
    listener.new_task_queue = [threads] { return std::make_unique<httplib::ThreadPool>(threads).release(); };
    listener.set_tcp_nodelay(true).set_keep_alive_max_count(1000).set_payload_max_length(maxBodyBytes);
    // Without the library's SO_REUSEPORT, under which a second server would silently take half of the players.
    listener.set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    });

    for (std::string_view path : {NetPath::Time, NetPath::Boss, NetPath::Union}) {
        listener.Post(std::string(path), [this, path](const httplib::Request& request, httplib::Response& response) {
            const std::string param =
                request.get_param_value_count("param") == 1 ? request.get_param_value("param") : "";
            response.set_content(running->service.Answer(path, param, BearerOf(request)),
                                 path == NetPath::Time ? "text/plain" : "application/json");
        });
    }
    listener.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // The game sends a request again after an HTTP error, which would not make it any smaller.
        if (response.status != 413) return;
        response.status = 200;
        response.set_content(Reply(NetMsgType::None, NetErrorCode::Invalid), "application/json");
    });

    const int bound = port == 0 ? listener.bind_to_any_port(host) : listener.bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    listener.LengthenQueue();
    url = fmt::format("http://{}:{}", host, bound);

    running->thread = std::jthread([&listener] { listener.listen_after_bind(); });
    // Stopping has no effect before this.
    while (!listener.is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() { running->listener.stop(); }

}  // namespace server

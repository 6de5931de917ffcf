#include "server/HttpServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "server/Service.h"

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t maxBodyBytes = 8192;
constexpr auto watchEvery = std::chrono::milliseconds(100);

// One player's connection. Until its request is whole it runs against the clock, and an idle one waits the same.
struct Connection {
    int socket = -1;
    std::string address;
    Clock::time_point since = Clock::now();
    bool answering = false;
    bool cut = false;
};

// One request, from the end of its head to its answer.
struct Exchange {
    Connection* connection = nullptr;
    std::string body;
    bool tooLarge = false;
};

std::string AddressOf(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof(text));
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof(text));
    }
    return text;
}

// The values of one field of a form, decoded.
void FormValues(std::string_view form, std::string_view field, std::vector<std::string>& values) {
    const auto decode = [](std::string_view text) {
        std::string spaced(text);
        std::ranges::replace(spaced, '+', ' ');
        return DecodeParam(spaced);
    };
    for (const auto part : std::views::split(form, '&')) {
        const std::string_view pair(part.begin(), part.end());
        const size_t equals = pair.find('=');
        if (decode(pair.substr(0, equals)) != field) continue;
        values.push_back(equals == pair.npos ? std::string() : decode(pair.substr(equals + 1)));
    }
}

// How a request says where its body ends, as far as its head tells.
struct Framing {
    int lengths = 0;
    int encodings = 0;
    bool chunked = true;   // every coding named is the one the server undoes
    bool oddName = false;  // a name that is not one word, such as one with a space before its colon, kept as it came
};

// The characters of a header's name; anything else, a space or tab before the colon above all, is refused.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

MHD_Result ReadFraming(void* cls, MHD_ValueKind, const char* key, const char* value) {
    auto& framing = *static_cast<Framing*>(cls);
    const std::string_view name(key);
    framing.oddName |= name.empty() || !std::ranges::all_of(name, IsNameCharacter);
    framing.lengths += strcasecmp(key, MHD_HTTP_HEADER_CONTENT_LENGTH) == 0;
    if (strcasecmp(key, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) {
        ++framing.encodings;
        framing.chunked &= value && strcasecmp(value, "chunked") == 0;
    }
    return MHD_YES;
}

MHD_Result CollectParam(void* cls, MHD_ValueKind, const char* key, const char* value) {
    if (std::string_view(key) == "param") static_cast<std::vector<std::string>*>(cls)->push_back(value ? value : "");
    return MHD_YES;
}

MHD_Result Respond(MHD_Connection* connection, unsigned status, std::string_view body, const char* type) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    if (type) MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, type);
    // After a refusal nothing more is read: the rest of the bytes could be a request hidden in an unread body.
    if (status >= 400) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

struct HttpServer::Running {
    explicit Running(Settings settings) : limits(settings.limits), service(std::move(settings)) {}
    ~Running() {
        if (daemon) MHD_stop_daemon(daemon);
    }

    // Ends every connection whose request is late, by ending its socket under the library, which then closes it.
    void Watch(std::stop_token stop) {
        const auto allowed = std::chrono::seconds(limits.requestSeconds);
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            wake.wait_for(lock, stop, watchEvery, [] { return false; });
            const auto now = Clock::now();
            for (auto& [key, connection] : connections) {
                if (connection->answering || connection->cut || now - connection->since < allowed) continue;
                connection->cut = true;
                ::shutdown(connection->socket, SHUT_RDWR);
            }
        }
    }

    // One address beyond its share of connections is turned away at once.
    static void OnConnection(void* cls, MHD_Connection* handle, void** context, MHD_ConnectionNotificationCode code) {
        auto& self = *static_cast<Running*>(cls);
        const std::lock_guard lock(self.mutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            auto owned = std::make_unique<Connection>();
            Connection* connection = owned.get();
            connection->socket = MHD_get_connection_info(handle, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
            connection->address =
                AddressOf(MHD_get_connection_info(handle, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
            self.connections.emplace(connection, std::move(owned));
            *context = connection;
            if (++self.perAddress[connection->address] > self.limits.connectionsPerAddress &&
                connection->address != self.limits.proxy) {
                connection->cut = true;
                ::shutdown(connection->socket, SHUT_RDWR);
            }
        } else if (auto* connection = static_cast<Connection*>(*context)) {
            if (--self.perAddress[connection->address] == 0) self.perAddress.erase(connection->address);
            self.connections.erase(connection);
            *context = nullptr;
        }
    }

    // Where the player is: the connection's own address, or what a trusted proxy says of it last.
    std::string PlayerAddress(MHD_Connection* handle, const Connection& connection) const {
        if (limits.proxy.empty() || connection.address != limits.proxy) return connection.address;
        std::string_view chain;
        MHD_get_connection_values(handle, MHD_HEADER_KIND, LastForwarded, &chain);
        chain.remove_prefix(std::min(chain.rfind(',') + 1, chain.size()));
        while (chain.starts_with(' ')) chain.remove_prefix(1);
        return chain.empty() ? connection.address : std::string(chain);
    }

    static MHD_Result LastForwarded(void* cls, MHD_ValueKind, const char* key, const char* value) {
        if (strcasecmp(key, "X-Forwarded-For") == 0 && value) *static_cast<std::string_view*>(cls) = value;
        return MHD_YES;
    }

    static void OnCompleted(void* cls, MHD_Connection* handle, void** request, MHD_RequestTerminationCode) {
        auto& self = *static_cast<Running*>(cls);
        const std::unique_ptr<Exchange> ended(static_cast<Exchange*>(std::exchange(*request, nullptr)));
        const auto* info = MHD_get_connection_info(handle, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        if (auto* connection = info ? static_cast<Connection*>(info->socket_context) : nullptr) {
            const std::lock_guard lock(self.mutex);
            connection->answering = false;
            connection->since = Clock::now();
        }
    }

    static MHD_Result OnRequest(void* cls, MHD_Connection* handle, const char* url, const char* method, const char*,
                                const char* upload, size_t* uploadSize, void** request) {
        auto& self = *static_cast<Running*>(cls);
        if (!*request) return self.Begin(handle, url, method, request);
        auto& exchange = *static_cast<Exchange*>(*request);
        if (*uploadSize > 0) {
            exchange.tooLarge |= exchange.body.size() + *uploadSize > maxBodyBytes;
            if (!exchange.tooLarge) exchange.body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        {
            const std::lock_guard lock(self.mutex);
            exchange.connection->answering = true;
        }
        return self.Answer(handle, url, exchange);
    }

    // The head is whole: refuse what is ambiguous or too big before any of the body is read.
    MHD_Result Begin(MHD_Connection* handle, std::string_view path, std::string_view method, void** request) {
        Framing framing;
        const int lines = MHD_get_connection_values(handle, MHD_HEADER_KIND, ReadFraming, &framing);
        const auto* head = MHD_get_connection_info(handle, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE);
        if (lines > limits.headLines || (head && head->header_size > size_t(limits.headBytes))) {
            return Respond(handle, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE, "", nullptr);
        }
        // Behind a proxy that frames the body otherwise, a request could hide another in its body: a proxy may read
        // `Content-Length : 5` as a length, where the library sees a field of another name and no body at all.
        if (framing.oddName || framing.lengths > 1 || (framing.lengths > 0 && framing.encodings > 0) ||
            framing.encodings > 1) {
            return Respond(handle, MHD_HTTP_BAD_REQUEST, "", nullptr);
        }
        // Any other coding would leave the body's end unknown until the connection closes.
        if (!framing.chunked) return Respond(handle, MHD_HTTP_NOT_IMPLEMENTED, "", nullptr);
        if (method != MHD_HTTP_METHOD_POST ||
            (path != NetPath::Time && path != NetPath::Boss && path != NetPath::Union)) {
            return Respond(handle, MHD_HTTP_NOT_FOUND, "", nullptr);
        }
        auto exchange = std::make_unique<Exchange>();
        const auto* info = MHD_get_connection_info(handle, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
        exchange->connection = static_cast<Connection*>(info->socket_context);
        const char* length = MHD_lookup_connection_value(handle, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        exchange->tooLarge = length && std::strtoull(length, nullptr, 10) > maxBodyBytes;
        *request = exchange.release();
        return MHD_YES;
    }

    MHD_Result Answer(MHD_Connection* handle, std::string_view path, const Exchange& exchange) {
        // The game sends a request again after an HTTP error, which would not make it any smaller.
        if (exchange.tooLarge) {
            return Respond(handle, MHD_HTTP_OK, Reply(NetMsgType::None, NetErrorCode::Invalid), "application/json");
        }
        std::vector<std::string> params;
        MHD_get_connection_values(handle, MHD_GET_ARGUMENT_KIND, CollectParam, &params);
        const char* type = MHD_lookup_connection_value(handle, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_TYPE);
        if (type && std::string_view(type).starts_with("application/x-www-form-urlencoded")) {
            FormValues(exchange.body, "param", params);
        }
        const char* authorization = MHD_lookup_connection_value(handle, MHD_HEADER_KIND, MHD_HTTP_HEADER_AUTHORIZATION);
        constexpr std::string_view scheme = "Bearer ";
        std::string_view secret = authorization ? authorization : "";
        secret = secret.starts_with(scheme) ? secret.substr(scheme.size()) : "";

        const std::string reply = service.Answer(path, params.size() == 1 ? params[0] : "", secret,
                                                 PlayerAddress(handle, *exchange.connection));
        return Respond(handle, MHD_HTTP_OK, reply, path == NetPath::Time ? "text/plain" : "application/json");
    }

    const Limits limits;
    Service service;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unordered_map<Connection*, std::unique_ptr<Connection>> connections;
    std::unordered_map<std::string, int> perAddress;
    MHD_Daemon* daemon = nullptr;
    std::jthread watchdog;
};

HttpServer::HttpServer(Settings settings, const std::string& host, int port, int threads)
    : running(std::make_unique<Running>(std::move(settings))) {
    addrinfo hints{.ai_flags = AI_NUMERICSERV | AI_PASSIVE, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> address(found, freeaddrinfo);

    Running& r = *running;
    const Limits& limits = r.limits;
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL;
    if (found->ai_family == AF_INET6) flags |= MHD_USE_IPv6;
    r.daemon = MHD_start_daemon(
        flags, uint16_t(port), nullptr, nullptr, &Running::OnRequest, &r,  //
        MHD_OPTION_SOCK_ADDR, found->ai_addr,                              //
        MHD_OPTION_THREAD_POOL_SIZE, unsigned(std::max(threads, 1)),       //
        MHD_OPTION_CONNECTION_LIMIT, unsigned(limits.connections),         //
        MHD_OPTION_CONNECTION_TIMEOUT, unsigned(limits.requestSeconds),    //
        // Room for a head of the largest allowed size and the buffers around it; beyond it the library refuses.
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, size_t(2 * limits.headBytes + 8192),  //
        MHD_OPTION_LISTEN_BACKLOG_SIZE, unsigned(SOMAXCONN),                      //
        MHD_OPTION_NOTIFY_CONNECTION, &Running::OnConnection, &r,                 //
        MHD_OPTION_NOTIFY_COMPLETED, &Running::OnCompleted, &r,                   //
        MHD_OPTION_END);
    if (!r.daemon) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    const int bound = MHD_get_daemon_info(r.daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
    url = found->ai_family == AF_INET6 ? fmt::format("http://[{}]:{}", host, bound)
                                       : fmt::format("http://{}:{}", host, bound);
    r.watchdog = std::jthread([&r](std::stop_token stop) { r.Watch(stop); });
}

HttpServer::~HttpServer() {
    running->watchdog = {};
    MHD_stop_daemon(std::exchange(running->daemon, nullptr));
}

}  // namespace server

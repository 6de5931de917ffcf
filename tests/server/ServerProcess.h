#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "server/HttpServer.h"

// A server in a process of its own, so that its descriptors, memory and time are its own to measure. It may be given
// fewer descriptors than this process has, and be told to take all that are left for a while.
class ServerProcess {
public:
    ServerProcess(const server::Settings& settings, int threads, rlim_t descriptors = 0) {
        int out[2], in[2];
        if (pipe(out) != 0 || pipe(in) != 0) return;
        pid = fork();
        if (pid == 0) {
            ::close(out[0]);
            ::close(in[1]);
            if (descriptors > 0) {
                const rlimit limit{descriptors, descriptors};
                setrlimit(RLIMIT_NOFILE, &limit);
            }
            // A server that cannot start ends its process, which then prints nothing on the line of its address;
            // it never goes on to run the tests that follow.
            try {
                Serve(settings, threads, out[1], in[0]);
            } catch (const std::exception&) {
                _exit(1);
            }
            _exit(0);
        }
        ::close(out[1]);
        ::close(in[0]);
        orders = in[1];
        replies = out[0];
        std::string line;
        for (char c; line.size() < 128 && ::read(replies, &c, 1) == 1 && c != '\n';) line += c;
        std::istringstream(line) >> url >> places;
    }

    // Killed before its orders end: an end of orders is a clean stop, which would close the database and its log.
    ~ServerProcess() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (orders >= 0) ::close(orders);
        ::close(replies);
    }

    ServerProcess(const ServerProcess&) = delete;

    // Asks the server to end as it ends on a signal, closing its database; whether it had within `within`.
    bool StopCleanly(std::chrono::milliseconds within = std::chrono::seconds(10)) {
        if (pid <= 0) return false;
        ::close(std::exchange(orders, -1));
        for (const auto end = std::chrono::steady_clock::now() + within; std::chrono::steady_clock::now() < end;) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                ::close(replies);
                pid = -1;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            usleep(10'000);
        }
        return false;
    }

    int Port() const { return std::stoi(url.substr(url.rfind(':') + 1)); }
    const std::string& Url() const { return url; }
    // False once the server's process has ended, however it ended.
    bool Running() const { return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0; }
    int Places() const { return places; }

    // Has the server's process open every descriptor that it still may, or close them again.
    void TakeEveryDescriptor() { Order('t'); }
    void GiveDescriptorsBack() { Order('g'); }

    // The processor time that the process has used, in seconds.
    double CpuSeconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", pid));
        std::string all((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(all.substr(all.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        // The state is the third field; user and system time are the fourteenth and fifteenth.
        for (int n = 3; n <= 15 && fields >> field; ++n) {
            if (n >= 14) ticks += std::stod(field);
        }
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

    int64_t ResidentBytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", pid));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6)) * 1024;
        }
        return 0;
    }

    int Descriptors() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry :
             std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", pid))) {
            ++count;
        }
        return count;
    }

private:
    static void Serve(const server::Settings& settings, int threads, int out, int in) {
        const server::HttpServer server(settings, "127.0.0.1", 0, threads);
        const std::string line = fmt::format("{} {}\n", server.Url(), server.Places());
        if (::write(out, line.data(), line.size()) <= 0) return;
        std::vector<int> taken;
        for (char order; ::read(in, &order, 1) == 1;) {
            if (order == 't') {
                for (int copy; (copy = dup(in)) >= 0;) taken.push_back(copy);
            } else {
                for (int copy : taken) ::close(copy);
                taken.clear();
            }
            [[maybe_unused]] const ssize_t done = ::write(out, &order, 1);
        }
    }

    // Returns once the server's process has done it.
    void Order(char order) {
        char done = 0;
        if (::write(orders, &order, 1) == 1) {
            [[maybe_unused]] const ssize_t got = ::read(replies, &done, 1);
        }
    }

    pid_t pid = -1;
    int orders = -1, replies = -1;
    std::string url;
    int places = 0;
};

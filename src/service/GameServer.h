#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace service {

/// Answers "/time" and "/couponuse" over HTTP, on threads of its own, for as long as it lives.
class GameServer {
public:
    static constexpr const char* kLoopback = "127.0.0.1";
    static constexpr int kDefaultPort = 50000;
    static constexpr int kAnyPort = 0;

    /// Throws `std::runtime_error` when it cannot listen there.
    explicit GameServer(std::filesystem::path storeFile, const std::string& host = kLoopback,
                        int port = kAnyPort);
    ~GameServer();

    const std::string& url() const { return baseUrl; }

private:
    std::unique_ptr<httplib::Server> server;
    std::string baseUrl;
    std::thread thread;
};

} // namespace service

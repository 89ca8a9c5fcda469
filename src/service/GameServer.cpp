/*
 * Runs a small HTTP server with two POST routes, /time and /couponuse. Both handlers take the body
 * through readBody, which sets the error status itself when it gives nothing back; useCoupon then
 * parses the form, redeems the code in a write transaction and replies in JSON. The constructor
 * returns once the server is running on its own thread, and the destructor stops it and waits for
 * that thread.
 */
#include "service/GameServer.h"

#include "platform/engine/Log.h"
#include "service/Coupons.h"
#include "service/Json.h"

#include <httplib.h>

namespace service {
namespace {

using backend::Variant;

enum Status { BadRequest = 400, PayloadTooLarge = 413, Unavailable = 503 };
constexpr size_t kMaxBodyBytes = 4096;
constexpr size_t kThreads = 4;

void reply(httplib::Response& response, const Variant::Map& members) {
    response.set_content(toJson(members), "application/json");
}

/// The limit is counted here because the library's own misses chunked and compressed bodies.
std::optional<std::string> readBody(const httplib::Request& request, httplib::Response& response,
                                    const httplib::ContentReader& reader) {
    std::string body;
    // Without either header there is no body to read. The empty string, unlike nullopt, lets the
    // handler go on.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) return body;
    // Returning false ends the read as soon as the total passes the limit: 4096 bytes are
    // accepted, 4097 are not. A multipart form is refused without being read.
    const bool complete = !request.is_multipart_form_data() && reader([&](const char* bytes, size_t count) {
        return body.append(bytes, count).size() <= kMaxBodyBytes;
    });
    if (complete) return body;
    // The library may have stopped the read by its own limit before the count here went over, so
    // its 413 is kept. Other failures become 400.
    const bool tooLarge = body.size() > kMaxBodyBytes || response.status == PayloadTooLarge;
    response.status = tooLarge ? PayloadTooLarge : BadRequest;
    return std::nullopt;
}

/// The body is `data=` and a JSON object, not URL-encoded.
void useCoupon(const std::filesystem::path& storeFile, std::string_view body, httplib::Response& response) {
    constexpr std::string_view kPrefix = "data=";
    // A missing prefix and broken JSON both leave a null form, which ends in the same 400 as a
    // missing account.
    const Variant form =
        body.starts_with(kPrefix) ? parseJson(body.substr(kPrefix.size())).value_or(Variant()) : Variant();
    const std::string& account = form["account"].string_value();
    // The account becomes part of a store path, so it must be a valid key. The code only has to be
    // a string, because redeemCoupon answers a malformed one with Unknown.
    if (!backend::tree::isValidKey(account) || !form["no"].is_string()) {
        response.status = BadRequest;
        return;
    }
    try {
        Redemption redemption{};
        // Opened for each request, so the pool's threads share the file's path but no Store
        // object.
        backend::Store store(storeFile);
        store.transact(backend::Store::Access::Write,
                       [&] { redemption = redeemCoupon(store, form["no"].string_value(), account); });

        Variant::Map members{{"url", "/couponuse"}, {"state", static_cast<int>(redemption.state)}};
        if (redemption.state == CouponState::Accepted)
            members.insert({{"type", redemption.reward.type}, {"value", redemption.reward.value}});
        reply(response, members);
    } catch (const backend::StoreError& error) {
        // A store failure gives 503 and no coupon state, so the client cannot take it for a wrong
        // code.
        logError("A coupon could not be checked. %s", error.what());
        response.status = Unavailable;
    }
}

} // namespace

GameServer::GameServer(std::filesystem::path storeFile, const std::string& host, int port)
    : server(std::make_unique<httplib::Server>()) {
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server->set_payload_max_length(kMaxBodyBytes);
    // One request per connection, so an idle client does not keep one of the four threads waiting.
    server->set_keep_alive_max_count(1);
    // The library's default would let two servers share a port unnoticed.
    server->set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    server->Post("/time", [](const auto& request, auto& response, const httplib::ContentReader& reader) {
        if (readBody(request, response, reader)) reply(response, {{"url", "/time"}});
    });
    server->Post("/couponuse",
                 [storeFile](const auto& request, auto& response, const httplib::ContentReader& reader) {
                     if (const auto body = readBody(request, response, reader))
                         useCoupon(storeFile, *body, response);
                 });

    // Binding happens before the thread starts, so a failure can still throw from the constructor
    // with no thread to join. With kAnyPort the number comes from the system, and `baseUrl` is
    // built from it.
    const int bound = port == kAnyPort                   ? server->bind_to_any_port(host)
                      : server->bind_to_port(host, port) ? port
                                                         : -1;
    if (bound < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    baseUrl = "http://" + host + ":" + std::to_string(bound);

    thread = std::thread([this] { server->listen_after_bind(); });
    // Until it runs, a request to stop would be missed.
    while (!server->is_running())
        std::this_thread::sleep_for(std::chrono::microseconds(100));
}

GameServer::~GameServer() {
    // Stopping must come first: it makes listen_after_bind return, and without that the join would
    // wait forever.
    server->stop();
    thread.join();
}

} // namespace service

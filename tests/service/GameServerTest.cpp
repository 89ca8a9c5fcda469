/*
 * Sends real HTTP requests over the loopback interface to a game server and judges the status, the
 * JSON reply and the store behind it. The test and the server open the same temporary database
 * file separately, so the server finds the fixture's coupon through that file. redeem() goes
 * through post(), which goes through send(), and send() opens a new connection for each request.
 */
#include "service/GameServer.h"

#include "platform/backend/Recorder.h"
#include "service/Coupons.h"
#include "support/TempDirectory.h"

#include <arpa/inet.h>
#include <future>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace service;

namespace {

struct Reply {
    int status = 0;
    std::string body;
};

std::string coupon(const std::string& account, const std::string& code) {
    return "data=" + toJson(backend::Variant::Map{{"os", 2}, {"account", account}, {"no", code}});
}

struct GameServerTest : testing::Test {
    GameServerTest() { addCoupon(store, "SOUP+1", {1002, 50}); }

    // Searches from the end because the scheme has a colon too: a URL ending in :8080 gives 8080.
    int port() const { return std::stoi(server.url().substr(server.url().rfind(':') + 1)); }

    /// Over a bare socket, so that the request can be as bad as the test likes.
    Reply send(const std::string& path, const std::string& headersAndBody) const {
        const int peer = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in address{
            AF_INET, htons(static_cast<uint16_t>(port())), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(connect(peer, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // The caller supplies the headers, the blank line and the body. MSG_NOSIGNAL turns a write
        // to a closed connection into an error instead of a fatal SIGPIPE.
        const std::string request = "POST " + path + " HTTP/1.1\r\n" + headersAndBody;
        ::send(peer, request.data(), request.size(), MSG_NOSIGNAL);
        std::string answer;
        char buffer[1024];
        // Ends at 0, when the server closes the connection, or at -1 on an error.
        for (ssize_t count; (count = read(peer, buffer, sizeof buffer)) > 0;)
            answer.append(buffer, static_cast<size_t>(count));
        close(peer);
        if (answer.empty()) return {};
        // stoi() skips the leading space and stops after the digits, so "HTTP/1.1 200 OK" gives
        // 200.
        return {std::stoi(answer.substr(answer.find(' '))), answer.substr(answer.find("\r\n\r\n") + 4)};
    }

    Reply post(const std::string& path, const std::string& body) const {
        return send(path, "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    }

    backend::Variant redeem(const std::string& account, const std::string& code) const {
        return json(post("/couponuse", coupon(account, code)).body);
    }

    // Must stay first: the store and the server take their path from it, and are destroyed before
    // it.
    TempDirectory folder;
    backend::Store store{folder.file("store.db")};
    GameServer server{folder.file("store.db")};
};

TEST_F(GameServerTest, AnswersTheServerCheck) {
    EXPECT_EQ(post("/time", "").body, R"({"url":"/time"})");
    EXPECT_EQ(send("/time", "\r\n").status, 200);
    EXPECT_EQ(post("/other", "").status, 404);
    // The port is still held by the fixture's server, so a second one cannot bind it.
    EXPECT_THROW(GameServer(folder.file("store.db"), GameServer::kLoopback, port()), std::runtime_error);
}

TEST_F(GameServerTest, EachAccountRedeemsACouponOnce) {
    const auto accepted = json(R"({"url":"/couponuse","state":0,"type":1002,"value":50})");
    // Decoding the body as a web form would turn the plus sign into a space, and the coupon would
    // not be found.
    EXPECT_EQ(redeem("ann", "SOUP+1"), accepted);
    EXPECT_EQ(redeem("ann", "SOUP+1"), json(R"({"url":"/couponuse","state":-3})"));
    EXPECT_EQ(redeem("bob", "SOUP+1"), accepted);
    for (const char* code : {"STEW", "", "SOUP+1/usedBy", "' OR 1=1 --", "../1"})
        EXPECT_EQ(redeem("ann", code)["state"], -2) << code;
}

TEST_F(GameServerTest, SimultaneousRedemptionsPayOnce) {
    std::vector<std::future<backend::Variant>> attempts;
    // The async policy forces a thread per attempt; the default could defer them to get() and run
    // them one by one.
    for (int i = 0; i < 4; ++i)
        attempts.push_back(std::async(std::launch::async, [this] { return redeem("ann", "SOUP+1"); }));
    std::multiset<int> states;
    for (auto& attempt : attempts)
        states.insert(attempt.get()["state"].int_value());
    EXPECT_EQ(states, (std::multiset{0, -3, -3, -3}));
}

TEST_F(GameServerTest, BadRequestsAreRefusedAndChangeNothing) {
    const auto before = store.get("server");
    const std::string good = coupon("ann", "SOUP+1");
    const std::string malformed[] = {"",
                                     "data=",
                                     "data=[]",
                                     good.substr(5),
                                     good + "x",
                                     coupon("", "SOUP+1"),
                                     coupon("a/b", "SOUP+1"),
                                     coupon("\xff", "SOUP+1"),
                                     R"(data={"account":"ann","no":7})",
                                     "data=" + std::string(2000, '[') + std::string(2000, ']')};
    for (const std::string& body : malformed)
        EXPECT_EQ(post("/couponuse", body).status, 400) << body;

    // Trailing spaces leave the JSON valid, so only the size of 8192 bytes can cause the refusal.
    const std::string padded = good + std::string(0x2000 - good.size(), ' ');
    EXPECT_EQ(post("/couponuse", padded).status, 413);
    // The same 8192 bytes (2000 in hex) without a Content-Length, so the size is not announced up
    // front.
    EXPECT_EQ(
        send("/couponuse", "Transfer-Encoding: chunked\r\n\r\n2000\r\n" + padded + "\r\n0\r\n\r\n").status,
        413);
    EXPECT_EQ(
        send("/couponuse", "Content-Type: multipart/form-data; boundary=b\r\nContent-Length: 1\r\n\r\nx")
            .status,
        400);
    EXPECT_EQ(store.get("server"), before);
}

} // namespace

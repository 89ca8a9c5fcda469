/*
 * Checks when answers are delivered and what a request carries, the latter against a local server
 * on its own thread.
 */
#include "platform/engine/HttpClient.h"
#include "support/EngineTest.h"

#include <httplib.h>

#include <thread>

namespace {

using HttpClientTest = EngineTest;

TEST_F(HttpClientTest, AQuickAnswerComesInTheSameFrameAsASlowOne) {
    std::vector<int> statuses;
    // This request fails at once with status 0. Its answer is long ready when the first frame is
    // played, but must wait for the second, so callers see the same timing whatever the speed.
    HttpClient::send({.url = "no address"},
                     [&](const HttpResponse& response) { statuses.push_back(response.status); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    hands::step();
    EXPECT_TRUE(statuses.empty());
    hands::step();
    EXPECT_EQ(statuses, std::vector{0});
}

TEST_F(HttpClientTest, ABodyGoesWithTheTypeItWasGivenOrWithNone) {
    httplib::Server server;
    std::vector<std::string> heard;
    server.Post("/check", [&](const httplib::Request& request, httplib::Response&) {
        heard.push_back(request.get_header_value("Content-Type") + "|" + request.body);
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/check";
    for (const std::string type : {"", "application/json"}) {
        HttpClient::send({.url = url, .body = "{}", .contentType = type}, [](const HttpResponse&) {});
        // Waiting here keeps the two requests in order. A missing Content-Type header reads as an
        // empty string, hence "|{}" for the first.
        HttpClient::waitForAll();
    }
    server.stop();
    serving.join();
    EXPECT_EQ(heard, (std::vector<std::string>{"|{}", "application/json|{}"}));
}

} // namespace

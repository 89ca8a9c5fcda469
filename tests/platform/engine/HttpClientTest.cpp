#include "platform/engine/HttpClient.h"
#include "support/EngineTest.h"

#include <thread>

namespace {

using HttpClientTest = EngineTest;

TEST_F(HttpClientTest, AQuickAnswerComesInTheSameFrameAsASlowOne) {
    std::vector<int> statuses;
    HttpClient::send({.url = "no address"},
                     [&](const HttpResponse& response) { statuses.push_back(response.status); });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    hands::step();
    EXPECT_TRUE(statuses.empty());
    hands::step();
    EXPECT_EQ(statuses, std::vector{0});
}

} // namespace

#include "shell/DesktopServices.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Config.h"
#include "platform/engine/HttpClient.h"
#include "service/SharedRecords.h"
#include "state/TextData.h"
#include "support/EngineTest.h"

namespace {

struct DesktopServicesTest : EngineTest {
    DesktopServicesTest() {
        Config::get().set("store", userDirectory.file("store.db"));
        TextData::getInstance()->setCurrentLang(languageType::English);
    }
    // Stops the services before their store path is taken away.
    ~DesktopServicesTest() override {
        services.reset();
        Config::get().set("store", "");
    }

    // Waits for the asynchronous read and gives a null Variant if it does not finish in time.
    // EXPECT is needed here, as ASSERT works only in functions that return void.
    backend::Variant readShared(const std::string& path) {
        const auto app = backend::App::Create();
        const auto read =
            backend::Database::GetInstance(app.get(), app->databaseUrl(2))->GetReference(path).GetValue();
        EXPECT_TRUE(hands::waitUntil([&] { return read.result(); }, 1));
        return read.result() ? read.result()->value() : backend::Variant();
    }

    std::optional<DesktopServices> services;
};

TEST_F(DesktopServicesTest, TheFirstReadsFindTheSharedRecords) {
    services.emplace();
    for (const char* goals : {"_dark_goal", "_santa_goal", "_cherry_goal", "_summer_goal"})
        EXPECT_TRUE(readShared(goals + std::string("/0/seq")).is_int64()) << goals;
    EXPECT_EQ(readShared("contest/boss/type").type(), backend::Variant::kTypeInt64);
}

TEST_F(DesktopServicesTest, TheContestRollsOverWhileTheGameRuns) {
    services.emplace();
    const int64_t end = readShared("contest/nextContest/resetTime").int64_value();
    // A contest ends at most one period after it starts, so moving the clock by a whole period
    // passes the end, and one step must notice it.
    Clock::setVirtual(Clock::nowMs() + service::kContestPeriodMs);
    hands::step();
    EXPECT_EQ(readShared("contest/nextContest/resetTime").int64_value(), end + service::kContestPeriodMs);
    EXPECT_EQ(readShared("contest/boss/type").int_value(), 1);
}

TEST_F(DesktopServicesTest, TheGamesOwnServerAnswersTheServerCheck) {
    for (int launch = 0; launch < 2; ++launch) {
        // The second emplace() destroys the running services before it builds new ones, so a
        // restart within one process is covered too.
        services.emplace();
        std::string answer;
        HttpClient::send({.url = Config::get().getString("server_url") + "/time"},
                         [&](const HttpResponse& response) { answer = response.body; });
        // The callback writes to a local string, so the reply has to arrive within this pass.
        hands::wait(0.1);
        EXPECT_EQ(answer, R"({"url":"/time"})");
    }
}

} // namespace

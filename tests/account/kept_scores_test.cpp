#include <netinet/in.h>
#include <sys/socket.h>

#include "account/account_keys.h"
#include "account_fixture.h"
#include "platform/base/files.h"
#include "platform/base/strings.h"
#include "tests/server/server_process.h"

namespace qh::account {
namespace {

/// A port on which nothing listens, for a server that is started later.
int unusedPort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

/// A daily quiz played while the shared server is down, by a player who signed up offline.
class ScoresKeptOffline : public testing::Test {
protected:
    ScoresKeptOffline() : url("http://127.0.0.1:" + std::to_string(port)) {
        Device device(options());
        device.keepDaily("Ada", "20300314093000-1", 60, 60);
        device.open(scene_name::kDailyQuiz);
        device.scores->SubmitScore();
        device.driver.wait(0.5);
        EXPECT_EQ(device.store().getFloat(key::kTodayResult.score), 60);
    }

    AppOptions options() {
        return {.dataFolder = device.path(), .serverUrl = url, .now = DateTime(2030, 3, 14, 9, 30)};
    }

    std::string listen() const { return "127.0.0.1:" + std::to_string(port); }

    /// The server's day, that of the quiz.
    const std::vector<std::string> kToday{"--today", "2030-03-14"};
    TemporaryFolder device, serverData;
    int port = unusedPort();
    std::string url;
};

TEST_F(ScoresKeptOffline, ReachTheBoardsUnderANewAccountWhenTheOldOneIsLost) {
    server::ServerProcess server(serverData.path(), listen(), kToday);
    {
        // The first start with the server up sends the day, and the account owns the player id.
        Device online(options());
        online.driver.wait(1);
        ASSERT_EQ(online.read("DQ-2030-03-14/all", "userScoreDailySort").size(), 1u);
    }
    server.stop(SIGKILL);
    {
        Device offline(options());
        offline.store().setString(key::kDailyPlayedOn, "2030-03-15");
        offline.store().setFloat(key::kTodayResult.score, 70);
        offline.open(scene_name::kDailyQuiz);
        offline.scores->SubmitScore();
        offline.driver.wait(0.5);
    }
    ASSERT_TRUE(writeFileAtomically(device.path() / "accounts" / (percentEncode(url) + ".json"), "{"));
    server::ServerProcess again(serverData.path(), listen(), kToday);
    Device online(options());
    online.driver.wait(1);
    const auto day = online.read("DQ-2030-03-15/all", "userScoreDailySort");
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].text("userName"), "Ada");
    EXPECT_EQ(day[0].fields.at("userScoreDailySort"), DatabaseValue(std::int64_t{-70}));
}

TEST_F(ScoresKeptOffline, StayOffTheBoardsOnceThePlayerOptsOut) {
    {
        Device device(options());
        device.store().setInt(key::kOptedOut, 1);
    }
    server::ServerProcess server(serverData.path(), listen(), kToday);
    Device online(options());
    online.driver.wait(1);
    EXPECT_TRUE(online.read("DQ-2030-03-14/all", "userScoreDailySort").empty());
    // They wait on the device, and go once the player takes part again.
    online.store().setInt(key::kOptedOut, 0);
    online.driver.wait(1);
    EXPECT_EQ(online.read("DQ-2030-03-14/all", "userScoreDailySort").size(), 1u);
}

}  // namespace
}  // namespace qh::account

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "server/store.h"
#include "server_process.h"
#include "test_client.h"

namespace qh::server {
namespace {

using testing::HasSubstr;

void expectRefusal(ServerProcess&& process, const std::string& reason) {
    ASSERT_THAT(process.firstLine(), HasSubstr(reason));
    EXPECT_EQ(process.readLine(), "");
    EXPECT_EQ(process.wait(), EXIT_FAILURE);
}

TEST(ServerProgram, KeepsWhatItConfirmedWhenKilledAndStopsCleanlyWithAClientConnected) {
    const TemporaryFolder data;
    ServerProcess first(data.path());
    TestClient before(first.port());
    before.signIn();
    const std::string record = "/db/YQ-2030/all/" + before.uid;
    ASSERT_EQ(before.put(record + "/userScoreWeekQYearSort", "-5").status, 204);
    first.stop(SIGKILL);

    ServerProcess second(data.path());
    TestClient after(second.port());
    after.token = before.token;
    EXPECT_EQ(after.put(record + "/userName", R"("Ann")").status, 204);
    EXPECT_EQ(after.get("/db/YQ-2030/all?orderBy=userName&limit=1").body,
              R"([{"key":")" + before.uid + R"(","value":{"userName":"Ann","userScoreWeekQYearSort":-5}}])");
    EXPECT_EQ(second.stop(SIGTERM), EXIT_SUCCESS);
    EXPECT_EQ(second.readLine(), "");
}

TEST(ServerProgram, RefusesATakenPortOrABadAddress) {
    const TemporaryFolder data;
    const ServerProcess running(data.path());
    expectRefusal(ServerProcess(data.path(), "127.0.0.1:" + std::to_string(running.port())),
                  "the port is taken");
    expectRefusal(ServerProcess(data.path(), "127.0.0.1:70000"), "HOST:PORT");
}

TEST(ServerProgram, ASecondServerOnOneDataFolderIsRefusedAndTheFirstServesOn) {
    const TemporaryFolder data;
    ServerProcess first(data.path());
    const auto before = readFile(data.path() / Store::kFileName);
    expectRefusal(ServerProcess(data.path()), "already in use by process " + std::to_string(first.id()));
    EXPECT_EQ(readFile(data.path() / Store::kFileName), before);
    TestClient client(first.port());
    client.signIn();
    EXPECT_FALSE(client.uid.empty());
    EXPECT_EQ(first.stop(SIGTERM), EXIT_SUCCESS);
    // Its lock goes with it.
    const ServerProcess next(data.path());
    EXPECT_THAT(next.firstLine(), HasSubstr("Listening on "));
}

TEST(ServerProgram, RefusesADamagedDatabaseAndLeavesItUntouched) {
    constexpr size_t kPage = 4096;
    const TemporaryFolder data;
    const auto file = data.path() / Store::kFileName;
    Store(file).createAccount();
    const std::string sound = readFile(file).value();

    for (const auto& damaged : {std::string(kPage, 'x'), sound.substr(0, 2 * kPage),
                                std::string(sound).replace(2 * kPage, kPage, kPage, 'x')}) {
        ASSERT_TRUE(writeFileAtomically(file, damaged));
        expectRefusal(ServerProcess(data.path()), file.string());
        EXPECT_TRUE(readFile(file) == damaged);
    }
}

}  // namespace
}  // namespace qh::server

// What one account can add to a public server's disk, and how soon a large database answers after a
// start.

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <map>

#include "platform/base/files.h"
#include "server/store.h"
#include "tests/server/server_process.h"
#include "tests/server/test_client.h"

namespace qh::server {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The server is started with this date as its today. The periods in the flood's list and the board
// of the large database are spelled out around it, so a new date needs new periods too.
constexpr auto kToday = "2030-03-01";

// Adds up the regular files directly in the folder, the database's side files included. A
// subfolder counts as zero and is not entered.
std::uintmax_t bytesIn(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    return bytes;
}

/// One token writes for a minute as fast as it can, each write a new record with a board name and a
/// nickname of the longest kind, across every period that the server takes around its today.
void measureAccountFlood() {
    const TemporaryFolder data;
    ServerProcess server(data.path(), "127.0.0.1:0", {"--today", kToday});
    TestClient flooder(server.port());
    flooder.signIn();
    // Taken after the sign-in, so that the files made by the start and by the new account are not
    // counted as growth.
    const auto before = bytesIn(data.path());
    const std::vector<std::string> periods{"DQ-2030-02-27", "DQ-2030-02-28",
                                           "DQ-2030-03-01", "DQ-2030-03-02",
                                           "DQ-2030-03-03", "DQ-",
                                           "MQ-203002",     "MQ-203003",
                                           "MQ-",           "WQ-20300301",
                                           "WQ-20300308",   "WQ-0",
                                           "YQ-2030",       "YQ-"};
    std::map<int, int> answers;
    const std::string board(56, 'b');
    size_t sent = 0;
    // The deadline is tested before each write, and each write waits for its answer, so the last
    // one may end a little after the minute.
    for (const auto end = Clock::now() + std::chrono::minutes(1); Clock::now() < end; ++sent) {
        // Takes the periods in turn: with 14 of them, write 15 goes to index 1, "DQ-2030-02-28".
        // The number also ends the board's name, 56 letters and 8 digits, so no two writes share a
        // record.
        const auto& period = periods[sent % periods.size()];
        const auto record = fmt::format("/db/{}/{}{:08}/{}/userName", period, board, sent, flooder.uid);
        // Counts the status instead of checking it, because refusals are part of the result here.
        ++answers[flooder.put(record, R"("ééééééééééééé")").status];
    }
    // Must be read before the stop, while the server still has its log beside the database. The
    // folder is measured again after the stop for the lasting growth.
    const auto peak = bytesIn(data.path());
    server.stop(SIGTERM);
    fmt::print(
        "One token flooding for a minute: {} writes; the data folder grew by {:.0f} kB ({:.0f} kB with "
        "its log before the stop)\n",
        sent, static_cast<double>(bytesIn(data.path()) - before) / 1024,
        static_cast<double>(peak - before) / 1024);
    for (const auto& [status, count] : answers) fmt::print("  answered {}: {}\n", status, count);
}

/// Leaves the file out of the system's cache, so that the start reads it from the disk.
void dropFromCache(const std::filesystem::path& file) {
    // Unwritten pages cannot be dropped from the cache, so the file is synced before the advice. A
    // length of 0 there means up to the end of the file.
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    if (descriptor < 0) return;
    ::fdatasync(descriptor);
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
    ::close(descriptor);
}

void measureLargeStart(std::int64_t records) {
    const TemporaryFolder data;
    const auto file = data.path() / Store::kFileName;
    const auto filling = Clock::now();
    {
        // Opening the store comes first because the insert below needs its tables. The block
        // closes both connections before the size is read and a server opens the file.
        const Store schema(file);
        sqlite::Connection database(file);
        // A negative cache size is in KiB, so this allows about 400 MB of pages while filling.
        database.runScript("PRAGMA cache_size = -400000");
        // Numbers from 1 to the bound count become records with 28-digit ids. The scores run from
        // 0 to -4999 in mixed order: n = 1 gives -2919 and n = 2 gives -838.
        database.run(R"(
            WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
            INSERT INTO records SELECT 'DQ-2030-03-01', 'all', printf('%028d', n), 'Player' || n,
                                       -(n * 7919 % 5000)
            FROM numbers)",
                     {records});
    }
    fmt::print("{} records, {:.2f} GB, made in {:.0f} s\n", records,
               static_cast<double>(std::filesystem::file_size(file)) / 1e9,
               Seconds(Clock::now() - filling).count());
    // The cold start has to come first: the warm one relies on the pages that the first start and
    // its query have read.
    for (const bool cold : {true, false}) {
        if (cold) dropFromCache(file);
        // Both times count from here, before the process exists, so the time to the answer
        // includes the time to listening.
        const auto starting = Clock::now();
        ServerProcess server(data.path(), "127.0.0.1:0", {"--today", kToday});
        const Seconds listening = Clock::now() - starting;
        const auto board =
            TestClient(server.port()).get("/db/DQ-2030-03-01/all?orderBy=userScoreDailySort&limit=50");
        const Seconds answered = Clock::now() - starting;
        fmt::print("Start with a {} cache: listening after {:.2f} s, top 50 ({}) after {:.2f} s\n",
                   cold ? "cold" : "warm", listening.count(), board.status, answered.count());
        server.stop(SIGTERM);
    }
}

}  // namespace
}  // namespace qh::server

// The figures are printed without being judged, so only an exception or a bad option makes the
// program fail.
int main(int argc, char** argv) try {
    using namespace qh::server;
    std::int64_t records = 10'000'000;
    CLI::App app("Floods a public server with one account's writes and starts it on a large database.",
                 "server_limits_bench");
    app.set_version_flag("--version", "server_limits_bench " QH_VERSION);
    app.add_option("--records", records, "Records of the large database; 0 leaves that part out")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    measureAccountFlood();
    if (records > 0) measureLargeStart(records);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "server_limits_bench: {}\n", error.what());
    return EXIT_FAILURE;
}

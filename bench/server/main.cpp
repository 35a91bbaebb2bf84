// Loads the server program over loopback, and fails if it misses one of its targets.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

#include "platform/base/files.h"
#include "server/server.h"
#include "server/store.h"
#include "tests/server/raw_connection.h"
#include "tests/server/server_process.h"
#include "tests/server/test_client.h"

namespace qh::server {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kConnections = 8;
constexpr std::chrono::seconds kLoadTime{3};

struct Load {
    double perSecond = 0;
    double p99Milliseconds = 0;
};

struct Figures {
    Load reads;
    Load writes;
    double peakMegabytes = 0;
};

/// The accounts that the writes take turns with: one account adds only a few records to a period.
std::vector<Store::Account> writers;
std::atomic<size_t> nextWriter = 0;
constexpr size_t kWritesOfAnAccount = 64;

void fillBoard(const std::filesystem::path& dataFolder, std::int64_t records) {
    const auto file = dataFolder / Store::kFileName;
    Store schema(file);
    writers.clear();
    nextWriter = 0;
    for (int i = 0; i < 4000; ++i) writers.push_back(schema.createAccount());
    sqlite::Connection database(file);
    database.runScript("PRAGMA cache_size = -200000");
    database.run(R"(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
        INSERT INTO records SELECT 'DQ-2030-03-01', 'all', printf('%028d', n), 'Player' || n, -(n * 7919 % 5000)
        FROM numbers)",
                 {records});
}

/// Repeats `request`, which says whether it was answered as it should be, on every connection.
Load measure(int port, const std::function<bool(TestClient&, size_t)>& request) {
    const auto end = Clock::now() + kLoadTime;
    const auto runConnection = [&] {
        TestClient client(port);
        client.signIn();
        std::vector<double> latencies;
        for (auto start = Clock::now(); start < end; start = Clock::now()) {
            if (!request(client, latencies.size())) throw std::runtime_error("a request failed");
            latencies.push_back(Milliseconds(Clock::now() - start).count());
        }
        return latencies;
    };
    std::vector<std::future<std::vector<double>>> connections(kConnections);
    for (auto& connection : connections) connection = std::async(std::launch::async, runConnection);

    std::vector<double> latencies;
    for (auto& connection : connections) std::ranges::copy(connection.get(), std::back_inserter(latencies));
    std::ranges::sort(latencies);
    return {static_cast<double>(latencies.size()) / kLoadTime.count(),
            latencies.at(latencies.size() * 99 / 100)};
}

bool readTopFifty(TestClient& client, size_t) {
    const auto answer = client.get("/db/DQ-2030-03-01/all?orderBy=userScoreDailySort&limit=50");
    return std::ranges::count(answer.body, '{') == 2 * 50;
}

/// A player posts a name and then a score, as the app does, each time to a board of its own: an account
/// writes under its own id alone.
bool writeField(TestClient& client, size_t number) {
    if (number % kWritesOfAnAccount == 0) {
        const auto& writer = writers.at(nextWriter++);
        client.uid = writer.uid;
        client.token = writer.token;
    }
    const auto record =
        fmt::format("/db/DQ-2030-03-01/group{}/{}/", number % kWritesOfAnAccount / 2, client.uid);
    const auto answer =
        number % 2 == 0 ? client.put(record + "userName", fmt::format("\"Player{}\"", number * 7919 % 999983))
                        : client.put(record + "userScoreDailySort", fmt::format("-{}", number * 7919 % 1000));
    return answer.status == 204;
}

double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("cannot read the server's memory use");
}

Figures measureBoard(std::int64_t records) {
    const TemporaryFolder data;
    fillBoard(data.path(), records);
    const ServerProcess server(data.path(), "127.0.0.1:0", {"--today", "2030-03-01"});
    const Figures figures{measure(server.port(), readTopFifty), measure(server.port(), writeField),
                          peakMegabytes(server.id())};
    fmt::print("{:>7} records: {:.0f} reads/s (p99 {:.2f} ms), {:.0f} writes/s (p99 {:.2f} ms), {:.0f} MB\n",
               records, figures.reads.perSecond, figures.reads.p99Milliseconds, figures.writes.perSecond,
               figures.writes.p99Milliseconds, figures.peakMegabytes);
    return figures;
}

void measureEmbedding() {
    const TemporaryFolder data;
    const auto starting = Clock::now();
    auto server =
        std::make_unique<Server>(Options{data.path(), sharedFolder() / "assets/bank", "127.0.0.1", 0});
    const Milliseconds start = Clock::now() - starting;
    TestClient idle(server->port());
    idle.signIn();
    const auto stopping = Clock::now();
    server.reset();
    fmt::print("Embedded: starts in {:.1f} ms, stops in {:.1f} ms with a client connected\n", start.count(),
               Milliseconds(Clock::now() - stopping).count());
}

/// How long a new client waits for a page while 600 kept-alive connections sit idle, from one address
/// and from six.
void measureIdleClients() {
    for (const int addresses : {1, 6}) {
        const TemporaryFolder data;
        const ServerProcess server(data.path());
        std::vector<RawConnection> idle;
        for (int i = 0; i < 600; ++i) {
            idle.emplace_back(server.port(), fmt::format("127.0.0.{}", 2 + i % addresses));
            idle.back().send(RawConnection::get("/XML/pingtest.html"));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const auto start = Clock::now();
        RawConnection newcomer(server.port(), "127.0.0.2");
        const int status =
            newcomer.exchange(RawConnection::get("/XML/pingtest.html"), std::chrono::seconds(20));
        fmt::print("600 idle connections from {} address{}: a new client answered {} in {:.1f} ms\n",
                   addresses, addresses == 1 ? "" : "es", status, Milliseconds(Clock::now() - start).count());
    }
}

/// One client without a token posts as fast as it can for a second: what is stored, what is refused, and
/// how much the database grows.
void measureFloods() {
    struct Flood {
        const char* name;
        std::string request;
    };
    const Flood floods[] = {
        {"feedback", RawConnection::post("/feedback", "application/x-www-form-urlencoded",
                                         "entry.1=" + std::string(3000, 'x') + "&entry.2=a%40b.org")},
        {"events", RawConnection::post("/events", "application/json", R"({"name":"Launch Home Page"})")},
        {"sign-ins", RawConnection::post("/auth/anonymous", "application/json", "")},
    };
    for (const auto& [name, request] : floods) {
        const TemporaryFolder data;
        const ServerProcess server(data.path());
        const auto size = [&] {
            std::uintmax_t bytes = 0;
            for (const auto& entry : std::filesystem::directory_iterator(data.path()))
                bytes += entry.is_regular_file() ? entry.file_size() : 0;
            return bytes;
        };
        const auto before = size();
        RawConnection flooder(server.port(), "127.0.0.2");
        int stored = 0;
        int refused = 0;
        for (const auto end = Clock::now() + std::chrono::seconds(1); Clock::now() < end;) {
            const int status = flooder.exchange(request, std::chrono::seconds(5));
            stored += status == 200 || status == 204;
            refused += status == 429;
        }
        fmt::print(
            "A flood of {} from one address for a second: {} stored, {} refused with 429, {:.1f} kB kept\n",
            name, stored, refused, static_cast<double>(size() - before) / 1024);
    }
}

bool meetsTargets(const Figures& small, const Figures& large) {
    const std::pair<const char*, bool> targets[] = {
        {"5,000 reads a second", large.reads.perSecond >= 5000},
        {"reads' p99 within 10 ms", large.reads.p99Milliseconds <= 10},
        {"half the small board's read rate", large.reads.perSecond >= small.reads.perSecond / 2},
        {"2,000 writes a second", large.writes.perSecond >= 2000},
        {"under 100 MB", large.peakMegabytes < 100},
    };
    for (const auto& [name, met] : targets) fmt::print("{:<6} {}\n", met ? "met" : "MISSED", name);
    return std::ranges::all_of(targets, [](const auto& target) { return target.second; });
}

}  // namespace
}  // namespace qh::server

int main() try {
    using namespace qh::server;
    measureEmbedding();
    measureIdleClients();
    measureFloods();
    const auto small = measureBoard(1'000);
    const auto large = measureBoard(1'000'000);
    return meetsTargets(small, large) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "server_bench: {}\n", error.what());
    return EXIT_FAILURE;
}

// Loads the server program over loopback, and fails if it misses one of its targets.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "platform/base/files.h"
#include "server/leaderboards.h"
#include "server/server.h"
#include "server/store.h"
#include "tests/server/raw_connection.h"
#include "tests/server/server_process.h"
#include "tests/server/test_client.h"

namespace qh::server {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Used for the client connections and for the threads that write directly to the store, so that
// the two write rates compare equal numbers of writers.
constexpr int kConnections = 8;

struct Settings {
    // The order matters: the first size is the small board and the last is the large one that most
    // targets judge. A size between them is only measured and printed.
    std::vector<std::int64_t> records{1'000, 1'000'000};
    /// How long each load lasts.
    double seconds = 3;
};

struct Load {
    double perSecond = 0;
    // Taken over the requests of all connections together, not per connection.
    double p99Milliseconds = 0;
};

struct Figures {
    Load reads;
    Load writes;
    /// The same writes made straight to the store, with its statements and settings, in the same run.
    double directWritesPerSecond = 0;
    // The highest resident memory of the server process since its start, so it covers the reads
    // and the writes.
    double peakMegabytes = 0;
};

/// The accounts that the writes take turns with: one account adds only a few records to a period.
std::vector<Store::Account> writers;
// Shared by all connections. The atomic increment hands each caller a different account, and
// filling a new board sets it back to 0.
std::atomic<size_t> nextWriter = 0;
// Names and scores alternate, so 64 writes make 32 records, each on its own board.
constexpr size_t kWritesOfAnAccount = 64;

// Has to run before the server starts, since the later writes sign in with the accounts made here.
// The 4000 accounts cover 256,000 writes at 64 each. When they run out, the lookup in `writeField`
// throws and ends the run, which bounds how long or fast a load can be.
void fillBoard(const std::filesystem::path& dataFolder, std::int64_t records) {
    const auto file = dataFolder / Store::kFileName;
    Store schema(file);
    writers.clear();
    nextWriter = 0;
    for (int i = 0; i < 4000; ++i) writers.push_back(schema.createAccount());
    sqlite::Connection database(file);
    database.runScript("PRAGMA cache_size = -200000");
    // Every record goes to the board "all", which the reads ask for, while the writes go to
    // "group" boards, so the board being read stays the same size. Scores spread over 0 to -4999:
    // n = 3 gives -(23757 % 5000) = -3757.
    database.run(R"(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < ?)
        INSERT INTO records SELECT 'DQ-2030-03-01', 'all', printf('%028d', n), 'Player' || n, -(n * 7919 % 5000)
        FROM numbers)",
                 {records});
}

/// Repeats `request`, which says whether it was answered as it should be, on every connection.
Load measure(int port, const std::function<bool(TestClient&, size_t)>& request, double seconds) {
    // One deadline for all connections, set before they start, so connecting and signing in use up
    // part of the load's time.
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Runs on several threads and refers to this function's locals. That holds because the futures
    // are declared later and so destroyed first, and a future from std::async waits for its
    // thread.
    const auto runConnection = [&] {
        TestClient client(port);
        client.signIn();
        std::vector<double> latencies;
        // The same clock reading tests the deadline and starts the latency. A request begun before
        // the deadline is finished and counted.
        for (auto start = Clock::now(); start < end; start = Clock::now()) {
            // The number of latencies so far serves as the request's number, from 0 on each
            // connection. The exception is kept in the future and thrown again where the results
            // are gathered, so one wrong answer ends the benchmark.
            if (!request(client, latencies.size())) throw std::runtime_error("a request failed");
            latencies.push_back(Milliseconds(Clock::now() - start).count());
        }
        return latencies;
    };
    std::vector<std::future<std::vector<double>>> connections(kConnections);
    // The launch policy is needed: without it the library may put off each call until its result
    // is asked for, and the connections would run one after another.
    for (auto& connection : connections) connection = std::async(std::launch::async, runConnection);

    std::vector<double> latencies;
    for (auto& connection : connections) std::ranges::copy(connection.get(), std::back_inserter(latencies));
    std::ranges::sort(latencies);
    // With 1000 latencies this picks index 990 of the sorted list. If no request was made, `at`
    // throws instead of reading past the end.
    return {static_cast<double>(latencies.size()) / seconds, latencies.at(latencies.size() * 99 / 100)};
}

// Checks the answer without parsing it, by expecting exactly 100 opening braces, two for each of
// fifty records. A shorter list therefore counts as a failed request. The request number is not
// needed, but `measure` passes one.
bool readTopFifty(TestClient& client, size_t) {
    const auto answer = client.get("/db/DQ-2030-03-01/all?orderBy=userScoreDailySort&limit=50");
    return std::ranges::count(answer.body, '{') == 2 * 50;
}

/// A player posts a name and then a score, as the app does, each time to a board of its own: an account
/// writes under its own id alone.
bool writeField(TestClient& client, size_t number) {
    // True for request 0 as well, so each connection drops the account it signed in with before
    // its first write. The new id and token stay on the client for the next 64 writes.
    if (number % kWritesOfAnAccount == 0) {
        const auto& writer = writers.at(nextWriter++);
        client.uid = writer.uid;
        client.token = writer.token;
    }
    // Two numbers in a row share a board: 0 and 1 write the name and the score on group0, 62 and
    // 63 on group31. Number 64 starts again at group0 under another account.
    const auto record =
        fmt::format("/db/DQ-2030-03-01/group{}/{}/", number % kWritesOfAnAccount / 2, client.uid);
    const auto answer =
        number % 2 == 0 ? client.put(record + "userName", fmt::format("\"Player{}\"", number * 7919 % 999983))
                        : client.put(record + "userScoreDailySort", fmt::format("-{}", number * 7919 % 1000));
    // Any other status, a refusal for too many writes included, stops the whole load.
    return answer.status == 204;
}

/// "VmHWM" for the peak, "VmRSS" for now.
double megabytes(pid_t process, std::string_view figure = "VmHWM") {
    // Reads the file word by word until the label with its colon turns up, and only then takes a
    // number. The kernel gives kB, so 51200 becomes 50. If the process has gone, the file does not
    // open, the loop is skipped and the function throws.
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == fmt::format("{}:", figure) && status >> kilobytes)
            return kilobytes / 1024;
    }
    throw std::runtime_error("cannot read the server's memory use");
}

/// The writes of `writeField`, on as many threads, each with an account of its own, straight to a store.
double measureDirectWrites(const std::filesystem::path& dataFolder, double seconds) {
    // A file of its own in the server's data folder: the same disk, but no shared database locks
    // with the server, which is still running.
    Store store(dataFolder / "direct.db");
    std::vector<std::string> uids;
    uids.reserve(8000);
    // The accounts are made before the deadline is set, so their cost stays out of the rate. At 64
    // writes each they cover 512,000 writes, after which `at` throws.
    for (int i = 0; i < 8000; ++i) uids.push_back(store.createAccount().uid);
    std::atomic<size_t> nextUid = 0;
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // The id and the counter belong to each thread, while the store and the next free id are
    // shared. Number 0 always fetches an id, so the empty one is never used.
    const auto runThread = [&] {
        std::string uid;
        size_t number = 0;
        for (; Clock::now() < end; ++number) {
            if (number % kWritesOfAnAccount == 0) uid = uids.at(nextUid++);
            const auto board = fmt::format("group{}", number % kWritesOfAnAccount / 2);
            const bool isName = number % 2 == 0;
            // Kept in a variable of its own because the cell below is built from a view of it,
            // which must stay valid until the write is done.
            const auto name = fmt::format("Player{}", number * 7919 % 999983);
            // The cast comes before the minus, since negating an unsigned number would wrap round
            // to a huge one. Number 1 gives -919.
            const sqlite::Cell value = isName
                                           ? sqlite::Cell(std::string_view(name))
                                           : sqlite::Cell(-static_cast<std::int64_t>(number * 7919 % 1000));
            // Passes the limit on new records too, and treats any result but Yes as an error, so
            // the rate counts only writes that were really made.
            if (store.write(uid, {"DQ-2030-03-01", board}, uid,
                            isName ? Store::Field::Name : Store::Field::Score, value,
                            kMaxNewRecordsOfAPeriod) != Store::Written::Yes)
                throw std::runtime_error("a direct write failed");
        }
        return number;
    };
    std::vector<std::future<size_t>> threads(kConnections);
    for (auto& thread : threads) thread = std::async(std::launch::async, runThread);
    size_t writes = 0;
    for (auto& thread : threads) writes += thread.get();
    return static_cast<double>(writes) / seconds;
}

// The order of the steps matters. The board is filled before the server opens it, the direct
// writes wait until the server has no load, and the memory is read last so that its peak includes
// both loads.
Figures measureBoard(std::int64_t records, double seconds) {
    // Declared before the server, so it is destroyed after it and the folder outlives the process
    // that uses it.
    const TemporaryFolder data;
    fillBoard(data.path(), records);
    // The date has to match the period of the filled board and of the writes.
    const ServerProcess server(data.path(), "127.0.0.1:0", {"--today", "2030-03-01"});
    Figures figures;
    figures.reads = measure(server.port(), readTopFifty, seconds);
    figures.writes = measure(server.port(), writeField, seconds);
    figures.directWritesPerSecond = measureDirectWrites(data.path(), seconds);
    figures.peakMegabytes = megabytes(server.id());
    fmt::print(
        "{:>7} records: {:.0f} reads/s (p99 {:.2f} ms), {:.0f} writes/s (p99 {:.2f} ms), {:.2f} of the "
        "{:.0f} "
        "direct writes/s to the store, {:.0f} MB\n",
        records, figures.reads.perSecond, figures.reads.p99Milliseconds, figures.writes.perSecond,
        figures.writes.p99Milliseconds, figures.writes.perSecond / figures.directWritesPerSecond,
        figures.directWritesPerSecond, figures.peakMegabytes);
    return figures;
}

// Runs the server inside this process, so the times leave out the launch of a program. Port 0 lets
// the system choose a free port, which is then asked from the server.
void measureEmbedding() {
    const TemporaryFolder data;
    const auto starting = Clock::now();
    auto server =
        std::make_unique<Server>(Options{data.path(), sharedFolder() / "assets/bank", "127.0.0.1", 0});
    const Milliseconds start = Clock::now() - starting;
    TestClient idle(server->port());
    // The sign-in makes sure that a connection has really been used before the stop is timed.
    idle.signIn();
    const auto stopping = Clock::now();
    // Destroying the server is the stop being timed, with the idle client still alive.
    server.reset();
    fmt::print("Embedded: starts in {:.1f} ms, stops in {:.1f} ms with a client connected\n", start.count(),
               Milliseconds(Clock::now() - stopping).count());
}

/// How long a new client waits for a page, from a crowded address, while 600 connections wait on their
/// clients, from one address or from six: kept alive and idle, with a request begun and never finished, or
/// with a request refused before its end.
void measureWaitingClients() {
    // The first request is complete. The second lacks the blank line that ends its header. The
    // third announces 100,000 bytes of body and sends a single one.
    const std::pair<const char*, std::string> kinds[] = {
        {"idle", RawConnection::get("/XML/pingtest.html")},
        {"slow", "GET /XML/pingtest.html HTTP/1.1\r\nHost: 127.0.0.1\r\n"},
        {"refused", "GET /XML/pingtest.html HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n{"},
    };
    for (const auto& [kind, request] : kinds) {
        for (const int addresses : {1, 6}) {
            // Each combination gets a new server, so connections left from the one before cannot
            // slow the newcomer.
            const TemporaryFolder data;
            const ServerProcess server(data.path());
            // Held in a variable so that the crowd lasts until the newcomer has its answer.
            const auto waiting = RawConnection::crowd(server.port(), 600, addresses, request);
            // Gives the server time to take in the crowd before the clock starts.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // Started before the newcomer connects, so a wait to be accepted counts too.
            const auto start = Clock::now();
            RawConnection newcomer(server.port(), "127.0.0.2");
            const int status =
                newcomer.exchange(RawConnection::get("/XML/pingtest.html"), std::chrono::seconds(20));
            fmt::print("600 {} connections from {} address{}: a new client answered {} in {:.1f} ms\n", kind,
                       addresses, addresses == 1 ? "" : "es", status,
                       Milliseconds(Clock::now() - start).count());
        }
    }
}

/// 500 connections from four addresses each send 24,000 tiny header fields and never end their requests.
void measureHeaderFlood() {
    const TemporaryFolder data;
    const ServerProcess server(data.path());
    const double before = megabytes(server.id(), "VmRSS");
    std::string flood = "GET /XML/pingtest.html HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // Each field is five bytes with its line end, so one connection sends about 120 kB. The blank
    // line that would end the header never follows.
    for (int i = 0; i < 24'000; ++i) flood += fmt::format("a:{}\r\n", i % 10);
    {
        // The inner block decides when the flooders go: they are held for the second's wait and
        // destroyed at its end, before the last memory reading.
        std::vector<RawConnection> flooders;
        for (int i = 0; i < 500; ++i) {
            flooders.emplace_back(server.port(), fmt::format("127.0.0.{}", 2 + i % 4));
            flooders.back().sendSome(flood);
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // The middle figure is the peak since the server's start, so it can be read now although the
    // flood is over. The last one is the present use.
    fmt::print(
        "500 connections sending 24,000 header fields each: {:.0f} MB before, {:.0f} MB at most, {:.0f} MB "
        "once they have gone\n",
        before, megabytes(server.id()), megabytes(server.id(), "VmRSS"));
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
    // A new folder and server for each kind, so that the growth measured belongs to that kind
    // alone.
    for (const auto& [name, request] : floods) {
        const TemporaryFolder data;
        const ServerProcess server(data.path());
        const auto size = [&] {
            std::uintmax_t bytes = 0;
            for (const auto& entry : std::filesystem::directory_iterator(data.path()))
                bytes += entry.is_regular_file() ? entry.file_size() : 0;
            return bytes;
        };
        // Read once the server is up, so the files of an empty database are not counted.
        const auto before = size();
        RawConnection flooder(server.port(), "127.0.0.2");
        int stored = 0;
        int refused = 0;
        // One connection sends the next request only after the last answer, so the rate depends on
        // the server's speed as well.
        for (const auto end = Clock::now() + std::chrono::seconds(1); Clock::now() < end;) {
            const int status = flooder.exchange(request, std::chrono::seconds(5));
            // Each comparison adds 0 or 1. An answer with another status is counted in neither
            // total.
            stored += status == 200 || status == 204;
            refused += status == 429;
        }
        fmt::print(
            "A flood of {} from one address for a second: {} stored, {} refused with 429, {:.1f} kB kept\n",
            name, stored, refused, static_cast<double>(size() - before) / 1024);
    }
}

// Judges the large board. The small one serves only as the yardstick for reads: if it reached
// 20,000 a second, the large one must reach 10,000.
bool meetsTargets(const Figures& small, const Figures& large) {
    // Both rates come from the same run on the same disk, so this target adapts to the machine,
    // unlike the fixed ones.
    const double directShare = large.writes.perSecond / large.directWritesPerSecond;
    const std::pair<const char*, bool> targets[] = {
        {"5,000 reads a second", large.reads.perSecond >= 5000},
        {"reads' p99 within 10 ms", large.reads.p99Milliseconds <= 10},
        {"half the small board's read rate", large.reads.perSecond >= small.reads.perSecond / 2},
        {"2,000 writes a second", large.writes.perSecond >= 2000},
        {"a third of the direct write rate", directShare >= 1.0 / 3},
        {"under 100 MB", large.peakMegabytes < 100},
    };
    // All targets are printed before the verdict, so one miss does not hide another.
    for (const auto& [name, met] : targets) fmt::print("{:<6} {}\n", met ? "met" : "MISSED", name);
    return std::ranges::all_of(targets, [](const auto& target) { return target.second; });
}

}  // namespace
}  // namespace qh::server

int main(int argc, char** argv) try {
    using namespace qh::server;
    Settings settings;
    CLI::App app("Loads the server program over loopback, and fails if it misses one of its targets.",
                 "server_bench");
    app.set_version_flag("--version", "server_bench " QH_VERSION);
    app.add_option("--records", settings.records,
                   "Board sizes to load; the targets compare the first with the last")
        ->type_name("N ...")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--seconds", settings.seconds, "How long each load lasts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // These four only print what they find or throw. The exit code otherwise depends on the boards
    // measured after them.
    measureEmbedding();
    measureWaitingClients();
    measureHeaderFlood();
    measureFloods();
    std::vector<Figures> boards;
    for (const auto records : settings.records) boards.push_back(measureBoard(records, settings.seconds));
    // With a single size, the first and the last are the same board, and the target that compares
    // read rates is met by itself.
    return meetsTargets(boards.front(), boards.back()) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "server_bench: {}\n", error.what());
    return EXIT_FAILURE;
}

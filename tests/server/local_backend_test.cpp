/*
 * Checks the backend from start to stop: open connections, uploads from several threads, the
 * making and storing of keys, and a start on damaged files. Connection works on a bare socket,
 * because Send can't leave a request half sent or a connection idle. The tests of keys and damaged
 * state clear `_settings.Keys` or call LoadOrCreateKeys themselves, since the fixture otherwise
 * supplies fixed keys.
 */
#include "tests/server/backend_fixture.hpp"

#include <arpa/inet.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <future>
#include <list>

namespace kelmora::server {
namespace {

namespace fs = std::filesystem;
using BackendLife = BackendFixture;

// Connects and sends its bytes when built, then stays open until destroyed. It owns the socket,
// and a copy would close the same descriptor twice, so copying is ruled out.
class Connection {
public:
    Connection(int port, std::string_view bytes) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(send(_socket, bytes.data(), bytes.size(), 0), std::ssize(bytes));
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(_socket); }

    std::string StatusLine() const {
        // "HTTP/1.1 200" has 12 characters. MSG_WAITALL waits for all of them; if the connection
        // ends early, blanks remain and the comparison fails.
        std::string line(12, ' ');
        recv(_socket, line.data(), line.size(), MSG_WAITALL);
        return line;
    }

private:
    int _socket;
};

TEST_F(BackendLife, OpenConnectionsHoldUpNeitherOthersNorTheStop) {
    // A list builds its elements in place, while a growing vector would have to move connections,
    // which they don't allow.
    std::list<Connection> connections;
    connections.emplace_back(_backend->Port(), "");
    // Announces 99 bytes of body and sends one, so the server is left waiting for the rest.
    connections.emplace_back(_backend->Port(), "PUT /api/ix/v2/logs HTTP/1.1\r\nContent-Length: 99\r\n\r\n{");
    for (int idle = 0; idle < 30; ++idle) {
        connections.emplace_back(_backend->Port(),
                                 "POST /api/ix/v1/users/d/create HTTP/1.1\r\nx-vt-magic: " + _clientMagic + "\r\n\r\n");
        ASSERT_EQ(connections.back().StatusLine(), "HTTP/1.1 200");
    }

    // Restart has to get the same port again while the client ends of the old connections are
    // still open.
    _settings.Port = _backend->Port();
    const auto start = std::chrono::steady_clock::now();
    _backend.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    Restart();
    EXPECT_EQ(Send("GET", "/api/ix/v1/ping").Status, 200);
    EXPECT_THROW(LocalBackend{_settings}, std::runtime_error) << "the port is taken";
}

TEST_F(BackendLife, RequestsAtTheSameTimeLoseNothing) {
    SignIn();
    std::vector<std::future<void>> clients;
    for (int client = 0; client < 8; ++client) {
        clients.push_back(std::async(std::launch::async, [this] {
            for (int upload = 0; upload < 10; ++upload) {
                Ask("POST", "quizzes/results", R"({"Results": [{"QuizId": "q"}]})"_json);
            }
        }));
    }
    // The destructor of a future from std::async waits for its thread, so all 8 times 10 uploads
    // are done before the count.
    clients.clear();
    EXPECT_EQ(_backend->ReportedQuizIds().size(), 80u);
}

TEST_F(BackendLife, KeysAreMadeOnceAndKeptPrivate) {
    _settings.Keys.reset();
    Restart();
    const Keys keys = _backend->Keys();
    EXPECT_THAT(keys.SigningKey, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_THAT(keys.ClientMagic, testing::MatchesRegex("[0-9a-f]{9}"));
    EXPECT_EQ(fs::status(_settings.StateFolder / "keys").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(LoadOrCreateKeys(_settings.StateFolder), keys);
    EXPECT_NE(LoadOrCreateKeys(_folder / "elsewhere"), keys);
}

TEST_F(BackendLife, KeysThatCantBeStoredSayWhy) {
    // A limit on the size of files fails writes as a full disk does, after the first bytes.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 4 bytes. Keeping the hard limit lets the usual value be
    // restored.
    const rlimit tiny{4, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    std::string reason;
    try {
        LoadOrCreateKeys(_folder / "full");
    } catch (const std::system_error& error) {
        reason = error.what();
    }
    // The limit holds for the whole process, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(reason, testing::HasSubstr(std::strerror(EFBIG)));
    EXPECT_FALSE(fs::exists(_folder / "full" / "keys"));
}

TEST_F(BackendLife, DamagedStateDoesNotKeepItFromStarting) {
    _backend.reset();
    for (const char* file : {"keys", "state.db"}) {
        std::ofstream(_settings.StateFolder / file) << std::string(4096, 'x');
    }
    _settings.Keys.reset();
    Restart();
    // The damaged keys were replaced by new ones. SignIn signs with `_settings.Keys` and Send
    // sends `_clientMagic`, so both must follow the backend.
    _settings.Keys = _backend->Keys();
    _clientMagic = _settings.Keys->ClientMagic;
    EXPECT_EQ(SignIn()["DeviceId"], "device-1");
    EXPECT_TRUE(fs::exists(_settings.StateFolder / "state.db.damaged"));
}

} // namespace
} // namespace kelmora::server

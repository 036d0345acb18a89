/*
 * Starts child programs without a shell and gives tests network ends to talk to. Start spawns the
 * peer with its output on a pipe, ReadPort waits there for the port, and a drain thread then takes
 * over the reading until End stops the process. When no port is found, the destructor still runs
 * End, so the child is not left behind. RunProgram waits for its child to finish, and SilentSocket
 * needs no process at all.
 */
#include "engine/testing/test_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>

#include <fmt/format.h>

#include "engine/core/log.h"

extern char** environ;

namespace engine::testing {

namespace {

// The pointers refer into `arguments`, which must outlive the result; the closing null marks the
// end for the spawn call.
std::vector<char*> ArgumentVector(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

}  // namespace

int RunProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    auto argv = ArgumentVector(arguments);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    // A child ended by a signal has no exit status and gives -1, which cannot clash with a real
    // status of 0 to 255.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::unique_ptr<TestPeer> TestPeer::Start(const std::vector<std::string>& arguments, const std::string& portPattern,
                                          const std::filesystem::path& workingFolder, double startSeconds) {
    int output[2];
    // Close-on-exec keeps the original pipe ends out of the child; the copies made by adddup2 lose
    // that flag and stay open as its stdout and stderr.
    if (arguments.empty() || pipe2(output, O_CLOEXEC) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
    auto argv = ArgumentVector(arguments);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or reads would never see the end of the output after the
    // peer exits.
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        Log::Error("[TestPeer] cannot start {}", arguments[0]);
        return nullptr;
    }
    std::unique_ptr<TestPeer> peer(new TestPeer(pid, output[0]));
    if (!peer->ReadPort(portPattern, startSeconds)) {
        Log::Error("[TestPeer] {} told no port", arguments[0]);
        return nullptr;
    }
    peer->m_Drain = std::thread([fd = peer->m_OutputFd] {
        char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
    });
    return peer;
}

bool TestPeer::ReadPort(const std::string& portPattern, double startSeconds) {
    const std::regex pattern(portPattern);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(startSeconds);
    std::string pending;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{m_OutputFd, POLLIN, 0};
        // Waiting at most 100 ms at a time lets the deadline be checked while the peer is silent.
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[1024];
        const ssize_t count = read(m_OutputFd, buffer, sizeof buffer);
        // Zero means the output was closed, so no port can come any more.
        if (count <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(count));
        std::smatch match;
        if (std::regex_search(pending, match, pattern)) {
            m_Port = std::stoi(match[1].str());
            return true;
        }
    }
    return false;
}

TestPeer::~TestPeer() { End(); }

void TestPeer::End() {
    kill(m_Pid, SIGTERM);
    int status = 0;
    // Up to 100 waits of 20 ms give the peer about two seconds to stop on SIGTERM.
    for (int i = 0; i < 100 && waitpid(m_Pid, &status, WNOHANG) == 0; ++i) usleep(20'000);
    // If the loop has already reaped the peer this returns -1, not 0, so SIGKILL goes only to one
    // still running.
    if (waitpid(m_Pid, &status, WNOHANG) == 0) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, &status, 0);
    }
    // The peer is gone, so its end of the pipe is closed and the drain's read ends.
    if (m_Drain.joinable()) m_Drain.join();
    close(m_OutputFd);
}

std::string TestPeer::Address(const std::string& scheme) const {
    return fmt::format("{}://127.0.0.1:{}", scheme, m_Port);
}

SilentSocket::SilentSocket() : m_Fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Port 0 in the zeroed address asks the system for a free port, and getsockname reads back
    // which one it chose. The system completes connections for a listening socket, so clients
    // connect though accept is never called. On failure the port stays 0.
    if (m_Fd < 0 || bind(m_Fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_Fd, 64) != 0 ||
        getsockname(m_Fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        Log::Error("[SilentSocket] cannot listen on 127.0.0.1");
        return;
    }
    m_Port = ntohs(address.sin_port);
}

SilentSocket::~SilentSocket() {
    if (m_Fd >= 0) close(m_Fd);
}

}  // namespace engine::testing

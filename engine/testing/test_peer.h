#pragma once
// A peer program for tests (an HTTP server, an object store) on a free 127.0.0.1 port. It is started without a
// shell, tells its port on its output, and is ended by its process id when the peer object goes.

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

class TestPeer {
public:
    // `arguments[0]` is a path or a program found on PATH. The peer's output is read until a line matches
    // `portPattern`, whose first group is the port; nullptr when the program does not start or tells no port
    // within `startSeconds`.
    static std::unique_ptr<TestPeer> Start(const std::vector<std::string>& arguments, const std::string& portPattern,
                                           const std::filesystem::path& workingFolder = {}, double startSeconds = 20.0);
    ~TestPeer();
    TestPeer(const TestPeer&) = delete;
    TestPeer& operator=(const TestPeer&) = delete;

    int port() const { return m_Port; }
    pid_t pid() const { return m_Pid; }
    // "http://127.0.0.1:PORT" (or https).
    std::string Address(const std::string& scheme = "http") const;

private:
    TestPeer(pid_t pid, int outputFd) : m_Pid(pid), m_OutputFd(outputFd) {}
    bool ReadPort(const std::string& portPattern, double startSeconds);
    void End();

    pid_t m_Pid;
    int m_OutputFd;
    int m_Port = 0;
    // Keeps reading the peer's output after the port line, so a talkative peer never blocks on a full pipe.
    std::thread m_Drain;
};

// Runs a program to its end without a shell, its output discarded; its exit status, or -1 when it did not start
// or end normally.
int RunProgram(const std::vector<std::string>& arguments);

// A TCP port on 127.0.0.1 that takes connections and never answers: a peer that hangs.
class SilentSocket {
public:
    SilentSocket();
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    int port() const { return m_Port; }

private:
    int m_Fd = -1;
    int m_Port = 0;
};

}  // namespace engine::testing

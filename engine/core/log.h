#pragma once
// The engine's log: four levels, any number of sinks. The console sink is installed by the application; tests
// install a LogCapture to read what was said.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

namespace Log {

void Write(LogLevel level, std::string_view line);
inline void Debug(std::string_view line) { Write(LogLevel::Debug, line); }
inline void Info(std::string_view line) { Write(LogLevel::Info, line); }
inline void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
inline void Error(std::string_view line) { Write(LogLevel::Error, line); }

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

void AddSink(LogSink* sink);
void RemoveSink(LogSink* sink);

}  // namespace Log

// Writes every line at or above a level to standard error, prefixed by its level.
class ConsoleLogSink final : public LogSink {
public:
    explicit ConsoleLogSink(LogLevel minimum = LogLevel::Info) : m_Minimum(minimum) {}
    void Write(LogLevel level, std::string_view line) override;

private:
    LogLevel m_Minimum;
};

// Keeps every line while it lives; installs itself on construction and removes itself on destruction.
class LogCapture final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view line) override;

    std::vector<Line> Lines() const;
    // How many lines contain `text` (at `level`, or at any level when none is given).
    int Count(std::string_view text) const;
    int Count(LogLevel level, std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<Line> m_Lines;
};

}  // namespace engine

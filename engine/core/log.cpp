/*
 * Hands each log line to every registered sink, and implements the console and capture sinks. One
 * mutex covers both the delivery of lines and changes to the list. The list holds bare pointers
 * and owns nothing, so a sink must be removed before it dies.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

struct SinkList {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
};

SinkList& Sinks() {
    // Built on first use, so a static constructor elsewhere can already log or add a sink.
    static SinkList list;
    return list;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

namespace Log {

void Write(LogLevel level, std::string_view line) {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    // Sinks run with the list locked and the mutex is not recursive, so a sink's Write must not
    // log or change the list.
    for (LogSink* sink : list.sinks) sink->Write(level, line);
}

void AddSink(LogSink* sink) {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    list.sinks.push_back(sink);
}

void RemoveSink(LogSink* sink) {
    SinkList& list = Sinks();
    std::lock_guard lock(list.mutex);
    std::erase(list.sinks, sink);
}

}  // namespace Log

void ConsoleLogSink::Write(LogLevel level, std::string_view line) {
    if (level < m_Minimum) return;
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture() { Log::AddSink(this); }

// Removal waits for the list's lock, so a line being delivered finishes before the members are
// destroyed.
LogCapture::~LogCapture() { Log::RemoveSink(this); }

void LogCapture::Write(LogLevel level, std::string_view line) {
    std::lock_guard lock(m_Mutex);
    m_Lines.push_back({level, std::string(line)});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(m_Mutex);
    return m_Lines;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    // Counts lines, not occurrences: "a a" adds one for "a".
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                          [&](const Line& l) { return l.text.find(text) != std::string::npos; }));
}

int LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Lines.clear();
}

}  // namespace engine

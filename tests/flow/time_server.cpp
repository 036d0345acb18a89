/*
 * Runs a small HTTP server on its own thread, so that tests can choose the status and date a
 * client gets. Answer changes both under the mutex that the request handler takes, so a response
 * can't mix an old status with a new date.
 */
#include "tests/flow/time_server.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

struct TimeServer::Serving {
    httplib::Server server;
    std::thread thread;
    std::mutex mutex;
    int status = 200;
    std::string date;
    int port = 0;
};

TimeServer::TimeServer() : m_Serving(std::make_unique<Serving>()) {
    Serving& serving = *m_Serving;
    serving.server.Get(".*", [&serving](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(serving.mutex);
        response.status = serving.status;
        if (!serving.date.empty()) response.set_header("Date", serving.date);
    });
    // Binding before the thread starts makes the port known to Address once the constructor
    // returns.
    serving.port = serving.server.bind_to_any_port("127.0.0.1");
    serving.thread = std::thread([&serving] { serving.server.listen_after_bind(); });
    // Serving only once it listens: a stop that came before would be ignored, and the thread would wait for ever.
    for (int i = 0; i < 2000 && !serving.server.is_running(); ++i) {
        // Polls at 1 ms, at most 2000 times, so the wait has an end.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TimeServer::~TimeServer() {
    // Stopping makes the listen call return, so the join can finish; the thread uses the server
    // and must end before Serving is freed.
    m_Serving->server.stop();
    m_Serving->thread.join();
}

void TimeServer::Answer(int status, std::string date) {
    std::lock_guard lock(m_Serving->mutex);
    m_Serving->status = status;
    m_Serving->date = std::move(date);
}

std::string TimeServer::Address() const { return "http://127.0.0.1:" + std::to_string(m_Serving->port) + "/time"; }

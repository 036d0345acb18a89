#pragma once
// A time service for tests on 127.0.0.1 (cpp-httplib, kept out of the headers: OpenSSL's names clash with the
// game's). Every GET answers the status and "Date" header of the moment; no header while the date is empty.

#include <memory>
#include <string>

class TimeServer {
public:
    TimeServer();
    ~TimeServer();
    void Answer(int status, std::string date);
    std::string Address() const;

private:
    struct Serving;
    std::unique_ptr<Serving> m_Serving;
};

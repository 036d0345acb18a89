#pragma once
// HTTP over libcurl. A request is an AsyncOperation a routine awaits; transfers run on a multi handle stepped at
// the start of each frame, so a request completes on the main thread. Only http and https, redirects included;
// TLS is always verified; an answer's body is capped; a few transfers run at once and the rest wait their turn.
// Besides plain GETs, a request may carry a method, headers, a body from memory or a file, and libcurl's AWS
// signature; such a request can also run blocking on the caller's thread. Transfers are never verbose, so no
// header or credential reaches a log.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

struct HttpGetOptions {
    // 0 waits as long as the peer takes.
    double timeoutSeconds = 0.0;
    std::size_t maxBodyBytes = 8u << 20;
};

struct HttpSendOptions {
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    // When set, the body is streamed from this file in place of `body`.
    std::filesystem::path bodyFile;
    // "aws:amz:REGION:SERVICE" signs the request with `credentials` ("KEY:SECRET"); empty signs nothing.
    std::string awsSigV4;
    std::string credentials;
    HttpGetOptions limits;
};

class HttpRequest final : public AsyncOperation {
public:
    HttpRequest(std::string url, HttpGetOptions options) : m_Url(std::move(url)) { m_Send.limits = options; }
    HttpRequest(std::string url, HttpSendOptions send) : m_Url(std::move(url)), m_Send(std::move(send)) {}

    const std::string& url() const { return m_Url; }
    const HttpGetOptions& options() const { return m_Send.limits; }
    const HttpSendOptions& send() const { return m_Send; }
    // 0 when no answer came.
    long status() const { return m_Status; }
    const std::vector<std::uint8_t>& body() const { return m_Body; }
    std::string BodyText() const { return {m_Body.begin(), m_Body.end()}; }
    // Of the last answer, after any redirect, in the order received.
    const std::vector<std::pair<std::string, std::string>>& headers() const { return m_Headers; }
    // Empty when the request succeeded; "HTTP 404" for an error status.
    const std::string& error() const { return m_Error; }

    // The transfer's side; nothing else writes a request.
    std::vector<std::uint8_t>& MutableBody() { return m_Body; }
    std::vector<std::pair<std::string, std::string>>& MutableHeaders() { return m_Headers; }
    void Finish(long status, std::string error);

private:
    std::string m_Url;
    HttpSendOptions m_Send;
    long m_Status = 0;
    std::vector<std::uint8_t> m_Body;
    std::vector<std::pair<std::string, std::string>> m_Headers;
    std::string m_Error;
};

class HttpClient {
public:
    static constexpr int kMaxParallelTransfers = 4;

    // Starts a GET in the current world; an address that is not http or https, or that carries user
    // information, fails at once (the request is then already done).
    static std::shared_ptr<HttpRequest> Get(std::string url, HttpGetOptions options = {});
    // Any method, headers, body and signing; completes on the main thread like a GET.
    static std::shared_ptr<HttpRequest> Send(std::string url, HttpSendOptions options);
    // The same on the caller's thread, returning when the transfer ended; needs no world.
    static std::shared_ptr<HttpRequest> SendBlocking(std::string url, HttpSendOptions options);

    // Why the address is refused, or empty when it may be fetched.
    static std::string RefusalOf(const std::string& url);

    // Certificates of this file are trusted besides the system's; an empty path trusts the system's alone. For
    // tests that serve TLS with a certificate of their own.
    static void TrustExtraCaFileForTests(std::filesystem::path caFile);
    static const std::filesystem::path& ExtraCaFile();
};

}  // namespace engine

/*
 * Runs HTTP requests over libcurl, either along with the world's frames or blocking the caller.
 * Get and Send check the address and hand the request to the current world's HttpTransfers, which
 * starts it when a slot is free and advances it at each frame start. SendBlocking uses the same
 * checks and setup but performs the transfer at once. The curl callbacks fill the request through
 * its Transfer, and success, refusal and abandonment alike end in HttpRequest::Finish.
 */
#include "engine/platform/http_client.h"

#include <cstdio>
#include <deque>
#include <mutex>
#include <unordered_map>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/world.h"

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;
constexpr const char* kAllowedProtocols = "http,https";

// Read whenever a transfer is set up, so a change reaches later transfers only. Empty leaves
// curl's own choice of certificates.
std::filesystem::path& ExtraCaFileSetting() {
    static std::filesystem::path file;
    return file;
}

// curl's global setup has to come before its handles are used. RefusalOf calls this, and both the
// queued and the blocking path go through RefusalOf before they make a transfer.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One easy handle with what it reads and sends; its handle, header list and upload file go with it.
struct Transfer {
    // Shared, so the request outlives a caller who drops it while curl is still writing into it.
    std::shared_ptr<HttpRequest> request;
    CURL* easy = nullptr;
    // curl uses this list without copying it, so it must last as long as the transfer.
    curl_slist* headers = nullptr;
    std::FILE* upload = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool bodyTooLarge = false;

    Transfer() = default;
    // curl holds the addresses of this object and its error buffer, so it must stay in one place;
    // a copy would also free the handles twice.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle goes first, because it still refers to the header list and the file.
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
        if (upload) std::fclose(upload);
    }
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    auto& body = transfer.request->MutableBody();
    // With a limit of 1000 and 900 bytes held, a piece of 100 fits and one of 200 is refused
    // whole. Returning 0 makes curl abort with a write error; the flag lets ErrorOf give the real
    // cause.
    if (body.size() + bytes > transfer.request->options().maxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    body.insert(body.end(), data, data + bytes);
    return bytes;
}

// Keeps the headers of the last answer only: a redirect starts a new status line.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto& headers = static_cast<Transfer*>(user)->request->MutableHeaders();
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return size * count;
    }
    const auto colon = line.find(':');
    // The blank line that ends the headers has no colon. It is still reported as consumed, since a
    // smaller count would abort the transfer.
    if (colon == std::string_view::npos) return size * count;
    auto trim = [](std::string_view text) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) return std::string_view{};
        return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    };
    // Splits at the first colon only, so a value may contain colons. Repeated headers stay
    // separate entries in the order received.
    headers.emplace_back(std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1))));
    return size * count;
}

std::size_t OnUploadRead(char* buffer, std::size_t size, std::size_t count, void* user) {
    return std::fread(buffer, size, count, static_cast<Transfer*>(user)->upload) * size;
}

// The method, headers, body and signature of a request beyond a plain GET. False, with the request finished,
// when its body file cannot be read.
bool ConfigureSend(Transfer& transfer) {
    CURL* easy = transfer.easy;
    const HttpSendOptions& send = transfer.request->send();
    for (const auto& [name, value] : send.headers) {
        // curl copies the text, so the temporary string may go right after the call.
        transfer.headers = curl_slist_append(transfer.headers, fmt::format("{}: {}", name, value).c_str());
    }
    if (transfer.headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
    // A body file takes precedence over an in-memory body. Upload mode implies PUT, which the
    // custom method further down can replace.
    if (!send.bodyFile.empty()) {
        std::error_code error;
        const auto size = std::filesystem::file_size(send.bodyFile, error);
        transfer.upload = error ? nullptr : std::fopen(send.bodyFile.c_str(), "rb");
        if (!transfer.upload) {
            transfer.request->Finish(0, fmt::format("cannot read {}", send.bodyFile.string()));
            return false;
        }
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, OnUploadRead);
        curl_easy_setopt(easy, CURLOPT_READDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    } else if (!send.body.empty() || send.method == "POST" || send.method == "PUT") {
        // curl keeps a pointer to the body instead of copying it; the request held by the transfer
        // keeps it alive. The explicit size allows NUL bytes and lets a POST or PUT go out with an
        // empty body.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, send.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(send.body.size()));
    }
    // Replacing the method name alone would leave curl waiting for a body that a HEAD answer never
    // has.
    if (send.method == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (send.method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, send.method.c_str());
    if (!send.awsSigV4.empty()) {
        // curl computes the signature itself and takes the key pair from the user and password
        // option.
        curl_easy_setopt(easy, CURLOPT_AWS_SIGV4, send.awsSigV4.c_str());
        curl_easy_setopt(easy, CURLOPT_USERPWD, send.credentials.c_str());
    }
    return true;
}

// An easy handle set up for the request; none, with the request finished, when it cannot be sent.
std::unique_ptr<Transfer> MakeTransfer(std::shared_ptr<HttpRequest> request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    const HttpRequest& r = *transfer->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // Redirect targets never pass through RefusalOf, so curl has to hold them to the same
    // protocols.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ExtraCaFileSetting().empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, ExtraCaFileSetting().c_str());
    // Keeps curl from using signals for its timeouts, which does not go well with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Stops an answer whose announced size is too large before its body arrives; OnBody counts the
    // bytes when no size is announced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.options().maxBodyBytes));
    // 2.5 seconds becomes 2500 ms. Zero or less leaves curl's default, which sets no limit on the
    // whole transfer.
    if (r.options().timeoutSeconds > 0.0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.options().timeoutSeconds * 1000.0));
    }
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (!ConfigureSend(*transfer)) return nullptr;
    return transfer;
}

std::string ErrorOf(const Transfer& transfer, CURLcode result, long status) {
    // Checked first, because the abort from OnBody would otherwise show up as a general write
    // error.
    if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        return fmt::format("body larger than {} bytes", transfer.request->options().maxBodyBytes);
    }
    if (result != CURLE_OK) {
        return transfer.errorText[0] != '\0' ? std::string(transfer.errorText) : curl_easy_strerror(result);
    }
    // curl counts a 404 as a completed transfer, so HTTP failures are recognised here by status.
    // The body received stays in the request.
    if (status >= 400) return fmt::format("HTTP {}", status);
    return {};
}

void FinishTransfer(Transfer& transfer, CURLcode result) {
    // Stays 0 when no answer arrived, for example when the connection failed.
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    transfer.request->Finish(status, ErrorOf(transfer, result, status));
}

// The world's transfers: a few on the multi handle, the rest queued. Ends every unfinished request when the
// world ends, so no awaiting routine is left without an answer.
class HttpTransfers final : public WorldSystem {
public:
    HttpTransfers() : m_Multi(curl_multi_init()) {}
    ~HttpTransfers() override {
        for (auto& [easy, transfer] : m_Running) {
            // Handles leave the multi handle before it is cleaned up; the transfers free their
            // easy handles later, when m_Running is destroyed.
            curl_multi_remove_handle(m_Multi, easy);
            transfer->request->Finish(0, "request abandoned");
        }
        for (auto& request : m_Queued) request->Finish(0, "request abandoned");
        curl_multi_cleanup(m_Multi);
    }

    void Enqueue(std::shared_ptr<HttpRequest> request) {
        m_Queued.push_back(std::move(request));
        StartQueued();
    }

    void OnFrameStart() override {
        // Nothing running also means nothing queued, as StartQueued stops only when the queue is
        // empty or the slots are full.
        if (m_Running.empty()) return;
        int stillRunning = 0;
        // Does what can be done now without waiting for the network, so a frame is not held up.
        curl_multi_perform(m_Multi, &stillRunning);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_Multi, &left)) {
            // Complete removes the handle, which invalidates the message, so both values are
            // passed on and the message is not touched afterwards.
            if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
        }
        StartQueued();
    }

private:
    void StartQueued() {
        // A request that fails in setup takes no slot, and the loop goes on to the next one.
        while (!m_Queued.empty() && m_Running.size() < HttpClient::kMaxParallelTransfers) {
            auto request = std::move(m_Queued.front());
            m_Queued.pop_front();
            Start(std::move(request));
        }
    }

    void Start(std::shared_ptr<HttpRequest> request) {
        auto transfer = MakeTransfer(std::move(request));
        // ConfigureSend has already finished this request with its error.
        if (!transfer) return;
        curl_multi_add_handle(m_Multi, transfer->easy);
        m_Running.emplace(transfer->easy, std::move(transfer));
    }

    void Complete(CURL* easy, CURLcode result) {
        auto found = m_Running.find(easy);
        if (found == m_Running.end()) return;
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        // The entry leaves the map before the request finishes, so its slot is free for anything
        // that Finish sets off. The local pointer keeps the transfer alive until its result has
        // been read.
        m_Running.erase(found);
        curl_multi_remove_handle(m_Multi, easy);
        FinishTransfer(*transfer, result);
    }

    CURLM* m_Multi;
    // Keyed by easy handle, since that is how curl's messages identify a transfer.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> m_Running;
    std::deque<std::shared_ptr<HttpRequest>> m_Queued;
};

}  // namespace

void HttpRequest::Finish(long status, std::string error) {
    // Status and error are stored before Complete, so they are in place for whatever it triggers.
    m_Status = status;
    m_Error = std::move(error);
    Complete();
}

// An empty result means the address is accepted. Parsing uses no leniency flags, so an address
// without a scheme counts as malformed.
std::string HttpClient::RefusalOf(const std::string& url) {
    InitCurlOnce();
    CURLU* parsed = curl_url();
    std::string refusal;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        refusal = "malformed address";
    } else {
        char* scheme = nullptr;
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0);
        const std::string_view schemeText = scheme ? scheme : "";
        char* user = nullptr;
        char* password = nullptr;
        // curl returns an error code for a part that is absent, so success alone shows that a user
        // or password was given.
        const bool hasUser = curl_url_get(parsed, CURLUPART_USER, &user, 0) == CURLUE_OK;
        const bool hasPassword = curl_url_get(parsed, CURLUPART_PASSWORD, &password, 0) == CURLUE_OK;
        if (schemeText != "http" && schemeText != "https")
            refusal = "only http and https addresses are fetched";
        else if (hasUser || hasPassword)
            refusal = "addresses with user information are refused";
        // These strings belong to the caller, and schemeText views one of them, so they are freed
        // only after the checks.
        curl_free(scheme);
        curl_free(user);
        curl_free(password);
    }
    curl_url_cleanup(parsed);
    return refusal;
}

namespace {

// False, with the request finished, when its address is refused.
bool Admit(HttpRequest& request) {
    std::string refusal = HttpClient::RefusalOf(request.url());
    if (refusal.empty()) return true;
    request.Finish(0, std::move(refusal));
    return false;
}

std::shared_ptr<HttpRequest> Enqueue(std::shared_ptr<HttpRequest> request) {
    // A refused request is returned too, already finished, so callers handle refusals like other
    // failures.
    if (Admit(*request)) World::Current().System<HttpTransfers>().Enqueue(request);
    return request;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpGetOptions options) {
    return Enqueue(std::make_shared<HttpRequest>(std::move(url), options));
}

std::shared_ptr<HttpRequest> HttpClient::Send(std::string url, HttpSendOptions options) {
    return Enqueue(std::make_shared<HttpRequest>(std::move(url), std::move(options)));
}

std::shared_ptr<HttpRequest> HttpClient::SendBlocking(std::string url, HttpSendOptions options) {
    auto request = std::make_shared<HttpRequest>(std::move(url), std::move(options));
    if (!Admit(*request)) return request;
    // Needs no world or frame loop: the request is finished on return, by MakeTransfer if setup
    // failed, otherwise by FinishTransfer.
    if (auto transfer = MakeTransfer(request)) FinishTransfer(*transfer, curl_easy_perform(transfer->easy));
    return request;
}

void HttpClient::TrustExtraCaFileForTests(std::filesystem::path caFile) { ExtraCaFileSetting() = std::move(caFile); }

const std::filesystem::path& HttpClient::ExtraCaFile() { return ExtraCaFileSetting(); }

}  // namespace engine

/*
 * Gets document text by two independent ways: a coroutine that downloads and decompresses it, and
 * a plain call that tries the cached file and then the packaged one. The local way hands each text
 * to the caller's `accept`, whose answer decides whether the next copy is tried.
 */
#include "liveops/Config/document_sources.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"
#include "liveops/support/compression_utils.h"

namespace Pelmak::Config {

namespace Log = engine::Log;

// The texts are taken by value because the coroutine outlives the call. `text` and `requestFailed`
// are not copied, so the caller must keep them alive until the routine ends.
engine::Routine FetchRemoteDocument(std::string uri, std::string tag, std::string emptyLine, std::string& text,
                                    bool* requestFailed) {
    auto request = engine::HttpClient::Get(uri, {.timeoutSeconds = kRemoteTimeoutSeconds});
    co_await request;
    // Written on success as well, so an old value does not linger.
    if (requestFailed) *requestFailed = !request->error().empty();
    if (!request->error().empty()) {
        Log::Warning(tag + request->error());
        co_return;
    }
    text = Util::CompressionUtils::Uncompress(request->body());
    if (text.empty()) Log::Error(tag + emptyLine);
}

std::optional<std::string> LoadLocalDocument(const LocalDocumentLines& lines, const std::filesystem::path& cached,
                                             const std::filesystem::path& packaged,
                                             const std::function<bool(const std::string&)>& accept) {
    if (engine::Files::Exists(cached)) {
        Log::Info(lines.tag + lines.loadingCached);
        const auto text = engine::Files::ReadText(cached);
        // A refused cached text falls through, so `accept` may run twice in one load.
        if (text && !text->empty() && accept(*text)) return std::nullopt;
        Log::Warning(lines.tag + "the cached copy is empty or does not process, trying the packaged one");
    }
    Log::Info(lines.tag + lines.loadingPackaged);
    if (!engine::Files::Exists(packaged)) {
        Log::Error(lines.tag + lines.missingPackaged);
        return lines.missingPackaged;
    }
    const auto text = engine::Files::ReadText(packaged);
    if (!text || text->empty()) {
        Log::Error(lines.tag + lines.emptyPackaged);
        return lines.emptyPackaged;
    }
    if (accept(*text)) return std::nullopt;
    // This failure is only returned, not logged.
    return lines.processingError;
}

}  // namespace Pelmak::Config

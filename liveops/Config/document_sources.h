#pragma once
// Where the configuration packages get a document from, shared by the configuration and the model: a remote LZF
// block with a short time-out, and the local chain of the cached copy, then the packaged one. A copy that does
// not process passes the turn to the next, so only the last failure ends a load.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/time/routine.h"

namespace Pelmak::Config {

// The log lines of one package's local chain; each is logged after its package's tag.
struct LocalDocumentLines {
    std::string tag;              // "[ConfigManager.LoadLocalConfig] "
    std::string loadingCached;    // "loading cached config"
    std::string loadingPackaged;  // "loading local config"
    std::string missingPackaged;  // also the error text of the outcome
    std::string emptyPackaged;    // also the error text of the outcome
    std::string processingError;  // the error text when the packaged copy does not process
};

inline constexpr double kRemoteTimeoutSeconds = 3.0;

// Gets the block at `uri` and decodes it into `text`, which stays empty when the request fails (a warning after
// `tag`; `requestFailed`, when given, is set) or the block gives no text (the error `tag` + `emptyLine`).
engine::Routine FetchRemoteDocument(std::string uri, std::string tag, std::string emptyLine, std::string& text,
                                    bool* requestFailed = nullptr);

// The cached copy when it is there and processes, else the packaged one. `accept` processes a text and says
// whether it served. The error text of the outcome, or nothing when a copy served.
std::optional<std::string> LoadLocalDocument(const LocalDocumentLines& lines, const std::filesystem::path& cached,
                                             const std::filesystem::path& packaged,
                                             const std::function<bool(const std::string&)>& accept);

}  // namespace Pelmak::Config

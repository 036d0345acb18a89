#pragma once
// Syncs one file to the disk on a thread of its own, so a caller that wants its writes safe against a power loss
// need not wait for the disk. The file's writes must already have reached the operating system: a killed process
// loses nothing either way, and the sync only lands a moment later. The first sync also syncs the file's folder,
// so a file created since is found after a power loss.

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class JournalSyncer {
public:
    explicit JournalSyncer(std::filesystem::path file);
    // Finishes a sync asked for and not yet done.
    ~JournalSyncer();
    JournalSyncer(const JournalSyncer&) = delete;
    JournalSyncer& operator=(const JournalSyncer&) = delete;

    // Returns at once; requests made while a sync runs are served by one more sync after it.
    void Request();
    // Waits until no requested sync is left.
    void WaitUntilDone();
    // Why the last sync failed, once (the failure is also logged when it happens); nothing when none failed since.
    std::optional<std::string> TakeFailure();

private:
    void Run(std::stop_token stop);
    // Empty on success; a file that does not exist holds nothing to sync.
    std::string Sync();

    const std::filesystem::path m_File;
    bool m_FolderSynced = false;  // read and set by the sync thread only
    std::mutex m_Mutex;
    std::condition_variable_any m_Changed;
    bool m_Requested = false;
    bool m_Syncing = false;
    std::optional<std::string> m_Failure;
    std::jthread m_Thread;  // last, so it stops before the members it uses go
};

}  // namespace engine

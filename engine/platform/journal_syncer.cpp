/*
 * Runs fdatasync on a worker thread that sleeps until asked. Request raises m_Requested, Run
 * trades it for m_Syncing and syncs with the mutex released, and WaitUntilDone sleeps until both
 * flags are down. One condition variable wakes both sides, so signals go to all waiters.
 */
#include "engine/platform/journal_syncer.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {

namespace {

// Syncs the file at `path` through a descriptor of its own: a sync covers the file's data whichever descriptor
// wrote it.
int SyncPath(const std::filesystem::path& path, int flags) {
    const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int result = ::fdatasync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return result;
}

}  // namespace

JournalSyncer::JournalSyncer(std::filesystem::path file)
    : m_File(std::move(file)), m_Thread([this](std::stop_token stop) { Run(std::move(stop)); }) {}

JournalSyncer::~JournalSyncer() {
    WaitUntilDone();
    // Ends the idle wait in Run with false, which leaves the loop; the jthread's destructor then
    // joins.
    m_Thread.request_stop();
}

void JournalSyncer::Request() {
    {
        std::lock_guard lock(m_Mutex);
        m_Requested = true;
    }
    m_Changed.notify_all();
}

void JournalSyncer::WaitUntilDone() {
    std::unique_lock lock(m_Mutex);
    m_Changed.wait(lock, [this] { return !m_Requested && !m_Syncing; });
}

std::optional<std::string> JournalSyncer::TakeFailure() {
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Failure, std::nullopt);
}

void JournalSyncer::Run(std::stop_token stop) {
    std::unique_lock lock(m_Mutex);
    while (m_Changed.wait(lock, stop, [this] { return m_Requested; })) {
        // Cleared before the sync, not after: a request arriving meanwhile may cover writes this
        // sync misses, and clearing later would lose it. Both flags change under one lock, so no
        // waiter sees them down in between.
        m_Requested = false;
        m_Syncing = true;
        lock.unlock();
        std::string failure = Sync();
        if (!failure.empty()) Log::Error("Cannot sync '{}' to the disk: {}", m_File.string(), failure);
        lock.lock();
        // A later success leaves an earlier failure in place until TakeFailure collects it.
        if (!failure.empty()) m_Failure = std::move(failure);
        m_Syncing = false;
        m_Changed.notify_all();
    }
}

std::string JournalSyncer::Sync() {
    if (const int error = SyncPath(m_File, O_RDONLY); error != 0 && error != ENOENT) return std::generic_category().message(error);
    if (!m_FolderSynced) {
        const std::filesystem::path folder = m_File.has_parent_path() ? m_File.parent_path() : ".";
        if (const int error = SyncPath(folder, O_RDONLY | O_DIRECTORY); error != 0) return std::generic_category().message(error);
        // Set only on success, so a failed folder sync is tried again at the next request.
        m_FolderSynced = true;
    }
    return {};
}

}  // namespace engine

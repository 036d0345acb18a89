/*
 * Appends each record as one compact JSON line behind a UTC time stamp, opening the file anew for
 * every write.
 */
#include "engine/platform/json_lines_file.h"

#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"

namespace engine {

bool JsonLinesFile::Append(const nlohmann::ordered_json& record) const {
    nlohmann::ordered_json line = {{"time", Clock::UtcNow().ToIso8601()}};
    // A "time" member in the record replaces the stamp's value but keeps its first place.
    line.update(record);
    const std::filesystem::path path = Path();
    Files::CreateFolders(path.parent_path());
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 becomes a replacement character; the default handler would throw.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!out) {
        Log::Warning("[JsonLinesFile:Append] could not write {}", path.string());
        return false;
    }
    return true;
}

std::filesystem::path JsonLinesFile::Path() const { return AppFolders::PersistentPath() / m_FileName; }

}  // namespace engine

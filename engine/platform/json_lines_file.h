#pragma once
// An append-only file of JSON objects, one a line, in the persistent folder: what the desktop stand-ins of the
// third-party services were told, for a person (or a script) to read back.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class JsonLinesFile {
public:
    // `fileName` is looked up in the persistent folder at every write, so a folder chosen later still counts.
    explicit JsonLinesFile(std::string fileName) : m_FileName(std::move(fileName)) {}

    // Appends the record with a leading "time" member (UTC, ISO 8601); false, with a warning, when the file
    // cannot be written.
    bool Append(const nlohmann::ordered_json& record) const;
    std::filesystem::path Path() const;

private:
    std::string m_FileName;
};

}  // namespace engine

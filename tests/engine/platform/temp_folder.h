/*
 * Ties a uniquely named directory to the lifetime of an object. Copying is deleted because two
 * owners of one path would both remove it.
 */
#pragma once
// A fresh folder for one test, removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace engine::testing {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string must be writable and holds the
        // real name afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
        m_Path = pattern;
    }
    ~TempFolder() {
        // The overload taking an error code does not throw for file system errors, which would end
        // the process from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

}  // namespace engine::testing

/*
 * Finds the application's folders, keeps a few process-wide switches and opens web pages. The
 * state sits in one Settings object reached through Current(). A folder getter prefers the path
 * set explicitly and otherwise works its default out again on each call, storing nothing it finds.
 * OpenURL puts every address through IsOpenableUrl before a launcher, the one set or xdg-open,
 * sees it.
 */
#include "engine/platform/app_folders.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <optional>
#include <system_error>
#include <thread>

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/environment.h"
#include "engine/platform/locked_value.h"

// POSIX leaves this declaration to the program; it is passed on so that the opener inherits our
// environment.
extern char** environ;

namespace engine {

namespace {

constexpr const char* kAppFolderName = "kestrune";
constexpr const char* kPackagedFolderName = "Data";
constexpr int kPackagedSearchDepth = 4;

#if defined(KESTRUNE_DEVELOPMENT)
constexpr bool kCompiledAsDevelopment = true;
#else
constexpr bool kCompiledAsDevelopment = false;
#endif

// An empty path or launcher stands for "not set", so setting an empty one brings the default back.
struct Settings {
    LockedValue<std::filesystem::path> persistentPath;
    LockedValue<std::filesystem::path> packagedPath;
    LockedValue<std::filesystem::path> userConfigPath;
    LockedValue<AppFolders::UrlLauncher> launcher;
    std::atomic<bool> development{kCompiledAsDevelopment};
    std::atomic<bool> reportedMissingPackage{false};
    std::atomic<bool> quitRequested{false};
};

Settings& Current() {
    // Built at the first call, once even if several threads arrive together, so it does not depend
    // on the order of static initialisation.
    static Settings settings;
    return settings;
}

std::optional<std::filesystem::path> HomeFolder() {
    if (const auto home = Environment::Get("HOME")) return std::filesystem::path(*home);
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // A user without an entry is no error to getpwuid_r: it returns 0 and leaves `found` null, so
    // both are tested. The strings lie in `buffer`, hence the copy into a path before returning.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir) {
        return std::filesystem::path(found->pw_dir);
    }
    return std::nullopt;
}

std::filesystem::path DefaultPersistentPath() {
    // The XDG rules ignore a relative XDG_DATA_HOME: it would depend on the working folder.
    if (const auto dataHome = Environment::Get("XDG_DATA_HOME"); dataHome && dataHome->front() == '/') {
        return std::filesystem::path(*dataHome) / kAppFolderName;
    }
    if (const auto home = HomeFolder()) return *home / ".local" / "share" / kAppFolderName;
    const std::filesystem::path fallback = std::filesystem::temp_directory_path() / kAppFolderName;
    Log::Error("App folders: no home folder is known; keeping data in '{}', which may not last", fallback.string());
    return fallback;
}

std::filesystem::path DefaultUserConfigPath() {
    if (const auto configHome = Environment::Get("XDG_CONFIG_HOME"); configHome && configHome->front() == '/') {
        return std::filesystem::path(*configHome) / kAppFolderName;
    }
    if (const auto home = HomeFolder()) return *home / ".config" / kAppFolderName;
    // There is no temporary folder to fall back on here, unlike for persistent data; callers must
    // expect an empty path.
    return {};
}

std::filesystem::path PackagedPathBesideExecutable() {
    std::error_code error;
    // The link names the running binary itself, so the working folder plays no part in the search.
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return {};
    // Depth 0 is the executable's own folder, so up to five are tried: for a binary in
    // /a/b/c/d/e/f the last candidate is /a/b/Data.
    for (int depth = 0; depth <= kPackagedSearchDepth && !folder.empty(); ++depth) {
        const std::filesystem::path candidate = folder / kPackagedFolderName;
        if (std::filesystem::is_directory(candidate, error)) return candidate;
        // The parent of the root is the root again; without this the remaining rounds would repeat
        // the same candidate.
        if (folder == folder.root_path()) break;
        folder = folder.parent_path();
    }
    return {};
}

bool IsHttpScheme(std::string_view scheme) {
    std::string lower(scheme);
    // The detour through unsigned char is needed because tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "http" || lower == "https";
}

// The launcher gets its own process and no shell: the URL is one argument and cannot become a command.
bool LaunchWithXdgOpen(const std::string& url) {
    char program[] = "xdg-open";
    // The argument array takes pointers to non-const characters, so the program name and the URL
    // are given writable copies.
    std::string argument = url;
    char* arguments[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so the message is made from the result and not
    // from errno.
    const int result = posix_spawnp(&child, program, nullptr, nullptr, arguments, environ);
    if (result != 0) {
        Log::Error("App folders: cannot start xdg-open: {}", std::generic_category().message(result));
        return false;
    }
    // Reaped off the main thread, so a slow opener neither blocks the frame nor lingers as a zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True means only that the opener was started; its exit status is not looked at.
    return true;
}

}  // namespace

std::filesystem::path AppFolders::PersistentPath() {
    std::filesystem::path chosen = Current().persistentPath.Get();
    return chosen.empty() ? DefaultPersistentPath() : chosen;
}

void AppFolders::SetPersistentPath(std::filesystem::path path) { Current().persistentPath.Set(std::move(path)); }

std::filesystem::path AppFolders::UserConfigPath() {
    std::filesystem::path chosen = Current().userConfigPath.Get();
    return chosen.empty() ? DefaultUserConfigPath() : chosen;
}

void AppFolders::SetUserConfigPath(std::filesystem::path path) { Current().userConfigPath.Set(std::move(path)); }

std::filesystem::path AppFolders::PackagedPath() {
    Settings& settings = Current();
    if (std::filesystem::path chosen = settings.packagedPath.Get(); !chosen.empty()) return chosen;
    // Taken as it is: the folder is not checked, and neither the search nor the warning follows.
    if (const auto fromEnvironment = Environment::Get("KESTRUNE_DATA")) return *fromEnvironment;
    std::filesystem::path found = PackagedPathBesideExecutable();
    // The exchange returns the old value, so one caller alone warns, even among several threads.
    // It runs only after a failed search, so a successful one does not use the warning up.
    if (found.empty() && !settings.reportedMissingPackage.exchange(true)) {
        Log::Warning("App folders: no packaged Data folder beside the executable; set KESTRUNE_DATA to point at it");
    }
    return found;
}

void AppFolders::SetPackagedPath(std::filesystem::path path) { Current().packagedPath.Set(std::move(path)); }

bool AppFolders::IsDevelopmentBuild() { return Current().development; }

void AppFolders::SetDevelopmentBuild(bool development) { Current().development = development; }

std::string AppFolders::PlatformName() { return Device::Platform(); }

// Only raises a flag, which the application loop has to poll through QuitRequested.
void AppFolders::Quit() { Current().quitRequested = true; }

bool AppFolders::QuitRequested() { return Current().quitRequested; }

bool AppFolders::IsOpenableUrl(std::string_view url) {
    // Bytes from 0x80 up fail either way: as negative values where char is signed, by the upper
    // limit where it is not.
    const bool visibleAscii = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7F; });
    const std::size_t schemeEnd = url.find("://");
    if (!visibleAscii || schemeEnd == std::string_view::npos || !IsHttpScheme(url.substr(0, schemeEnd))) {
        return false;
    }
    const std::string_view rest = url.substr(schemeEnd + 3);
    // With no path, query or fragment the search gives npos, and substr then takes all the rest.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Without user information rfind gives npos, and npos + 1 is the start of the authority.
    const std::string_view host = authority.substr(authority.rfind('@') + 1);
    // The host still carries its port here: "me@host:80" leaves "host:80", which passes, while
    // "me@:80" leaves ":80", a port without a host.
    return !host.empty() && host.front() != ':';
}

bool AppFolders::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // Escaped, since a refused address is exactly the kind that may carry terminal control characters.
        Log::Warning("App folders: refusing to open {:?}: only http and https addresses are opened", url);
        return false;
    }
    // A local copy, so the launcher being called stays alive even if another is set meanwhile.
    const UrlLauncher launcher = Current().launcher.Get();
    return launcher ? launcher(std::string(url)) : LaunchWithXdgOpen(std::string(url));
}

void AppFolders::UseUrlLauncher(UrlLauncher launcher) { Current().launcher.Set(std::move(launcher)); }

void AppFolders::ResetForTests() {
    Settings& settings = Current();
    settings.persistentPath.Set({});
    settings.packagedPath.Set({});
    settings.userConfigPath.Set({});
    settings.launcher.Set(nullptr);
    settings.development = kCompiledAsDevelopment;
    // Lets the missing-folder warning be given once more, so one test does not silence it for the
    // next.
    settings.reportedMissingPackage = false;
    settings.quitRequested = false;
}

}  // namespace engine

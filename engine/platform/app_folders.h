#pragma once
// Where the application keeps its files and how it talks to its host: the per-user persistent folder, the
// read-only packaged data, the build flavour, quitting and opening web pages.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class AppFolders {
public:
    // Launches a URL that already passed IsOpenableUrl; false when it could not be launched.
    using UrlLauncher = std::function<bool(const std::string& url)>;

    // Writable and per user: the explicit path (--data-dir), else $XDG_DATA_HOME/kestrune, else
    // $HOME/.local/share/kestrune. Not created here: whoever writes creates the folders it needs.
    static std::filesystem::path PersistentPath();
    static void SetPersistentPath(std::filesystem::path path);

    // The read-only Data folder: the explicit path, else $KESTRUNE_DATA, else the nearest Data folder beside
    // the executable or up to a few folders above it (a build tree keeps the binary below the source root).
    // Empty, with a warning, when there is none.
    static std::filesystem::path PackagedPath();
    static void SetPackagedPath(std::filesystem::path path);

    // The user's own settings and keys, never packaged: $XDG_CONFIG_HOME/kestrune, else $HOME/.config/kestrune;
    // empty when no home folder is known. Not created here.
    static std::filesystem::path UserConfigPath();
    static void SetUserConfigPath(std::filesystem::path path);

    static bool IsDevelopmentBuild();
    static void SetDevelopmentBuild(bool development);

    static std::string PlatformName();

    // Asks the application loop to end after the current frame.
    static void Quit();
    static bool QuitRequested();

    // Only http and https URLs with a host and nothing but visible ASCII in them: anything else could make the
    // opener run a program or read a local file.
    static bool IsOpenableUrl(std::string_view url);
    // Opens the URL in the user's browser; a URL that is not openable is refused with a warning.
    static bool OpenURL(std::string_view url);
    // An empty launcher goes back to the system's (xdg-open, started without a shell).
    static void UseUrlLauncher(UrlLauncher launcher);

    // Forgets every explicit setting, the quit request and the launcher, as at start-up.
    static void ResetForTests();
};

}  // namespace engine

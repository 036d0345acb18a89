/*
 * Turns a command line into one spreadsheet or object-store operation and runs it.
 * ParseToolOptions sorts the words into options, a command and its positional arguments, and
 * checks their number against the table in Commands, so the runners index options.arguments
 * without a bounds check. RunToolCommand picks a runner by the s3- prefix; both runners read ids,
 * bucket and credential file names from the profile. Helpers fail by throwing, and RunToolCommand
 * turns the exception into a logged error and status 1.
 */
#include "apps/config_tools/config_tool_commands.h"

#include <functional>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_folders.h"
#include "engine/platform/files.h"
#include "liveops/Config/AWS/s3_manager.h"
#include "liveops/Config/Google/google_spreadsheet_manager.h"
#include "liveops/Config/config_utils.h"

namespace config_tools {

namespace {

using Pelmak::Config::ConfigProfile;
using Pelmak::Config::AWS::S3Manager;
using Pelmak::Config::Google::GoogleSpreadsheetManager;
namespace fs = std::filesystem;

struct Command {
    // Counts positional arguments alone, without the command word or any options.
    int arguments;
    const char* usage;
};

// Returns the same map each time, so an iterator from one call may be compared with end() from
// another. The map is sorted by name, so ToolUsage lists create-abt-sheets first, whatever the
// order below.
const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands = {
        {"import-config", {1, "import-config OUTPUT_FILE"}},
        {"import-model", {1, "import-model OUTPUT_FOLDER/ [--sheet TITLE]... [--generate-code]"}},
        {"create-abt-sheets", {0, "create-abt-sheets"}},
        {"s3-list", {1, "s3-list PREFIX"}},
        {"s3-get", {2, "s3-get KEY OUTPUT_FILE"}},
        {"s3-upload", {2, "s3-upload FILE KEY"}},
        {"s3-upload-dir", {2, "s3-upload-dir FOLDER KEY_PREFIX"}},
        {"s3-delete", {1, "s3-delete KEY"}},
    };
    return commands;
}

ConfigProfile Profile() {
    const auto settings = Pelmak::Config::ConfigUtils::LoadRuntimeConfigModel();
    if (!settings || !settings->Profile()) throw std::runtime_error("the settings asset or its profile is missing");
    return *settings->Profile();
}

// A credential file named by the profile, inside the user's configuration folder.
fs::path CredentialFile(const std::string& name) {
    const auto path = engine::Files::ConfineTo(engine::AppFolders::UserConfigPath(), name);
    if (!path) throw std::runtime_error(fmt::format("credential file name '{}' leaves the user's folder", name));
    return *path;
}

GoogleSpreadsheetManager Sheets(const ToolOptions& options, const std::string& spreadsheetId) {
    const ConfigProfile profile = Profile();
    // An empty sheetsAddress means the option was not given, and the service's default address
    // applies.
    return GoogleSpreadsheetManager(
        CredentialFile(profile.GoogleSpreadsheetCredentialFileUri), spreadsheetId,
        options.sheetsAddress.empty() ? Pelmak::Config::Google::SpreadsheetService::kDefaultAddress
                                      : options.sheetsAddress);
}

// Steps a world of its own until the callback came: the object store's answers resume on the main thread.
void RunUntilDone(const std::function<void(const std::function<void(const std::string&)>& done)>& start) {
    engine::World world;
    // Three states: no value while the answer is awaited, an empty text for success, any other
    // text for the error thrown below.
    std::optional<std::string> outcome;
    start([&outcome](const std::string& error) { outcome = error; });
    while (!outcome) world.Step(1.0 / 60.0);
    if (!outcome->empty()) throw std::runtime_error(*outcome);
}

int RunSheetsCommand(const ToolOptions& options) {
    const ConfigProfile profile = Profile();
    std::string failure;
    const auto report = [&failure](const std::string& error) { failure = error; };
    if (options.command == "import-config") {
        Sheets(options, profile.ConfigSpreadsheetId).ImportConfig(options.arguments[0], report);
    } else if (options.command == "import-model") {
        std::optional<std::vector<std::string>> titles;
        // Without --sheet the importer receives no list at all, which differs from an empty list.
        if (!options.sheets.empty()) titles = options.sheets;
        Sheets(options, profile.ConfigModelSpreadsheetId)
            .ImportConfigModel(options.arguments[0], titles, options.generateCode, report);
    } else {
        // What is left is create-abt-sheets; a new command without the s3- prefix needs its own
        // branch above, or it would run this one.
        Sheets(options, profile.ConfigModelSpreadsheetId).CreateABTSheets();
    }
    return failure.empty() ? 0 : 1;
}

int RunStoreCommand(const ToolOptions& options) {
    const ConfigProfile profile = Profile();
    const std::string endpoint = options.s3Endpoint.empty() ? profile.S3Endpoint : options.s3Endpoint;
    S3Manager store(CredentialFile(profile.S3CredentialFileUri), profile.S3BucketRegionEndPoint, endpoint);
    const std::string& bucket = profile.S3Bucket;
    const auto& arguments = options.arguments;
    if (options.command == "s3-list") {
        RunUntilDone([&](const auto& done) {
            // done is copied into the callback because the function it refers to is a temporary
            // that ends when start returns, while the answer may come several steps later.
            store.ListFiles(bucket, arguments[0], [done](const std::string& error, const std::vector<std::string>& files) {
                for (const auto& file : files) std::printf("%s\n", file.c_str());
                done(error);
            });
        });
    } else if (options.command == "s3-get") {
        RunUntilDone([&](const auto& done) {
            store.GetFile(bucket, arguments[0], [&, done](const std::string& error, const std::vector<std::uint8_t>& bytes) {
                // The file is written only after a download without error. A failed write becomes
                // the command's error text, which RunUntilDone throws, so the exit status is 1.
                if (error.empty() && !engine::Files::WriteAtomic(arguments[1], bytes)) {
                    done("cannot write " + arguments[1]);
                    return;
                }
                done(error);
            });
        });
    } else if (options.command == "s3-upload") {
        store.UploadFile(arguments[0], bucket, arguments[1]);
    } else if (options.command == "s3-upload-dir") {
        store.UploadDirectory(arguments[0], bucket, arguments[1]);
    } else {
        // The last branch deletes, so a new s3- command must be given its own branch before it;
        // otherwise it would delete the key named by its first argument.
        RunUntilDone([&](const auto& done) { store.DeleteFile(bucket, arguments[0], done); });
    }
    return 0;
}

}  // namespace

std::optional<ToolOptions> ParseToolOptions(const std::vector<std::string>& arguments, std::string& error) {
    ToolOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--generate-code") {
            options.generateCode = true;
        } else if ((argument == "--sheet" || argument == "--sheets-address" || argument == "--s3-endpoint") &&
                   hasValue) {
            // Moves i past the value so the loop does not read it again as a positional argument.
            // --sheet gathers its values in order, while a repeated address option keeps the last
            // one.
            const std::string& value = arguments[++i];
            if (argument == "--sheet") options.sheets.push_back(value);
            if (argument == "--sheets-address") options.sheetsAddress = value;
            if (argument == "--s3-endpoint") options.s3Endpoint = value;
        } else if (argument.starts_with("--")) {
            // Reached by an unknown name and also by a value option at the very end of the line,
            // where hasValue is false: "s3-list a --s3-endpoint" fails here.
            error = "unknown or incomplete option " + argument;
            return std::nullopt;
        } else if (options.command.empty()) {
            options.command = argument;
        } else {
            // The first plain word is the command and later ones are its arguments, with options
            // allowed in between: "s3-get a --s3-endpoint URL b" gives s3-get with a and b, the
            // two it needs.
            options.arguments.push_back(argument);
        }
    }
    const auto command = Commands().find(options.command);
    if (command == Commands().end()) {
        error = options.command.empty() ? "no command given" : "unknown command " + options.command;
        return std::nullopt;
    }
    if (static_cast<int>(options.arguments.size()) != command->second.arguments) {
        error = std::string("usage: kestrune-config ") + command->second.usage;
        return std::nullopt;
    }
    return options;
}

std::string ToolUsage() {
    std::string usage = "usage: kestrune-config COMMAND [--sheets-address URL] [--s3-endpoint URL]\n";
    for (const auto& [name, command] : Commands()) usage += fmt::format("  {}\n", command.usage);
    return usage;
}

int RunToolCommand(const ToolOptions& options) {
    try {
        return options.command.starts_with("s3-") ? RunStoreCommand(options) : RunSheetsCommand(options);
    } catch (const std::exception& failure) {
        engine::Log::Error(fmt::format("[kestrune-config] {}: {}", options.command, failure.what()));
        return 1;
    }
}

}  // namespace config_tools

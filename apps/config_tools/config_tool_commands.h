#pragma once
// The commands of kestrune-config, the configuration editor's stand-in: one per spreadsheet-tool and
// object-store operation. Names (spreadsheet ids, bucket, region, credential files) come from the settings
// asset's profile; credential files are looked up in the user's configuration folder and never leave it.

#include <optional>
#include <string>
#include <vector>

namespace config_tools {

struct ToolOptions {
    std::string command;
    std::vector<std::string> arguments;
    // A local spreadsheet service or object store in place of the real ones.
    std::string sheetsAddress;
    std::string s3Endpoint;
    std::vector<std::string> sheets;
    bool generateCode = false;
};

// Nothing, with the reason written to `error`, for a command line that names no known command.
std::optional<ToolOptions> ParseToolOptions(const std::vector<std::string>& arguments, std::string& error);
std::string ToolUsage();

// 0 on success; a failure is logged and gives 1.
int RunToolCommand(const ToolOptions& options);

}  // namespace config_tools

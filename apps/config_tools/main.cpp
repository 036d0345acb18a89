// kestrune-config: imports the configuration and model from their spreadsheets and manages the object store's
// files, as the configuration editor would. A non-zero exit tells a failure.

#include <cstdio>

#include "apps/config_tools/config_tool_commands.h"
#include "engine/core/log.h"

int main(int argc, char** argv) {
    engine::ConsoleLogSink console;
    engine::Log::AddSink(&console);
    std::string error;
    const auto options = config_tools::ParseToolOptions({argv + 1, argv + argc}, error);
    int status = 2;
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), config_tools::ToolUsage().c_str());
    } else {
        status = config_tools::RunToolCommand(*options);
    }
    engine::Log::RemoveSink(&console);
    return status;
}

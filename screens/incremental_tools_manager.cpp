/*
 * Shortens counts by integer division, which cuts, or floating division, which keeps the fraction:
 * 1234 rounds to 1200 but formats as "1.234K".
 */
#include "screens/incremental_tools_manager.h"

#include <fmt/format.h>

int Incremental_ToolsManager::RoundThousand(int value) { return value / 100 * 100; }

std::string Incremental_ToolsManager::FormatThousand(int value) { return fmt::format("{}K", value / 1000.0); }

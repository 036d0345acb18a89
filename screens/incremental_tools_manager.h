#pragma once
// Number formatting for large counts.

#include <string>

#include "flow/base/singleton_mb.h"

class Incremental_ToolsManager : public SingletonMB<Incremental_ToolsManager> {
public:
    // Drops everything below the hundreds, toward zero: 1999 gives 1900, -150 gives -100.
    static int RoundThousand(int value);
    // Thousands with a "K": 2500 gives "2.5K".
    static std::string FormatThousand(int value);
};

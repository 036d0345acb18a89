#pragma once
// Lets GoogleTest show a DateTime as its ISO text instead of its bytes.

#include <ostream>

#include "engine/platform/date_time.h"

namespace engine {

inline void PrintTo(const DateTime& value, std::ostream* out) { *out << value.ToIso8601(); }

}  // namespace engine

#pragma once
// How numbers and dates are written in texts the player reads. The invariant culture (the default) writes "."
// as the decimal separator and no digit grouping, whatever the process locale says; another culture can be put
// in its place by overriding what it writes differently.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/date_time.h"

namespace engine {

class Culture {
public:
    virtual ~Culture() = default;

    // "" for the invariant culture, else a language tag such as "de-DE".
    virtual std::string Name() const;
    virtual std::string FormatInt(long long value) const;
    // Rounded to `decimals` places (none when negative).
    virtual std::string FormatFloat(double value, int decimals) const;
    // strftime-style fields, as DateTime::Format takes them.
    virtual std::string FormatDate(DateTime value, std::string_view pattern) const;

    virtual char DecimalSeparator() const { return '.'; }
    virtual char GroupSeparator() const { return ','; }

    // The shortest text that reads back as the same double ("7", "7.5", "1e+20"), with this culture's decimal
    // separator.
    std::string FormatNumber(double value) const;
    // An optional sign and decimal digits, white space around; nothing outside the 32-bit range.
    std::optional<int> ParseInt(std::string_view text) const;
    // A decimal number with this culture's separators, exponent allowed, white space around; nothing for a
    // value a float cannot hold, infinities and NaN.
    std::optional<float> ParseFloat(std::string_view text) const;

    // nullptr goes back to the invariant culture.
    static void Use(std::shared_ptr<const Culture> culture);
    static std::shared_ptr<const Culture> Current();
};

}  // namespace engine

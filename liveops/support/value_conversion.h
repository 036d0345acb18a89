#pragma once
// The general conversion between texts, numbers and truth values, in the device's culture: a value of the target
// kind comes back as it is; numbers convert to other number kinds (a fraction to an integer rounds half to
// even); any value converts to text; a text converts to a number by parsing it, to a truth value when it spells
// true or false in any letter case.

#include <optional>
#include <string>
#include <string_view>

#include "liveops/support/record_type.h"

namespace Pelmak::Records {

// Numbers in the culture, truth values as "True" and "False", a record as its id field, arrays comma-joined; ""
// for no value.
std::string ToText(const Value& value);

std::optional<bool> ParseBool(std::string_view text);
// Nothing for a float outside the int range or not finite.
std::optional<int> RoundToInt(double value);

// Nothing when the value does not convert, and for no value. Texts do not convert to arrays or references.
std::optional<Value> Convert(const Value& value, FieldKind target);

}  // namespace Pelmak::Records

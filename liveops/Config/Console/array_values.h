#pragma once
// Element-wise work on a record field's array value, whatever its element kind, for the console's editor rows.
// An array is replaced whole (the records hand out copies), so each operation returns the new value.

#include <cstddef>

#include "liveops/support/record_type.h"

namespace Pelmak::Config {

// An array of that kind without elements: how a record holds "no array".
Records::Value EmptyArray(Records::FieldKind arrayKind);
// 0 for no value or a value that is not an array.
std::size_t ArrayLength(const Records::Value& array);
// No value for a position past the end.
Records::Value ArrayElement(const Records::Value& array, std::size_t index);
// False, with the array unchanged, for a position past the end or an element of another kind.
bool SetArrayElement(Records::Value& array, std::size_t index, const Records::Value& element);
// One longer, the new last element empty: false, 0 or 0.0 for a value kind, "" for a text, none for a record.
// No value is an empty array of `arrayKind`.
Records::Value ArrayWithEmptyElementAppended(const Records::Value& array, Records::FieldKind arrayKind);
// Every element but the one at `index`, in order.
Records::Value ArrayWithout(const Records::Value& array, std::size_t index);

}  // namespace Pelmak::Config

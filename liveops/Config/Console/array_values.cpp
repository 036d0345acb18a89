/*
 * Treats a record's value as a vector of whatever element type it holds, so callers can count,
 * read, replace, append and drop elements without knowing the kind. Reading and removing go
 * through one visitor that splits vectors from everything else, and growing or shrinking returns a
 * changed copy. Only the element setter works in place, on the Value it is passed, which the
 * caller then has to store back in the record.
 */
#include "liveops/Config/Console/array_values.h"

#include <type_traits>
#include <vector>

namespace Pelmak::Config {

using Records::FieldKind;
using Records::Value;

namespace {

// A text is a std::string, not a std::vector, so it falls on the non-array side and has length 0.
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Calls `apply(vector)` for an array value; `otherwise()` for anything else.
template <typename Apply, typename Otherwise>
auto VisitArray(const Value& value, Apply&& apply, Otherwise&& otherwise) {
    return std::visit(
        [&](const auto& held) {
            if constexpr (IsVector<std::decay_t<decltype(held)>>::value) {
                return apply(held);
            } else {
                return otherwise();
            }
        },
        value);
}

}  // namespace

Value EmptyArray(FieldKind arrayKind) {
    switch (arrayKind) {
        case FieldKind::BoolArray:
            return std::vector<bool>{};
        case FieldKind::IntArray:
            return std::vector<int>{};
        case FieldKind::FloatArray:
            return std::vector<float>{};
        case FieldKind::TextArray:
            return std::vector<std::string>{};
        case FieldKind::ReferenceArray:
            return std::vector<Records::RecordPtr>{};
        default:
            return {};
    }
}

std::size_t ArrayLength(const Value& array) {
    return VisitArray(array, [](const auto& elements) { return elements.size(); }, [] { return std::size_t{0}; });
}

Value ArrayElement(const Value& array, std::size_t index) {
    return VisitArray(
        array,
        [index](const auto& elements) {
            using Element = typename std::decay_t<decltype(elements)>::value_type;
            // Element(...) turns whatever operator[] yields, which for vector<bool> can be a
            // proxy, into the plain element type that Value holds.
            return index < elements.size() ? Value(Element(elements[index])) : Value();
        },
        [] { return Value(); });
}

bool SetArrayElement(Value& array, std::size_t index, const Value& element) {
    return std::visit(
        [&](auto& elements) {
            using Held = std::decay_t<decltype(elements)>;
            if constexpr (IsVector<Held>::value) {
                // Only the exact element type is accepted: an int offered to a float array gives a
                // null pointer here and is refused, with no conversion.
                const auto* typed = std::get_if<typename Held::value_type>(&element);
                if (!typed || index >= elements.size()) return false;
                elements[index] = *typed;
                return true;
            } else {
                return false;
            }
        },
        array);
}

Value ArrayWithEmptyElementAppended(const Value& array, FieldKind arrayKind) {
    Value grown = Records::KindOf(array) == arrayKind ? array : EmptyArray(arrayKind);
    std::visit(
        [](auto& elements) {
            using Held = std::decay_t<decltype(elements)>;
            // {5, 7} becomes {5, 7, 0}, since emplace_back without arguments value-initialises the
            // new element.
            if constexpr (IsVector<Held>::value) elements.emplace_back();
        },
        grown);
    return grown;
}

Value ArrayWithout(const Value& array, std::size_t index) {
    return VisitArray(
        array,
        [index](const auto& elements) {
            auto kept = elements;
            // {1, 2, 3} without index 1 is {1, 3}; an index past the end drops nothing.
            if (index < kept.size()) kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(index));
            return Value(std::move(kept));
        },
        [&array] { return array; });
}

}  // namespace Pelmak::Config

/*
 * Looks up the members of a record by text name, then reads, writes or calls them. A write goes
 * from GetMemberInfo through ConvertForField to the field's setter. A path read splits the text at
 * periods and works from left to right: Step takes the current value and one segment and returns
 * the value the next segment starts from.
 */
#include "liveops/support/reflection.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "liveops/support/value_conversion.h"

namespace Pelmak::Reflection {

using Records::FieldKind;
using Records::Value;

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// N separators give N + 1 pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty
// piece. The pieces are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// All or nothing: one piece that does not convert drops the whole list. T has to be the type
// Convert produces for the element kind, or std::get throws.
template <typename T>
std::optional<Value> ConvertPieces(const std::vector<std::string_view>& pieces, FieldKind element) {
    std::vector<T> items;
    items.reserve(pieces.size());
    for (std::string_view piece : pieces) {
        auto converted = Records::Convert(Value(std::string(piece)), element);
        if (!converted) return std::nullopt;
        items.push_back(std::get<T>(*converted));
    }
    return Value(std::move(items));
}

std::optional<Value> ConvertCommaSeparated(std::string_view text, FieldKind target) {
    const auto pieces = Split(text, ',');
    switch (target) {
        case FieldKind::BoolArray:
            return ConvertPieces<bool>(pieces, FieldKind::Bool);
        case FieldKind::IntArray:
            return ConvertPieces<int>(pieces, FieldKind::Int);
        case FieldKind::FloatArray:
            return ConvertPieces<float>(pieces, FieldKind::Float);
        case FieldKind::TextArray:
            return ConvertPieces<std::string>(pieces, FieldKind::Text);
        default:
            return std::nullopt;
    }
}

std::optional<Value> ConvertForField(const Value& value, FieldKind target) {
    const auto* text = std::get_if<std::string>(&value);
    // This has to come before Convert, which gives nothing for a text with an array target.
    if (text && Records::IsArray(target)) return ConvertCommaSeparated(*text, target);
    return Records::Convert(value, target);
}

// Blank pieces are dropped before arguments are matched by position, so "()" passes none and "5,
// ,7" gives 7 to the second parameter. An argument that does not convert falls back to the
// parameter's default, and surplus arguments are ignored.
Value Invoke(const Records::MethodInfo& method, Records::Record& record, std::string_view argumentText) {
    std::vector<std::string_view> arguments;
    for (std::string_view piece : Split(argumentText, ',')) {
        if (!Trim(piece).empty()) arguments.push_back(Trim(piece));
    }
    std::vector<Value> values;
    for (std::size_t i = 0; i < method.parameters.size(); ++i) {
        const auto& parameter = method.parameters[i];
        std::optional<Value> converted;
        if (i < arguments.size()) converted = Records::Convert(Value(std::string(arguments[i])), parameter.kind);
        values.push_back(converted ? *converted : parameter.defaultValue);
    }
    return method.invoke(record, values);
}

Value Step(const Value& current, std::string_view segment) {
    const auto* record = std::get_if<Records::RecordPtr>(&current);
    if (!record || !*record) return current;
    const auto open = segment.find('(');
    if (open == std::string_view::npos) {
        const auto member = Reflection::GetMemberInfo(&(*record)->recordType(), segment);
        // A method named without parentheses is not called. A property can be read like a field
        // because its MemberInfo carries the field behind it.
        if (!member || member->kind == MemberInfo::Kind::Method) return current;
        return member->field->get(**record);
    }
    // The closing parenthesis guarantees at least open + 2 characters, so the length below cannot
    // wrap around. For "Add(1, 2)" open is 3 and the size 9, which leaves the 4 characters "1, 2".
    if (segment.back() != ')') return current;
    const auto member = Reflection::GetMemberInfo(&(*record)->recordType(), segment.substr(0, open));
    if (!member || member->kind != MemberInfo::Kind::Method) return current;
    return Invoke(*member->method, **record, segment.substr(open + 1, segment.size() - open - 2));
}

}  // namespace

// On a shared name a field wins over a property and a property over a method. For a method the
// field pointer stays null, so callers check kind before they use it.
std::optional<MemberInfo> Reflection::GetMemberInfo(const Records::RecordType* type, std::string_view memberName) {
    if (!type || memberName.empty()) return std::nullopt;
    if (const auto* field = type->FindField(memberName)) return MemberInfo{MemberInfo::Kind::Field, field};
    if (const auto* property = type->FindProperty(memberName)) return MemberInfo{MemberInfo::Kind::Property, property};
    if (const auto* method = type->FindMethod(memberName)) return MemberInfo{MemberInfo::Kind::Method, nullptr, method};
    return std::nullopt;
}

bool Reflection::SetInstanceMember(Records::Record& instance, std::string_view memberName, const Value& memberValue) {
    const auto member = GetMemberInfo(&instance.recordType(), memberName);
    if (!member || member->kind != MemberInfo::Kind::Field) return false;
    const auto converted = ConvertForField(memberValue, member->field->kind);
    // The setter runs only with a converted value and can still refuse it; both cases end in the
    // same warning.
    if (!converted || !member->field->set(instance, *converted)) {
        engine::Log::Warning("[Reflection.SetInstanceMember] {} of {} is not set from \"{}\"", memberName,
                             instance.recordType().fullName(), Records::ToText(memberValue));
        return false;
    }
    if (LogEnabled) {
        engine::Log::Info("[Reflection.SetInstanceMember] instanceType: {0}, memberName: {1}, memberValue: {2}",
                          instance.recordType().fullName(), memberName, Records::ToText(*converted));
    }
    return true;
}

// An empty path gives one empty segment, which names nothing, so the object itself comes back.
Value Reflection::GetValueFromPath(const Value& object, std::string_view path) {
    Value current = object;
    for (std::string_view segment : Split(Trim(path), '.')) {
        if (current.index() == 0) return current;
        const auto* record = std::get_if<Records::RecordPtr>(&current);
        // A null record before a further segment becomes no value. One reached by the last segment
        // is returned as a null reference, because this test runs only at the start of a round.
        if (record && !*record) return Value{};
        current = Step(current, segment);
    }
    return current;
}

void Reflection::LogObject(const Records::RecordPtr& object) {
    if (!object) return;
    for (const auto& field : object->recordType().fields()) {
        const Value value = field.get(*object);
        // A null reference is tested separately because ToText would turn it into an empty text
        // instead of "null".
        const bool empty = value.index() == 0 ||
                           (std::holds_alternative<Records::RecordPtr>(value) && !std::get<Records::RecordPtr>(value));
        engine::Log::Info("{0}:{1}", field.propertyName, empty ? std::string("null") : Records::ToText(value));
    }
}

void Reflection::Log(std::string_view text) {
    if (LogEnabled) engine::Log::Info(text);
}

void Reflection::LogWarning(std::string_view text) {
    if (LogEnabled) engine::Log::Warning(text);
}

void Reflection::LogError(std::string_view text) {
    if (LogEnabled) engine::Log::Error(text);
}

}  // namespace Pelmak::Reflection

#pragma once
// Member access by name over the record registry: reading, writing and calling members of records whose names
// arrive as text (A/B overrides, the model's debug listing), converting texts to the member's kind on the way.
// Only record members exist here: there is no list of classes to find a static class or a scene object by name
// in, and calling by a name that downloaded data supplies is not something to offer beyond what a type registers.

#include <optional>
#include <string_view>

#include "liveops/support/record_type.h"

namespace Pelmak::Reflection {

struct MemberInfo {
    enum class Kind { Field, Property, Method };
    Kind kind;
    const Records::FieldInfo* field = nullptr;  // a field, or the field a property reads
    const Records::MethodInfo* method = nullptr;
};

class Reflection {
public:
    // Gates Log, LogWarning and LogError; nothing in the game sets it.
    static inline bool LogEnabled = false;

    // A field by its name, a property by its upper-camel name, or a registered method; nothing for no type or an
    // empty name.
    static std::optional<MemberInfo> GetMemberInfo(const Records::RecordType* type, std::string_view memberName);

    // True when a field was set. A text for an array field is split at every comma (pieces kept as they are,
    // empty ones too). A value that does not convert, or no value, leaves the field unchanged with a warning;
    // properties are read-only.
    static bool SetInstanceMember(Records::Record& instance, std::string_view memberName,
                                  const Records::Value& memberValue);

    // Members separated by "." read in turn ("group.id"); a segment "Name(1, 2)" calls a registered method with
    // its texts converted to the parameters (missing ones take their defaults). A segment that names nothing
    // leaves the current value in place; no value on the way gives no value.
    static Records::Value GetValueFromPath(const Records::Value& object, std::string_view path);

    // Every property of the record as "Name:value" ("null" for no value), whatever LogEnabled says.
    static void LogObject(const Records::RecordPtr& object);

    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

}  // namespace Pelmak::Reflection

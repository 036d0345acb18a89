#pragma once
// The record registry: what the live-ops code needs to know of a record type at run time, in place of the
// reflection a managed runtime would give. Per type: its full name, its fields in declaration order with their
// kinds and upper-camel property names, a factory, reads and writes by field name, and the methods it offers to
// member paths. A record type lists each field once, in the FIELDS list its KESTRUNE_RECORD takes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Pelmak::Records {

class Record;
class RecordType;
using RecordPtr = std::shared_ptr<Record>;

enum class FieldKind { Bool, Int, Float, Text, BoolArray, IntArray, FloatArray, TextArray, Reference, ReferenceArray };

// A field's value or a member path's; the alternative after the empty one is the kind's, in FieldKind's order.
using Value = std::variant<std::monostate, bool, int, float, std::string, std::vector<bool>, std::vector<int>,
                           std::vector<float>, std::vector<std::string>, RecordPtr, std::vector<RecordPtr>>;

inline std::optional<FieldKind> KindOf(const Value& value) {
    if (value.index() == 0) return std::nullopt;
    return static_cast<FieldKind>(value.index() - 1);
}
bool IsArray(FieldKind kind);
bool IsReference(FieldKind kind);
// The kind of one element of an array kind; the kind itself otherwise.
FieldKind ElementKind(FieldKind kind);

// A record's link to another record. It does not keep the target alive, so rows that refer to each other (a
// table that refers to itself) free with their table.
template <typename T>
class RecordRef {
public:
    RecordRef() = default;
    explicit RecordRef(const std::shared_ptr<T>& target) : m_Target(target) {}
    std::shared_ptr<T> get() const { return m_Target.lock(); }
    std::shared_ptr<T> operator->() const { return get(); }
    explicit operator bool() const { return !m_Target.expired(); }

private:
    std::weak_ptr<T> m_Target;
};

struct FieldInfo {
    std::string name;
    std::string propertyName;
    FieldKind kind;
    // The record type a reference field points to; nullptr for the other kinds.
    const RecordType* (*referencedType)() = nullptr;
    std::function<Value(const Record&)> get;
    // False, with the field unchanged, for a value of another kind.
    std::function<bool(Record&, const Value&)> set;
};

struct MethodParameter {
    FieldKind kind;
    Value defaultValue;
};

struct MethodInfo {
    std::string name;
    std::vector<MethodParameter> parameters;
    std::function<Value(Record&, const std::vector<Value>&)> invoke;
};

class RecordType {
public:
    RecordType(std::string fullName, std::vector<FieldInfo> fields, std::vector<MethodInfo> methods,
               std::function<RecordPtr()> make);

    const std::string& fullName() const { return m_FullName; }
    // The name without its namespace ("CMShopItem").
    const std::string& name() const { return m_Name; }
    const std::vector<FieldInfo>& fields() const { return m_Fields; }
    const std::vector<MethodInfo>& methods() const { return m_Methods; }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const FieldInfo* FindProperty(std::string_view propertyName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // Every field at its zero value.
    RecordPtr Make() const { return m_Make(); }

private:
    std::string m_FullName;
    std::string m_Name;
    std::vector<FieldInfo> m_Fields;
    std::vector<MethodInfo> m_Methods;
    std::function<RecordPtr()> m_Make;
    std::unordered_map<std::string_view, std::size_t> m_FieldIndex;
    std::unordered_map<std::string_view, std::size_t> m_PropertyIndex;
};

class Record {
public:
    virtual ~Record() = default;
    virtual const RecordType& recordType() const = 0;
};

// How a C++ member type maps to a field kind and back.
template <typename T>
struct FieldTraits;

#define KESTRUNE_PLAIN_FIELD(Type, Kind)                                                     \
    template <>                                                                              \
    struct FieldTraits<Type> {                                                               \
        static constexpr FieldKind kind = FieldKind::Kind;                                   \
        static constexpr const RecordType* (*referencedType)() = nullptr;                    \
        static Value Get(const Type& member) { return member; }                              \
        static bool Set(Type& member, const Value& value) {                                  \
            const auto* held = std::get_if<Type>(&value);                                    \
            if (held) member = *held;                                                        \
            return held != nullptr;                                                          \
        }                                                                                    \
    };
KESTRUNE_PLAIN_FIELD(bool, Bool)
KESTRUNE_PLAIN_FIELD(int, Int)
KESTRUNE_PLAIN_FIELD(float, Float)
KESTRUNE_PLAIN_FIELD(std::string, Text)
KESTRUNE_PLAIN_FIELD(std::vector<bool>, BoolArray)
KESTRUNE_PLAIN_FIELD(std::vector<int>, IntArray)
KESTRUNE_PLAIN_FIELD(std::vector<float>, FloatArray)
KESTRUNE_PLAIN_FIELD(std::vector<std::string>, TextArray)
#undef KESTRUNE_PLAIN_FIELD

// A record of the type, or no record; false for a record of another type.
template <typename T>
bool ReferenceFrom(const RecordPtr& record, RecordRef<T>& out) {
    if (!record) {
        out = {};
        return true;
    }
    auto typed = std::dynamic_pointer_cast<T>(record);
    if (!typed) return false;
    out = RecordRef<T>(typed);
    return true;
}

template <typename T>
struct FieldTraits<RecordRef<T>> {
    static constexpr FieldKind kind = FieldKind::Reference;
    static const RecordType* referencedType() { return &T::StaticType(); }
    static Value Get(const RecordRef<T>& member) { return RecordPtr(member.get()); }
    static bool Set(RecordRef<T>& member, const Value& value) {
        const auto* held = std::get_if<RecordPtr>(&value);
        return held && ReferenceFrom(*held, member);
    }
};

template <typename T>
struct FieldTraits<std::vector<RecordRef<T>>> {
    static constexpr FieldKind kind = FieldKind::ReferenceArray;
    static const RecordType* referencedType() { return &T::StaticType(); }
    static Value Get(const std::vector<RecordRef<T>>& member) {
        std::vector<RecordPtr> records;
        records.reserve(member.size());
        for (const auto& reference : member) records.push_back(reference.get());
        return records;
    }
    static bool Set(std::vector<RecordRef<T>>& member, const Value& value) {
        const auto* held = std::get_if<std::vector<RecordPtr>>(&value);
        if (!held) return false;
        std::vector<RecordRef<T>> references(held->size());
        for (std::size_t i = 0; i < held->size(); ++i) {
            if (!ReferenceFrom((*held)[i], references[i])) return false;
        }
        member = std::move(references);
        return true;
    }
};

template <typename R, typename M>
FieldInfo MakeField(std::string name, std::string propertyName, M R::*member) {
    using Traits = FieldTraits<M>;
    return FieldInfo{std::move(name), std::move(propertyName), Traits::kind, Traits::referencedType,
                     [member](const Record& record) { return Traits::Get(static_cast<const R&>(record).*member); },
                     [member](Record& record, const Value& value) {
                         return Traits::Set(static_cast<R&>(record).*member, value);
                     }};
}

}  // namespace Pelmak::Records

// Inside a record class: FIELDS(X) calls X(type, field, Property) once per field, in declaration order. Makes
// the protected fields, a read-only property per field, StaticType() and Type(). The class names its namespace
// in kRecordNamespace and its methods for member paths in RecordMethods() (both may come from a base).
#define KESTRUNE_RECORD_PROPERTY(Type, field, Property) \
    const Type& Property() const { return field; }
#define KESTRUNE_RECORD_FIELD_INFO(Type, field, Property) \
    ::Pelmak::Records::MakeField<Self>(#field, #Property, &Self::field),
#define KESTRUNE_RECORD_MEMBER(Type, field, Property) Type field{};
#define KESTRUNE_RECORD(ClassName, FIELDS)                                                                   \
public:                                                                                                      \
    using Self = ClassName;                                                                                  \
    FIELDS(KESTRUNE_RECORD_PROPERTY)                                                                         \
    static const ::Pelmak::Records::RecordType& StaticType() {                                               \
        static const ::Pelmak::Records::RecordType type(                                                     \
            std::string(Self::kRecordNamespace) + #ClassName, {FIELDS(KESTRUNE_RECORD_FIELD_INFO)},           \
            Self::RecordMethods(), [] { return std::make_shared<Self>(); });                                 \
        return type;                                                                                         \
    }                                                                                                        \
    const ::Pelmak::Records::RecordType& recordType() const override { return StaticType(); }                      \
                                                                                                             \
protected:                                                                                                   \
    FIELDS(KESTRUNE_RECORD_MEMBER)                                                                           \
                                                                                                             \
public:

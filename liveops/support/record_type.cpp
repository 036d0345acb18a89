/*
 * Sorts field kinds into arrays, references and elements, and answers name lookups on a record
 * type. The constructor takes over the field and method lists and builds two hash indexes from
 * names to positions in m_Fields; FindField and FindProperty read those, while FindMethod scans
 * its list. A name that is not found gives nullptr.
 */
#include "liveops/support/record_type.h"

namespace Pelmak::Records {

bool IsArray(FieldKind kind) {
    switch (kind) {
        case FieldKind::BoolArray:
        case FieldKind::IntArray:
        case FieldKind::FloatArray:
        case FieldKind::TextArray:
        case FieldKind::ReferenceArray:
            return true;
        default:
            return false;
    }
}

bool IsReference(FieldKind kind) { return kind == FieldKind::Reference || kind == FieldKind::ReferenceArray; }

FieldKind ElementKind(FieldKind kind) {
    switch (kind) {
        case FieldKind::BoolArray:
            return FieldKind::Bool;
        case FieldKind::IntArray:
            return FieldKind::Int;
        case FieldKind::FloatArray:
            return FieldKind::Float;
        case FieldKind::TextArray:
            return FieldKind::Text;
        case FieldKind::ReferenceArray:
            return FieldKind::Reference;
        default:
            return kind;
    }
}

// m_Name is cut from m_FullName, which must stay declared before it. A name without a dot is kept
// whole, because npos + 1 is 0.
RecordType::RecordType(std::string fullName, std::vector<FieldInfo> fields, std::vector<MethodInfo> methods,
                       std::function<RecordPtr()> make)
    : m_FullName(std::move(fullName)),
      m_Name(m_FullName.substr(m_FullName.rfind('.') + 1)),
      m_Fields(std::move(fields)),
      m_Methods(std::move(methods)),
      m_Make(std::move(make)) {
    for (std::size_t i = 0; i < m_Fields.size(); ++i) {
        // The keys are views of the strings inside m_Fields, so that vector must not change after
        // construction. For a duplicate name, emplace keeps the first field.
        m_FieldIndex.emplace(m_Fields[i].name, i);
        m_PropertyIndex.emplace(m_Fields[i].propertyName, i);
    }
}

const FieldInfo* RecordType::FindField(std::string_view fieldName) const {
    const auto found = m_FieldIndex.find(fieldName);
    return found == m_FieldIndex.end() ? nullptr : &m_Fields[found->second];
}

const FieldInfo* RecordType::FindProperty(std::string_view propertyName) const {
    const auto found = m_PropertyIndex.find(propertyName);
    return found == m_PropertyIndex.end() ? nullptr : &m_Fields[found->second];
}

const MethodInfo* RecordType::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& method : m_Methods) {
        if (method.name == methodName) return &method;
    }
    return nullptr;
}

}  // namespace Pelmak::Records

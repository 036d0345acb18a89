#pragma once
// The short name of a type (no namespace, no template arguments' namespaces), for log lines that name a type.

#include <string>
#include <typeinfo>

namespace engine {

std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine

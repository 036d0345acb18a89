/*
 * Turns a type's mangled name into its unqualified one, falling back to the raw name if demangling
 * fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t templateStart = name.find('<');
    // Searching back from the '<' ignores any "::" inside the arguments:
    // engine::Ref<engine::Object> is cut after the first.
    const std::size_t lastColon = name.rfind("::", templateStart);
    return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

}  // namespace engine

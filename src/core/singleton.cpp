/*
 * Demangles a runtime type name for log messages, falling back to the raw name when demangling
 * fails.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace qh {

std::string fullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : type.name();
}

}  // namespace qh

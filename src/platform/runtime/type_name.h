#pragma once
// Readable class names for log lines, computed once per type.
#include <string>
#include <typeinfo>

namespace platform {

std::string DemangledName(const std::type_info& type);

template <class T>
const std::string& TypeNameOf() {
  // Immutable after first use; shared by every device.
  static const std::string name = DemangledName(typeid(T));
  return name;
}

}  // namespace platform

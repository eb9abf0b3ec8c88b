/*
 * Filters a journal by call name, keeping the order of its entries.
 */
#include "probe.h"

namespace platform::testing_support {

std::vector<std::string> CallsOf(const Journal& journal, const std::string& call) {
  std::vector<std::string> out;
  // The dot forces a match on the whole call: ".Update" matches "a.Update" but not "a.LateUpdate".
  const std::string suffix = "." + call;
  for (const std::string& entry : journal) {
    // Without the size test, the subtraction would wrap around for a short entry.
    if (entry.size() >= suffix.size() &&
        entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) == 0) {
      out.push_back(entry);
    }
  }
  return out;
}

}  // namespace platform::testing_support

// The list-of-records reader, on any text. What it accepts, written again and
// read again, gives the same records field by field.
#include "fuzz_check.h"
#include "platform/xml/record_list.h"

namespace {

// Order counts: record r is held against record r and field f against field f, so the same fields
// in another order are a difference.
bool SameRecords(const std::vector<platform::XmlRecord>& a, const std::vector<platform::XmlRecord>& b) {
  // Equal counts are settled first because the loop indexes b by a's size; the field counts below
  // are checked for the same reason.
  if (a.size() != b.size()) return false;
  for (size_t r = 0; r < a.size(); ++r) {
    const auto& fa = a[r].fields();
    const auto& fb = b[r].fields();
    if (fa.size() != fb.size()) return false;
    for (size_t f = 0; f < fa.size(); ++f) {
      // The is_list flag is compared too, since an empty list and an empty text could otherwise
      // look alike.
      if (fa[f].name != fb[f].name || fa[f].text != fb[f].text || fa[f].items != fb[f].items ||
          fa[f].is_list != fb[f].is_list) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::RecordListFormat format{"ArrayOfPgnReplay", "PgnReplay"};
  format.max_records = 64;
  format.max_bytes = 1u << 16;
  std::string error;
  const auto records = platform::ReadRecordList(fuzz::AsText(data, size), format, &error);
  if (!records) {
    FUZZ_CHECK(!error.empty(), "refused without a reason");
    // Refused text is a normal outcome and ends the run here, so records holds a value below.
    return 0;
  }
  // The limit is inclusive: 64 records pass, 65 fail.
  FUZZ_CHECK(records->size() <= format.max_records, std::to_string(records->size()));
  const std::string written = platform::WriteRecordList(*records, format);
  const auto again = platform::ReadRecordList(written, format, &error);
  // This stands before the comparison because that one dereferences again.
  FUZZ_CHECK(again.has_value(), written + ": " + error);
  FUZZ_CHECK(SameRecords(*records, *again), written);
  return 0;
}

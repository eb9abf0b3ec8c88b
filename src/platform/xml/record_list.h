#pragma once
// Lists of plain records as XML text, in the shape an object serializer gives a
// list: a list element holding one element per record, each holding one element
// per field, whose text is the value or whose children are the items of a list:
//   <ArrayOfPgnReplay><PgnReplay><side>1</side><moves><string>e4</string></moves>
//   </PgnReplay></ArrayOfPgnReplay>
// The list element carries the serializer's usual declarations of the XML-schema
// instance and XML-schema namespaces; a reader takes a list with or without them.
// Reading is bounded. ReadRecords goes record by record: a record that does not
// read is skipped with a reason and the others load; a text that is not such a
// list as a whole reads nothing, but SalvageRecords still finds every record in it
// that reads on its own. ReadRecordList is all or nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class XmlRecord {
 public:
  struct Field {
    std::string name;
    std::string text;
    std::vector<std::string> items;
    bool is_list = false;
  };

  // Setting a field again replaces its value and keeps its place.
  void Set(std::string_view name, std::string value);
  void SetInt(std::string_view name, int64_t value);
  void SetFloat(std::string_view name, double value);
  void SetBool(std::string_view name, bool value);
  void SetList(std::string_view name, std::vector<std::string> items);

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // The text of a field, or none when it is missing or a list.
  std::optional<std::string> Text(std::string_view name) const;
  // Strict number reads: none when missing or not wholly a number.
  std::optional<int64_t> Int(std::string_view name) const;
  std::optional<double> Float(std::string_view name) const;
  // "true"/"false" (any case) or "1"/"0".
  std::optional<bool> Bool(std::string_view name) const;
  // The items of a list field; an empty field reads as an empty list.
  std::optional<std::vector<std::string>> List(std::string_view name) const;

  const std::vector<Field>& fields() const { return fields_; }

 private:
  const Field* Find(std::string_view name) const;
  Field& Slot(std::string_view name);
  std::vector<Field> fields_;
};

struct RecordListFormat {
  std::string list_element;               // "ArrayOfPgnReplay"
  std::string record_element;             // "PgnReplay"
  std::string item_element = "string";    // items of list fields
  size_t max_records = 10'000;
  size_t max_bytes = 16u << 20;
  // Each record element carries a "check" attribute, a CRC-32 of its fields,
  // which readers of the plain form ignore. A record whose check fails still
  // reads, marked doubtful; one without a check reads unchecked.
  bool record_checks = false;
};

struct RecordListRead {
  bool read = false;  // the text is such a list as a whole
  std::string error;  // why it is not
  std::vector<XmlRecord> records;
  std::vector<bool> doubtful;        // per record: its check failed
  std::vector<std::string> skipped;  // one reason per record that did not read
};

std::string WriteRecordList(const std::vector<XmlRecord>& records, const RecordListFormat& format);
RecordListRead ReadRecords(std::string_view xml, const RecordListFormat& format);
// The records of a damaged text, each parsed on its own wherever it stands, in
// their order; a record element cut or broken by the damage is not among them.
RecordListRead SalvageRecords(std::string_view xml, const RecordListFormat& format);
// None (and a reason in error) when the text is not such a list or passes a bound.
std::optional<std::vector<XmlRecord>> ReadRecordList(std::string_view xml,
                                                     const RecordListFormat& format,
                                                     std::string* error = nullptr);

// The list written to a file atomically, and read back from one.
bool SaveRecordList(const std::string& path, const std::vector<XmlRecord>& records,
                    const RecordListFormat& format, std::string* error = nullptr);
std::optional<std::vector<XmlRecord>> LoadRecordList(const std::string& path,
                                                     const RecordListFormat& format,
                                                     std::string* error = nullptr);

}  // namespace platform

/*
 * Turns records into XML text and back, with pugixml doing the parsing and printing. ReadRecords
 * walks a well-formed list, while SalvageRecords searches raw text for single records; both build
 * each record through ReadRecord and ReadField and compare its stored check through FailsItsCheck.
 * ReadRecordList puts the strict all-or-nothing rule on top of ReadRecords, and the file functions
 * wrap the text ones. Records keep their fields in insertion order, which both the written text
 * and the check depend on.
 */
#include "platform/xml/record_list.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/core/checksum.h"
#include "platform/core/number_text.h"
#include "platform/xml/atomic_file.h"
#include "platform/xml/nul_escape.h"

namespace platform {
namespace {

// Text reads back as it was written: a value of only blanks stays (it is the sole
// text of its element) and line ends are not rewritten.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;

// Returns false so that a caller can report and fail in one statement. A null error drops the
// reason, which SalvageRecords relies on.
bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}

// Tells a list field from a text field; comments and plain text between the tags do not count as
// children.
bool HasElementChildren(const pugi::xml_node& node) {
  for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
    if (c.type() == pugi::node_element) return true;
  }
  return false;
}

// Reads one field element into the record; false when its shape is not a field's.
bool ReadField(const pugi::xml_node& node, const RecordListFormat& format, XmlRecord& record,
               std::string* error) {
  std::string name = node.name();
  // Set would silently replace the first value, so a repeated name is refused before anything is
  // stored.
  if (record.Has(name)) return Fail(error, "field '" + name + "' appears twice");
  // A missing attribute gives an empty value in pugixml, so unmarked fields are taken as they
  // stand. The mark sits on the field element and covers all items of a list.
  const bool escaped = std::string_view(node.attribute(kEscapedAttribute).value()) == kNulEscaped;
  auto text_of = [&](const pugi::xml_node& n) -> std::optional<std::string> {
    if (!escaped) return std::string(n.text().get());
    return UnescapeNul(n.text().get());
  };
  // An element with no child elements is stored as text, even if it was written from an empty
  // list; List() makes up for that.
  if (!HasElementChildren(node)) {
    auto text = text_of(node);
    if (!text) return Fail(error, "field '" + name + "' holds a bad escape");
    record.Set(name, std::move(*text));
    return true;
  }
  std::vector<std::string> items;
  for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
    if (item.type() != pugi::node_element) continue;
    if (format.item_element != item.name() || HasElementChildren(item)) {
      return Fail(error, "list field '" + name + "' holds an unexpected element");
    }
    auto text = text_of(item);
    if (!text) return Fail(error, "list field '" + name + "' holds a bad escape");
    items.push_back(std::move(*text));
  }
  record.SetList(name, std::move(items));
  return true;
}

// One NUL in any item makes the writer escape the whole field, since there is a single mark per
// field.
bool FieldHasNul(const XmlRecord::Field& field) {
  if (HasNul(field.text)) return true;
  for (const std::string& item : field.items) {
    if (HasNul(item)) return true;
  }
  return false;
}

constexpr const char* kCheckAttribute = "check";

// The record's fields as the check covers them: names, texts and items, each
// ended by a separator no XML text holds. An empty list and an empty text are
// one element in the file, and one to the check.
std::string RecordCheck(const XmlRecord& record) {
  // Each field's bytes feed the CRC that the previous field left, so field order matters. A field
  // side with text 1 contributes "side", 1F, "1", 1D; a list moves of e4 and e5 contributes
  // "moves", 1F, "e4", 1E, "e5", 1E, 1D. Ending each item keeps the lists {ab, c} and {a, bc}
  // apart.
  uint32_t crc = 0;
  for (const XmlRecord::Field& field : record.fields()) {
    std::string text = field.name + "\x1f";
    if (field.is_list) {
      for (const std::string& item : field.items) text += item + "\x1e";
    } else {
      text += field.text;
    }
    crc = Crc32(text + "\x1d", crc);
  }
  return Crc32Text(crc);
}

}  // namespace

const XmlRecord::Field* XmlRecord::Find(std::string_view name) const {
  for (const Field& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

// Finds the field or appends an empty one, which keeps names unique within a record. The reference
// is good only until the next append to fields_, so callers fill it at once.
XmlRecord::Field& XmlRecord::Slot(std::string_view name) {
  for (Field& f : fields_) {
    if (f.name == name) return f;
  }
  fields_.push_back(Field{std::string(name), {}, {}, false});
  return fields_.back();
}

void XmlRecord::Set(std::string_view name, std::string value) {
  Field& f = Slot(name);
  f.text = std::move(value);
  // Drops the items of an earlier list value, which FieldHasNul would otherwise still look at.
  f.items.clear();
  f.is_list = false;
}

void XmlRecord::SetInt(std::string_view name, int64_t value) { Set(name, Int64Text(value)); }

void XmlRecord::SetFloat(std::string_view name, double value) { Set(name, DoubleText(value)); }

void XmlRecord::SetBool(std::string_view name, bool value) { Set(name, value ? "true" : "false"); }

void XmlRecord::SetList(std::string_view name, std::vector<std::string> items) {
  Field& f = Slot(name);
  f.text.clear();
  f.items = std::move(items);
  f.is_list = true;
}

std::optional<std::string> XmlRecord::Text(std::string_view name) const {
  const Field* f = Find(name);
  // A field that is present but empty gives an empty string, not none.
  if (!f || f->is_list) return std::nullopt;
  return f->text;
}

std::optional<int64_t> XmlRecord::Int(std::string_view name) const {
  auto text = Text(name);
  if (!text) return std::nullopt;
  int64_t v = 0;
  if (ReadInt64(*text, v) != NumberRead::Ok) return std::nullopt;
  return v;
}

std::optional<double> XmlRecord::Float(std::string_view name) const {
  auto text = Text(name);
  if (!text) return std::nullopt;
  double v = 0.0;
  if (ReadFiniteDouble(*text, v) != NumberRead::Ok) return std::nullopt;
  return v;
}

std::optional<bool> XmlRecord::Bool(std::string_view name) const {
  auto text = Text(name);
  if (!text) return std::nullopt;
  std::string lower;
  // Lowers ASCII letters only, independent of the locale. "TRUE" reads as true, but " true" gives
  // none because blanks are not trimmed.
  for (char c : *text) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  if (lower == "true" || lower == "1") return true;
  if (lower == "false" || lower == "0") return false;
  return std::nullopt;
}

std::optional<std::vector<std::string>> XmlRecord::List(std::string_view name) const {
  const Field* f = Find(name);
  if (!f) return std::nullopt;
  if (f->is_list) return f->items;
  // An empty list is written as an element without children and comes back as empty text. Text
  // that is not empty is no list and gives none.
  if (f->text.empty()) return std::vector<std::string>{};
  return std::nullopt;
}

std::string WriteRecordList(const std::vector<XmlRecord>& records, const RecordListFormat& format) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node list = doc.append_child(format.list_element.c_str());
  list.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  list.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  for (const XmlRecord& record : records) {
    pugi::xml_node r = list.append_child(format.record_element.c_str());
    // The check is taken over the unescaped values; ReadField undoes the escapes before the reader
    // computes its own, so the two agree.
    if (format.record_checks) r.append_attribute(kCheckAttribute) = RecordCheck(record).c_str();
    for (const XmlRecord::Field& field : record.fields()) {
      pugi::xml_node f = r.append_child(field.name.c_str());
      // The values are handed to pugixml as C strings, which would end at the first NUL, so
      // escaping has to come first.
      const bool escape = FieldHasNul(field);
      if (escape) f.append_attribute(kEscapedAttribute) = kNulEscaped;
      auto text_of = [&](const std::string& s) { return escape ? EscapeNul(s) : s; };
      if (field.is_list) {
        for (const std::string& item : field.items) {
          f.append_child(format.item_element.c_str()).text().set(text_of(item).c_str());
        }
      } else {
        f.text().set(text_of(field.text).c_str());
      }
    }
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

namespace {

// The first bad field rejects the whole record, so a partly read record is never returned.
std::optional<XmlRecord> ReadRecord(const pugi::xml_node& node, const RecordListFormat& format, std::string* error) {
  XmlRecord record;
  for (pugi::xml_node f = node.first_child(); f; f = f.next_sibling()) {
    if (f.type() != pugi::node_element) continue;
    if (!ReadField(f, format, record, error)) return std::nullopt;
  }
  return record;
}

bool FailsItsCheck(const pugi::xml_node& node, const XmlRecord& record) {
  const pugi::xml_attribute check = node.attribute(kCheckAttribute);
  // A record without the attribute passes, and only kDifferent counts as a failure.
  return check && CompareCheck(RecordCheck(record), check.value()) == CheckMatch::kDifferent;
}

}  // namespace

RecordListRead ReadRecords(std::string_view xml, const RecordListFormat& format) {
  RecordListRead result;
  // Checked before parsing, so oversized input never gets a document tree built for it.
  if (xml.size() > format.max_bytes) {
    result.error = "text of " + std::to_string(xml.size()) + " bytes is over the limit";
    return result;
  }
  pugi::xml_document doc;
  pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed) {
    result.error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                   std::to_string(parsed.offset);
    return result;
  }
  pugi::xml_node list = doc.document_element();
  if (format.list_element != list.name()) {
    result.error = "root element is '" + std::string(list.name()) + "', not '" + format.list_element + "'";
    return result;
  }
  result.read = true;
  size_t index = 0;
  for (pugi::xml_node r = list.first_child(); r; r = r.next_sibling()) {
    if (r.type() != pugi::node_element) continue;
    // The number counts every element under the root, skipped ones included. With a bad element
    // between two good ones, records holds two entries and the reason names element 1.
    const std::string where = "element " + std::to_string(index++) + ": ";
    // Exactly max_records records are accepted; one more element of any name then fails the whole
    // read. Skipped elements do not use up the limit.
    if (result.records.size() >= format.max_records) {
      result.read = false;
      result.error = "more than " + std::to_string(format.max_records) + " records";
      result.records.clear();
      return result;
    }
    std::string error;
    std::optional<XmlRecord> record;
    if (format.record_element != r.name()) {
      error = "unexpected element '" + std::string(r.name()) + "' in the list";
    } else {
      record = ReadRecord(r, format, &error);
    }
    if (record) {
      // Pushed together with the record, so doubtful[i] speaks of records[i].
      result.doubtful.push_back(FailsItsCheck(r, *record));
      result.records.push_back(std::move(*record));
    } else {
      result.skipped.push_back(where + error);
    }
  }
  return result;
}

// Works on raw text because the damage may keep the whole from parsing. The result's read flag
// stays false whatever is found, so callers have to look at records.
RecordListRead SalvageRecords(std::string_view xml, const RecordListFormat& format) {
  RecordListRead result;
  std::vector<XmlRecord>& records = result.records;
  if (xml.size() > format.max_bytes) return result;
  const std::string open = "<" + format.record_element;
  const std::string close = "</" + format.record_element + ">";
  for (size_t at = xml.find(open); at != std::string_view::npos && records.size() < format.max_records;
       at = xml.find(open, at + 1)) {
    const size_t end = xml.find(close, at);
    // With no closing tag after this point, no later start can have one either.
    if (end == std::string_view::npos) break;
    // A record cut by the damage reaches into the next one: it holds a second start.
    const size_t next = xml.find(open, at + 1);
    // In "<R><a>1</a><R><a>2</a></R>" the start at 0 finds the closing tag at 22, but another
    // start stands at 11, so the first is given up. The search resumes one byte on and reads the
    // 15 bytes from 11 as a record.
    if (next != std::string_view::npos && next < end) continue;
    pugi::xml_document doc;
    const size_t size = end + close.size() - at;
    if (!doc.load_buffer(xml.data() + at, size, kParseOptions, pugi::encoding_utf8)) continue;
    // The start pattern has no closing bracket, so that attributes may follow the name; it
    // therefore also matches longer names beginning the same way, which this comparison rejects.
    if (format.record_element != doc.document_element().name()) continue;
    if (auto record = ReadRecord(doc.document_element(), format, nullptr)) {
      result.doubtful.push_back(FailsItsCheck(doc.document_element(), *record));
      records.push_back(std::move(*record));
    }
  }
  return result;
}

std::optional<std::vector<XmlRecord>> ReadRecordList(std::string_view xml, const RecordListFormat& format,
                                                     std::string* error) {
  RecordListRead read = ReadRecords(xml, format);
  if (!read.read) {
    Fail(error, read.error);
    return std::nullopt;
  }
  if (!read.skipped.empty()) {
    // Only the first reason is passed on.
    Fail(error, read.skipped.front());
    return std::nullopt;
  }
  for (size_t i = 0; i < read.doubtful.size(); ++i) {
    if (read.doubtful[i]) {
      // Nothing was skipped if this point is reached, so i is also the element's number in the
      // list.
      Fail(error, "element " + std::to_string(i) + " fails its check");
      return std::nullopt;
    }
  }
  return std::move(read.records);
}

bool SaveRecordList(const std::string& path, const std::vector<XmlRecord>& records,
                    const RecordListFormat& format, std::string* error) {
  // The whole text is built in memory before the file is touched.
  return WriteFileAtomically(path, WriteRecordList(records, format), error);
}

std::optional<std::vector<XmlRecord>> LoadRecordList(const std::string& path,
                                                     const RecordListFormat& format,
                                                     std::string* error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  // Looks at the size first so that an oversized file is not read into memory. If the size cannot
  // be had, the read below decides, and ReadRecords checks the length again.
  if (!ec && size > format.max_bytes) {
    Fail(error, path + " is over the size limit");
    return std::nullopt;
  }
  auto text = ReadWholeFile(path);
  if (!text) {
    Fail(error, "cannot read " + path);
    return std::nullopt;
  }
  return ReadRecordList(*text, format, error);
}

}  // namespace platform

/*
 * Reads and writes a preference store as an XML map with one element per entry. The writer gives
 * each entry a checksum and the map a count, and the reader uses both to tell an intact file from
 * a damaged one. Reading goes on past bad entries: good values are collected while each problem is
 * noted beside them. Text that does not parse as a map is searched for single entries that can
 * still be proved by their checksum.
 */
#include "platform/prefs/pref_file.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <sstream>

#include "platform/core/checksum.h"
#include "platform/core/number_text.h"
#include "platform/xml/nul_escape.h"

namespace platform {
namespace {

// A string value reads back as it was written: one of only blanks stays (it is
// the sole text of its element) and line ends are not rewritten.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
constexpr size_t kMaxLoggedEntry = 200;
constexpr const char* kCheckAttribute = "check";
constexpr const char* kEntriesAttribute = "entries";

// The entry as written: its kind, its name and its value, each as the file holds it.
std::string EntryCheck(std::string_view kind, std::string_view name, std::string_view value) {
  // The line breaks keep the parts apart: name "ab" with value "c" and name "a" with value "bc"
  // would otherwise give the same text and the same checksum.
  std::string text;
  text.append(kind).append(1, '\n').append(name).append(1, '\n').append(value);
  return Crc32Text(Crc32(text));
}

std::string_view ValueAsWritten(const pugi::xml_node& node) {
  // Strings live in the element's text and numbers in an attribute; the writer and the check both
  // depend on this split.
  if (std::string_view(node.name()) == "string") return node.text().get();
  return node.attribute("value").value();
}

// Whether the entry is as written: intact, intact with its check hit, or damaged.
CheckMatch CheckOf(const pugi::xml_node& node) {
  const pugi::xml_attribute check = node.attribute(kCheckAttribute);
  if (!check) return CheckMatch::kSame;  // written by a writer of the plain format
  return CompareCheck(EntryCheck(node.name(), node.attribute("name").value(), ValueAsWritten(node)), check.value());
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string RawText(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  std::string text = out.str();
  if (text.size() > kMaxLoggedEntry) text = text.substr(0, kMaxLoggedEntry) + "...";
  return text;
}

// The entry's value, or the reason it is skipped.
struct EntryRead {
  std::optional<PrefValue> value;
  std::string why;
};

// Turns the stored text into a value of the kind the element's name gives. Exactly one of value
// and why is filled in, and ReadEntry puts the reason into its note.
EntryRead ReadValue(const pugi::xml_node& node, std::string_view kind, bool escaped) {
  if (kind == "string") {
    std::string_view text = node.text().get();
    if (!escaped) return {std::string(text), {}};
    auto unescaped = UnescapeNul(text);
    if (!unescaped) return {std::nullopt, "a bad escape"};
    return {std::move(*unescaped), {}};
  }
  std::string_view text = node.attribute("value").value();
  if (kind == "int") {
    int32_t v = 0;
    switch (ReadInt32(text, v)) {
      case NumberRead::Ok: return {static_cast<int>(v), {}};
      case NumberRead::OutOfRange: return {std::nullopt, "an int beyond 32 bits"};
      case NumberRead::Malformed: return {std::nullopt, "a value that is not an int"};
    }
  }
  if (kind == "float") {
    float v = 0.0f;
    if (ReadFiniteFloat(text, v) == NumberRead::Ok) return {v, {}};
    return {std::nullopt, "a value that is not a finite float"};
  }
  return {std::nullopt, "a kind of entry this store does not keep"};
}

void ReadEntry(const pugi::xml_node& node, PrefFileRead& read) {
  // One marker covers both the name and the value, so both are unescaped or neither is.
  const bool escaped = std::string_view(node.attribute(kEscapedAttribute).value()) == kNulEscaped;
  std::optional<std::string> key = std::string(node.attribute("name").value());
  if (escaped) key = UnescapeNul(*key);
  EntryRead entry;
  if (!key || key->empty()) {
    entry.why = "no name";
  } else if (const CheckMatch check = CheckOf(node); check == CheckMatch::kDifferent) {
    entry.why = "a name or value that fails its check";
  } else {
    entry = ReadValue(node, node.name(), escaped);
    // The value stands, but the file is damaged: it must not become the backup.
    if (check == CheckMatch::kOneBitApart && entry.value) read.skipped.push_back("an entry whose check was hit: " + RawText(node));
  }
  if (entry.value) {
    // In a file that parses, a later entry with the same key replaces the earlier one.
    read.values[*key] = std::move(*entry.value);
  } else {
    read.skipped.push_back("skipped an entry with " + entry.why + ": " + RawText(node));
  }
}

// The entries of a text that does not parse as a whole, each parsed on its own
// wherever it stands: only those whose check passes, since a cut or damaged entry
// may still look like one. The first of a key wins.
void SalvageCheckedEntries(std::string_view text, PrefFileRead& read) {
  // Collected apart so that only the values are taken over. Notes about fragments that failed are
  // dropped, since the caller's error already marks the whole file as damaged.
  PrefFileRead salvage;
  for (std::string_view kind : {"<int ", "<float ", "<string "}) {
    for (size_t at = text.find(kind); at != std::string_view::npos; at = text.find(kind, at + 1)) {
      const size_t close = text.find('>', at);
      // With no '>' left in the text, later entries of this kind cannot be complete either.
      if (close == std::string_view::npos) break;
      size_t end = close + 1;
      // An entry that does not close itself must be a string with its end tag; an int or float
      // left open is passed over. The index is valid because the '>' comes after the kind's
      // opening text.
      if (text[close - 1] != '/') {
        const size_t end_tag = text.find("</string>", close);
        if (kind != "<string " || end_tag == std::string_view::npos) continue;
        end = end_tag + std::string_view("</string>").size();
      }
      pugi::xml_document entry;
      if (!entry.load_buffer(text.data() + at, end - at, kParseOptions, pugi::encoding_utf8)) continue;
      const pugi::xml_node node = entry.document_element();
      // CheckOf takes an entry without a check as intact, which is good enough in a file that
      // parses but not for a fragment, so such entries are turned away here.
      if (!node.attribute(kCheckAttribute) || salvage.values.count(node.attribute("name").value()) != 0) continue;
      ReadEntry(node, salvage);
    }
  }
  read.values = std::move(salvage.values);
}

}  // namespace

// A file that parses gives parsed = true, perhaps with notes in skipped. Otherwise error is set
// and parsed stays false, even when the salvage has found values, so a caller must not judge the
// file by its values alone.
PrefFileRead ReadPrefFile(std::string_view text) {
  PrefFileRead read;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed) {
    read.error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                 std::to_string(parsed.offset);
    SalvageCheckedEntries(text, read);
    return read;
  }
  pugi::xml_node map = doc.document_element();
  if (std::string_view(map.name()) != "map") {
    read.error = "the root element is not a map";
    SalvageCheckedEntries(text, read);
    return read;
  }
  read.parsed = true;
  size_t entries = 0;
  for (pugi::xml_node n = map.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) {
      ReadEntry(n, read);
      // Counts skipped elements too, because the count is there to reveal entries that vanished
      // whole and left nothing behind to fail a check.
      ++entries;
    } else if ((n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) && !IsBlank(n.value())) {
      read.skipped.push_back("text where an entry should be: " + RawText(n));
    }
  }
  const pugi::xml_attribute count = map.attribute(kEntriesAttribute);
  // A map without the attribute is accepted. If it says 3 and two elements are left, the values
  // stand but the file gets a note.
  if (count && std::string_view(count.value()) != std::to_string(entries)) {
    read.skipped.push_back("the map names " + std::string(count.value()) + " entries but holds " +
                           std::to_string(entries));
  }
  return read;
}

// Builds the document in memory and returns its text. What it writes must satisfy ReadPrefFile, so
// the kinds, the escaping and the check here have to change together with the reading side.
std::string WritePrefFile(const PrefValues& values) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  decl.append_attribute("standalone") = "yes";
  pugi::xml_node map = doc.append_child("map");
  // Added before the entries are known and filled in after the loop; the handle stays valid while
  // the map grows.
  pugi::xml_attribute count = map.append_attribute(kEntriesAttribute);
  size_t entries = 0;
  for (const auto& [key, value] : values) {
    // ReadEntry refuses an entry without a name, so an empty key is left out and not counted.
    if (key.empty()) continue;
    ++entries;
    const std::string* text = std::get_if<std::string>(&value);
    // The values are passed on as C strings, which end at the first NUL. A NUL in either the key
    // or the text escapes both, because the reader knows just one marker for the pair.
    const bool escape = HasNul(key) || (text && HasNul(*text));
    const char* kind = text ? "string" : std::holds_alternative<int>(value) ? "int" : "float";
    pugi::xml_node n = map.append_child(kind);
    n.append_attribute("name") = (escape ? EscapeNul(key) : key).c_str();
    if (escape) n.append_attribute(kEscapedAttribute) = kNulEscaped;
    if (const int* i = std::get_if<int>(&value)) {
      n.append_attribute("value") = Int32Text(*i).c_str();
    } else if (const float* f = std::get_if<float>(&value)) {
      n.append_attribute("value") = FloatText(*f).c_str();
    } else {
      n.text().set((escape ? EscapeNul(*text) : *text).c_str());
    }
    // Computed from the node itself once name and value are in place, so it covers what the reader
    // will see. An int named "a" with value 5 is checked over "int", "a" and "5", joined by line
    // breaks.
    n.append_attribute(kCheckAttribute) = EntryCheck(kind, n.attribute("name").value(), ValueAsWritten(n)).c_str();
  }
  count = std::to_string(entries).c_str();
  std::ostringstream out;
  doc.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace platform

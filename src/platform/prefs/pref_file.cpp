#include "platform/prefs/pref_file.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <sstream>

#include "platform/core/number_text.h"
#include "platform/xml/nul_escape.h"

namespace platform {
namespace {

// A string value reads back as it was written: one of only blanks stays (it is
// the sole text of its element) and line ends are not rewritten.
constexpr unsigned kParseOptions =
    (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
constexpr size_t kMaxLoggedEntry = 200;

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
  const bool escaped = std::string_view(node.attribute(kEscapedAttribute).value()) == kNulEscaped;
  std::optional<std::string> key = std::string(node.attribute("name").value());
  if (escaped) key = UnescapeNul(*key);
  EntryRead entry;
  if (!key || key->empty()) {
    entry.why = "no name";
  } else {
    entry = ReadValue(node, node.name(), escaped);
  }
  if (entry.value) {
    read.values[*key] = std::move(*entry.value);
  } else {
    read.skipped.push_back("skipped an entry with " + entry.why + ": " + RawText(node));
  }
}

}  // namespace

PrefFileRead ReadPrefFile(std::string_view text) {
  PrefFileRead read;
  pugi::xml_document doc;
  pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (!parsed) {
    read.error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                 std::to_string(parsed.offset);
    return read;
  }
  pugi::xml_node map = doc.document_element();
  if (std::string_view(map.name()) != "map") {
    read.error = "the root element is not a map";
    return read;
  }
  read.parsed = true;
  for (pugi::xml_node n = map.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_element) ReadEntry(n, read);
  }
  return read;
}

std::string WritePrefFile(const PrefValues& values) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  decl.append_attribute("standalone") = "yes";
  pugi::xml_node map = doc.append_child("map");
  for (const auto& [key, value] : values) {
    if (key.empty()) continue;
    const std::string* text = std::get_if<std::string>(&value);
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
  }
  std::ostringstream out;
  doc.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

}  // namespace platform

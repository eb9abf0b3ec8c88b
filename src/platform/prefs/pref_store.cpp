#include "platform/prefs/pref_store.h"

#include <pugixml.hpp>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/core/log.h"
#include "platform/xml/atomic_file.h"

namespace platform {
namespace {

std::string FloatText(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

// Parses a whole number or float attribute strictly; false when any character is off.
bool ParseInt(const char* text, int& out) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseFloat(const char* text, float& out) {
  char* end = nullptr;
  float v = std::strtof(text, &end);
  if (end == text || *end != '\0') return false;
  out = v;
  return true;
}

}  // namespace

PrefStore::PrefStore(std::string path) : path_(std::move(path)) { Load(); }

int PrefStore::GetInt(const std::string& key, int default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  if (const int* v = std::get_if<int>(&it->second)) return *v;
  return default_value;
}

float PrefStore::GetFloat(const std::string& key, float default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  if (const float* v = std::get_if<float>(&it->second)) return *v;
  return default_value;
}

std::string PrefStore::GetString(const std::string& key, const std::string& default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
  return default_value;
}

void PrefStore::SetInt(const std::string& key, int value) { values_[key] = value; }
void PrefStore::SetFloat(const std::string& key, float value) { values_[key] = value; }
void PrefStore::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void PrefStore::DeleteKey(const std::string& key) { values_.erase(key); }

bool PrefStore::DeleteAll() {
  values_.clear();
  return Save();
}

bool PrefStore::Save() {
  std::string error;
  if (WriteFileAtomically(path_, Serialize(), &error)) return true;
  Log::Error("preferences not saved: " + error);
  return false;
}

std::string PrefStore::Serialize() const {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  decl.append_attribute("standalone") = "yes";
  pugi::xml_node map = doc.append_child("map");
  for (const auto& [key, value] : values_) {
    if (const int* i = std::get_if<int>(&value)) {
      pugi::xml_node n = map.append_child("int");
      n.append_attribute("name") = key.c_str();
      n.append_attribute("value") = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      pugi::xml_node n = map.append_child("float");
      n.append_attribute("name") = key.c_str();
      n.append_attribute("value") = FloatText(*f).c_str();
    } else {
      pugi::xml_node n = map.append_child("string");
      n.append_attribute("name") = key.c_str();
      n.text().set(std::get<std::string>(value).c_str());
    }
  }
  std::ostringstream out;
  doc.save(out, "    ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

void PrefStore::Load() {
  std::error_code ec;
  if (!std::filesystem::exists(path_, ec)) return;
  pugi::xml_document doc;
  // A string value reads back as it was written: one of only blanks stays (it is
  // the sole text of its element) and line ends are not rewritten.
  constexpr unsigned kParseOptions =
      (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
  pugi::xml_parse_result parsed = doc.load_file(path_.c_str(), kParseOptions);
  pugi::xml_node map = doc.child("map");
  std::map<std::string, Value> loaded;
  bool damaged = !parsed || !map;
  for (pugi::xml_node n = map.first_child(); n && !damaged; n = n.next_sibling()) {
    std::string kind = n.name();
    std::string key = n.attribute("name").value();
    if (key.empty()) { damaged = true; break; }
    if (kind == "int") {
      int v;
      damaged = !ParseInt(n.attribute("value").value(), v);
      if (!damaged) loaded[key] = v;
    } else if (kind == "float") {
      float v;
      damaged = !ParseFloat(n.attribute("value").value(), v);
      if (!damaged) loaded[key] = v;
    } else if (kind == "string") {
      loaded[key] = std::string(n.text().get());
    } else {
      damaged = true;
    }
  }
  if (!damaged) {
    values_ = std::move(loaded);
    return;
  }
  SetAside();
}

void PrefStore::SetAside() const {
  // Keep the damaged file for inspection rather than overwriting it on the next
  // save; an earlier damaged file keeps its own name.
  std::error_code ec;
  std::string aside = path_ + ".damaged";
  for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
    aside = path_ + ".damaged." + std::to_string(n);
  }
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    Log::Error("preference file " + path_ + " is damaged and could not be set aside (" +
               ec.message() + "); starting with empty preferences, the next save replaces it");
    return;
  }
  Log::Error("preference file " + path_ + " is damaged; set aside as " + aside +
             " and starting with empty preferences");
}

}  // namespace platform

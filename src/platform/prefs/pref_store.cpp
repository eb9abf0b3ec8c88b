/*
 * Keeps the preferences in a map in memory and moves them to and from disk as one whole text. At
 * construction the KeptFile is given a Reader, whose Take replaces the map with the text's entries
 * and whose Fill only adds keys the map lacks. Setters touch the map alone, so a change reaches
 * the disk only through Save, which writes out every entry again.
 */
#include "platform/prefs/pref_store.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/number_text.h"

namespace platform {

// file_ is built from path_, not from the parameter, which has been moved from by then; this needs
// path_ to stay declared before file_.
PrefStore::PrefStore(std::string path) : path_(std::move(path)), file_(path_, "preference file") {
  Reader reader(*this);
  file_.Load(reader);
}

template <class T>
T PrefStore::Get(const std::string& key, T default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  // A value held under another type counts as absent and is not converted: after SetInt("a", 1),
  // GetFloat("a", 2.0f) gives 2.0f.
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return default_value;
}

int PrefStore::GetInt(const std::string& key, int default_value) const {
  return Get<int>(key, default_value);
}
float PrefStore::GetFloat(const std::string& key, float default_value) const {
  return Get<float>(key, default_value);
}
std::string PrefStore::GetString(const std::string& key, const std::string& default_value) const {
  return Get<std::string>(key, default_value);
}

bool PrefStore::Refuses(const std::string& key) const {
  if (!key.empty()) return false;
  Log::Error("preference with the empty key refused");
  return true;
}

void PrefStore::SetInt(const std::string& key, int value) {
  if (!Refuses(key)) values_[key] = value;
}
void PrefStore::SetFloat(const std::string& key, float value) {
  if (Refuses(key)) return;
  if (!std::isfinite(value)) {
    Log::Error("preference '" + key + "' not set: " + FloatText(value) + " is not a finite float");
    return;
  }
  values_[key] = value;
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
  if (!Refuses(key)) values_[key] = value;
}
bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
bool PrefStore::DeleteAll() {
  // The map stays empty in memory even when the save fails and false is returned.
  values_.clear();
  return Save();
}

bool PrefStore::Save() {
  std::string error;
  if (file_.Save(WritePrefFile(values_), &error)) return true;
  Log::Error("preferences not saved: " + error);
  return false;
}

KeptFile::TextRead PrefStore::Reader::Take(std::string_view text) {
  PrefFileRead read = ReadPrefFile(text);
  // Taken over before parsed is looked at, because a text that breaks off still yields the checked
  // entries before the break.
  store_.values_ = std::move(read.values);
  if (!read.parsed) {
    Log::Error("preference file " + store_.path_ + ": " + read.error);
    return KeptFile::TextRead::kNot;
  }
  for (const std::string& line : read.skipped) Log::Warning("preference file " + store_.path_ + ": " + line);
  return read.skipped.empty() ? KeptFile::TextRead::kWhole : KeptFile::TextRead::kPartly;
}

KeptFile::TextRead PrefStore::Reader::Fill(std::string_view text) {
  PrefFileRead read = ReadPrefFile(text);
  if (!read.parsed) return KeptFile::TextRead::kNot;
  for (const std::string& line : read.skipped) Log::Warning("preference backup: " + line);
  int filled = 0;
  // emplace leaves a key that is already there alone, so loaded values win: with a=1 in the map
  // and a=5, b=7 in the backup, a stays 1, b is added and filled is 1.
  for (auto& [key, value] : read.values) filled += store_.values_.emplace(key, std::move(value)).second ? 1 : 0;
  Log::Warning("preferences: " + std::to_string(filled) + " values taken from the backup");
  return read.skipped.empty() ? KeptFile::TextRead::kWhole : KeptFile::TextRead::kPartly;
}

}  // namespace platform

#include "platform/prefs/pref_store.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/xml/atomic_file.h"

namespace platform {

PrefStore::PrefStore(std::string path) : path_(std::move(path)) { Load(); }

template <class T>
T PrefStore::Get(const std::string& key, T default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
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
  if (!Refuses(key)) values_[key] = value;
}
void PrefStore::SetString(const std::string& key, const std::string& value) {
  if (!Refuses(key)) values_[key] = value;
}
bool PrefStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void PrefStore::DeleteKey(const std::string& key) { values_.erase(key); }

bool PrefStore::DeleteAll() {
  values_.clear();
  return Save();
}

bool PrefStore::Save() {
  if (!may_write_) {
    Log::Error("preferences not saved: " + path_ + " could not be read at start and is left as it is");
    return false;
  }
  std::string text = WritePrefFile(values_);
  std::string error;
  if (on_disk_ && *on_disk_ != text && !KeepCopyAtomically(path_, backupPath(), &error)) {
    Log::Warning("preference backup not written: " + error);
  }
  if (!WriteFileAtomically(path_, text, &error)) {
    Log::Error("preferences not saved: " + error);
    return false;
  }
  on_disk_ = std::move(text);
  return true;
}

bool PrefStore::Take(const PrefFileRead& read, const std::string& from) {
  if (!read.parsed) return false;
  for (const std::string& line : read.skipped) Log::Warning("preference file " + from + ": " + line);
  values_ = read.values;
  return true;
}

void PrefStore::Load() {
  FileRead file = ReadFile(path_);
  if (file.status == FileRead::Status::Missing) return;
  if (file.status == FileRead::Status::Unreadable) {
    may_write_ = false;
    Log::Error("preference file " + path_ + " cannot be read (" + file.error +
               "); running with defaults and leaving the file as it is");
    return;
  }
  PrefFileRead read = ReadPrefFile(file.contents);
  if (Take(read, path_)) {
    on_disk_ = std::move(file.contents);
    return;
  }
  Log::Error("preference file " + path_ + " is damaged (" + read.error + ")");
  if (SetAside()) LoadBackup();
}

void PrefStore::LoadBackup() {
  const std::string backup = backupPath();
  FileRead file = ReadFile(backup);
  if (file.status == FileRead::Status::Read && Take(ReadPrefFile(file.contents), backup)) {
    Log::Warning("preferences loaded from the backup " + backup);
    return;
  }
  Log::Error("no usable preference backup at " + backup + "; starting with empty preferences");
}

bool PrefStore::SetAside() {
  // Keep the damaged file for inspection rather than overwriting it on the next
  // save; an earlier damaged file keeps its own name.
  std::error_code ec;
  std::string aside = path_ + ".damaged";
  for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
    aside = path_ + ".damaged." + std::to_string(n);
  }
  if (!std::filesystem::exists(aside, ec)) std::filesystem::rename(path_, aside, ec);
  if (ec || std::filesystem::exists(path_)) {
    may_write_ = false;
    Log::Error("preference file " + path_ + " could not be set aside (" +
               (ec ? ec.message() : "no free name") +
               "); running with defaults and leaving the file as it is");
    return false;
  }
  Log::Error("preference file " + path_ + " set aside as " + aside);
  return true;
}

}  // namespace platform

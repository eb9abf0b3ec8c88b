#pragma once
// The key-value preference store: int, float and string values by key, kept in one
// file in the Android shared-preferences XML form. Writes live in memory until
// Save; reads see them at once.
//
// A profile is never lost to damage:
// - a malformed entry is skipped with a log line and the rest loads;
// - every save first keeps the previous good file as a backup beside it;
// - a file that does not parse as a whole is set aside (renamed with a ".damaged"
//   suffix, numbered when one is there already, never overwritten) and the backup
//   loads in its place;
// - a file that cannot be read at all (permissions, an I/O error, a folder in its
//   place) is left alone: the run goes on with defaults and never saves over it.
#include <optional>
#include <string>

#include "platform/prefs/pref_file.h"

namespace platform {

class PrefStore {
 public:
  // Loads the file at path when it exists.
  explicit PrefStore(std::string path);

  int GetInt(const std::string& key, int default_value = 0) const;
  float GetFloat(const std::string& key, float default_value = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& default_value = "") const;
  // The empty key is refused (and logged): no file could hold it.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  // Removes every key and persists the empty store at once.
  bool DeleteAll();
  // Writes the whole store atomically; false (and a log line) when it fails or
  // when the file could not be read at start.
  bool Save();

  const std::string& path() const { return path_; }
  std::string backupPath() const { return path_ + ".bak"; }
  size_t size() const { return values_.size(); }

 private:
  void Load();
  // Loads a read whose text parsed; false when it did not.
  bool Take(const PrefFileRead& read, const std::string& from);
  void LoadBackup();
  bool SetAside();
  bool Refuses(const std::string& key) const;
  template <class T>
  T Get(const std::string& key, T default_value) const;

  std::string path_;
  PrefValues values_;
  // The text of the good file now at path_, kept so the next save can make it the
  // backup; none when no good file is there.
  std::optional<std::string> on_disk_;
  bool may_write_ = true;
};

}  // namespace platform

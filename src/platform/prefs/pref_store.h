#pragma once
// The key-value preference store: int, float and string values by key, kept in one
// file in the Android shared-preferences XML form. Writes live in memory until
// Save; reads see them at once. A damaged file is set aside (renamed with a
// ".damaged" suffix, numbered when one is there already), logged, and the store
// starts empty.
#include <map>
#include <string>
#include <variant>

namespace platform {

class PrefStore {
 public:
  // Loads the file at path when it exists.
  explicit PrefStore(std::string path);

  int GetInt(const std::string& key, int default_value = 0) const;
  float GetFloat(const std::string& key, float default_value = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& default_value = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  // Removes every key and persists the empty store at once.
  bool DeleteAll();
  // Writes the whole store atomically; false (and a log line) when it fails.
  bool Save();

  const std::string& path() const { return path_; }
  size_t size() const { return values_.size(); }

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  void SetAside() const;
  std::string Serialize() const;

  std::string path_;
  std::map<std::string, Value> values_;
};

}  // namespace platform

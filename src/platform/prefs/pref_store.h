#pragma once
// The key-value preference store: int, float and string values by key, kept in one
// file in the Android shared-preferences XML form. Writes live in memory until
// Save; reads see them at once.
//
// A profile is never lost to damage (the file is a KeptFile):
// - a malformed entry, or one whose check fails, is skipped with a log line, the
//   rest loads, and the backup fills the keys the file lost; that run's saves do
//   not replace the backup;
// - every save first keeps the previous good file as a backup beside it;
// - a file that does not parse as a whole, or cannot be read at all, is set aside
//   (renamed with a ".damaged" suffix, numbered when one is there already, never
//   overwritten) and the backup loads in its place;
// - when it cannot be set aside (a read-only folder) the backup is read into
//   memory and the run saves nothing.
#include <string>

#include "platform/prefs/pref_file.h"
#include "platform/xml/kept_file.h"

namespace platform {

class PrefStore {
 public:
  // Loads the file at path when it exists.
  explicit PrefStore(std::string path);

  int GetInt(const std::string& key, int default_value = 0) const;
  float GetFloat(const std::string& key, float default_value = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& default_value = "") const;
  // The empty key is refused (and logged): no file could hold it; so is a float
  // that is not finite, which the file could not give back.
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  // Removes every key and persists the empty store at once.
  bool DeleteAll();
  // Writes the whole store atomically; false (and a log line) when it fails or
  // when a damaged file could not be set aside at start.
  bool Save();

  const std::string& path() const { return path_; }
  std::string backupPath() const { return file_.backupPath(); }
  size_t size() const { return values_.size(); }

 private:
  // Reads the file's texts into values_.
  class Reader : public KeptFile::Contents {
   public:
    explicit Reader(PrefStore& store) : store_(store) {}
    KeptFile::TextRead Take(std::string_view text) override;
    KeptFile::TextRead Fill(std::string_view text) override;
    void Clear() override { store_.values_.clear(); }

   private:
    PrefStore& store_;
  };

  bool Refuses(const std::string& key) const;
  template <class T>
  T Get(const std::string& key, T default_value) const;

  std::string path_;
  PrefValues values_;
  KeptFile file_;
};

}  // namespace platform

#pragma once
// Damage done to a data file the way a disk or a killed copy does it, for the
// tables of damage cases of the stored files: a cut, an emptied file, one flipped
// bit, and a folder in which a damaged file cannot be set aside.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/xml/atomic_file.h"

namespace file_damage {

// Turns a file's text into its damaged form.
using Damage = std::function<std::string(const std::string&)>;

inline Damage CutAtTheEnd(size_t bytes = 2) {
  return [bytes](const std::string& text) { return text.substr(0, text.size() - bytes); };
}
inline Damage Emptied() {
  return [](const std::string&) { return std::string(); };
}
// Flips one bit of the character at the offset from the first place that holds
// `near` (so a case names what it hits: a value, a key, an element's name), or
// the first such place after the first that holds `after`.
inline Damage FlipBit(std::string near, size_t offset, unsigned bit, std::string after = "") {
  return [near, offset, bit, after](const std::string& text) {
    std::string damaged = text;
    const size_t at = damaged.find(near, damaged.find(after));
    if (at == std::string::npos) return std::string("<no '" + near + "' in the file>");
    damaged[at + offset] = static_cast<char>(damaged[at + offset] ^ (1u << bit));
    return damaged;
  };
}

inline std::string Read(const std::string& path) { return platform::ReadWholeFile(path).value_or("<missing>"); }
// A new file in place of the old one: truncating a file in place makes ext4 flush
// it to disk on close, which a loop of thousands of cases cannot afford.
inline void Write(const std::string& path, const std::string& text) {
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::ofstream(path, std::ios::binary) << text;
}
inline void Apply(const Damage& damage, const std::string& path) { Write(path, damage(Read(path))); }

// Makes setting path aside fail, as in a read-only folder. Root writes anywhere,
// so there every name the file could be set aside under is taken instead; the
// reader then meets the same failed rename. Undone by the destructor.
class NoSettingAside {
 public:
  explicit NoSettingAside(const std::string& path) : folder_(std::filesystem::path(path).parent_path()) {
    if (::geteuid() != 0) {
      ::chmod(folder_.c_str(), 0555);
      return;
    }
    taken_.push_back(path + ".damaged");
    for (int n = 1; n < 1000; ++n) taken_.push_back(path + ".damaged." + std::to_string(n));
    for (const std::string& name : taken_) Write(name, "taken");
  }
  ~NoSettingAside() {
    ::chmod(folder_.c_str(), 0755);
    for (const std::string& name : taken_) std::filesystem::remove(name);
  }
  NoSettingAside(const NoSettingAside&) = delete;
  NoSettingAside& operator=(const NoSettingAside&) = delete;

 private:
  std::filesystem::path folder_;
  std::vector<std::string> taken_;
};

// The names in the folder that a save left as temporaries.
inline int Temporaries(const std::filesystem::path& folder) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++count;
  }
  return count;
}

}  // namespace file_damage

/*
 * Loads a text file through a caller-supplied reader, falls back on its backup, and saves new
 * texts over it. Load settles three things that Save later obeys: on_disk_, the good text now at
 * path_; may_write_, whether saving is allowed; and keep_backup_, whether the backup is frozen.
 * Load therefore belongs before the first Save.
 */
#include "platform/xml/kept_file.h"

#include <filesystem>

#include "platform/core/log.h"
#include "platform/xml/atomic_file.h"

namespace platform {

KeptFile::KeptFile(std::string path, std::string what) : path_(std::move(path)), what_(std::move(what)) {
  const int removed = RemoveLeftoverTemporaries(path_) + RemoveLeftoverTemporaries(backupPath());
  if (removed > 0) {
    Log::Info("removed " + std::to_string(removed) + " temporary files that interrupted saves left beside " +
              path_);
  }
}

KeptFile::Loaded KeptFile::Load(Contents& contents) {
  // keep_backup_ is not reset here, so a second Load on the same object still protects the backup
  // after earlier damage.
  on_disk_.reset();
  may_write_ = true;
  Loaded loaded;
  FileRead file = ReadFile(path_);
  if (file.status == FileRead::Status::Missing) {
    // Only a run killed between setting a damaged file aside and its first save
    // leaves a backup without its file; a clean store has neither.
    contents.Clear();
    // on_disk_ stays empty on this path, so the next save does not replace the backup just read.
    loaded.from_backup = FillFromBackup(contents);
    return loaded;
  }
  if (file.status == FileRead::Status::Unreadable) {
    contents.Clear();
    Log::Error(what_ + " " + path_ + " cannot be read (" + file.error + ")");
  } else {
    switch (contents.Take(file.contents)) {
      case TextRead::kWhole:
        on_disk_ = std::move(file.contents);
        return loaded;
      case TextRead::kPartly:
        // What did read stays in place; the backup fills the rest and outlives the
        // saves of this run, which write the mended contents over this file.
        Log::Error(what_ + " " + path_ + " read only in part");
        loaded.damaged = keep_backup_ = true;
        loaded.from_backup = FillFromBackup(contents);
        return loaded;
      case TextRead::kNot:
        Log::Error(what_ + " " + path_ + " is damaged");
        break;
    }
  }
  // Both an unreadable file and one that read as kNot arrive here.
  loaded.damaged = keep_backup_ = true;
  if (!SetAside(path_)) {
    // Cleared before FillFromBackup runs, because that method moves a damaged backup aside only
    // while writing is allowed.
    may_write_ = false;
    Log::Error(what_ + " " + path_ + " could not be set aside; reading the backup and writing nothing this run");
  }
  loaded.from_backup = FillFromBackup(contents);
  return loaded;
}

bool KeptFile::FillFromBackup(Contents& contents) {
  const std::string backup = backupPath();
  FileRead file = ReadFile(backup);
  if (file.status == FileRead::Status::Missing) return false;
  const TextRead read =
      file.status == FileRead::Status::Read ? contents.Fill(file.contents) : TextRead::kNot;
  if (read == TextRead::kWhole) {
    Log::Warning(what_ + " " + path_ + ": read the backup " + backup);
    return true;
  }
  // A damaged backup is kept too: a later run's saves would replace it.
  Log::Error(what_ + " backup " + backup + (read == TextRead::kPartly ? " read only in part" : " does not read") +
             (file.status == FileRead::Status::Unreadable ? " (" + file.error + ")" : ""));
  if (may_write_) SetAside(backup);
  return read == TextRead::kPartly;
}

bool KeptFile::SetAside(const std::string& path) const {
  std::error_code ec;
  std::string aside = path + ".damaged";
  // Tries ".damaged", then ".damaged.1" up to ".damaged.999". If all are taken, the rename below
  // is skipped and path still exists, which is reported as no free name.
  for (int n = 1; std::filesystem::exists(aside, ec) && n < 1000; ++n) {
    aside = path + ".damaged." + std::to_string(n);
  }
  if (!std::filesystem::exists(aside, ec)) std::filesystem::rename(path, aside, ec);
  if (ec || std::filesystem::exists(path)) {
    Log::Error(what_ + " " + path + " could not be set aside (" + (ec ? ec.message() : "no free name") + ")");
    return false;
  }
  Log::Error(what_ + " " + path + " set aside as " + aside);
  return true;
}

bool KeptFile::Save(const std::string& text, std::string* error) {
  if (!may_write_) {
    if (error) *error = path_ + " did not read and could not be set aside, so it is left as it is";
    return false;
  }
  std::string backup_error;
  // The backup is made before the write, while path_ still holds the old text. Unchanged text is
  // skipped: after saving A, B and B again the backup is still A, where a copy each time would
  // make it B. A failed backup is logged but does not stop the save.
  if (!keep_backup_ && on_disk_ && *on_disk_ != text && !KeepCopyAtomically(path_, backupPath(), &backup_error)) {
    Log::Warning(what_ + " backup not written: " + backup_error);
  }
  if (!WriteFileAtomically(path_, text, error)) return false;
  on_disk_ = text;
  return true;
}

}  // namespace platform

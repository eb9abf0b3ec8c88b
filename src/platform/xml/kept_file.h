#pragma once
// A data file that one damaged byte cannot cost its contents. Every save keeps the
// previous good file as "<file>.bak"; a file that does not read (damaged, or not
// readable at all) is set aside under "<file>.damaged" (numbered when that name is
// taken, never overwritten) and the backup is read; a file that reads only in part
// is filled from the backup. Once a file was found damaged, no save of that run
// (of this object) replaces the backup, so a value is lost only when both copies
// lost it. When the file cannot be set aside
// (a read-only folder) the backup is read into memory and nothing is written.
// Start-up removes the temporary files that killed saves left beside the file.
//
// The file's own format stays with its reader: this class reads and writes whole
// texts and asks the reader how far each text read.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class KeptFile {
 public:
  // How far a text read: every part, only some (others were skipped or failed
  // their check), or not at all (not such a file).
  enum class TextRead { kWhole, kPartly, kNot };

  // What the owner of the contents does with the texts.
  class Contents {
   public:
    virtual ~Contents() = default;
    // The file's text: replaces what the contents hold (with what could be read,
    // even when the answer is kNot).
    virtual TextRead Take(std::string_view text) = 0;
    // The backup's text: adds only what the contents lack.
    virtual TextRead Fill(std::string_view text) = 0;
    // The contents read nothing: no file, and no backup either.
    virtual void Clear() = 0;
  };

  struct Loaded {
    bool damaged = false;      // the file did not read whole (or not at all)
    bool from_backup = false;  // the backup was read to fill or replace it
  };

  // what names the file in log lines ("preference file").
  KeptFile(std::string path, std::string what);

  // Reads the file into contents, setting aside what does not read.
  Loaded Load(Contents& contents);
  // Writes text as the file, keeping the previous good file as the backup (unless
  // a damaged file was found: then the backup stays as it is); false
  // (and the reason) when it fails or when the file may not be written this run.
  bool Save(const std::string& text, std::string* error = nullptr);

  const std::string& path() const { return path_; }
  std::string backupPath() const { return path_ + ".bak"; }
  bool mayWrite() const { return may_write_; }

 private:
  // Renames the file at path to a free "<path>.damaged[.n]" name; false when it
  // cannot (it then stays as it is).
  bool SetAside(const std::string& path) const;
  bool FillFromBackup(Contents& contents);

  std::string path_;
  std::string what_;
  // The text of the good file now at path_, kept so the next save can make it the
  // backup; none when no good file is there.
  std::optional<std::string> on_disk_;
  bool may_write_ = true;
  // The file was found damaged: the backup stays as it is.
  bool keep_backup_ = false;
};

}  // namespace platform

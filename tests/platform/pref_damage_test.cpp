// Damage to the preference file and its backup, case by case: what loads, what is
// set aside, what the next save writes, and that nothing the other copy held is
// lost. The store has been saved twice, so the file holds the newer values and
// the backup the older ones.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "file_damage.h"
#include "platform/core/log.h"
#include "platform/prefs/pref_store.h"

namespace platform {
namespace {

using file_damage::Damage;

// The two saves: the backup holds the first, the file the second.
const std::map<std::string, int> kOlder = {{"st_elo", 1600}, {"st_wins", 3}, {"game_start", 9}};
const std::map<std::string, int> kNewer = {{"st_elo", 1700}, {"st_wins", 4}, {"game_start", 9}, {"added", 1}};
constexpr const char* kId = "QWER";

// The two saves, the second over the first.
void SaveTwice(const std::string& path) {
  PrefStore store(path);
  store.SetString("st_id_uniq", kId);
  for (const auto& [key, value] : kOlder) store.SetInt(key, value);
  ASSERT_TRUE(store.Save());
  for (const auto& [key, value] : kNewer) store.SetInt(key, value);
  ASSERT_TRUE(store.Save());
}

struct PrefDamageCase {
  const char* name;
  Damage file;                    // done to the file
  std::optional<Damage> backup;   // done to the backup too
  bool read_only = false;         // the folder lets nothing be renamed or written
  // What loads: each key's value, or none when it is gone.
  std::map<std::string, std::optional<int>> loads;
  bool file_set_aside = false;
  bool backup_set_aside = false;
};

void PrintTo(const PrefDamageCase& c, std::ostream* os) { *os << c.name; }

class PrefDamageTest : public ::testing::TestWithParam<PrefDamageCase> {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("pref_damage_" + std::string(GetParam().name));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "shared_prefs.xml").string();
    SaveTwice(path_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_P(PrefDamageTest, LosesOnlyWhatBothCopiesLost) {
  const PrefDamageCase& c = GetParam();
  const std::string backup = path_ + ".bak";
  file_damage::Apply(c.file, path_);
  if (c.backup) file_damage::Apply(*c.backup, backup);
  const std::string damaged_file = file_damage::Read(path_);
  const std::string backup_before = file_damage::Read(backup);

  std::optional<file_damage::NoSettingAside> read_only;
  if (c.read_only) read_only.emplace(path_);
  PrefStore store(path_);
  for (const auto& [key, value] : c.loads) {
    EXPECT_EQ(store.HasKey(key) ? std::optional<int>(store.GetInt(key)) : std::nullopt, value) << key;
  }
  EXPECT_EQ(store.GetString("st_id_uniq"), kId);  // never a new player id
  if (!c.read_only) {
    EXPECT_EQ(file_damage::Read(path_ + ".damaged"), c.file_set_aside ? damaged_file : "<missing>");
    EXPECT_EQ(file_damage::Read(backup + ".damaged"), c.backup_set_aside ? backup_before : "<missing>");
  }

  store.SetInt("after", 1);
  if (c.read_only) {
    EXPECT_FALSE(store.Save());  // nothing is written
    read_only.reset();
    EXPECT_EQ(file_damage::Read(path_), damaged_file);
    EXPECT_EQ(file_damage::Read(backup), backup_before);
    return;
  }
  ASSERT_TRUE(store.Save());
  store.SetInt("after", 2);
  ASSERT_TRUE(store.Save());
  // The saves write what loaded, and leave the backup alone for the run: it may
  // hold what the damaged file lost.
  EXPECT_EQ(file_damage::Read(backup), c.backup_set_aside ? "<missing>" : backup_before);
  PrefStore reloaded(path_);
  EXPECT_EQ(reloaded.size(), store.size());
  for (const auto& [key, value] : c.loads) EXPECT_EQ(reloaded.GetInt(key, -1), value.value_or(-1)) << key;
  EXPECT_FALSE(std::filesystem::exists(path_ + ".damaged.1"));
}

// Where each case's damage lands in the file: the entries are written in key order.
const std::map<std::string, std::optional<int>> kAllNewer = {
    {"st_elo", 1700}, {"st_wins", 4}, {"game_start", 9}, {"added", 1}};
const std::map<std::string, std::optional<int>> kAllOlder = {
    {"st_elo", 1600}, {"st_wins", 3}, {"game_start", 9}, {"added", std::nullopt}};
// One damaged entry of the newer file: that value comes from the backup.
const std::map<std::string, std::optional<int>> kEloFromBackup = {
    {"st_elo", 1600}, {"st_wins", 4}, {"game_start", 9}, {"added", 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefDamageTest,
    ::testing::Values(
        PrefDamageCase{"CutAtTheEnd", file_damage::CutAtTheEnd(), {}, false, kAllNewer, true, false},
        PrefDamageCase{"Empty", file_damage::Emptied(), {}, false, kAllOlder, true, false},
        // 1700 becomes 1300: still a rating, caught by the entry's check.
        PrefDamageCase{"BitInAValue", file_damage::FlipBit("\"1700\"", 2, 2), {}, false, kEloFromBackup},
        PrefDamageCase{"BitInAKeyName", file_damage::FlipBit("\"st_elo\"", 4, 3), {}, false, kEloFromBackup},
        PrefDamageCase{"BitInAnElementName", file_damage::FlipBit("<int name=\"st_elo\"", 2, 0), {}, false,
                       kEloFromBackup},
        PrefDamageCase{"BitInTheMarkup", file_damage::FlipBit("<int name=\"st_wins\"", 0, 0), {}, false,
                       {{"st_elo", 1700}, {"st_wins", 3}, {"game_start", 9}, {"added", 1}}},
        PrefDamageCase{"BitInAnEntrysCheck", file_damage::FlipBit("check=\"", 8, 1), {}, false, kAllNewer},
        PrefDamageCase{"BothCopies", file_damage::Emptied(), file_damage::FlipBit("<int name=\"st_wins\"", 2, 0),
                       false, {{"st_elo", 1600}, {"st_wins", std::nullopt}, {"game_start", 9}}, true, true},
        PrefDamageCase{"ReadOnlyFolder", file_damage::Emptied(), {}, true, kAllOlder}),
    [](const auto& info) { return std::string(info.param.name); });

// Every single flipped bit of the file: each value loads as one of the two saves
// wrote it (never as a third value), one both saves agree on always loads, and one
// only the file holds is lost only to a bit inside its own entry.
TEST(PrefDamageSweep, NoFlippedBitChangesOrLosesAValueTheBackupHolds) {
  const auto dir = std::filesystem::temp_directory_path() / "pref_damage_sweep";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "shared_prefs.xml").string();
  SaveTwice(path);
  const std::string good = file_damage::Read(path);
  const std::string backup = file_damage::Read(path + ".bak");
  const size_t added_from = good.find("<int name=\"added\"");
  const size_t added_to = good.find('\n', added_from);
  LogCapture quiet;
  for (size_t bit = 0; bit < good.size() * 8; ++bit) {
    std::string damaged = good;
    damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
    file_damage::Write(path, damaged);
    file_damage::Write(path + ".bak", backup);
    std::filesystem::remove(path + ".damaged");
    PrefStore store(path);
    SCOPED_TRACE(damaged);
    ASSERT_EQ(store.GetString("st_id_uniq"), kId);
    for (const auto& [key, newer] : kNewer) {
      const auto older = kOlder.find(key);
      const int loaded = store.GetInt(key, -1);
      const bool lost_with_its_entry = older == kOlder.end() && bit / 8 >= added_from && bit / 8 < added_to;
      ASSERT_TRUE(loaded == newer || (older != kOlder.end() && loaded == older->second) ||
                  (lost_with_its_entry && loaded == -1))
          << key << " " << loaded;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform

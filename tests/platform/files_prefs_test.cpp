#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "platform/headless_runner.h"
#include "platform/prefs.h"
#include "platform/world.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

using namespace platform;
using testing_support::TempDir;

namespace {

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  TempDir dir;
  std::string path = dir.file("data.json");
  ASSERT_TRUE(WriteFileAtomically(path, "first, and longer"));
  ASSERT_TRUE(WriteFileAtomically(path, "second"));
  EXPECT_EQ(ReadFile(path).value(), "second");
  // The one file in the directory is the target: no temporary stays behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(Files, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  // The old content has to exist before the limit is set, since the test is about what a failed
  // replacement leaves behind.
  std::string path = dir.file("data.json");
  ASSERT_TRUE(WriteFileAtomically(path, "precious"));
  std::string error;
  {
    // The limit lasts for this block, so the checks after it run without it. The text "new" is
    // three bytes against a limit of 2, so the write cannot complete.
    testing_support::FileSizeLimit fullDisk(2);
    EXPECT_FALSE(WriteFileAtomically(path, "new", &error));
  }
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(ReadFile(path).value(), "precious");
  // A count of 0 means the failed write had already cleared its own temporary; a leftover would be
  // counted and removed here.
  EXPECT_EQ(RemoveAtomicWriteLeftovers(dir.path()), 0) << "the temporary was not removed";
  EXPECT_FALSE(ReadFile(dir.file("missing")).has_value());
}

TEST(Prefs, ValuesByKeyWithTypesAndFallbacks) {
  PlayerPrefs prefs;
  // A key that was never set reads as 0, or as the second argument when one is given.
  EXPECT_EQ(prefs.GetInt("IsFirsttime"), 0);
  EXPECT_EQ(prefs.GetInt("BannerShow", 1), 1);
  EXPECT_FALSE(prefs.HasKey("MASTER_VOLUME"));
  prefs.SetFloat("MASTER_VOLUME", 0.25f);
  prefs.SetInt("ChallangeCleared3", 1);
  prefs.SetString("name", "x");
  EXPECT_TRUE(prefs.HasKey("MASTER_VOLUME"));
  EXPECT_FLOAT_EQ(prefs.GetFloat("MASTER_VOLUME"), 0.25f);
  // A value of another type reads as the fallback, as on the device.
  EXPECT_EQ(prefs.GetInt("MASTER_VOLUME", 9), 9);
  prefs.DeleteKey("ChallangeCleared3");
  EXPECT_FALSE(prefs.HasKey("ChallangeCleared3"));
  prefs.DeleteAll();
  EXPECT_FALSE(prefs.HasKey("name"));
}

TEST(Prefs, PersistAcrossRunsWrittenAtTheEndOfTheFrame) {
  TempDir dir;
  {
    World world({dir.path()});
    HeadlessRunner run(world);
    world.prefs().SetInt("HideAllAds", 1);
    world.prefs().SetFloat("MASTER_VOLUME", 0.5f);
    // Setting a value changes memory only. The file appears with the step below, so many changes
    // in one frame need no write each.
    EXPECT_FALSE(std::filesystem::exists(dir.file("prefs.json")));
    run.step();
    EXPECT_TRUE(std::filesystem::exists(dir.file("prefs.json")));
  }
  // The first world is gone by now, so these values can come only from the file.
  World again({dir.path()});
  EXPECT_EQ(again.prefs().GetInt("HideAllAds"), 1);
  EXPECT_FLOAT_EQ(again.prefs().GetFloat("MASTER_VOLUME"), 0.5f);
}

// One trailing comma in a hand edit once put every setting back to its
// default without a word (HideAllAds, volume and quality gone for good).
TEST(Prefs, AFileThatDoesNotParseIsKeptAsideAndSaidSo) {
  TempDir dir;
  const std::string edited = R"({"HideAllAds": {"int": 1}, "MASTER_VOLUME": {"float": 0.2},})";
  ASSERT_TRUE(WriteFileAtomically(dir.file("prefs.json"), edited));
  testing_support::LogCapture log;
  {
    World world({dir.path()});
    EXPECT_EQ(world.prefs().GetInt("BannerShow", 1), 1);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "does not parse"));
    const std::vector<std::string> kept = CopiesAside(dir.file("prefs.json"), ".rejected");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "kept as " + kept[0]));
    world.prefs().SetInt("QualityLevel", 1);
  }
  // The fresh store is written; the player's edit stays beside it.
  EXPECT_EQ(World({dir.path()}).prefs().GetInt("QualityLevel"), 1);
  EXPECT_EQ(ReadFile(CopiesAside(dir.file("prefs.json"), ".rejected").at(0)).value_or(""), edited);
}

// With no room to keep it, the file is not written over in that run.
TEST(Prefs, AFileThatDoesNotParseAndCannotBeKeptIsNotWrittenOver) {
  TempDir dir;
  const std::string edited = R"({"HideAllAds": {"int": 1},)" + std::string(4000, ' ') + "}";
  ASSERT_TRUE(WriteFileAtomically(dir.file("prefs.json"), edited));
  testing_support::LogCapture log;
  {
    // Room for a fresh store, not for the copy.
    testing_support::FileSizeLimit fullDisk(1000);
    World world({dir.path()});
    EXPECT_TRUE(log.contains(LogLevel::Error, "could not be kept aside"));
    world.prefs().SetInt("QualityLevel", 1);
    EXPECT_TRUE(world.prefs().Save());
  }
  EXPECT_EQ(ReadFile(dir.file("prefs.json")).value_or(""), edited);
}

// A key is text from the file: a newline in it once forged an "error:" line
// in the log (which a problem report carries), an escape reached the terminal.
TEST(Prefs, AKeyFromTheFileReachesTheLogQuoted) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomically(dir.file("prefs.json"),
                                  R"({"x\nerror: forged\u001b[2J": {"int": 1.5}})"));
  testing_support::LogCapture log;
  World world({dir.path()});
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& line = log.lines()[0].text;
  EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_EQ(line.find('\x1b'), std::string::npos) << line;
  EXPECT_NE(line.find(R"("x\nerror: forged\u001b[2J")"), std::string::npos) << line;
}

// A value nested 48,000 deep once crashed the game at start, every start.
TEST(Prefs, AValueNestedTensOfThousandsDeepIsRefusedWithOneWarning) {
  TempDir dir;
  const std::string deep = std::string(48000, '[') + std::string(48000, ']');
  ASSERT_TRUE(WriteFileAtomically(
      dir.file("prefs.json"),
      R"({"BannerShow": {"int": 0}, "MASTER_VOLUME": {"float": )" + deep + "}}"));
  testing_support::LogCapture log;
  World world({dir.path()});
  // BannerShow is valid and stands before the deep value, yet it is missing too: a file nested too
  // deeply is refused as a whole, not entry by entry.
  EXPECT_FALSE(world.prefs().HasKey("BannerShow"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains(LogLevel::Warning, "nested deeper than 64 levels"));
}

// A float of 1e300 has no float value (converting it is undefined), an int
// past 32 bits none of an int: such entries are left out with a warning,
// the rest is read.
TEST(Prefs, EntriesOutOfTheirTypesRangeAreLeftOut) {
  TempDir dir;
  // The int range ends at 2147483647 and -2147483648, so AdJump is too low by exactly one.
  // Gameplay is in range but not whole. Low lies just past the float limit of about -3.4e38.
  // Native is the one good entry and shows that its neighbours do not spoil it.
  ASSERT_TRUE(WriteFileAtomically(dir.file("prefs.json"), R"({
    "MASTER_VOLUME": {"float": 1e300},
    "QualityLevel": {"int": 5000000000},
    "AdJump": {"int": -2147483649},
    "Gameplay": {"int": 1.5},
    "Native": {"int": 0},
    "Low": {"float": -3.5e38}
  })"));
  testing_support::LogCapture log;
  World world({dir.path()});
  for (const char* key : {"MASTER_VOLUME", "QualityLevel", "AdJump", "Gameplay", "Low"}) {
    EXPECT_FALSE(world.prefs().HasKey(key)) << key;
    // The key is searched for with its quotes, so each refused entry needs a warning that names
    // it.
    EXPECT_TRUE(log.contains(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
  }
  EXPECT_TRUE(world.prefs().HasKey("Native"));
}

// A text set while playing that is not valid UTF-8 is still written.
TEST(Prefs, ATextThatIsNotUtf8IsWrittenNotThrown) {
  TempDir dir;
  {
    World world({dir.path()});
    // The byte 0xE9 opens a three-byte sequence in UTF-8, and here the text ends after it.
    world.prefs().SetString("name", std::string("caf\xe9", 4));
    EXPECT_TRUE(world.prefs().Save());
  }
  World again({dir.path()});
  // Only the key is checked; the test does not fix what text comes back for the invalid byte.
  EXPECT_TRUE(again.prefs().HasKey("name"));
}

}  // namespace

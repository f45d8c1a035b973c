// Level 1 played headless by the input script that makes the README's
// completion panel picture: the hash of the final state is a recorded
// constant, so any change to what the simulation does with the same input
// shows up here, not only a difference between two runs of one process.
//
// When a change is meant to alter the simulation (a new rule, a different
// template), run this test, check that the level still ends as it should
// (the other assertions), and record the printed hash.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/input_script.h"
#include "platform/transform.h"
#include "platform/ui.h"
#include "progress/gsf_save_load.h"
#include "progress/save_data.h"
#include "puzzle_fixture.h"

namespace {

using puzzle_testing::PuzzleScene;

constexpr uint64_t kRecordedHash = 0x7811802b816be218ull;
// The picture is taken 26 s in; the script's last swipe is at 15 s.
constexpr double kScriptSeconds = 26;

class StateHash {
 public:
  void add(const void* bytes, size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  void add(const std::string& text) { add(text.data(), text.size()); }
  void add(float f) { add(&f, sizeof f); }
  void add(bool b) { add(&b, sizeof b); }
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 14695981039346656037ull;
};

// Every object in creation order (name, active, pose), every label's text
// and the save file's bytes.
uint64_t hashOfState(PuzzleScene& s) {
  StateHash h;
  for (const auto& o : s.world.objects()) {
    h.add(o->name);
    h.add(o->activeSelf());
    const platform::Vec3 p = o->transform().position();
    const platform::Quat q = o->transform().rotation();
    for (float f : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) h.add(f);
    if (auto* text = o->GetComponent<platform::Text>()) h.add(text->text);
  }
  GSF_SaveLoad::WaitForSaves(s.world);
  h.add(platform::ReadFile(GSF_SaveLoad::GetSavePath(s.world)).value_or("no save file"));
  return h.value();
}

TEST(RecordedRun, LevelOnePlayedByTheReadmeScriptEndsInTheRecordedState) {
  platform::InputScriptResult parsed =
      platform::LoadInputScript(std::string(ZZ_DOCS_DIR) + "/complete_panel.input");
  ASSERT_TRUE(parsed.script) << parsed.error;
  PuzzleScene s;
  s.loadShippedLevel(1);
  platform::InputScriptPlayer script(std::move(*parsed.script));
  ASSERT_TRUE(s.run.play(script, kScriptSeconds));
  ASSERT_TRUE(script.finished());

  const SaveData& save = *SaveData::Instance(s.world);
  EXPECT_EQ(save.ParkingLevel, 2);
  EXPECT_EQ(save.Coins, 150);
  EXPECT_EQ(save.Score, 225);
  const uint64_t hash = hashOfState(s);
  EXPECT_EQ(hash, kRecordedHash) << "state hash 0x" << std::hex << hash;
}

}  // namespace

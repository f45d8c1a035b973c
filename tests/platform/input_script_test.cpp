// Input scripts: commands and their expansion, errors by line, and replay
// that gives each press and release a frame of its own.
#include "platform/input_script.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "support/temp_dir.h"

using platform::ParseInputScript;
using Kind = platform::PointerEvent::Kind;

namespace {

// Nine lines give seven events: the comment line and the blank one add none, and the trailing
// comment after the release is dropped. The release at 2.0 is written first but comes out third,
// after the press at 0.5 and the move at 1.
TEST(InputScript, ReadsEveryCommandAndSortsByTime) {
  auto r = ParseInputScript(
      "# a comment line\n"
      "\n"
      "2.0 release 10 20   # trailing comment\n"
      "0.5 press 10 20\n"
      "1 move 11.5 22\n"
      "3 touch-begin 1 100 200\n"
      "3.1 touch-move 1 110 200\n"
      "3.2 touch-end 1 120 200\n"
      "4 quit\n");
  ASSERT_TRUE(r.script) << r.error;
  const auto& e = r.script->events;
  // An ASSERT rather than an EXPECT, since the checks below index up to e[6] and must not run on a
  // shorter list.
  ASSERT_EQ(e.size(), 7u);
  EXPECT_DOUBLE_EQ(e[0].at, 0.5);
  EXPECT_EQ(e[0].pointer.kind, Kind::Press);
  EXPECT_EQ(e[0].pointer.position, (platform::Vec2{10, 20}));
  EXPECT_EQ(e[1].pointer.kind, Kind::Move);
  EXPECT_EQ(e[1].pointer.position, (platform::Vec2{11.5f, 22}));
  EXPECT_EQ(e[2].pointer.kind, Kind::Release);
  EXPECT_EQ(e[3].pointer.kind, Kind::TouchBegin);
  // For touch events the button field carries the finger number from the script.
  EXPECT_EQ(e[3].pointer.button, 1);
  EXPECT_EQ(e[5].pointer.kind, Kind::TouchEnd);
  EXPECT_TRUE(e[6].quit);
}

TEST(InputScript, ATapHoldsBrieflyAndASwipeMovesInEvenStepsToItsEnd) {
  auto r = ParseInputScript("1 tap 5 6\n2 swipe 100 200 300 200 0.4\n3 swipe 0 0 0 80\n");
  ASSERT_TRUE(r.script) << r.error;
  const auto& e = r.script->events;
  // The tap gives two events, and each swipe gives ten: a press, eight moves and a release. The
  // first swipe is therefore e[2] to e[11] and the second e[12] to e[21].
  ASSERT_EQ(e.size(), 2u + 10u + 10u);
  EXPECT_EQ(e[0].pointer.kind, Kind::Press);
  EXPECT_EQ(e[1].pointer.kind, Kind::Release);
  // The press keeps the written time of 1 and the release follows at 1.05. The tolerance is there
  // because the times are floating point sums.
  EXPECT_NEAR(e[1].at - e[0].at, 0.05, 1e-9);
  EXPECT_EQ(e[2].pointer.kind, Kind::Press);
  EXPECT_EQ(e[2].pointer.position, (platform::Vec2{100, 200}));
  for (int i = 3; i < 11; ++i) EXPECT_EQ(e[i].pointer.kind, Kind::Move);
  // e[6] is the fourth of the eight moves, so it lies halfway: 100 + 200 * 4/8 = 200.
  EXPECT_EQ(e[6].pointer.position, (platform::Vec2{200, 200}));
  EXPECT_EQ(e[11].pointer.kind, Kind::Release);
  EXPECT_EQ(e[11].pointer.position, (platform::Vec2{300, 200}));
  // The release comes at the start plus the duration, 2 + 0.4.
  EXPECT_NEAR(e[11].at, 2.4, 1e-9);
  // Without a duration a swipe takes a quarter second.
  EXPECT_NEAR(e[21].at, 3.25, 1e-9);
}

// Messages are compared in full, so a change of wording in the parser has to be made here as well.
// Where a valid line precedes the bad one, as with "-1 press", the number is that of the bad line.
TEST(InputScript, MistakesAreReportedWithTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"press 1 2\n", "line 1: a line starts with its time in seconds (0 to 86400)"},
      {"0 press 1 2\n-1 press 1 2\n",
       "line 2: a line starts with its time in seconds (0 to 86400)"},
      {"1\n", "line 1: a command follows the time"},
      {"1 jump 3 4\n", "line 1: unknown command \"jump\""},
      {"1 press 3\n", "line 1: press needs <x> <y> (pixels)"},
      {"1 press 3 four\n", "line 1: press needs <x> <y> (pixels)"},
      {"1 press 3 4 5\n", "line 1: unexpected \"5\""},
      {"1 swipe 1 2 3\n", "line 1: swipe needs <x0> <y0> <x1> <y1> [<seconds>] (pixels)"},
      {"1 swipe 1 2 3 4 0\n", "line 1: swipe needs a positive duration in seconds (at most a day)"},
      {"1 touch-begin 0.5 3 4\n",
       "line 1: touch-begin needs <finger> <x> <y> with a whole finger number 0 to 99"},
      // Numbers that are not numbers: a NaN time once held back every later
      // event, so the game never quit.
      {"nan press 1 2\n", "line 1: a line starts with its time in seconds (0 to 86400)"},
      {"-nan quit\n", "line 1: a line starts with its time in seconds (0 to 86400)"},
      {"inf quit\n", "line 1: a line starts with its time in seconds (0 to 86400)"},
      {"1e300 quit\n", "line 1: a line starts with its time in seconds (0 to 86400)"},
      {"1 press nan 2\n", "line 1: press needs <x> <y> (pixels)"},
      {"1 move 1 1e300\n", "line 1: move needs <x> <y> (pixels)"},
      {"1 swipe 1 2 3 4 nan\n",
       "line 1: swipe needs a positive duration in seconds (at most a day)"},
      {"1 swipe 1 2 3 4 infinity\n",
       "line 1: swipe needs a positive duration in seconds (at most a day)"},
      {"1 touch-end 1e300 3 4\n",
       "line 1: touch-end needs <finger> <x> <y> with a whole finger number 0 to 99"},
      // Words from the file are quoted: an escape sequence once reached the
      // terminal raw, a control character could forge a log line.
      {"1 \x1b[2J\n", "line 1: unknown command \"\\u001b[2J\""},
      {"1 press 3 4 \x07\n", "line 1: unexpected \"\\u0007\""},
  };
  for (const Case& c : cases) {
    auto r = ParseInputScript(c.text);
    EXPECT_FALSE(r.script) << c.text;
    EXPECT_EQ(r.error, c.error) << c.text;
  }
}

TEST(InputScript, LoadingAMissingFileSaysSo) {
  auto r = platform::LoadInputScript("/no/such/script.txt");
  EXPECT_FALSE(r.script);
  EXPECT_EQ(r.error, "cannot read /no/such/script.txt");
  testing_support::TempDir dir;
  ASSERT_TRUE(platform::WriteFileAtomically(dir.file("s.txt"), "0 tap 1 1\n"));
  EXPECT_TRUE(platform::LoadInputScript(dir.file("s.txt")).script);
}

// The swipe expands to ten events and the tap to two. Repeated calls with the same time of 10 hand
// them out in four batches of 1, 9, 1 and 1: a press goes alone, and a release closes its batch,
// even when later events are already due.
TEST(InputScriptPlayer, EachPressAndReleaseGetsAFrameOfItsOwnHoweverLongFramesTake) {
  auto r = ParseInputScript("0.1 swipe 0 0 80 0 0.2\n0.5 tap 9 9\n");
  ASSERT_TRUE(r.script);
  // The script is moved into the player, so r.script must not be read after this line.
  platform::InputScriptPlayer player(std::move(*r.script));
  EXPECT_TRUE(player.due(0.05).empty());
  // One long frame covering everything: the press alone first.
  auto first = player.due(10);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].pointer.kind, Kind::Press);
  // Then the moves together with the release that ends them.
  auto second = player.due(10);
  // Eight moves and the release. The tap's press is also due by now but waits for the next call.
  ASSERT_EQ(second.size(), 9u);
  EXPECT_EQ(second.back().pointer.kind, Kind::Release);
  EXPECT_EQ(player.due(10).size(), 1u);
  // The tap's release is still to be handed out, so the script is not finished although its time
  // has long passed.
  EXPECT_FALSE(player.finished());
  EXPECT_EQ(player.due(10).size(), 1u);
  EXPECT_TRUE(player.finished());
  EXPECT_TRUE(player.due(10).empty());
}

TEST(InputScriptPlayer, EventsWaitForTheirTime) {
  auto r = ParseInputScript("1 move 1 1\n2 move 2 2\n");
  platform::InputScriptPlayer player(std::move(*r.script));
  EXPECT_TRUE(player.due(0.999).empty());
  // An event is due at exactly its own time, and it is handed out once: the call at 1.5 returns
  // nothing.
  EXPECT_EQ(player.due(1.0).size(), 1u);
  EXPECT_TRUE(player.due(1.5).empty());
  EXPECT_EQ(player.due(2.5).size(), 1u);
}

}  // namespace

namespace {

// The extra arguments to due() are the current scene's name and a count of activations. No scene
// check is passed to the parser here, so the names Menu and Game are accepted as written.
TEST(InputScriptSections, TimesAfterASceneLineCountFromThatScenesActivation) {
  auto r = platform::ParseInputScript(
      "0.5 tap 1 1\n"
      "scene Menu\n"
      "1 tap 2 2\n"
      "0.2 back\n"
      "scene Game\n"
      "0 close\n");
  ASSERT_TRUE(r.script) << r.error;
  platform::InputScriptPlayer player(std::move(*r.script));
  // Section 0 plays on the clock alone.
  EXPECT_TRUE(player.due(0.4, "Start", 1).empty());
  EXPECT_EQ(player.due(0.5, "Start", 1).size(), 1u);
  // The tap's release, due about 0.05 after its press at 0.5.
  EXPECT_EQ(player.due(0.6, "Start", 1).size(), 1u);
  // Waits for the menu, however late it comes; then counts from there.
  EXPECT_TRUE(player.due(5, "Start", 1).empty());
  // The first call that sees Menu sets the section's zero at 6. Nothing is due yet, as the
  // earliest event in the section is at 0.2.
  EXPECT_TRUE(player.due(6, "Menu", 2).empty());
  // Events are sorted within their section, so the back at 0.2 comes before the tap at 1 that is
  // written above it.
  auto back = player.due(6.2, "Menu", 2);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_TRUE(back[0].back);
  // The event's time is given on the game's clock, 6 + 0.2, not as the 0.2 from the script.
  EXPECT_NEAR(back[0].at, 6.2, 1e-9);
  // The tap's press at 6 + 1, then its release at about 7.05.
  EXPECT_EQ(player.due(7.0, "Menu", 2).size(), 1u);
  EXPECT_EQ(player.due(7.05, "Menu", 2).size(), 1u);
  // The same scene again is a new activation only with a higher count.
  EXPECT_TRUE(player.due(8, "Menu", 2).empty());
  // Game starts its section at 8 and the close has time 0, so it is due in the very call that
  // first sees the scene.
  auto close = player.due(8, "Game", 3);
  ASSERT_EQ(close.size(), 1u);
  EXPECT_TRUE(close[0].close);
  EXPECT_TRUE(player.finished());
}

TEST(InputScriptSections, ASceneLineNeedsOneName) {
  EXPECT_FALSE(platform::ParseInputScript("scene\n").script);
  EXPECT_FALSE(platform::ParseInputScript("scene A B\n").script);
}

// A script waiting for a scene that never comes once hung the game for good.
TEST(InputScriptSections, ASceneThatDoesNotExistIsRefusedWhenTheScriptLoads) {
  const platform::SceneExists known = [](std::string_view s) { return s == "Menu"; };
  EXPECT_TRUE(platform::ParseInputScript("scene Menu\n1 quit\n", known).script);
  const auto r = platform::ParseInputScript("1 tap 1 1\nscene Menu\nscene Manu\n1 quit\n", known);
  EXPECT_FALSE(r.script);
  EXPECT_EQ(r.error, "line 3: there is no scene \"Manu\" to wait for");
}

}  // namespace

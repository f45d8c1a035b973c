// The particle tracker: each system shows the effect its name finds in the
// world's library, bursts from a Play by game time (frozen while paused,
// wrapped while looping), trails from the places their emitter passed;
// states of removed systems go, and an unknown name draws nothing and is
// logged once.
#include "platform/render/particle_effects.h"

#include <gtest/gtest.h>

#include "platform/game_object.h"
#include "platform/headless_runner.h"
#include "platform/world.h"
#include "support/log_capture.h"

using platform::BurstFrame;
using platform::ParticleQuad;

namespace {

// Seconds the test burst lasts.
constexpr float kBurstLife = 0.5f;

// The tracker lives as long as the fixture, so what it remembers about a system carries over from
// one frame() call to the next within a test.
struct ParticleTrackerTest : ::testing::Test {
  platform::World world;
  platform::HeadlessRunner run{world};
  platform::ParticleEffects effects;

  ParticleTrackerTest() {
    auto& library = platform::ParticleLibrary::of(world);
    // One quad rising 1 m per second from the emitter, for kBurstLife seconds.
    platform::ParticleEffect rise;
    rise.name = "rise";
    rise.burst = [](const BurstFrame& f, std::vector<ParticleQuad>& out) {
      // The quad's height equals the burst's age, so tests can read the age from center.y, and an
      // empty result means that the life has run out.
      if (f.age < kBurstLife) out.push_back({f.origin + platform::Vec3{0, f.age, 0}});
    };
    library.add(rise);
    platform::ParticleEffect trail;
    trail.name = "dots";
    trail.trailStep = 0.1;
    trail.trailLife = 0.5;
    trail.mark = [](const platform::ParticleSystem&, platform::Vec3 at, float age,
                    std::vector<ParticleQuad>& out) {
      ParticleQuad q{at};
      // The alpha falls as the mark ages, which lets a test tell old marks from new ones without
      // knowing their times.
      q.color.a = 1 - age;
      out.push_back(q);
    };
    library.add(std::move(trail));
  }
  // The object and its effect share one name. The name need not be in the library: an unknown one
  // matters only when the tracker updates.
  platform::ParticleSystem* system(const char* effect) {
    auto* ps = world.CreateObject(effect)->AddComponent<platform::ParticleSystem>();
    ps->effect = effect;
    return ps;
  }
  // Runs the tracker's update as well as returning its quads, so a call whose result is dropped
  // still counts as a frame for the tracker.
  std::vector<ParticleQuad> frame() {
    std::vector<ParticleQuad> out;
    effects.update(world, out);
    return out;
  }
};

TEST_F(ParticleTrackerTest, ABurstRunsOnGameTimeFromEachPlayAndStandsStillWhilePaused) {
  auto* ps = system("rise");
  EXPECT_TRUE(frame().empty()) << "nothing before the first Play";
  ps->Play();
  ASSERT_EQ(frame().size(), 1u);
  run.stepSeconds(0.2);
  const auto moving = frame();
  ASSERT_EQ(moving.size(), 1u);
  EXPECT_NEAR(moving[0].center.y, 0.2f, 0.02f);
  world.time().timeScale = 0;
  // Two seconds are four times the burst's life: on a clock that ignored the pause the quad would
  // be gone.
  run.stepSeconds(2);
  ASSERT_EQ(frame().size(), 1u);
  EXPECT_EQ(frame()[0].center, moving[0].center);
  world.time().timeScale = 1;
  run.stepSeconds(1);
  EXPECT_TRUE(frame().empty()) << "over after its life";
  ps->Play();
  EXPECT_EQ(frame().size(), 1u) << "a new play, a new burst";
}

TEST_F(ParticleTrackerTest, ALoopingBurstStartsAgainEachDurationUntilStopped) {
  auto* ps = system("rise");
  ps->loop = true;
  // Shorter than the 0.5 s life, so the age wraps before the burst can end. Samples 0.25 s apart
  // fall at about 0.25, 0.2, 0.15, 0.1 and 0.05 s into the period, each with a quad no higher than
  // 0.3.
  ps->duration = 0.3f;
  ps->Play();
  for (int i = 0; i < 5; ++i) {
    run.stepSeconds(0.25);
    ASSERT_EQ(frame().size(), 1u) << "period " << i;
    EXPECT_LT(frame()[0].center.y, 0.31f);
  }
  ps->Stop();
  run.stepSeconds(1);
  EXPECT_TRUE(frame().empty());
}

TEST_F(ParticleTrackerTest, ATrailMarksWhereItsEmitterPassedAndFadesAfterItStops) {
  auto* ps = system("dots");
  ps->loop = true;
  ps->Play();
  // Twelve steps of 0.05 s last 0.6 s, a little more than the 0.5 s trail life, while z grows from
  // 0 to 2.2. The tracker is updated after each step to follow the emitter along the way.
  for (int i = 0; i < 12; ++i) {
    ps->transform().localPosition = {0, 0, i * 0.2f};
    run.stepSeconds(0.05);
    frame();
  }
  const auto marks = frame();
  ASSERT_GE(marks.size(), 3u);
  // Marks come out oldest first, so the front one lies nearest the start of the path.
  EXPECT_LT(marks.front().center.z, marks.back().center.z);
  EXPECT_LT(marks.front().color.a, marks.back().color.a) << "older marks fade";
  ps->Stop();
  // Longer than the trail life of 0.5 s, so even the last mark laid before Stop has expired.
  run.stepSeconds(0.6);
  EXPECT_TRUE(frame().empty());
}

TEST_F(ParticleTrackerTest, AnUnknownNameDrawsNothingAndIsLoggedOnceUnlessThereIsAFallback) {
  testing_support::LogCapture log;
  system("sparkles")->Play();
  EXPECT_TRUE(frame().empty());
  // A second frame with the same unknown name: the count of one below shows that it is not logged
  // again.
  frame();
  EXPECT_EQ(log.count(platform::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"sparkles\""));
  // The system was already found to be unknown, yet it picks up the fallback on the next frame
  // without a new Play.
  platform::ParticleLibrary::of(world).setFallback("rise");
  EXPECT_EQ(frame().size(), 1u);
}

TEST_F(ParticleTrackerTest, StatesOfRemovedSystemsAreDropped) {
  auto* ps = system("rise");
  ps->Play();
  frame();
  EXPECT_EQ(effects.trackedSystems(), 1u);
  world.Destroy(&ps->gameObject());
  // The step lets the world carry out the removal before the tracker looks for its systems again.
  run.step();
  frame();
  EXPECT_EQ(effects.trackedSystems(), 0u);
}

}  // namespace

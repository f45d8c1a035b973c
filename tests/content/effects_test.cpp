// The game's particle effects as the renderer sees them: bursts show from a
// Play until their particles have lived, stand still with the game's clock,
// emojis wear the right face, a trail marks where its emitter passed, and a
// name without a look of its own draws the hit.
#include <gtest/gtest.h>

#include "content/game_effects.h"
#include "content/look_names.h"
#include "platform/game_object.h"
#include "platform/headless_runner.h"
#include "platform/render/particle_effects.h"
#include "platform/world.h"

namespace rv = look_names;
using platform::ParticleQuad;
using platform::ParticleShape;

namespace {

// Time and drawing are separate here: `run` advances the world's clock, while the particles are
// only looked at when a test calls frame(). A test therefore has to call both, in the right order.
struct ParticleTest : ::testing::Test {
  platform::World world;
  platform::HeadlessRunner run{world};
  // Keeps state for the systems it has seen from one update to the next, so one instance serves
  // the whole test.
  platform::ParticleEffects effects;

  ParticleTest() { content::RegisterGameEffects(platform::ParticleLibrary::of(world)); }

  // Adds an object with a particle system at `at`, without playing it. The object is named after
  // the effect, which matters where two systems are compared.
  platform::ParticleSystem* system(const char* effect, platform::Vec3 at = {0, 0, 0}) {
    auto* o = world.CreateObject(effect);
    o->transform().localPosition = at;
    auto* ps = o->AddComponent<platform::ParticleSystem>();
    ps->effect = effect;
    return ps;
  }
  std::vector<ParticleQuad> frame() {
    std::vector<ParticleQuad> out;
    effects.update(world, out);
    return out;
  }
};

TEST_F(ParticleTest, AHitShowsFromItsPlayUntilItsParticlesHaveLived) {
  auto* ps = system(rv::kEffectHit, {3, 1, 2});
  EXPECT_TRUE(frame().empty()) << "nothing before the first Play";
  ps->Play();
  auto quads = frame();
  ASSERT_FALSE(quads.empty());
  for (const auto& q : quads) {
    EXPECT_LT(glm::distance(q.center, platform::Vec3{3, 1, 2}), 0.5f) << "starts at the emitter";
    EXPECT_GE(q.color.a, 0);
    EXPECT_LE(q.color.a, 1);
  }
  run.stepSeconds(0.3);
  auto later = frame();
  EXPECT_FALSE(later.empty());
  // The farthest particle decides. All of them began within 0.5 of the emitter, so one beyond that
  // must have moved.
  float spread = 0;
  for (const auto& q : later) spread = std::max(spread, glm::distance(q.center, {3, 1, 2}));
  EXPECT_GT(spread, 0.5f) << "sparks fly out";
  // 0.3 + 1.2 = 1.5 s after the Play, the whole burst has to be gone.
  run.stepSeconds(1.2);
  EXPECT_TRUE(frame().empty());
  // Playing again starts a new burst.
  ps->Play();
  EXPECT_FALSE(frame().empty());
}

TEST_F(ParticleTest, BurstsStandStillWhileTheGameIsPaused) {
  auto* ps = system(rv::kEffectExplosion);
  ps->Play();
  run.stepSeconds(0.2);
  const auto before = frame();
  world.time().timeScale = 0;
  run.stepSeconds(2);
  const auto after = frame();
  // The loop indexes both vectors by the first one's size, so the sizes must match first. The
  // centres are compared exactly, as no game time has passed between the two frames.
  ASSERT_EQ(before.size(), after.size());
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].center, after[i].center);
}

TEST_F(ParticleTest, AnEmojiPopsUpAboveItsObjectWithTheFaceItsNameOrColourAsksFor) {
  auto* happy = system(rv::kEffectEmojiHappy);
  auto* angry = system(rv::kEffectEmojiAngry);
  // Both of these carry the same effect name, so only the colour can tell their faces apart: the
  // strong red gives the angry face, the yellow the happy one.
  auto* red = system(rv::kEffectEmoji);
  red->color = {1, 0.2f, 0.1f, 1};
  auto* yellow = system(rv::kEffectEmoji);
  yellow->color = {1, 0.9f, 0.2f, 1};
  EXPECT_EQ(content::EmojiShapeFor(*happy), ParticleShape::FaceHappy);
  EXPECT_EQ(content::EmojiShapeFor(*angry), ParticleShape::FaceAngry);
  EXPECT_EQ(content::EmojiShapeFor(*red), ParticleShape::FaceAngry);
  EXPECT_EQ(content::EmojiShapeFor(*yellow), ParticleShape::FaceHappy);
  angry->duration = 1;
  angry->Play();
  // The renderer looks every frame, so it sees the Play on the frame it came.
  frame();
  run.stepSeconds(0.5);
  auto quads = frame();
  // Four systems exist but only `angry` was played, hence exactly one quad.
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].shape, ParticleShape::FaceAngry);
  EXPECT_GT(quads[0].center.y, 0.5f);
  // 0.5 + 0.6 = 1.1 s, just past the duration of 1 s.
  run.stepSeconds(0.6);
  EXPECT_TRUE(frame().empty()) << "gone after its duration";
}

TEST_F(ParticleTest, ALoopingEffectKeepsGoingUntilStopped) {
  auto* ps = system(rv::kEffectHit);
  ps->loop = true;
  ps->duration = 0.5f;
  ps->Play();
  // Five looks 0.5 s apart cover 2.5 s, longer than the 1.5 s within which a single hit burst dies
  // out, so particles at the end must come from later periods.
  for (int i = 0; i < 5; ++i) {
    run.stepSeconds(0.5);
    EXPECT_FALSE(frame().empty()) << "period " << i;
  }
  ps->Stop();
  run.stepSeconds(2);
  EXPECT_TRUE(frame().empty());
}

TEST_F(ParticleTest, ATrailMarksWhereItsEmitterPassedAndFadesAfterItStops) {
  auto* ps = system(rv::kEffectTrail);
  ps->loop = true;
  ps->Play();
  for (int i = 0; i < 20; ++i) {
    ps->transform().localPosition = {0, 0, i * 0.2f};
    run.step();
    // The result is dropped but the call is needed: the effects only learn of the emitter's
    // position when they are updated. The emitter moves from z = 0 to z = 3.8.
    frame();
  }
  auto marks = frame();
  ASSERT_GT(marks.size(), 5u);
  // Marks come oldest first, so the front one has the smaller z and the lower alpha.
  EXPECT_LT(marks.front().center.z, marks.back().center.z);
  EXPECT_LT(marks.front().color.a, marks.back().color.a) << "older marks fade";
  ps->Stop();
  run.stepSeconds(content::kTrailLife + 0.1);
  EXPECT_TRUE(frame().empty());
}

TEST_F(ParticleTest, ANameWithoutALookOfItsOwnDrawsTheHit) {
  auto* confetti = system("sparkles", {3, 1, 2});
  auto* hit = system(rv::kEffectHit, {3, 1, 2});
  // system() named the two objects differently; a shared name gives both the same random seed, so
  // their bursts can be compared particle by particle.
  confetti->gameObject().name = hit->gameObject().name = "same seed";
  confetti->Play();
  hit->Play();
  const auto quads = frame();
  ASSERT_FALSE(quads.empty());
  ASSERT_EQ(quads.size() % 2, 0u);
  // The two systems' quads follow one another in equal halves: of 40 quads, number 0 would be
  // checked against number 20.
  for (size_t i = 0; i < quads.size() / 2; ++i)
    EXPECT_EQ(quads[i].center, quads[i + quads.size() / 2].center);
}

TEST_F(ParticleTest, StatesOfRemovedSystemsAreDropped) {
  auto* ps = system(rv::kEffectHit);
  ps->Play();
  // The system has to be seen once before there is any state to drop. After Destroy, a step lets
  // the removal take effect and another frame() lets the effects notice it.
  frame();
  EXPECT_EQ(effects.trackedSystems(), 1u);
  world.Destroy(&ps->gameObject());
  run.step();
  frame();
  EXPECT_EQ(effects.trackedSystems(), 0u);
}

}  // namespace

// The surface and agent components in a world on the virtual clock.
#include <gtest/gtest.h>

#include "platform/headless_runner.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/nav_mesh_source.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/world.h"
#include "support/log_capture.h"

namespace {

using platform::GameObject;
using platform::NavAgent;
using platform::NavMeshSource;
using platform::NavMeshSurface;
using platform::Vec3;
using platform::World;

// A 30 x 30 m ground with a 4 m block in its middle, under one surface, and
// a car-sized agent with a marker to drive to.
struct Field {
  // Members are destroyed in reverse order, so the log outlives the world and still catches what
  // is logged while the world is torn down. The runner refers to the world and so has to follow
  // it.
  testing_support::LogCapture log;
  World world;
  platform::HeadlessRunner run{world};
  GameObject* level = nullptr;
  NavMeshSurface* surface = nullptr;
  NavAgent* agent = nullptr;
  GameObject* marker = nullptr;

  explicit Field(bool shown = true) {
    log.failOnUnexpectedErrors();
    // The surface is added before its sources, and each source gets its kind and size after
    // AddComponent. The construction scope spans all of this so that the surface finds a finished
    // level when it builds.
    auto scope = world.construction();
    level = world.CreateObject("Level");
    level->SetActive(shown);
    surface = level->AddComponent<NavMeshSurface>();
    // Positions are box centres: -0.25 with a height of 0.5 puts the top of the ground at y 0. The
    // block below spans -2 to 2 in x and z, right across the straight line from car to marker.
    source(NavMeshSource::Kind::Surface, {0, -0.25f, 0}, {30, 0.5f, 30});
    source(NavMeshSource::Kind::Obstacle, {0, 1, 0}, {4, 2, 4});
    GameObject* car = world.CreateObject("Car");
    car->transform().localPosition = {-10, 0, 0};
    agent = car->AddComponent<NavAgent>();
    agent->maxSpeed = 5;
    marker = world.CreateObject("Marker");
    marker->transform().localPosition = {10, 0, 0};
  }
  void source(NavMeshSource::Kind kind, Vec3 at, Vec3 size) {
    GameObject* o = world.CreateObject("Source", level);
    o->transform().localPosition = at;
    auto* s = o->AddComponent<NavMeshSource>();
    s->kind = kind;
    s->size = size;
  }
  Vec3 car() const { return agent->transform().position(); }
  // Returns false if the agent has not arrived within the given number of frames.
  bool driveUntilThere(int frames = 900) {
    return run.runUntil([&] { return agent->reachedEndOfPath(); }, frames);
  }
};

TEST(NavComponents, TheSurfaceBuildsWhenItsLevelIsShown) {
  Field f(false);
  EXPECT_EQ(NavMeshSurface::instance(f.world), nullptr);
  // No frame is run after this, so the surface has to build and register itself within the
  // SetActive call.
  f.level->SetActive(true);
  ASSERT_EQ(NavMeshSurface::instance(f.world), f.surface);
  ASSERT_NE(f.surface->mesh(), nullptr);
  EXPECT_EQ(f.surface->CollectGeometry().obstacles.size(), 1u);
}

TEST(NavComponents, AnAgentDrivesRoundTheBlockToItsMarkerFacingTheWayItGoes) {
  Field f;
  f.agent->target = f.marker;
  f.run.step();
  EXPECT_TRUE(f.agent->onCrowd());
  float widest = 0;
  ASSERT_TRUE(f.run.runUntil(
      [&] {
        // The predicate runs along the whole drive, so it also records how far the car strayed
        // from the x axis. The block's side is at z 2, so a value above 2.5 means the car went
        // round it.
        widest = std::max(widest, std::abs(f.car().z));
        return f.agent->reachedEndOfPath();
      },
      900));
  EXPECT_GT(widest, 2.5f) << "it drove through the block";
  EXPECT_NEAR(f.car().x, 10, 0.3f);
  EXPECT_NEAR(f.car().z, 0, 0.3f);
  // It came along +x, so it faces +x.
  EXPECT_GT(f.agent->transform().forward().x, 0.9f);
}

TEST(NavComponents, AMovingMarkerIsFollowed) {
  Field f;
  f.agent->target = f.marker;
  ASSERT_TRUE(f.driveUntilThere());
  f.marker->transform().localPosition = {10, 0, 10};
  // The agent needs a moment to see that its marker moved. Without these frames driveUntilThere
  // could return at once on the old arrival.
  f.run.step(2);
  EXPECT_FALSE(f.agent->reachedEndOfPath());
  ASSERT_TRUE(f.driveUntilThere());
  EXPECT_NEAR(f.car().z, 10, 0.3f);
}

TEST(NavComponents, NotAllowedToMoveOrDisabledTheAgentStaysAndLeavesTheCrowd) {
  struct Case {
    const char* what;
    // Lambdas without captures convert to plain function pointers, so each case can hold its own
    // way to stop the agent and the matching way to release it.
    void (*stop)(NavAgent&);
    void (*go)(NavAgent&);
  };
  const Case cases[] = {
      {"can-move flag", [](NavAgent& a) { a.canMove = false; },
       [](NavAgent& a) { a.canMove = true; }},
      {"disabled", [](NavAgent& a) { a.setEnabled(false); },
       [](NavAgent& a) { a.setEnabled(true); }},
  };
  for (const Case& c : cases) {
    Field f;
    f.agent->target = f.marker;
    f.run.step(30);
    c.stop(*f.agent);
    // One frame lets the stop take effect before the position is noted. After that the comparison
    // is exact: even a tiny drift over 60 frames fails.
    f.run.step();
    const Vec3 stopped = f.car();
    f.run.step(60);
    EXPECT_EQ(f.car(), stopped) << c.what;
    EXPECT_FALSE(f.agent->onCrowd()) << c.what;
    EXPECT_EQ(f.agent->velocity(), Vec3(0, 0, 0)) << c.what;
    EXPECT_FALSE(f.agent->reachedEndOfPath()) << c.what;
    // Moved by hand meanwhile, it starts again from where it was put.
    f.agent->transform().localPosition = {-5, 0, 8};
    c.go(*f.agent);
    f.run.step();
    // One frame after release the car is still near x -5, so it rejoined at its transform and did
    // not jump back to where the crowd last had it.
    EXPECT_NEAR(f.car().x, -5, 0.2f) << c.what;
    EXPECT_TRUE(f.driveUntilThere()) << c.what;
  }
}

TEST(NavComponents, HidingTheLevelReleasesItsAgents) {
  Field f;
  f.agent->target = f.marker;
  f.run.step(10);
  // The car is not a child of the level and stays active itself. It leaves the crowd because the
  // surface is gone, and it does so without a frame being run.
  f.level->SetActive(false);
  EXPECT_FALSE(f.agent->onCrowd());
  EXPECT_EQ(NavMeshSurface::instance(f.world), nullptr);
  const Vec3 at = f.car();
  f.run.step(30);
  EXPECT_EQ(f.car(), at);
  f.level->SetActive(true);
  // The target was kept while the level was hidden, so the agent sets off again without being
  // given a new one.
  EXPECT_TRUE(f.driveUntilThere());
}

TEST(NavComponents, AnUnbuildableSurfaceLogsOneLineAndHasNoMesh) {
  World world;
  testing_support::LogCapture log;
  log.failOnUnexpectedErrors();
  // The expected line is announced first, because the surface is built as soon as it is added,
  // with no construction scope to hold it back.
  log.expectError("Empty: navigation mesh: no walkable surface");
  GameObject* level = world.CreateObject("Empty");
  auto* surface = level->AddComponent<NavMeshSurface>();
  EXPECT_EQ(surface->mesh(), nullptr);
  EXPECT_EQ(NavMeshSurface::instance(world), nullptr);
  EXPECT_EQ(log.count(platform::LogLevel::Error), 1);
}

TEST(NavComponents, TwoRunsOfTheSameFramesEndAlike) {
  auto play = [] {
    Field f;
    std::vector<NavAgent*> agents{f.agent};
    for (int i = 0; i < 5; ++i) {
      GameObject* car = f.world.CreateObject("Car");
      // The extra cars start at x -10, -6, -2, 2 and 6. All six agents share one marker and get in
      // each other's way, so a difference in update order would change where they end.
      car->transform().localPosition = {-10.0f + 4 * i, 0, -10};
      agents.push_back(car->AddComponent<NavAgent>());
    }
    for (NavAgent* a : agents) a->target = f.marker;
    f.run.step(500);
    std::vector<float> out;
    for (NavAgent* a : agents) {
      const Vec3 p = a->transform().position();
      out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
  };
  // The floats are compared exactly: the same frames must give the same bits, not just close
  // positions.
  EXPECT_EQ(play(), play());
}

}  // namespace

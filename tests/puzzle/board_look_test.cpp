// The board as the player reads it: vehicles painted from the selected
// pack's palette, the held vehicle's axis shown by an arrow, a challenge's
// target marked all along, and the first level's hand gliding along the
// swipe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/vehicle_palettes.h"
#include "platform/game_object.h"
#include "platform/highlight.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "progress/save_data.h"
#include "puzzle/gameplay_handler.h"
#include "puzzle_fixture.h"
#include "puzzle_world/movement_script.h"
#include "rules_fixture.h"

namespace {

using platform::Color;
using platform::GameObject;
using puzzle_testing::PuzzleScene;
using puzzle_testing::TestLevel;

Color paintOf(const MovementScript& m) {
  for (GameObject* body : m.bodyParent->children())
    if (body->activeSelf()) return body->GetComponent<platform::MeshRenderer>()->color;
  return {};
}

bool inPalette(Color c, int pack) {
  const auto palette = content::VehiclePalette(pack);
  return std::find(palette.begin(), palette.end(), c) != palette.end();
}

TEST(BoardLook, NeighboursWearDifferentColoursOfTheSelectedPacksPalette) {
  for (int pack : {0, 3}) {
    SCOPED_TRACE(pack);
    puzzle_testing::RulesScene s;
    TestLevel t;
    for (int column = 0; column < 6; ++column) t.vehicle(lot_grid::kCar, column, 0, "+z");
    s.start(5, t.data, [&] { SaveData::Instance(s.world)->currentVehiclePack = pack; });
    std::set<std::array<float, 3>> colours;
    for (MovementScript* m : s.vehicles()) {
      const Color c = paintOf(*m);
      EXPECT_TRUE(inPalette(c, pack));
      colours.insert({c.r, c.g, c.b});
    }
    EXPECT_EQ(colours.size(), 6u) << "six cars in a row, six colours";
  }
}

TEST(BoardLook, AChallengesTargetIsOutlinedAndStarredAndKeepsItsOwnColours) {
  PuzzleScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCarOut, 2, 2, "+z").vehicle(lot_grid::kCar, 0, 0, "+z").carOut();
  s.loadChallenge(1, t.data);
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  MovementScript* target = s.vehicle(0);
  ASSERT_TRUE(target->isCarOutVehicle);
  EXPECT_FALSE(inPalette(paintOf(*target), 0)) << "the ambulance stays white";
  auto* outline = target->gameObject().GetComponent<platform::OutlineHighlight>();
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->mode, platform::OutlineHighlight::Constant);
  EXPECT_TRUE(target->gameObject().findChild("TargetStar")->activeInHierarchy());
  EXPECT_NE(platform::Camera::main(s.world)->gameObject().GetComponent<platform::OutlineRenderer>(),
            nullptr);
  // An ordinary vehicle has neither.
  EXPECT_EQ(s.vehicle(1)->gameObject().findChild("TargetStar"), nullptr);
  EXPECT_TRUE(inPalette(paintOf(*s.vehicle(1)), 0));
}

float screenWidth(PuzzleScene& s, platform::Vec3 at, float metres) {
  return glm::distance(s.screenOf(at - platform::Vec3{metres / 2, 0, 0}),
                       s.screenOf(at + platform::Vec3{metres / 2, 0, 0}));
}

// From the camera high above the lot a pedestrian was a dot in a thin ring
// and its route could not be seen: now a warning sign as wide as a car
// hovers over each, and its route is painted on the ground end to end (a
// patch where a pedestrian stands still).
TEST(BoardLook, APedestrianAndItsRouteReadFromAboveTheLot) {
  PuzzleScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCar, 0, 0, "+z").pedestrian(0, {{1, 5}, {4, 5}, {4, 7}});
  t.pedestrian(1, {{5, 2}});
  s.loadLevel(2, t.data);
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  const float carOnScreen = screenWidth(s, s.vehicle(0)->transform().position(), 2.0f);
  GameObject* pedestrians = s.world.Find("Characters");
  ASSERT_EQ(pedestrians->childCount(), 2u);
  const size_t segments[] = {2, 1};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    GameObject* root = pedestrians->child(i);
    GameObject* sign = root->findChild("Walker/Sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->activeInHierarchy());
    const auto* r = sign->GetComponentInChildren<platform::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_GE(screenWidth(s, sign->transform().position(), r->size.x), carOnScreen * 0.6f);
    // The painted route: one strip a leg, from point to point and beyond.
    GameObject* paint = root->findChild("RoutePaint");
    ASSERT_NE(paint, nullptr);
    ASSERT_EQ(paint->childCount(), segments[i]);
    GameObject* route = root->child(1);
    for (size_t k = 0; k < paint->childCount(); ++k) {
      const platform::Vec3 a = route->child(k)->transform().position();
      const platform::Vec3 b =
          route->child(std::min(k + 1, route->childCount() - 1))->transform().position();
      GameObject* strip = paint->child(k);
      const platform::Vec3 mid = (a + b) * 0.5f;
      EXPECT_LT(glm::distance(platform::Vec2{strip->transform().position().x,
                                             strip->transform().position().z},
                              platform::Vec2{mid.x, mid.z}),
                0.01f);
      const auto* stripe = strip->GetComponent<platform::MeshRenderer>();
      ASSERT_NE(stripe, nullptr);
      EXPECT_GE(stripe->size.z, glm::distance(a, b) + lot_grid::kCellSize / 2);
      // Laid along the leg.
      if (glm::distance(a, b) > 0.1f) {
        EXPECT_GT(std::abs(glm::dot(strip->transform().forward(), glm::normalize(b - a))), 0.99f);
      }
    }
  }
}

// The picture of a hit shows the whole walker, head to feet, within what the
// second chance's picture shows of the square snapshot (cropped to its
// shape): its top edge once cut through the head.
TEST(BoardLook, TheHitsPictureShowsTheWholeWalker) {
  PuzzleScene s;
  TestLevel t;
  t.vehicle(lot_grid::kCar, 0, 0, "+z").pedestrian(0, {{1, 5}, {4, 5}});
  s.loadLevel(2, t.data);
  ASSERT_TRUE(s.runUntilBuilt());
  GameObject* walker = s.world.Find("Characters")->child(0)->findChild("Walker");
  ASSERT_NE(walker, nullptr);
  const auto* camera = walker->findChild("SnapshotCamera")->GetComponent<platform::Camera>();
  GameObject* model = walker->findChild("Model");
  const platform::Vec2 picture =
      s.controller()->snapshotOnHit->GetComponent<platform::RectTransform>()->sizeDelta;
  const float shown = picture.y / picture.x;
  const float half = model->GetComponent<platform::MeshRenderer>()->size.y / 2;
  for (float y : {half, -half}) {
    SCOPED_TRACE(y > 0 ? "the head" : "the feet");
    const platform::Vec4 clip = camera->projectionMatrix(1) * camera->viewMatrix() *
                                platform::Vec4(model->transform().TransformPoint({0, y, 0}), 1);
    ASSERT_GT(clip.w, 0);
    EXPECT_LE(std::abs(clip.y / clip.w), shown * 0.95f);
    EXPECT_LE(std::abs(clip.x / clip.w), 0.95f);
  }
}

TEST(BoardLook, TheHeldVehicleShowsTheArrowOfItsAxisUntilTheSwipe) {
  PuzzleScene s;
  s.loadLevel(5, TestLevel().vehicle(lot_grid::kCar, 2, 0, "+x").data);
  ASSERT_TRUE(s.runUntilBuilt());
  GameObject* arrow = s.world.Find("SelectionArrow")->findChild("Arrow");
  MovementScript* car = s.vehicle(0);
  EXPECT_FALSE(arrow->activeSelf());
  s.run.press(s.screenOf(*car));
  s.run.step(2);
  ASSERT_TRUE(arrow->activeSelf());
  // Along the car's axis, over its roof, longer than the car.
  const platform::Vec3 along = arrow->transform().forward();
  EXPECT_NEAR(std::abs(glm::dot(along, car->transform().forward())), 1, 1e-4f);
  EXPECT_GT(arrow->transform().position().y, car->transform().position().y);
  EXPECT_GT(arrow->GetComponent<platform::MeshRenderer>()->size.z, 4.4f);
  // The swipe commands the car: the arrow goes.
  s.run.moveTo(s.screenOf(*car) + platform::Vec2{60, 0});
  s.run.step();
  s.run.release(s.screenOf(*car) + platform::Vec2{60, 0});
  s.run.step();
  EXPECT_TRUE(car->startMoving);
  EXPECT_FALSE(arrow->activeSelf());
}

TEST(BoardLook, TheFirstLevelsHandGlidesAlongTheSwipeAndStartsAgain) {
  PuzzleScene s;
  s.loadShippedLevel(1);
  ASSERT_TRUE(s.runUntilBuilt());
  s.run.step(2);
  GameObject* hand = nullptr;
  for (MovementScript* m : s.vehicles())
    if (GameObject* h = m->gameObject().findChild("HandPointer/Hand"); h && h->activeInHierarchy())
      hand = h;
  ASSERT_NE(hand, nullptr);
  std::vector<float> along;
  for (int i = 0; i < 90; ++i) {
    along.push_back(hand->transform().localPosition.z);
    s.run.step();
  }
  const auto [low, high] = std::minmax_element(along.begin(), along.end());
  EXPECT_GT(*high - *low, 2.5f) << "it moves along the vehicle, not standing still";
  // It went forward, then came back to the start once within 1.5 s.
  int restarts = 0;
  for (size_t i = 1; i < along.size(); ++i) restarts += along[i] < along[i - 1] - 1.0f;
  EXPECT_EQ(restarts, 1);
}

// The pictures of the popups: each is drawn by a camera of the scene, only
// while shown, with models of the game in its view.
TEST(BoardLook, EveryPopupPictureIsDrawnFromTheGamesOwnModels) {
  PuzzleScene s;
  s.loadLevel(5, puzzle_testing::PlainLevel());
  ASSERT_TRUE(s.runUntilBuilt());
  GameplayHandler& gh = *s.controller();
  std::vector<std::string> pictures{gh.ambulance1Sprite, gh.policeSprite, gh.ambulance2Sprite};
  for (const auto& o : gh.grannySpritesArr)
    pictures.push_back(o->GetComponent<platform::Image>()->sprite);
  for (const std::string& picture : pictures) {
    SCOPED_TRACE(picture);
    platform::Camera* camera = nullptr;
    for (platform::Camera* c : s.world.FindObjectsOfType<platform::Camera>(true))
      if (c->targetTexture == picture) camera = c;
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->onlyWhenShown);
    // What it frames: models of the game, near, in the middle of its square picture.
    int framed = 0;
    for (platform::MeshRenderer* r : s.world.FindObjectsOfType<platform::MeshRenderer>()) {
      const platform::Vec3 at = r->transform().position();
      const platform::Vec3 d = at - camera->transform().position();
      const float ahead = glm::dot(d, camera->transform().forward());
      if (ahead <= 0 || ahead > 20) continue;
      const float offAxis = glm::length(d - camera->transform().forward() * ahead) / ahead;
      framed += offAxis < 0.35f;
    }
    EXPECT_GE(framed, 2) << "a set with its ground and a model";
  }
}

}  // namespace

/*
 * Builds the asset and the running scene that the capture tests work on, and holds their file and
 * comparison helpers. AuthoringRun copies the given asset, parses the scene text, builds it into
 * its own world and keeps the resulting tool. A test then steps the run and reads the outcome from
 * the shared asset. When the text does not parse, the tool stays unset and the other methods allow
 * for that.
 */
#include "capture_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "capture/authoring_scene.h"
#include "puzzle/level_functionality.h"

namespace capture_testing {

// The stale positions are 9 for the vehicle, 8 for the barrier and 7 for the pedestrian, so a
// leftover value shows which array it came from.
LevelData DesignerAsset() {
  LevelData d;
  d.gridSize = "7x10";
  d.envPatchIndex = 1;
  d.envNum = 3;
  d.isCarOutLevel = true;
  d.isBossLevel = true;
  d.totalMoves = 17;
  d.CameraPosition = {1, 30, -12};
  d.CameraRotation = {60, 0, 0};
  d.vehiclePrefabIndexArr = {3};
  d.vehiclePOSArr = {{9, 9, 9}};
  d.vehicleROTArr = {{0, 45, 0}};
  d.hurdlePrefabIndexArr = {0};
  d.hurdlePOSArr = {{8, 8, 8}};
  d.hurdleROTArr = {{0, 30, 0}};
  d.hurdleSCLArr = {{2, 2, 2}};
  d.characterPrefabIndexArr = {1};
  d.characterPOSArr = {{7, 7, 7}};
  d.characterROTArr = {{0, 15, 0}};
  d.characterWPArr = {{2, {{7, 0, 7}, {7, 0, 9}}, {{0, 0, 0}, {0, 0, 0}}}};
  return d;
}

AuthoringRun::AuthoringRun(const std::string& sceneJson, const LevelData& level)
    : asset(std::make_shared<LevelData>(level)) {
  // Set before the scene is built, so a test that provokes an error must announce it with
  // expectError before stepping.
  log.failOnUnexpectedErrors();
  capture::AuthoringScene scene;
  std::string error;
  if (!capture::ReadAuthoringSceneText(sceneJson, "test scene", scene, error)) {
    // ASSERT macros cannot be used in a constructor, so the failure is added by hand.
    ADD_FAILURE() << error;
    return;
  }
  tool = capture::BuildAuthoringScene(world, scene, asset);
}

LevelFunctionality* AuthoringRun::level() const {
  return tool ? tool->GetComponent<LevelFunctionality>() : nullptr;
}

// True means over, not successful: a reported problem or an unset tool also ends the wait, so
// callers check problem() or finished().
bool AuthoringRun::runUntilDone(int maxFrames) {
  return run.runUntil([this] { return !tool || tool->finished() || !tool->problem().empty(); },
                      maxFrames);
}

// A file that cannot be opened reads as an empty string, without an error.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the old content; the stream is closed on return, so a following run reads the full
// text.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The fields the designer sets by hand, and the capture must never write.
void ExpectHandSetFieldsKept(const LevelData& got, const LevelData& was) {
  EXPECT_EQ(got.dataAlreadyStored, was.dataAlreadyStored);
  EXPECT_EQ(got.gridSize, was.gridSize);
  EXPECT_EQ(got.envPatchIndex, was.envPatchIndex);
  EXPECT_EQ(got.envNum, was.envNum);
  EXPECT_EQ(got.isCarOutLevel, was.isCarOutLevel);
  EXPECT_EQ(got.isBossLevel, was.isBossLevel);
  EXPECT_EQ(got.totalMoves, was.totalMoves);
  EXPECT_EQ(got.CameraPosition, was.CameraPosition);
  EXPECT_EQ(got.CameraRotation, was.CameraRotation);
}

}  // namespace capture_testing

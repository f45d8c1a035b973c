/*
 * Turns an authoring file and a level file into an updated level file. RunCaptureCommand reads and
 * checks both, passes them to CaptureLevel and writes the result back over the level file. The
 * steps share one `error` string, which `failed` prints as a single prefixed line. Writing comes
 * last, so a failure in an earlier step leaves the level file as it was.
 */
#include "capture/capture_command.h"

#include <filesystem>
#include <optional>

#include "capture/authoring_scene.h"
#include "capture/capture_run.h"
#include "platform/files.h"
#include "puzzle_world/level_data_json.h"

namespace capture {

namespace {

constexpr const char* kProgram = "zazurir-capture";

// Returns the exit code so that a caller can report and leave in one statement.
int failed(std::ostream& err, const std::string& line) {
  err << kProgram << ": " << line << "\n";
  return kExitFailed;
}

// The checks before the read give a missing path and a directory their own messages. The
// error_code overloads return false on a file system error instead of throwing, so such an error
// ends here as a message too.
std::optional<std::string> readInput(const std::string& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error = path + ": no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path + ": not a regular file";
    return std::nullopt;
  }
  auto text = platform::ReadFile(path);
  if (!text) error = path + ": cannot be read";
  return text;
}

// Counts what the asset holds, not what the scene lists: without a pedestrian container the last
// number is what the asset already had.
std::string summary(const LevelData& level) {
  return std::to_string(level.vehiclePrefabIndexArr.size()) + " vehicles, " +
         std::to_string(level.hurdlePrefabIndexArr.size()) + " barriers, " +
         std::to_string(level.characterPrefabIndexArr.size()) + " pedestrians";
}

}  // namespace

std::string CaptureUsage() {
  return std::string("usage: ") + kProgram +
         " AUTHORING.json LEVEL.json\n"
         "  Captures the vehicles, barriers and pedestrians of the authoring scene into the\n"
         "  level asset, keeping its hand-set fields. An asset with dataAlreadyStored set is\n"
         "  left untouched.\n";
}

int RunCaptureCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << CaptureUsage();
    return kExitOk;
  }
  if (args.size() != 2) {
    err << kProgram << ": expected AUTHORING.json LEVEL.json (see --help)\n";
    return kExitUsage;
  }
  const std::string& authoringPath = args[0];
  const std::string& levelPath = args[1];
  std::string error;

  auto levelText = readInput(levelPath, error);
  if (!levelText) return failed(err, error);
  LevelData asset;
  if (!ReadLevelDataText(*levelText, levelPath, asset, error)) return failed(err, error);
  auto sceneText = readInput(authoringPath, error);
  if (!sceneText) return failed(err, error);
  AuthoringScene scene;
  if (!ReadAuthoringSceneText(*sceneText, authoringPath, scene, error)) return failed(err, error);

  // Tested after both files are read, so a bad authoring file fails even when the asset is already
  // stored. CaptureLevel would hand such an asset back unchanged; leaving here also spares the
  // file a rewrite.
  if (asset.dataAlreadyStored) {
    out << levelPath << ": dataAlreadyStored is set, the asset is left untouched\n";
    return kExitOk;
  }
  LevelData captured;
  if (!CaptureLevel(scene, asset, captured, error))
    return failed(err, authoringPath + ": " + error);
  if (!platform::WriteFileAtomically(levelPath, LevelDataToJsonText(captured), &error))
    return failed(err, levelPath + ": not written: " + error);
  out << levelPath << ": captured " << summary(captured) << " from " << authoringPath << "\n";
  return kExitOk;
}

}  // namespace capture

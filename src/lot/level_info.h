#pragma once
// One lot level as the scene holds it: its geometry root, camera, stands
// and spots in purchase order, starting counts and the thresholds that
// switch numbered cars, special cars and the camera move on.
#include <vector>

#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/render.h"

class DestinationHandler;
class StartPoint;

struct LevelInfo {
  // Inactive until the level is shown.
  platform::Ref<platform::GameObject> LevelObj;
  // Its object carries the animation controller with the state "CamAni".
  platform::Ref<platform::Camera> levelCam;
  // Pause between two passes of the stand filler, seconds.
  float PoolingSpeed = 3;
  std::vector<platform::Ref<StartPoint>> standObjs;
  std::vector<platform::Ref<DestinationHandler>> parkObjs;
  // Stands and spots owned: the first this many of each list. The scene's
  // values are the starting counts; start-up replaces them by the saved ones.
  int nbrOfActiveStands = 0;
  int nbrOfActiveParkObjs = 0;
  // Owned spots from which numbered cars, special cars arrive and the
  // camera plays "CamAni".
  int startPlacingNumCars = 0;
  int startPlacingOtherCars = 0;
  int MoveCamToNextPos = 0;
  // Carries the NextLevelPurchase.
  platform::Ref<platform::GameObject> nextlevelPurchaseObj;
  // The bay and the stand whose tags the tutorial's hand points at: the
  // first of each for sale on a new level.
  int handSpot = 0;
  int handStand = 0;
};

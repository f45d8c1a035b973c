#pragma once
// One lot level of the scene, built from its asset: the level root with its
// navigation surface (ground, obstacles, bays and stands as costly areas),
// the level camera with its "CamAni" clip, the stands, the spots, the
// next-level offer and the level's car pools, all inactive until the
// controller shows the level.
#include <vector>

#include "lot/level_info.h"
#include "lot/lot_level_asset.h"
#include "platform/game_object.h"
#include "platform/object.h"

class GameController;
class InputTouchManager;
class StartStandHandler;

namespace platform {
class World;
}

// The scene's objects a level refers to.
struct LotSceneRefs {
  StartStandHandler* stands = nullptr;
  GameController* controller = nullptr;
  InputTouchManager* input = nullptr;
  std::vector<platform::Ref<platform::GameObject>> handMarkers;
};

// Navigation area of bays and stands: crossing one costs this many metres
// of lane, so paths keep to the lanes and enter only the bay they go to.
inline constexpr int kBayArea = 2;
inline constexpr float kBayAreaCost = 8;

LevelInfo BuildLotLevel(platform::World& world, const LotLevelAsset& asset, int number,
                        const LotSceneRefs& refs);

#pragma once
// The names of the game's looks in the engine's libraries: meshes drawn by
// `MeshRenderer::mesh` (see game_looks.h for their handles) and particle
// effects chosen by `ParticleSystem::effect`.
//
// Mesh frames (before the object's scale, `MeshRenderer::size` in metres):
// every look fills `size` centred on its object, front towards +z; the
// ground looks lie flat at y 0, size.x by size.z.
namespace look_names {

// --- vehicles: car, van and bus bodies in the six vehicle packs of the shop ---
inline constexpr int kVehiclePackCount = 6;
// Pack 0 classic saloon, 1 sports, 2 taxi, 3 retro, 4 police, 5 future.
inline constexpr const char* kCarPacks[kVehiclePackCount] = {"car_pack0", "car_pack1", "car_pack2",
                                                             "car_pack3", "car_pack4", "car_pack5"};
inline constexpr const char* kVanPacks[kVehiclePackCount] = {"van_pack0", "van_pack1", "van_pack2",
                                                             "van_pack3", "van_pack4", "van_pack5"};
inline constexpr const char* kBusPacks[kVehiclePackCount] = {"bus_pack0", "bus_pack1", "bus_pack2",
                                                             "bus_pack3", "bus_pack4", "bus_pack5"};

// --- people ---
inline constexpr const char* kWalker = "walker";
// Grey hair, a skirt and a walking stick.
inline constexpr const char* kGranny = "granny";

// --- props ---
inline constexpr const char* kCone = "cone";
// A red and white striped road barrier on two feet.
inline constexpr const char* kBarrier = "barrier";
// A concrete block barrier.
inline constexpr const char* kBarrierBlock = "barrier_block";
// A boom gate: post at -x, the striped arm along +x; the open one raised.
inline constexpr const char* kGate = "gate";
inline constexpr const char* kGateOpen = "gate_open";

// --- the lot's surfaces (flat) ---
inline constexpr const char* kAsphalt = "asphalt";
// Asphalt with painted bay lines across x, one bay every 3 m along x.
inline constexpr const char* kParkingBays = "parking";
// Asphalt with edge lines and a dashed centre line along z.
inline constexpr const char* kRoad = "road";
inline constexpr const char* kGrass = "grass";

// --- markers over the board (marker_meshes.h) ---
inline constexpr const char* kAxisArrow = "axis_arrow";
inline constexpr const char* kHintArrow = "hint_arrow";
inline constexpr const char* kStar = "star";
inline constexpr const char* kRing = "ring";
// A dashed outline of size.x by size.z on the ground: something switched
// off for a while.
inline constexpr const char* kFrame = "frame";
// A pedestrian's warning sign: a black walking figure on yellow, flat,
// facing up (it hovers over the pedestrian).
inline constexpr const char* kPedestrianSign = "pedestrian_sign";
// A pedestrian's route painted on the ground: zebra bars across z, in the
// material colour, size.x wide and size.z long.
inline constexpr const char* kCrossing = "crossing";
inline constexpr const char* kHand = "hand";

// --- dressed boxes ---
// A kerb: red and white blocks along the box's longest horizontal side.
inline constexpr const char* kKerb = "kerb";
// A concrete wall with a coping on top.
inline constexpr const char* kWall = "wall";

// --- particle effects ---
inline constexpr const char* kEffectHit = "hit";
inline constexpr const char* kEffectExplosion = "explosion";
inline constexpr const char* kEffectTrail = "trail";
// The win's burst of flakes, close in front of the level camera.
inline constexpr const char* kEffectConfetti = "confetti";
// A face popping up over the object: happy, or angry when its colour is red.
inline constexpr const char* kEffectEmoji = "emoji";
inline constexpr const char* kEffectEmojiHappy = "emoji_happy";
inline constexpr const char* kEffectEmojiAngry = "emoji_angry";

}  // namespace look_names

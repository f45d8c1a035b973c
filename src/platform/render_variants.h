#pragma once
// The names the front end knows for `MeshRenderer::variant` and
// `ParticleSystem::effect`: the game picks a look by these texts, the
// renderer builds it. An unknown name draws the kind's plain look.
//
// Mesh frames (before the object's scale, `MeshRenderer::size` in metres):
// every kind fills `size` centred on its object, as a box collider of that
// size would, with its front towards +z (a cylinder stands along y); a
// Plane lies flat at y 0, size.x by size.z.
namespace platform::render_variants {

// --- vehicles (Car, Van, Bus): the six vehicle packs of the shop ---
inline constexpr int kVehiclePackCount = 6;
// Pack 0 classic saloon, 1 sports, 2 taxi, 3 retro, 4 police, 5 future.
inline constexpr const char* kVehiclePacks[kVehiclePackCount] = {"pack0", "pack1", "pack2",
                                                                 "pack3", "pack4", "pack5"};

// --- Person ---
inline constexpr const char* kPersonGranny = "granny";
inline constexpr const char* kPersonWalker = "walker";

// --- Plane: the lot's surfaces ---
inline constexpr const char* kPlaneAsphalt = "asphalt";
// Asphalt with painted bay lines across x, one bay every 3 m along x.
inline constexpr const char* kPlaneParkingBays = "parking";
// Asphalt with edge lines and a dashed centre line along z.
inline constexpr const char* kPlaneRoad = "road";
inline constexpr const char* kPlaneGrass = "grass";

// --- Box ---
// A kerb: red and white blocks along the box's longest horizontal side.
inline constexpr const char* kBoxKerb = "kerb";
// A concrete wall with a coping on top.
inline constexpr const char* kBoxWall = "wall";

// --- Barrier ---
// A red and white striped road barrier on two feet (the plain look).
inline constexpr const char* kBarrierStriped = "striped";
// A concrete block barrier.
inline constexpr const char* kBarrierBlock = "block";

// --- Gate: a boom gate (post and striped arm along +x) ---
// The arm drawn raised.
inline constexpr const char* kGateOpen = "open";

// --- particle effects ---
inline constexpr const char* kEffectHit = "hit";
inline constexpr const char* kEffectExplosion = "explosion";
inline constexpr const char* kEffectTrail = "trail";
// A face popping up over the object: happy, or angry when the variant says so.
inline constexpr const char* kEffectEmoji = "emoji";
inline constexpr const char* kEffectEmojiHappy = "emoji_happy";
inline constexpr const char* kEffectEmojiAngry = "emoji_angry";

}  // namespace platform::render_variants

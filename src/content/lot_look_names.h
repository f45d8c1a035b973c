#pragma once
// The names of the lot-management mode's looks in the engine's mesh
// library (registered by lot_looks.h). Frames as in look_names.h: each
// look fills `MeshRenderer::size` centred on its object, front towards +z;
// flat ones lie at y 0, size.x by size.z.
namespace lot_look_names {

// --- flat ground, walkable or not ---
// Plain dark asphalt, and the light paving round a lot.
inline constexpr const char* kAsphalt = "lot_asphalt";
inline constexpr const char* kPavement = "lot_pavement";

// --- flat paint ---
// A bay's lines: both sides and the far (+z) end; open towards -z.
inline constexpr const char* kBayLines = "bay_lines";
// A stand's yellow frame with an arrow towards +z.
inline constexpr const char* kStandFrame = "stand_frame";
// A concrete pad under a stand.
inline constexpr const char* kStandPad = "stand_pad";
// A plate in the material colour, for the selection and tap lights.
inline constexpr const char* kLightPlate = "light_plate";
// Bay and roof numbers 1 to 15 in the material colour: kNumber + "7".
inline constexpr const char* kNumber = "number_";
// The special bays' signs, painted on the bay and on the roofs of their cars.
inline constexpr const char* kIconPetrol = "icon_petrol";
inline constexpr const char* kIconPower = "icon_power";
inline constexpr const char* kIconDisabled = "icon_disabled";
inline constexpr const char* kIconTaxi = "icon_taxi";
inline constexpr const char* kIconAmbulance = "icon_ambulance";
// The same numbers and icons for a car's roof (they cast their shadow like
// the car instead of taking the ground's): kRoof + a name above.
inline constexpr const char* kRoof = "roof_";
// A white plate on a numbered car's roof, under its number.
inline constexpr const char* kRoofPlate = "roof_plate";

// --- props ---
inline constexpr const char* kPlanter = "planter";
inline constexpr const char* kTree = "tree";
inline constexpr const char* kKiosk = "kiosk";
inline constexpr const char* kBuilding = "building";
inline constexpr const char* kPetrolPump = "petrol_pump";
inline constexpr const char* kCharger = "charger";
// A sale board tilted towards the camera, with its green buy button.
inline constexpr const char* kPriceBoard = "price_board";
// A gold coin standing on its edge (faces along z).
inline constexpr const char* kCoin = "coin";
// An ambulance's roof lights, red and blue.
inline constexpr const char* kLightBar = "light_bar";
// A sparkle of four points, for a tag that has just appeared.
inline constexpr const char* kSparkle = "sparkle";

}  // namespace lot_look_names

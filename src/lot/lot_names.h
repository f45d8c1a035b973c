#pragma once
// Texts of the lot scene that the mode matches on: the tags of its tap
// volumes and the states and parameters of its animation controllers.
namespace lot_names {

// --- tags ---
// A stand's own object, which carries StartPoint.
inline constexpr const char* kStandPoint = "StandPoint";
// A spot's own object, which carries DestinationHandler.
inline constexpr const char* kParkingPoint = "ParkingPoint";
// A purchase button inside a price tag.
inline constexpr const char* kPurchaseButton = "PurchaseButton";

// --- animation controllers ---
// The cash label's state, played on every change of cash.
inline constexpr const char* kCashTextAni = "CashTextAni";
// The level camera's state, played once enough spots are owned.
inline constexpr const char* kCamAni = "CamAni";
// A car's float parameter: its speed over its scale.
inline constexpr const char* kNormalizedSpeed = "NormalizedSpeed";

// --- delayed calls by name ---
inline constexpr const char* kDelayInvoke = "delayInvoke";
inline constexpr const char* kDisableColorObj = "disableColorObj";
inline constexpr const char* kParkingDoneAtPlace = "ParkingDoneAtPlace";

}  // namespace lot_names

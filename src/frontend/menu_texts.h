#pragma once
// The texts the main menu and its shop show the player, as they stand.
namespace menu_texts {
inline constexpr const char* kNotEnoughForChallange = "Not enough coins to play this challange";
inline constexpr const char* kNotEnoughCoins = "NOT ENOUGH COINS";
inline constexpr const char* kVehiclePackPurchased = "VEHICLE PACK PURCHASED SUCCESSFULLY";
inline constexpr const char* kTrailPackPurchased = "TRAIL PACK PURCHASED SUCCESSFULLY";
inline constexpr const char* kReportSaved = "REPORT SAVED. THANK YOU!";
inline constexpr const char* kReportFailed = "THE REPORT COULD NOT BE SAVED";
inline constexpr const char* kProgressReset = "PROGRESS RESET";
}  // namespace menu_texts

#pragma once
// When a challenge opens and how a locked one says so. Challenge k (1..10)
// opens once ParkingLevel passes 10 k, or all at once when the regular
// levels are done; the challenges past the last regular level open only
// that way, so their tiles name the end of the levels, not a level that
// does not exist. The menu's list and the puzzle's list say the same.
#include <string>

class SaveData;

namespace challenge_unlock {

inline constexpr int kOpensEvery = 10;

// Challenge k is open for this record.
bool IsOpen(const SaveData& save, int k);
// The regular level whose completion opens challenge k: 10 k, or the last
// level for the challenges past it.
int OpensAfter(int k);
// On a locked tile: "AFTER LEVEL 30", or "AFTER ALL 66 LEVELS".
std::string OpensLabel(int k);
// The toast a tap on a locked tile shows, with the entry price.
std::string LockedMessage(int k, int price);

}  // namespace challenge_unlock

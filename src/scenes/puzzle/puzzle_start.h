#pragma once
// Starting the puzzle on a given level from the command line: the progress
// record is loaded when it is not yet, and the session state set, so that
// loading "ZazurirEvu" next plays that level. Nothing is saved here; the
// record is written by the next save of the game.
namespace platform {
class World;
}

// Regular level 1 to 66: ParkingLevel = level, not a challenge. A record
// at a higher level keeps that level in the file until play reaches it.
void PreparePuzzleLevel(platform::World& world, int level);
// Challenge 1 to 10: isChallangeLevel and CurrentChallangeLevel; no coins taken.
void PreparePuzzleChallenge(platform::World& world, int challenge);

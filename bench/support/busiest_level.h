#pragma once
// Which shipped level the frame benchmarks measure.

class LevelAssetList;

// The shipped regular level (1 to 66) with the most vehicles, barriers and
// pedestrians: the heaviest lot the game simulates and draws.
int BusiestShippedLevel(LevelAssetList& assets);

#pragma once
// The facade's choices: which identifiers it uses and which network it tries first.

// `TestAds` uses the primary network's published test units and puts the
// secondary network in test mode; `LiveAds` uses the configured units.
enum class AdType { TestAds = 0, LiveAds = 1 };

// `Admob`: the primary network first; `Alt`: the secondary network first.
enum class AdPriority { Admob = 0, Alt = 1 };

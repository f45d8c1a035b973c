#pragma once
// The screen a windowed start shows when the game cannot run as asked (its
// data directory is unusable, or another copy of the game is using it): the
// reason in a few lines and a button that quits with `exitCode`.
#include <string>

namespace platform {
class World;
}

// Name of the button that quits.
inline constexpr const char* kNoticeQuitButton = "QuitButton";

void BuildNoticeScene(platform::World& world, const std::string& message, int exitCode);

// `text` broken at spaces into lines of at most `width` characters (a word
// longer than that stands on a line of its own).
std::string WrapText(const std::string& text, size_t width);

#pragma once
// The game's sounds in a world's sound library: each synthesised sound under
// its own name, clip names matched to a sound by the words in them
// ("EngineLoop" is the engine, "WrongDesClip" the fail sound), and the click
// for a clip no word matches.
#include <optional>
#include <string_view>

#include "content/sound_synthesis.h"
#include "platform/sound_library.h"

namespace content {

// The sound a clip name asks for by the words in it; nothing for a name it
// does not know.
std::optional<ClipSound> ClipSoundForName(std::string_view clipName);

void RegisterGameSounds(platform::SoundLibrary& library);

}  // namespace content

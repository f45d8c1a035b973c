/*
 * Fills one world's mesh, particle, sound and sprite libraries with the game's content, handing
 * each library to the function that registers its kind; the world is only used to find them.
 */
#include "content/game_content.h"

#include "content/game_effects.h"
#include "content/game_looks.h"
#include "content/game_sounds.h"
#include "content/game_sprites.h"
#include "platform/mesh/mesh_library.h"
#include "platform/particle_library.h"
#include "platform/sound_library.h"
#include "platform/sprite_library.h"

namespace content {

void RegisterGameContent(platform::World& world) {
  RegisterGameLooks(platform::MeshLibrary::of(world));
  RegisterGameEffects(platform::ParticleLibrary::of(world));
  RegisterGameSounds(platform::SoundLibrary::of(world));
  RegisterGameSprites(platform::SpriteLibrary::of(world));
}

}  // namespace content

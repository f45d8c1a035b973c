/*
 * Opens an SDL audio device whose callback pulls frames from the mixer on SDL's audio thread.
 * Opening tries the default driver and then the dummy one, and playback starts only once a device
 * is open. Locking keeps the callback out while the mixer is changed, and does nothing when there
 * is no device.
 */
#include "platform/window/audio_output.h"

#include <SDL.h>

#include "platform/log.h"
#include "platform/window/audio_clips.h"

namespace platform {
namespace {
// Frames per device buffer: about 23 ms at 44.1 kHz.
constexpr int kBufferFrames = 1024;
constexpr const char* kDummyDriver = "dummy";
}  // namespace

AudioOutput::~AudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::callback(void* self, unsigned char* stream, int bytes) {
  auto* out = static_cast<AudioOutput*>(self);
  // SDL gives the buffer size in bytes: a stereo frame is two 4-byte floats, so 8192 bytes are
  // 1024 frames.
  out->mixer_.render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

bool AudioOutput::open(std::string* error) {
  SDL_AudioSpec want{};
  want.freq = kAudioSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &AudioOutput::callback;
  want.userdata = this;
  for (int attempt = 0; attempt < 2 && !device_; ++attempt) {
    if (attempt == 1) {
      // No usable sound card: mix into the dummy driver instead.
      Debug::Log(std::string("audio: no sound device (") + SDL_GetError() +
                 "); using the silent dummy driver");
      // SDL picks its driver when the subsystem starts, so it has to be shut down before the
      // variable can take effect.
      if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
      subsystem_ = false;
      SDL_setenv("SDL_AUDIODRIVER", kDummyDriver, 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) continue;
    subsystem_ = true;
    SDL_AudioSpec have{};
    // With no changes allowed, SDL converts to the hardware's format itself and the callback can
    // count on stereo floats at the requested rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  }
  if (!device_) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::lock() {
  if (device_) SDL_LockAudioDevice(device_);
}

void AudioOutput::unlock() {
  if (device_) SDL_UnlockAudioDevice(device_);
}

}  // namespace platform

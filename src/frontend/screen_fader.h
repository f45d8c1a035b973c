#pragma once
// The full-screen fade that outlives scenes. One fader lives for the whole
// run; its image's alpha is the fade level (0 clear, 1 covered). Scenes fade
// it out when they start; a fader built by a later scene removes itself.
// Fades run on game time.
#include <functional>

#include "platform/component.h"
#include "platform/sequence.h"

namespace platform {
class GameObject;
class Image;
class World;
}  // namespace platform

class ScreenFader : public platform::Component {
 public:
  // The registered fader; null until the first one is created.
  static ScreenFader* Instance(const platform::World& world);

  // The image on the fader's own object.
  platform::Image* _image = nullptr;

  // Fades the alpha from `from` to `to` over `duration` seconds; at the end
  // switches the image off when asked, then calls `onEnd`.
  void DoFade(float from, float to, float duration, std::function<void()> onEnd = {},
              bool disableFaderOnEnd = false);
  // Covers the screen.
  void FadeIn(float duration, std::function<void()> onEnd = {}, bool disableFaderOnEnd = false);
  // Clears the screen.
  void FadeOut(float duration, std::function<void()> onEnd = {}, bool disableFaderOnEnd = false);
  // Covers in duration / 2, stays covered for `inBwDelay` seconds, runs
  // `inBwAction`, then clears in duration / 2 and switches the image off.
  // Runs as a timed sequence on the fader, so it outlives a scene load the
  // action asks for.
  platform::SequenceHandle FadeInOut(float duration, float inBwDelay,
                                     std::function<void()> inBwAction = {},
                                     std::function<void()> onEnd = {});

  void Awake() override;

 private:
  platform::Sequence FadeInOutSequence(float duration, float inBwDelay,
                                       std::function<void()> inBwAction,
                                       std::function<void()> onEnd);
  // The object that survives loads, or goes when this fader is a duplicate:
  // the parent (the fader's canvas), or the fader's own object at the root.
  platform::GameObject* holder() const;
};

// Builds the fader: a root canvas "ScreenFaderCanvas" holding the object
// "ScreenFader" with a rectangle stretched over the whole screen, a black
// image and the fader. Returns the fader's object. The start scene calls it,
// so the fader exists before any scene fades.
platform::GameObject* CreateScreenFader(platform::World& world);

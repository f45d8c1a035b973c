/*
 * Fades a full-screen image by tweening its alpha, and keeps a single fader registered with the
 * world. FadeIn, FadeOut and the timed FadeInOut sequence all go through DoFade, which starts a
 * tween and returns, leaving what follows to the callback. Awake has to run first, as it finds the
 * image that the fades work on.
 */
#include "frontend/screen_fader.h"

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace {
constexpr const char* kCanvasName = "ScreenFaderCanvas";
constexpr const char* kFaderName = "ScreenFader";
}  // namespace

ScreenFader* ScreenFader::Instance(const platform::World& world) {
  return world.registered<ScreenFader>();
}

platform::GameObject* ScreenFader::holder() const {
  platform::GameObject* parent = gameObject().parent();
  return parent ? parent : &gameObject();
}

void ScreenFader::Awake() {
  if (!world().registered<ScreenFader>()) {
    world().registerInstance(this);
    world().DontDestroyOnLoad(holder());
  } else {
    world().Destroy(holder());
  }
  // A duplicate gets here too, so its image is switched off as well.
  _image = GetComponent<platform::Image>();
  if (_image) _image->setEnabled(false);
}

void ScreenFader::DoFade(float from, float to, float duration, std::function<void()> onEnd,
                         bool disableFaderOnEnd) {
  if (!_image) {
    // Nothing to fade; the caller's continuation still runs.
    platform::Debug::LogWarning("screen fader without an image");
    if (onEnd) onEnd();
    return;
  }
  _image->setEnabled(true);
  _image->color.a = from;
  // Covering, it keeps presses from what it hides; clearing, the scene under
  // it is already there to be played and takes them.
  _image->raycastTarget = to > from;
  platform::Image* image = _image;
  platform::DOFade(*image, to, duration)
      .OnComplete([image, onEnd = std::move(onEnd), disableFaderOnEnd] {
        // The image goes off before the callback runs, so an onEnd that starts another fade finds
        // its image left on.
        if (disableFaderOnEnd) image->setEnabled(false);
        if (onEnd) onEnd();
      });
}

void ScreenFader::FadeIn(float duration, std::function<void()> onEnd, bool disableFaderOnEnd) {
  DoFade(0, 1, duration, std::move(onEnd), disableFaderOnEnd);
}

void ScreenFader::FadeOut(float duration, std::function<void()> onEnd, bool disableFaderOnEnd) {
  DoFade(1, 0, duration, std::move(onEnd), disableFaderOnEnd);
}

platform::SequenceHandle ScreenFader::FadeInOut(float duration, float inBwDelay,
                                                std::function<void()> inBwAction,
                                                std::function<void()> onEnd) {
  return StartCoroutine(
      FadeInOutSequence(duration, inBwDelay, std::move(inBwAction), std::move(onEnd)));
}

platform::Sequence ScreenFader::FadeInOutSequence(float duration, float inBwDelay,
                                                  std::function<void()> inBwAction,
                                                  std::function<void()> onEnd) {
  const float half = duration / 2;
  // The image stays on after this fade, since the cover has to hold until the action has run. With
  // duration 1 and inBwDelay 0.5, covering ends at 0.5 s, the action runs at 1 s and the screen is
  // clear at 1.5 s.
  FadeIn(half);
  // The wait starts with the fade-in, so it covers the fade as well.
  co_await platform::WaitForSeconds{inBwDelay + half};
  if (inBwAction) inBwAction();
  FadeOut(half, std::move(onEnd), true);
}

platform::GameObject* CreateScreenFader(platform::World& world) {
  auto scope = world.construction();
  platform::GameObject* canvas = world.CreateObject(kCanvasName);
  platform::GameObject* fader = world.CreateObject(kFaderName, canvas);
  auto* rect = fader->AddComponent<platform::RectTransform>();
  // Stretched over the whole screen whatever its size.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  rect->sizeDelta = {0, 0};
  auto* image = fader->AddComponent<platform::Image>();
  image->color = platform::Color::black();
  // Added after the image, which its Awake looks up on the same object.
  fader->AddComponent<ScreenFader>();
  return fader;
}

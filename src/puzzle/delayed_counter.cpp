#include "puzzle/delayed_counter.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/game_object.h"

namespace {

// A count takes about this many steps.
constexpr int kSteps = 50;
// The blink plays at double speed while counting.
constexpr float kAnimatorSpeed = 2;
constexpr const char* kBlinkState = "BLINK";

}  // namespace

void DelayedCounter::StartCounting(int start, int end) {
  if (!found_) {
    found_ = true;
    textUi = gameObject().GetComponent<platform::Text>();
    animator = gameObject().GetComponent<platform::Animator>();
    audioSfx = gameObject().GetComponent<platform::AudioSource>();
  }
  if (animator) animator->speed = kAnimatorSpeed;
  StopCoroutine(running_);
  running_ = StartCoroutine(counting(start, end));
}

platform::Sequence DelayedCounter::counting(int start, int end) {
  // Counted in 64 bits: near the int's end the last step would wrap and
  // the count never finish.
  const int64_t step = std::max<int64_t>(1, (int64_t{end} - start) / kSteps);
  if (audioSfx) {
    audioSfx->loop = true;
    audioSfx->Play();
  }
  for (int64_t value = start; value <= end; value += step) {
    if (textUi) textUi->text = std::to_string(value);
    if (animator) animator->Play(kBlinkState);
    co_await platform::WaitForSecondsRealtime{countingDelay};
  }
  if (textUi) textUi->text = std::to_string(end);
  if (audioSfx) audioSfx->Stop();
}

void ShowCounting(platform::Text* label, int from, int to) {
  if (!label) return;
  label->text = std::to_string(to);
  if (auto* counter = label->gameObject().GetComponent<DelayedCounter>())
    counter->StartCounting(from, to);
}

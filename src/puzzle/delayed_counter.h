#pragma once
// A label that counts up from one number to another in about 50 steps,
// blinking and playing its sound while it counts (coins and score on the
// completion panel).
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/ui.h"

class DelayedCounter : public platform::Component {
 public:
  // Real time between two steps, seconds.
  float countingDelay = 0.02f;
  // Authored with the label; not read.
  float countingDuration = 1;
  // Found on this object at first use.
  platform::Ref<platform::Text> textUi;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::AudioSource> audioSfx;

  // Stops a count already running and counts from `start` to `end`.
  void StartCounting(int start, int end);

 private:
  platform::Sequence counting(int start, int end);
  bool found_ = false;
  platform::SequenceHandle running_;
};

// `label` shows `to`, counting up to it from `from` when it carries a
// DelayedCounter; nothing without a label.
void ShowCounting(platform::Text* label, int from, int to);

#pragma once
// Types its label's text out letter by letter, one every 0.04 s of game time.
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/sequence.h"
#include "platform/ui.h"

class UITextTypeWriter : public platform::Component {
 public:
  static constexpr float kLetterSeconds = 0.04f;

  platform::Ref<platform::Text> txt;
  std::string story;

  void Awake() override;
  const platform::NamedOperations* operations() const override;
  void PlayText();

 private:
  platform::Sequence TypeLetters();
};

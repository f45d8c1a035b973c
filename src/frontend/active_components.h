#pragma once
// Staged entrance: switches its objects on one after another, `delayValue`
// seconds of real time apart, then removes its own object. With n objects
// it takes (n + 2) x delayValue seconds.
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/sequence.h"

class ActiveComponents : public platform::Component {
 public:
  float delayValue = 0.02f;
  std::vector<platform::Ref<platform::GameObject>> componentsToEnableWithDelay;
  platform::WaitForSecondsRealtime delay{0};

  void Start() override;

 private:
  platform::Sequence EnableOneByOne();
};

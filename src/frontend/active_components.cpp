/*
 * Start's coroutine waits once before the first object, gives empty references their turn without
 * switching anything, and destroys its own object last.
 */
#include "frontend/active_components.h"

#include "platform/world.h"

void ActiveComponents::Start() {
  delay = platform::WaitForSecondsRealtime{delayValue};
  StartCoroutine(EnableOneByOne());
}

platform::Sequence ActiveComponents::EnableOneByOne() {
  co_await delay;
  for (const auto& object : componentsToEnableWithDelay) {
    if (object) object->SetActive(true);
    co_await delay;
  }
  co_await delay;
  world().Destroy(&gameObject());
}

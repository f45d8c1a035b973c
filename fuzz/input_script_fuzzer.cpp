// Input scripts (--input-script): any bytes. A script that reads is
// replayed to its end: every event comes due, in time order.
#include "platform/input_script.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::InputScriptResult read = platform::ParseInputScript(fuzz_support::Text(data, size));
  if (!read.script) return 0;
  double last = 0;
  for (const platform::ScriptEvent& e : read.script->events) {
    if (!(e.at >= last)) fuzz_support::Broken("events out of time order");
    last = e.at;
  }
  platform::InputScriptPlayer player(std::move(*read.script));
  // Past the latest time a script may name, everything is due.
  while (!player.finished())
    if (player.due(1e6).empty()) fuzz_support::Broken("an event never came due");
  return 0;
}

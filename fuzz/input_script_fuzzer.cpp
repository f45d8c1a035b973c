// Input scripts (--input-script): any bytes. A script that reads is
// replayed to its end, each scene section once its scene is up: every
// event comes due, in time order within its section.
#include "platform/input_script.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::InputScriptResult read = platform::ParseInputScript(fuzz_support::Text(data, size));
  if (!read.script) return 0;
  const platform::InputScript script = *read.script;
  for (size_t i = 1; i < script.events.size(); ++i) {
    const platform::ScriptEvent &a = script.events[i - 1], &b = script.events[i];
    if (b.section < a.section || (b.section == a.section && !(b.at >= a.at)))
      fuzz_support::Broken("events out of order");
  }
  platform::InputScriptPlayer player(std::move(*read.script));
  size_t given = 0;
  // Each call comes a day after the one before, past the latest time a
  // script may name, and shows the scene the next event waits for, freshly
  // loaded; so every call gives at least one event, or starts a section.
  for (int load = 1; !player.finished(); ++load) {
    const int section = script.events[given].section;
    given += player.due(1e6 * load, script.sectionScenes.at(section), load).size();
    if (load > static_cast<int>(2 * script.events.size()) + 2)
      fuzz_support::Broken("an event never came due");
  }
  return 0;
}

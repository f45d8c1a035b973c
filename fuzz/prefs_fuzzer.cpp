// The preferences store's reader: any bytes as prefs.json. What it keeps is
// written and reads back the same.
#include "platform/prefs.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::PlayerPrefs prefs;
  prefs.read(fuzz_support::Text(data, size));
  const std::string stored = prefs.text();
  platform::PlayerPrefs again;
  again.read(stored);
  if (again.text() != stored) fuzz_support::Broken("written preferences do not read back the same");
  return 0;
}

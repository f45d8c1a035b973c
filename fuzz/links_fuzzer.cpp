// The front end's links file (config/links.json): any bytes. Whatever it
// holds, every link the game would open is a safe one.
#include "frontend/game_links.h"
#include "platform/links.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz_support::Text(data, size);
  const GameLinks links = ParseGameLinks(&text, "fuzz.json");
  for (const std::string* url :
       {&links.privacyPolicy, &links.termsOfUse, &links.storePage, &links.developerPage})
    if (!platform::IsSafeLink(*url)) fuzz_support::Broken("an unsafe link would be opened");
  return 0;
}

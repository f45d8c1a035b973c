#pragma once
// The gadgets a level can be built from (gadgets.h tells what each is), as
// a set of bits, and their names as the level tool prints them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace level_model {

enum class Gadget : std::uint8_t { Loop, BackUp, Shuttle, Corridor, ClosedExit, BlockingChain };
inline constexpr Gadget kAllGadgets[] = {Gadget::Loop,       Gadget::BackUp,
                                         Gadget::Shuttle,    Gadget::Corridor,
                                         Gadget::ClosedExit, Gadget::BlockingChain};

// One bit per gadget.
using GadgetSet = std::uint8_t;
constexpr GadgetSet GadgetBit(Gadget g) {
  return static_cast<GadgetSet>(1u << static_cast<int>(g));
}
inline constexpr GadgetSet kEveryGadget = 0x3f;

// "loop", "back-up", "shuttle", "corridor", "closed exit", "blocking chain".
std::string_view GadgetName(Gadget g);
// The names joined by ", ", or "-" for none.
std::string GadgetList(GadgetSet set);
// A list as GadgetList writes it ("-" or names joined by ", "), or nullopt.
std::optional<GadgetSet> ParseGadgetList(std::string_view text);

}  // namespace level_model

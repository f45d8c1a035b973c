/*
 * Translates spot kinds and sides to and from their data-file names by position in two tables, so
 * the order of the names must follow the enum values.
 */
#include "lot/lot_enums.h"

#include <array>

namespace lot_enums {
namespace {

// Indexed by value + 1.
constexpr std::array<std::string_view, 21> kDestinationNames{
    "None",           "NumOne",      "NumTwo",          "NumThree",   "NumFour",    "NumFive",
    "NumSix",         "NumSeven",    "NumEight",        "NumNine",    "NumTen",     "NumEleven",
    "NumTwelve",      "NumThirteen", "NumForteen",      "NumFifteen", "PetrolPump", "PowerPump",
    "DisableSection", "TaxiSection", "AmbulanceSection"};
constexpr std::array<std::string_view, 3> kSideNames{"None", "Right", "Left"};

}  // namespace

// The value must be a declared one, as the index is not checked: None (-1) reads entry 0,
// AmbulanceSection (19) entry 20.
std::string_view Name(Destinationtype d) {
  return kDestinationNames[static_cast<size_t>(Value(d) + 1)];
}

std::string_view Name(DestinationSides s) {
  return kSideNames[static_cast<size_t>(s)];
}

// The match is exact, including case. "NumThree" sits at index 3 and gives value 2; "None" is a
// valid result, distinct from nullopt for an unknown name.
std::optional<Destinationtype> DestinationtypeNamed(std::string_view name) {
  for (size_t i = 0; i < kDestinationNames.size(); ++i)
    if (kDestinationNames[i] == name) return static_cast<Destinationtype>(static_cast<int>(i) - 1);
  return std::nullopt;
}

std::optional<DestinationSides> DestinationSideNamed(std::string_view name) {
  for (size_t i = 0; i < kSideNames.size(); ++i)
    if (kSideNames[i] == name) return static_cast<DestinationSides>(i);
  return std::nullopt;
}

}  // namespace lot_enums

#pragma once
// The lot-management mode's enumerations. Stored as 32-bit signed integers;
// names and values are the mode's own and fixed. A car of type c (1 .. 20)
// belongs on a spot of type c - 1.
#include <cstdint>
#include <optional>
#include <string_view>

// The kind of a car.
enum class Cartype : int32_t {
  simple = 0,
  NumOne,
  NumTwo,
  NumThree,
  NumFour,
  NumFive,
  NumSix,
  NumSeven,
  NumEight,
  NumNine,
  NumTen,
  NumEleven,
  NumTwelve,
  NumThirteen,
  NumForteen,
  NumFifteen,
  PetrolCar,
  PowerCar,
  DisableCar,
  TaxiCar,
  AmbulanceCar,
};

// The kind of a parking spot, in either of its two type slots.
enum class Destinationtype : int32_t {
  None = -1,
  NumOne = 0,
  NumTwo,
  NumThree,
  NumFour,
  NumFive,
  NumSix,
  NumSeven,
  NumEight,
  NumNine,
  NumTen,
  NumEleven,
  NumTwelve,
  NumThirteen,
  NumForteen,
  NumFifteen,
  PetrolPump,
  PowerPump,
  DisableSection,
  TaxiSection,
  AmbulanceSection,
};

enum class CarSituationStates : int32_t { CanMove = 0, Movning = 1, IsParked = 2, IsFreenNow = 3 };

// The state of a stand or a spot.
enum class CurrentParkState : int32_t { IsFree = 0, IsFilled = 1, NotPurchased = 2 };

enum class DestinationSides : int32_t { None = 0, Right = 1, Left = 2 };

namespace lot_enums {

// Numbered bays and cars: 1 .. 15; special ones: petrol .. ambulance.
inline constexpr int kNumberedKinds = 15;
inline constexpr int kSpecialKinds = 5;

inline int Value(Cartype c) {
  return static_cast<int>(c);
}
inline int Value(Destinationtype d) {
  return static_cast<int>(d);
}
inline bool IsNumbered(Destinationtype d) {
  return d >= Destinationtype::NumOne && d <= Destinationtype::NumFifteen;
}
inline bool IsSpecial(Destinationtype d) {
  return d >= Destinationtype::PetrolPump && d <= Destinationtype::AmbulanceSection;
}

// The names as data files write them ("NumThree", "PetrolPump", "Left").
std::string_view Name(Destinationtype d);
std::string_view Name(DestinationSides s);
std::optional<Destinationtype> DestinationtypeNamed(std::string_view name);
std::optional<DestinationSides> DestinationSideNamed(std::string_view name);

}  // namespace lot_enums

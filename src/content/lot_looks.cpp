/*
 * Fills a mesh library with named builders for the lot mode: flat ground and paint, signs, and
 * upright props. Each entry pairs a name with a function that builds the mesh for a given size, so
 * no geometry is made here. Flat looks keep the y they are built at, while props are built
 * standing on y 0 and are shifted here to be centred on their object.
 */
#include "content/lot_looks.h"

#include <string>

#include "content/lot_look_names.h"
#include "content/lot_meshes.h"
#include "content/pixel_signs.h"
#include "platform/mesh/mesh_library.h"

namespace content {
namespace {

namespace ln = lot_look_names;
using platform::MeshData;
using platform::MeshShadow;
using platform::Vec3;

// Signs exist for 1 up to and including this number, so a bay numbered higher would have no look
// to ask for.
constexpr int kLargestNumber = 15;

// Moves a mesh built from y 0 upwards down by half its height. With height 2, vertices at 0 and 2
// end at -1 and 1.
MeshData centred(MeshData m, float height) {
  for (auto& v : m.vertices) v.position.y -= height / 2;
  return m;
}

void addGround(platform::MeshLibrary& library) {
  const std::pair<const char*, LotGround> grounds[] = {{ln::kAsphalt, LotGround::Asphalt},
                                                       {ln::kPavement, LotGround::Pavement},
                                                       {ln::kStandPad, LotGround::StandPad}};
  // The kind is copied into the lambda because the builder is kept after this loop and its local
  // table are gone.
  for (const auto& [name, kind] : grounds)
    library.add({name, [k = kind](Vec3 s) { return BuildLotGround(k, s); }, MeshShadow::Ground});
  const std::pair<const char*, LotPaint> paints[] = {{ln::kBayLines, LotPaint::BayLines},
                                                     {ln::kStandFrame, LotPaint::StandFrame},
                                                     {ln::kLightPlate, LotPaint::LightPlate}};
  for (const auto& [name, kind] : paints)
    library.add({name, [k = kind](Vec3 s) { return BuildLotPaint(k, s); }, MeshShadow::Ground});
  // Leaves out the shadow field, unlike the paints above, because this plate lies on a car and not
  // on the ground.
  library.add({ln::kRoofPlate, [](Vec3 s) { return BuildLotPaint(LotPaint::RoofPlate, s); }});
}

// Each sign twice: painted on the ground, and on a roof.
void addSigns(platform::MeshLibrary& library) {
  // Both entries share one builder and differ in name and shadow kind: 7 is added as "number_7"
  // and "roof_number_7".
  auto both = [&library](const std::string& name, auto build) {
    library.add({name, build, MeshShadow::Ground});
    library.add({ln::kRoof + name, build});
  };
  for (int n = 1; n <= kLargestNumber; ++n)
    both(ln::kNumber + std::to_string(n), [n](Vec3 s) { return BuildNumberSign(n, s); });
  const std::pair<const char*, SignIcon> icons[] = {{ln::kIconPetrol, SignIcon::Petrol},
                                                    {ln::kIconPower, SignIcon::Power},
                                                    {ln::kIconDisabled, SignIcon::Disabled},
                                                    {ln::kIconTaxi, SignIcon::Taxi},
                                                    {ln::kIconAmbulance, SignIcon::Ambulance}};
  for (const auto& [name, icon] : icons)
    both(name, [i = icon](Vec3 s) { return BuildIconSign(i, s); });
}

void addProps(platform::MeshLibrary& library) {
  const std::pair<const char*, LotProp> props[] = {
      {ln::kPlanter, LotProp::Planter},       {ln::kTree, LotProp::Tree},
      {ln::kKiosk, LotProp::Kiosk},           {ln::kBuilding, LotProp::Building},
      {ln::kPetrolPump, LotProp::PetrolPump}, {ln::kCharger, LotProp::Charger},
      {ln::kPriceBoard, LotProp::PriceBoard}, {ln::kCoin, LotProp::Coin},
      {ln::kLightBar, LotProp::LightBar},     {ln::kSparkle, LotProp::Sparkle}};
  // The shift uses the requested s.y, not the measured mesh height, so parts built above s.y stay
  // above the centred box.
  for (const auto& [name, kind] : props)
    library.add({name, [k = kind](Vec3 s) { return centred(BuildLotProp(k, s), s.y); }});
}

}  // namespace

void RegisterLotLooks(platform::MeshLibrary& library) {
  addGround(library);
  addSigns(library);
  addProps(library);
}

}  // namespace content

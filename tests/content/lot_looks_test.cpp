// The lot-management mode's looks: each well formed in its frame, paint
// and signs on the ground taking its shadows, the roof signs casting their
// own, and every bay number drawn differently.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/game_looks.h"
#include "content/lot_look_names.h"
#include "platform/mesh/mesh_library.h"

namespace {

namespace ln = lot_look_names;
using platform::MeshData;
using platform::MeshShadow;
using platform::Vec3;

// Built on first use and then shared by the tests below, which only read it.
const platform::MeshLibrary& library() {
  static const platform::MeshLibrary l = [] {
    platform::MeshLibrary lib;
    content::RegisterGameLooks(lib);
    return lib;
  }();
  return l;
}

// The name has to be registered, because the look is dereferenced without a check; a misspelt name
// in one of the tables below would not end as a plain test failure.
MeshData build(const std::string& look, Vec3 size) {
  return platform::BuildMesh(*library().look(library().find(look)), size);
}

std::vector<std::string> flatLooks() {
  std::vector<std::string> v{ln::kAsphalt,      ln::kPavement,   ln::kStandPad,     ln::kBayLines,
                             ln::kStandFrame,   ln::kLightPlate, ln::kIconPetrol,   ln::kIconPower,
                             ln::kIconDisabled, ln::kIconTaxi,   ln::kIconAmbulance};
  // The numbered looks are named by appending the plain number, without padding, from 1 to 15.
  // With the 11 names above that makes 26 looks.
  for (int n = 1; n <= 15; ++n) v.push_back(ln::kNumber + std::to_string(n));
  return v;
}

TEST(LotLooks, FlatLooksLieOnTheGroundInsideTheirSizeAndTakeItsShadows) {
  // With this size x may run from -1.43 to 1.43 (2.7 / 2 + 0.08) and z up to 2.68 (5.2 / 2 +
  // 0.08). The height limit of 0.03 is absolute and does not follow size.y.
  const Vec3 size{2.7f, 0.01f, 5.2f};
  for (const std::string& look : flatLooks()) {
    SCOPED_TRACE(look);
    const MeshData m = build(look, size);
    ASSERT_GT(m.triangleCount(), 0u);
    // An index past the vertices would make the mesh unusable, so the assertion leaves the whole
    // test at once and the remaining looks are not tried.
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    const platform::Bounds b = m.bounds();
    EXPECT_GE(b.min.y, -0.001f);
    EXPECT_LE(b.max.y, 0.03f);
    EXPECT_GE(b.min.x, -size.x / 2 - 0.08f);
    EXPECT_LE(b.max.x, size.x / 2 + 0.08f);
    EXPECT_LE(b.max.z, size.z / 2 + 0.08f);
    // Every face looks up, so that the camera above sees it.
    for (const auto& v : m.vertices) EXPECT_GT(v.normal.y, 0.99f);
    EXPECT_EQ(library().look(library().find(look))->shadow, MeshShadow::Ground);
    // rfind with position 0 can match only at the start, so this asks whether the name begins with
    // the prefix. Icons and numbers need a second look registered under the kRoof prefix, which
    // casts a shadow where the ground one receives it.
    if (look.rfind("icon_", 0) == 0 || look.rfind(ln::kNumber, 0) == 0) {
      EXPECT_EQ(library().look(library().find(ln::kRoof + look))->shadow, MeshShadow::Casts);
    }
  }
}

TEST(LotLooks, PropsStandCentredInTheirSize) {
  const std::vector<std::pair<std::string, Vec3>> props{{ln::kPlanter, {3, 1, 1.5f}},
                                                        {ln::kTree, {2.6f, 3, 2.6f}},
                                                        {ln::kKiosk, {3, 3, 3}},
                                                        {ln::kBuilding, {24, 6, 6}},
                                                        {ln::kPetrolPump, {0.7f, 1.5f, 0.34f}},
                                                        {ln::kCharger, {0.6f, 1.4f, 0.34f}},
                                                        {ln::kPriceBoard, {2.2f, 1.7f, 1.0f}},
                                                        {ln::kCoin, {1, 1, 0.15f}},
                                                        {ln::kLightBar, {1, 0.18f, 0.3f}},
                                                        {ln::kSparkle, {1.6f, 1.6f, 0.1f}}};
  for (const auto& [look, size] : props) {
    SCOPED_TRACE(look);
    const MeshData m = build(look, size);
    ASSERT_GT(m.triangleCount(), 0u);
    const platform::Bounds b = m.bounds();
    // The box is centred on the origin, so half the size is the limit on either side. The tree, 3
    // high and 2.6 wide, may span y from -1.52 to 1.75 and x from -1.45 to 1.45.
    const Vec3 half = size / 2.0f;
    // A roof edge or post may stand a few centimetres proud.
    EXPECT_GE(b.min.y, -half.y - 0.02f);
    EXPECT_LE(b.max.y, half.y + 0.25f);
    EXPECT_LE(b.max.x, half.x + 0.15f);
    EXPECT_GE(b.min.x, -half.x - 0.15f);
  }
}

TEST(LotLooks, EveryBayNumberIsADrawingOfItsOwn) {
  // Equal drawings collapse into one entry, so two numbers that look alike leave fewer than 15.
  std::set<std::vector<float>> drawings;
  for (int n = 1; n <= 15; ++n) {
    const MeshData m = build(ln::kNumber + std::to_string(n), {1.5f, 0.01f, 1.1f});
    std::vector<float> signature;
    // The drawings lie flat, so x and z alone tell them apart; a difference in height or colour
    // would not count.
    for (const auto& v : m.vertices)
      signature.insert(signature.end(), {v.position.x, v.position.z});
    drawings.insert(signature);
  }
  EXPECT_EQ(drawings.size(), 15u);
}

}  // namespace

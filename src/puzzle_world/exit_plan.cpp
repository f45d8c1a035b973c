/*
 * Turns a vehicle's axis and the lot geometry into an ExitPlan. PlanExit places both exit points
 * and picks the route point each one joins at; legTimes then walks the route from there to its end
 * and times each leg with LegSeconds.
 */
#include "puzzle_world/exit_plan.h"

namespace {

using platform::Vec3;

// The first entry is the leg from `start` to route point `firstPoint`, the rest run from point to
// point. With four route points, 2 gives two times and 0 gives four.
std::vector<float> legTimes(const ExitGeometry& g, Vec3 start, int firstPoint) {
  std::vector<float> times;
  Vec3 from = start;
  for (int p = firstPoint; p < static_cast<int>(g.route.size()); ++p) {
    times.push_back(LegSeconds(from, g.route[p], g.moveSpeed, g.moveTime));
    from = g.route[p];
  }
  return times;
}

}  // namespace

float LegSeconds(Vec3 from, Vec3 to, float moveSpeed, float moveTime) {
  return glm::distance(from, to) / moveSpeed * moveTime;
}

std::optional<ExitPlan> PlanExit(VehicleAxis axis, const ExitGeometry& g) {
  const Vec3 v = g.vehicle;
  const auto& w = g.walls;
  const float d = g.frontBackPointDistance, b = g.backPointReverseDistance;
  ExitPlan plan;
  switch (axis) {
    case VehicleAxis::PositiveZ:
      // With wall 0 at z = 10, wall 1 at z = -10 and d = 3, the points land at z = 13 and z = -13.
      plan.pointPositions = {Vec3{v.x, w[0].y, w[0].z + d}, Vec3{v.x + b, w[1].y, w[1].z - d}};
      plan.pointYaws = {90, -90};
      plan.indexArr = {0, 2};
      break;
    case VehicleAxis::NegativeZ:
      plan.pointPositions = {Vec3{v.x, w[1].y, w[1].z - d}, Vec3{v.x - b, w[0].y, w[0].z + d}};
      plan.pointYaws = {-90, 90};
      plan.indexArr = {2, 0};
      break;
    case VehicleAxis::PositiveX:
      plan.pointPositions = {Vec3{w[3].x + d, w[3].y, v.z}, Vec3{w[2].x - d, w[2].y, v.z - b}};
      plan.pointYaws = {180, 0};
      plan.indexArr = {1, 3};
      break;
    case VehicleAxis::NegativeX:
      plan.pointPositions = {Vec3{w[2].x - d, w[2].y, v.z}, Vec3{w[3].x + d, w[3].y, v.z + b}};
      plan.pointYaws = {0, 180};
      plan.indexArr = {3, 1};
      break;
    case VehicleAxis::None:
      return std::nullopt;
  }
  plan.time1 = legTimes(g, plan.pointPositions[0], plan.indexArr[0]);
  plan.time2 = legTimes(g, plan.pointPositions[1], plan.indexArr[1]);
  return plan;
}

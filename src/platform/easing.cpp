/*
 * Computes eased progress from one base formula per curve family. Each family other than the
 * linear one is written only in its "out" form, and two templates reflect that form into the "in"
 * and "in-out" ones. Evaluate settles both ends itself, then picks the family and the form.
 */
#include "platform/easing.h"

#include <cmath>

#include "platform/math.h"

namespace platform {
namespace {

constexpr float kBack = 1.70158f;

// Four parabolas of equal steepness: each later piece shifts t to its own centre and adds the
// height of its low point. At t = 0.5 the second piece applies: t becomes about -0.045, giving
// 0.0156 + 0.75 = 0.766.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float outElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
  // A sine of period 0.3 dying away around 1. At t = 1 it would still give about 1.0005, hence the
  // exact ends above.
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// Mirrors an "out" curve into its "in" and "in-out" forms.
template <class F>
float inOf(F out, float t) {
  // With outQuad at t = 0.25: 1 - out(0.75) = 0.0625, which is t squared.
  return 1 - out(1 - t);
}
template <class F>
float inOutOf(F out, float t) {
  // Each half runs the curve at double speed and half height; both meet at 0.5.
  return t < 0.5f ? (1 - out(1 - 2 * t)) / 2 : (1 + out(2 * t - 1)) / 2;
}

float outSine(float t) {
  return std::sin(t * kPi / 2);
}
float outQuad(float t) {
  return 1 - (1 - t) * (1 - t);
}
float outCubic(float t) {
  return 1 - std::pow(1 - t, 3.0f);
}
float outQuart(float t) {
  return 1 - std::pow(1 - t, 4.0f);
}
float outExpo(float t) {
  return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
// Overshoots to about 1.1 before settling, so callers must accept results beyond 1.
float outBack(float t) {
  float u = t - 1;
  return 1 + (kBack + 1) * u * u * u + kBack * u * u;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return inOf(outSine, t);
    case Ease::OutSine:
      return outSine(t);
    case Ease::InOutSine:
      return inOutOf(outSine, t);
    case Ease::InQuad:
      return inOf(outQuad, t);
    case Ease::OutQuad:
      return outQuad(t);
    case Ease::InOutQuad:
      return inOutOf(outQuad, t);
    case Ease::InCubic:
      return inOf(outCubic, t);
    case Ease::OutCubic:
      return outCubic(t);
    case Ease::InOutCubic:
      return inOutOf(outCubic, t);
    case Ease::InQuart:
      return inOf(outQuart, t);
    case Ease::OutQuart:
      return outQuart(t);
    case Ease::InOutQuart:
      return inOutOf(outQuart, t);
    case Ease::InExpo:
      return inOf(outExpo, t);
    case Ease::OutExpo:
      return outExpo(t);
    case Ease::InOutExpo:
      return inOutOf(outExpo, t);
    case Ease::InBack:
      return inOf(outBack, t);
    case Ease::OutBack:
      return outBack(t);
    case Ease::InOutBack:
      return inOutOf(outBack, t);
    case Ease::InElastic:
      return inOf(outElastic, t);
    case Ease::OutElastic:
      return outElastic(t);
    case Ease::InOutElastic:
      return inOutOf(outElastic, t);
    case Ease::InBounce:
      return inOf(outBounce, t);
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::InOutBounce:
      return inOutOf(outBounce, t);
  }
  return t;
}

}  // namespace platform

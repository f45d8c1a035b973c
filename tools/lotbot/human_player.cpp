#include "lotbot/human_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "lotbot/lot_session.h"
#include "platform/world.h"
#include "scenes/lot/lot_price_tags.h"

namespace lotbot {

using platform::Vec2;

namespace {

// How often it looks at the screen, seconds.
constexpr double kGlanceSeconds = 0.05;
// After a bay tap, how soon it sees whether the car went, seconds.
constexpr double kConfirmSeconds = 0.25;
// Bay taps for one car before it taps the stand again.
constexpr int kBayAttempts = 2;
// A bay it sent a car to counts as taken at most this long, seconds.
constexpr double kBookingSeconds = 40;
// Below this its bar is red: that car comes before any purchase.
constexpr float kHurried = 0.3f;
// The hand points at what lies this close to its fingertip, pixels.
constexpr float kHandReach = 30;
// Taps land this far (a share of its size) from the middle of what they aim at.
constexpr float kAimSpread = 0.2f;

float distance(const ScreenRect& r, Vec2 p) {
  const Vec2 d = glm::max(glm::max(r.min - p, p - r.max), Vec2{0, 0});
  return glm::length(d);
}

std::pair<int, int> keyOf(Vec2 centre) {
  return {static_cast<int>(std::lround(centre.x)), static_cast<int>(std::lround(centre.y))};
}

// A numbered car looks only at a bay's number, a car with a sign only at
// its sign; a plain car takes any bay.
bool takes(const SeenBay& bay, const SeenCar& car) {
  if (car.marking.number) return bay.marking.number == car.marking.number;
  if (!car.marking.sign.empty()) return bay.marking.sign == car.marking.sign;
  return true;
}

const SeenCar* find(const Sight& sight, const platform::GameObject* id) {
  for (const SeenCar& c : sight.cars)
    if (c.id == id) return &c;
  return nullptr;
}

const SeenBay* bayAt(const Sight& sight, Vec2 centre) {
  const SeenBay* best = nullptr;
  for (const SeenBay& b : sight.bays)
    if (!best ||
        glm::distance(b.area.center(), centre) < glm::distance(best->area.center(), centre))
      best = &b;
  return best;
}

// What the tutorial's hand points at: the tag, stand or bay nearest its tip.
struct Pointed {
  const SeenTag* tag = nullptr;
  const SeenStand* stand = nullptr;
  const SeenBay* bay = nullptr;
};

Pointed pointedAt(const Sight& sight) {
  Pointed p;
  if (!sight.hand) return p;
  const Vec2 tip = *sight.hand;
  float best = kHandReach;
  // Tags first: a stand's tag stands on the stand's edge, where the hand points.
  for (const SeenTag& t : sight.tags)
    if (distance(t.rect, tip) <= best) {
      best = distance(t.rect, tip);
      p.tag = &t;
    }
  if (p.tag) return p;
  for (const SeenStand& s : sight.stands)
    if (distance(s.area, tip) < best) {
      best = distance(s.area, tip);
      p.stand = &s;
    }
  for (const SeenBay& b : sight.bays)
    if (distance(b.area, tip) < best) {
      best = distance(b.area, tip);
      p.bay = &b;
      p.stand = nullptr;
    }
  return p;
}

}  // namespace

std::string HumanOptions::describe() const {
  char line[320];
  std::snprintf(line, sizeof line,
                "player human: stand tap %.1f s after a car appears, bay tap %.1f s later, "
                "1 send in %d to a wrong bay, looks away %.0f s every %.0f s, buys the cheapest "
                "it can afford after a %.1f s look, follows the tutorial, default simulated ads, "
                "no optional video, seed %llu",
                standTapSeconds, bayTapSeconds, wrongBayOneIn, lookAwaySeconds,
                lookAwayPeriodSeconds, purchaseLookSeconds, static_cast<unsigned long long>(seed));
  return line;
}

HumanPlayer::HumanPlayer(const HumanOptions& options)
    : options_(options), random_(options.seed * 0x9E3779B97F4A7C15ull + 1) {}

HumanPlayer::~HumanPlayer() = default;

// splitmix64: the same draws on every machine.
double HumanPlayer::uniform() {
  uint64_t z = (random_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) / 9007199254740992.0;
}

void HumanPlayer::play(LotSession& s) {
  const double now = s.now();
  if (away(now)) return;
  if (now < nextGlance_) return;
  nextGlance_ = now + kGlanceSeconds;
  if (!eyes_) eyes_ = std::make_unique<LotEyes>(s.world());
  const Sight sight = eyes_->look(s.canvas());
  if (sight.covered) {
    // An ad: whatever it was about to do, it starts over afterwards.
    plan_.reset();
    freeAt_ = now;
    return;
  }
  remember(sight, now);
  if (!plan_) plan_ = decide(sight, now);
  if (plan_ && now >= plan_->due - 1e-9) carryOut(s, sight);
}

// One look-away in every period, at a seeded moment within it.
bool HumanPlayer::away(double now) {
  const int period = static_cast<int>(now / options_.lookAwayPeriodSeconds);
  if (period != period_) {
    period_ = period;
    const double latest = options_.lookAwayPeriodSeconds - options_.lookAwaySeconds;
    awayFrom_ = period * options_.lookAwayPeriodSeconds + uniform() * std::max(0.0, latest);
    awayTo_ = awayFrom_ + options_.lookAwaySeconds;
  }
  const bool isAway = options_.lookAwaySeconds > 0 && now >= awayFrom_ && now < awayTo_;
  if (isAway && !wasAway_) {
    ++tally_.lookAways;
    plan_.reset();
  }
  if (!isAway && wasAway_) freeAt_ = now;
  wasAway_ = isAway;
  return isAway;
}

void HumanPlayer::remember(const Sight& sight, double now) {
  for (auto it = firstSeen_.begin(); it != firstSeen_.end();) {
    const SeenCar* c = find(sight, it->first);
    it = c && c->waiting ? std::next(it) : firstSeen_.erase(it);
  }
  for (const SeenCar& c : sight.cars)
    if (c.waiting) firstSeen_.try_emplace(c.id, now);
  for (auto it = bookings_.begin(); it != bookings_.end();) {
    Booking& b = it->second;
    const SeenCar* c = find(sight, b.car);
    const SeenBay* bay =
        bayAt(sight, {static_cast<float>(it->first.first), static_cast<float>(it->first.second)});
    const bool inBay = c && bay && bay->area.contains(c->at);
    if (inBay) b.arrived = true;
    const bool gone = (b.arrived && !inBay) || now - b.since > kBookingSeconds;
    it = gone ? bookings_.erase(it) : std::next(it);
  }
}

bool HumanPlayer::booked(const SeenBay& bay) const {
  return bookings_.count(keyOf(bay.area.center())) > 0;
}

const SeenBay* HumanPlayer::bayFor(const Sight& sight, const SeenCar& car) const {
  auto free = [&](const SeenBay& b) { return !b.taken && !booked(b) && takes(b, car); };
  const Pointed hand = pointedAt(sight);
  if (hand.bay && free(*hand.bay)) return hand.bay;
  const SeenBay* best = nullptr;
  auto better = [&](const SeenBay& b) {
    if (!best) return true;
    // A plain car leaves the painted bays to their own cars when it can.
    if (b.marking.plain() != best->marking.plain()) return b.marking.plain();
    return glm::distance(b.area.center(), car.at) < glm::distance(best->area.center(), car.at);
  };
  for (const SeenBay& b : sight.bays)
    if (free(b) && better(b)) best = &b;
  return best;
}

const SeenTag* HumanPlayer::purchase(const Sight& sight) const {
  if (!sight.cash) return nullptr;
  const Pointed hand = pointedAt(sight);
  if (hand.tag && hand.tag->price <= *sight.cash) return hand.tag;
  const SeenTag* cheapest = nullptr;
  bool others = false;
  for (const SeenTag& t : sight.tags) others |= t.caption != lot_tags::kOfferCaption;
  for (const SeenTag& t : sight.tags) {
    if (t.price > *sight.cash || (others && t.caption == lot_tags::kOfferCaption)) continue;
    if (!cheapest || t.price < cheapest->price) cheapest = &t;
  }
  return cheapest;
}

std::optional<HumanPlayer::Plan> HumanPlayer::decide(const Sight& sight, double now) {
  // The waiting car it turns to: the one the hand points at, else the most hurried.
  const Pointed hand = pointedAt(sight);
  const SeenCar* next = nullptr;
  auto urgency = [](const SeenCar& c) { return c.patience < 0 ? 2.0f : c.patience; };
  for (const SeenCar& c : sight.cars) {
    if (!c.waiting || !bayFor(sight, c)) continue;
    if (hand.stand && &sight.stands[static_cast<size_t>(c.stand)] == hand.stand) {
      next = &c;
      break;
    }
    if (!next || urgency(c) < urgency(*next) ||
        (urgency(c) == urgency(*next) && firstSeen_.at(c.id) < firstSeen_.at(next->id)))
      next = &c;
  }
  const bool hurried = next && next->patience >= 0 && next->patience < kHurried;
  if (!hurried && purchase(sight)) return Plan{Step::Buy, now + options_.purchaseLookSeconds};
  if (!next) return std::nullopt;
  const double noticed = std::max(firstSeen_.at(next->id), freeAt_);
  return Plan{Step::StandTap, noticed + options_.standTapSeconds, next->id};
}

void HumanPlayer::carryOut(LotSession& s, const Sight& sight) {
  const Plan plan = *plan_;
  plan_.reset();
  const SeenCar* car = find(sight, plan.car);
  switch (plan.step) {
    case Step::StandTap:
      if (car && car->waiting) return tapStand(s, sight, *car);
      break;
    case Step::BayTap:
      if (car && car->waiting) {
        plan_ = plan;
        return tapBay(s, sight, *car);
      }
      break;
    case Step::Confirm:
      plan_ = plan;
      return confirm(s, car);
    case Step::Buy:
      return buy(s, sight);
  }
  done(s.now());
}

void HumanPlayer::done(double now) {
  plan_.reset();
  freeAt_ = now;
}

bool HumanPlayer::tapIn(LotSession& s, const ScreenRect& area, const platform::GameObject* face) {
  const platform::Screen& screen = s.world().screen();
  const ScreenRect shown{glm::max(area.min, Vec2{2, 2}),
                         glm::min(area.max, Vec2{screen.width - 2.0f, screen.height - 2.0f})};
  if (shown.max.x <= shown.min.x || shown.max.y <= shown.min.y) return false;
  const Vec2 spread = shown.size() * kAimSpread;
  const Vec2 aimed = shown.center() + Vec2{static_cast<float>(uniform() * 2 - 1) * spread.x,
                                           static_cast<float>(uniform() * 2 - 1) * spread.y};
  for (Vec2 at : {aimed, shown.center()})
    if (eyes_->reaches(at, s.canvas(), face)) {
      s.tap(at);
      return true;
    }
  return false;
}

void HumanPlayer::tapStand(LotSession& s, const Sight& sight, const SeenCar& car) {
  if (!tapIn(s, sight.stands[static_cast<size_t>(car.stand)].area)) return done(s.now());
  plan_ = Plan{Step::BayTap, s.now() + options_.bayTapSeconds, car.id};
}

void HumanPlayer::tapBay(LotSession& s, const Sight& sight, const SeenCar& car) {
  const SeenBay* right = bayFor(sight, car);
  if (!right) return done(s.now());
  const SeenBay* target = right;
  // A slip: the bay beside the right one.
  if (plan_->attempts == 0 && options_.wrongBayOneIn > 0 &&
      uniform() * options_.wrongBayOneIn < 1.0) {
    const SeenBay* beside = nullptr;
    for (const SeenBay& b : sight.bays)
      if (&b != right &&
          (!beside || glm::distance(b.area.center(), right->area.center()) <
                          glm::distance(beside->area.center(), right->area.center())))
        beside = &b;
    if (beside) {
      target = beside;
      ++tally_.wrongBays;
    }
  }
  if (!tapIn(s, target->area)) return done(s.now());
  plan_->step = Step::Confirm;
  plan_->bay = target->area.center();
  plan_->due = s.now() + kConfirmSeconds;
}

void HumanPlayer::confirm(LotSession& s, const SeenCar* car) {
  const double now = s.now();
  Plan& p = *plan_;
  const double tappedAt = p.due - kConfirmSeconds;
  if (!car || !car->waiting) {
    // It went (or gave up): the bay is taken until it has been and gone.
    // Seeing it go took no time of its own: it was free from the tap on.
    if (car) {
      bookings_[keyOf(p.bay)] = {car->id, now, false};
      ++tally_.sends;
    }
    return done(tappedAt);
  }
  if (++p.attempts < kBayAttempts) {
    p.step = Step::BayTap;
    p.due = tappedAt + options_.bayTapSeconds;
  } else {
    p = Plan{Step::StandTap, now + options_.standTapSeconds, car->id};
  }
}

void HumanPlayer::buy(LotSession& s, const Sight& sight) {
  if (const SeenTag* tag = purchase(sight)) tapIn(s, tag->rect, tag->face);
  done(s.now());
}

}  // namespace lotbot

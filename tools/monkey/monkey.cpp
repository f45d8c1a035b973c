#include "monkey/monkey.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "content/game_content.h"
#include "frontend/gsf_main_menu.h"
#include "frontend/pref_keys.h"
#include "frontend/scene_names.h"
#include "level_model/hint.h"
#include "monkey/progress_watch.h"
#include "monkey/state_digest.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/render/ad_views.h"
#include "platform/render/screen_pointer.h"
#include "platform/world.h"
#include "progress/gsf_save_load.h"
#include "progress/load_progress.h"
#include "progress/save_data.h"
#include "puzzle_world/movement_script.h"
#include "save_check.h"
#include "scenes/process_objects.h"
#include "scenes/puzzle/hint_guide.h"
#include "scenes/register_scenes.h"

namespace monkey {

namespace {

using platform::Vec2;
using platform::World;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A swipe's moves, one a frame, and its length, pixels.
constexpr int kSwipeMoves = 6;
constexpr float kShortestSwipe = 40, kLongestSwipe = 220;
// Longest a screen may offer nothing to press (loads, fades), seconds.
constexpr int kLongestWithoutPress = 10;
// The widget a reset is confirmed with.
constexpr const char* kResetButton = "ResetButton";

// Something on screen a press can work: its centre, what it is.
struct Target {
  Vec2 at;
  std::string name;
};

// The events played, as an input script for the window.
class ScriptWriter {
 public:
  void pointer(double t, const char* kind, Vec2 p) {
    if (open_) out_ << t << " " << kind << " " << p.x << " " << p.y << "\n";
  }
  void back(double t) {
    if (open_) out_ << t << " back\n";
  }
  // The game quit: what follows is another process, which the script of
  // one run of the game cannot hold.
  void close() {
    if (open_) out_ << "# the game quit here (EXIT pressed)\n";
    open_ = false;
  }
  std::string text() const { return out_.str(); }

 private:
  std::ostringstream out_;
  bool open_ = true;
};

class Monkey {
 public:
  explicit Monkey(const MonkeyOptions& options) : options_(options), rng_(options.seed) {
    // Listening before the first start: what it logs (a returning player's
    // save read back) is checked like every later line.
    platform::Debug::SetEcho(false);
    platform::Debug::SetSink([this](platform::LogLevel level, const std::string& line) {
      if (level == platform::LogLevel::Error) errors_.push_back(line);
    });
    // After every member is set up: a returning player's save is written once.
    game_ = launch();
  }
  ~Monkey() {
    platform::Debug::SetSink(nullptr);
    platform::Debug::SetEcho(true);
  }

  MonkeyReport run();

 private:
  struct Game {
    std::unique_ptr<World> world;
    std::unique_ptr<platform::ScreenPointer> pointer;
  };
  Game launch();
  void seedProgress(World& w);
  World& world() { return *game_.world; }
  double now() const { return game_.world->time().unscaledTime + launched_; }
  std::string scene() { return world().scenes().activeSceneName(); }

  void frame();
  void frames(double seconds);
  void deliver(platform::PointerEvent::Kind kind, Vec2 at, const char* name);
  void tap(Vec2 at);
  void swipe(Vec2 from, Vec2 to);
  std::vector<Target> targets();
  std::optional<Vec2> vehiclePoint();
  std::string widgetAt(Vec2 at);
  std::string topAtMiddle();
  Vec2 anyPoint();
  Vec2 direction();
  void act();
  // The step presses the button `name` (empty: none).
  void pressed(const std::string& name);

  void check();
  void checkErrors();
  void checkSave();
  void checkProgress();
  void checkPressable();
  void checkPosition();
  void find(const std::string& what);

  const MonkeyOptions& options_;
  std::mt19937_64 rng_;
  Game game_;
  ScriptWriter script_;
  MonkeyReport report_;
  StateDigest digest_;
  std::vector<std::string> errors_;
  std::optional<ProgressSnapshot> last_;
  bool resetPressed_ = false;
  // Real seconds of the worlds before this one (after a quit and a new start).
  double launched_ = 0;
  // When what the player sees last changed.
  std::string lastLook_;
  double lookChangedAt_ = 0;
  // The level whose positions the search answers, and its last answer.
  int searchedAsset_ = -2;
  std::unique_ptr<level_model::HintSearch> search_;
  std::optional<level_model::LotState> searchedAt_;
  std::set<std::string> said_;
  bool seeded_ = false;
  // MONKEY_TRACE set: every step on stderr.
  bool trace_ = std::getenv("MONKEY_TRACE") != nullptr;
  // The button the step pressed, if it pressed one.
  std::string lastPressed_;
  std::string lastAction_;
  // When something on screen last took a press.
  double pressableAt_ = 0;
};

Monkey::Game Monkey::launch() {
  platform::WorldOptions wo;
  wo.dataDir = options_.dataDir;
  wo.seed = options_.seed;
  Game g;
  g.world = std::make_unique<World>(wo);
  World& w = *g.world;
  content::RegisterGameContent(w);
  RegisterScenes(w);
  platform::ConfigureAdNetworks(w);
  g.pointer = std::make_unique<platform::ScreenPointer>(w, options_.width, options_.height);
  CreateProcessObjects(w);
  if (options_.startLevel > 0 && !seeded_) seedProgress(w);
  w.scenes().buildNow(w, scene_names::kConsent);
  return g;
}

// A player who played before: at a level, with coins, the consent given.
void Monkey::seedProgress(World& w) {
  seeded_ = true;
  LoadProgressRecord(w, true);
  SaveData& save = *SaveData::Instance(w);
  save.ParkingLevel = options_.startLevel;
  save.Coins = options_.startCoins;
  save.isLotManagementUnlocked = options_.startLevel > GSF_MainMenu::kLotUnlockAfterLevel;
  GSF_SaveLoad::SaveProgress(w);
  w.prefs().SetInt(pref_keys::kIsFirsttime, 1);
}

// One frame as the window runs it: a back key nobody answered is dropped.
void Monkey::frame() {
  world().RunFrame(kFrameSeconds);
  world().app().TakeBackRequest();
}

void Monkey::frames(double seconds) {
  for (double t = 0; t < seconds; t += kFrameSeconds) {
    frame();
    if (world().app().quitRequested) return;
  }
}

void Monkey::deliver(platform::PointerEvent::Kind kind, Vec2 at, const char* name) {
  game_.pointer->deliver({kind, at, 0});
  script_.pointer(now(), name, at);
}

void Monkey::tap(Vec2 at) {
  deliver(platform::PointerEvent::Kind::Press, at, "press");
  frame();
  deliver(platform::PointerEvent::Kind::Release, at, "release");
  frame();
}

void Monkey::swipe(Vec2 from, Vec2 to) {
  deliver(platform::PointerEvent::Kind::Press, from, "press");
  frame();
  for (int i = 1; i <= kSwipeMoves; ++i) {
    const float t = static_cast<float>(i) / kSwipeMoves;
    deliver(platform::PointerEvent::Kind::Move, from + (to - from) * t, "move");
    frame();
  }
  deliver(platform::PointerEvent::Kind::Release, to, "release");
  frame();
}

// What a player sees to press: the controls of an ad on screen (then only
// those), else every widget that answers and lies on top at its centre,
// and the banners.
std::vector<Target> Monkey::targets() {
  const platform::CanvasScale canvas = game_.pointer->canvas();
  std::vector<Target> out;
  const bool overlay = !platform::VisibleAdOverlays(world()).empty();
  for (const platform::AdTarget& t : platform::CollectAdTargets(world(), canvas)) {
    using Kind = platform::AdTarget::Kind;
    if (t.kind == Kind::Close || t.kind == Kind::Skip || (!overlay && t.kind == Kind::Banner))
      out.push_back({canvas.toScreen(t.rect.center()), t.kind == Kind::Banner  ? "banner"
                                                       : t.kind == Kind::Close ? "ad close"
                                                                               : "ad skip"});
  }
  if (overlay) return out;
  const platform::UiLayout layout = platform::UiLayout::Build(world(), canvas);
  const auto& nodes = layout.nodes();
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i].isWidget() || !nodes[i].widgetInteractable()) continue;
    const Vec2 centre = nodes[i].hitRect.center();
    const int hit = layout.hitTest(centre);
    if (hit >= 0 && layout.widgetFor(hit) == static_cast<int>(i))
      out.push_back({canvas.toScreen(centre), nodes[i].object->name});
  }
  return out;
}

// The name of the widget a press at `at` works, or empty.
std::string Monkey::widgetAt(Vec2 at) {
  if (!platform::VisibleAdOverlays(world()).empty()) return {};
  const platform::CanvasScale canvas = game_.pointer->canvas();
  const platform::UiLayout layout = platform::UiLayout::Build(world(), canvas);
  const int hit = layout.hitTest(canvas.toCanvas(at));
  const int widget = hit >= 0 ? layout.widgetFor(hit) : -1;
  return widget >= 0 ? layout.nodes()[static_cast<size_t>(widget)].object->name : std::string();
}

// The interface's top-most object over the screen's middle and its parent,
// for a finding: what covers the screen.
std::string Monkey::topAtMiddle() {
  const platform::CanvasScale canvas = game_.pointer->canvas();
  const platform::UiLayout layout = platform::UiLayout::Build(world(), canvas);
  const int hit = layout.hitTest(canvas.size * 0.5f);
  if (hit < 0) return "nothing";
  const platform::GameObject* o = layout.nodes()[static_cast<size_t>(hit)].object;
  return (o->parent() ? o->parent()->name + "/" : "") + o->name;
}

// A vehicle of the puzzle that can be driven, where its roof shows.
std::optional<Vec2> Monkey::vehiclePoint() {
  platform::Camera* camera = platform::Camera::main(world());
  if (!camera) return std::nullopt;
  std::vector<MovementScript*> ready;
  for (MovementScript* m : world().FindObjectsOfType<MovementScript>())
    if (m->isVehicleReady) ready.push_back(m);
  if (ready.empty()) return std::nullopt;
  MovementScript* m = ready[std::uniform_int_distribution<size_t>(0, ready.size() - 1)(rng_)];
  const platform::Vec3 s =
      camera->WorldToScreenPoint(m->transform().position() + platform::Vec3{0, 0.7f, 0});
  return Vec2{s.x, s.y};
}

Vec2 Monkey::anyPoint() {
  std::uniform_real_distribution<float> x(0, static_cast<float>(options_.width));
  std::uniform_real_distribution<float> y(0, static_cast<float>(options_.height));
  return {x(rng_), y(rng_)};
}

Vec2 Monkey::direction() {
  const Vec2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  const Vec2 way = ways[std::uniform_int_distribution<int>(0, 3)(rng_)];
  return way * std::uniform_real_distribution<float>(kShortestSwipe, kLongestSwipe)(rng_);
}

void Monkey::pressed(const std::string& name) {
  lastPressed_ = name;
  resetPressed_ |= name == kResetButton;
  report_.resetsPressed += name == kResetButton;
}

void Monkey::act() {
  lastPressed_.clear();
  const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
  const bool puzzle = scene() == scene_names::kPuzzle;
  if (roll < (puzzle ? 40 : 62)) {
    const std::vector<Target> all = targets();
    if (!all.empty()) {
      // A kind of button first, then one of that kind: ten locked tiles
      // are not ten times as tempting as the CLOSE button beside them.
      std::vector<std::string> kinds;
      for (const Target& t : all)
        if (std::find(kinds.begin(), kinds.end(), t.name) == kinds.end()) kinds.push_back(t.name);
      const std::string kind =
          kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(rng_)];
      std::vector<const Target*> ofKind;
      for (const Target& t : all)
        if (t.name == kind) ofKind.push_back(&t);
      const Target& t = *ofKind[std::uniform_int_distribution<size_t>(0, ofKind.size() - 1)(rng_)];
      pressed(t.name);
      ++report_.actions[lastAction_ = "button"];
      tap(t.at);
      return;
    }
  }
  if (roll < 72) {
    ++report_.actions[lastAction_ = "point"];
    const Vec2 at = anyPoint();
    pressed(widgetAt(at));
    tap(at);
  } else if (roll < 90) {
    const std::optional<Vec2> v = puzzle ? vehiclePoint() : std::nullopt;
    const Vec2 from = v ? *v : anyPoint();
    const Vec2 to = from + direction();
    ++report_.actions[lastAction_ = v ? "vehicle swipe" : "swipe"];
    // A swipe that starts and ends on one button presses it.
    const std::string on = widgetAt(from);
    if (!on.empty() && on == widgetAt(to)) pressed(on);
    swipe(from, to);
  } else if (roll < 94) {
    ++report_.actions[lastAction_ = "back"];
    world().app().backRequest = platform::Application::BackRequest::Key;
    script_.back(now());
    frame();
  } else {
    ++report_.actions[lastAction_ = "pause"];
    frames(std::uniform_real_distribution<double>(1, 4)(rng_));
  }
}

void Monkey::find(const std::string& what) {
  // The same fault is told once a scene, with the step it was first seen at.
  if (!said_.insert(scene() + ": " + what).second) return;
  report_.findings.push_back({report_.steps, now(), scene(), what});
}

void Monkey::checkErrors() {
  for (const std::string& line : errors_) {
    const bool declared =
        std::any_of(options_.declaredErrors.begin(), options_.declaredErrors.end(),
                    [&](const std::string& d) { return line.find(d) != std::string::npos; });
    if (!declared) find("error logged: " + line);
  }
  errors_.clear();
}

void Monkey::checkSave() {
  // Before the splash has loaded the progress there is nothing to check.
  if (!SaveData::Instance(world())) return;
  GSF_SaveLoad::WaitForSaves(world());
  const std::string path = GSF_SaveLoad::GetSavePath(world());
  const savecheck::Run r = savecheck::CheckSave({path});
  if (r.code != savecheck::kExitVerified) find("save does not verify: " + r.out);
}

void Monkey::checkProgress() {
  if (!SaveData::Instance(world())) return;
  const ProgressSnapshot now = ReadProgress(world());
  if (last_ && !resetPressed_)
    for (const std::string& loss : Losses(*last_, now, lastPressed_))
      find(loss + (lastPressed_.empty() ? "" : " (after pressing " + lastPressed_ + ")"));
  last_ = now;
  resetPressed_ = false;
}

// Some press or swipe can still change something, and now and then one does.
void Monkey::checkPressable() {
  const std::vector<Target> all = targets();
  const bool puzzle = scene() == scene_names::kPuzzle;
  // Between two screens (a fade, a load) nothing takes a press for a moment.
  if (!all.empty() || (puzzle && vehiclePoint()))
    pressableAt_ = now();
  else if (now() - pressableAt_ > kLongestWithoutPress)
    find("nothing on screen took a press for " + std::to_string(kLongestWithoutPress) + " s");
  std::string look = scene();
  for (const Target& t : all) look += "|" + t.name;
  if (const SaveData* s = SaveData::Instance(world()))
    look += "|" + std::to_string(s->Coins) + "|" + std::to_string(s->ParkingLevel) + "|" +
            std::to_string(s->Cash);
  // Toasts, marks and panels coming and going count as a change too.
  int shown = 0;
  for (const auto& o : world().objects()) shown += o->activeInHierarchy();
  look += "|" + std::to_string(shown);
  for (MovementScript* m : world().FindObjectsOfType<MovementScript>()) {
    const platform::Vec3 p = m->transform().position();
    look +=
        "|" + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.z));
  }
  if (look != lastLook_) {
    lastLook_ = look;
    lookChangedAt_ = now();
  } else if (now() - lookChangedAt_ > options_.stallSeconds) {
    std::string shown;
    for (const Target& t : all) shown += (shown.empty() ? "" : " ") + t.name;
    find("nothing changed for " + std::to_string(static_cast<int>(options_.stallSeconds)) +
         " s of presses and swipes (on screen: " + shown + "; over the middle: " + topAtMiddle() +
         ")");
    lookChangedAt_ = now();
  }
}

// In a level at rest: the position can still be won, or RESTART shows.
void Monkey::checkPosition() {
  HintGuide* guide = world().FindObjectOfType<HintGuide>();
  if (!guide || !guide->level() || !guide->atRest()) return;
  std::string error;
  const std::optional<level_model::LotState> board = guide->readBoard(error);
  if (!board) return;
  const int asset = guide->level()->index;
  if (asset != searchedAsset_ || !search_) {
    search_ = std::make_unique<level_model::HintSearch>(*guide->level());
    searchedAsset_ = asset;
    searchedAt_.reset();
  }
  if (searchedAt_ && *searchedAt_ == *board) return;
  searchedAt_ = board;
  ++report_.positionsChecked;
  const level_model::HintAnswer a = search_->next(*board);
  if (a.kind != level_model::HintAnswer::Kind::NoWay) return;
  for (const Target& t : targets())
    if (t.name == "RestartButton") return;
  find("a level at a dead end without RESTART on screen (asset " + std::to_string(asset) + ")");
}

void Monkey::check() {
  checkErrors();
  checkSave();
  checkProgress();
  checkPressable();
  checkPosition();
}

MonkeyReport Monkey::run() {
  const double seconds = options_.minutes * 60;
  while (now() < seconds) {
    ++report_.steps;
    ++report_.scenes[scene()];
    try {
      act();
      frames(std::uniform_real_distribution<double>(0.2, 1.2)(rng_));
      if (world().app().quitRequested) {
        // The player pressed EXIT: the game starts again, as from its icon.
        ++report_.actions["quit and start again"];
        script_.close();
        checkErrors();
        launched_ = now();
        game_ = Game{};
        game_ = launch();
        continue;
      }
      check();
      digest_.fold(world());
      if (trace_) {
        std::string names;
        for (const Target& t : targets()) names += " " + t.name;
        std::fprintf(stderr, "step %d %.1f s %s: %s \"%s\"; on screen:%s; digest %016llx\n",
                     report_.steps, now(), scene().c_str(), lastAction_.c_str(),
                     lastPressed_.c_str(), names.c_str(),
                     static_cast<unsigned long long>(digest_.value()));
      }
    } catch (const std::exception& e) {
      find(std::string("threw: ") + e.what());
      break;
    }
  }
  report_.gameMinutes = now() / 60;
  report_.digest = digest_.value();
  if (!options_.scriptFile.empty()) std::ofstream(options_.scriptFile) << script_.text();
  return report_;
}

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) {
  Monkey m(options);
  return m.run();
}

std::string Describe(const MonkeyReport& report) {
  std::ostringstream out;
  out << "monkey: " << report.steps << " steps, " << report.gameMinutes << " game minutes, "
      << report.positionsChecked << " level positions searched, " << report.resetsPressed
      << " resets pressed, digest " << std::hex << report.digest << std::dec << "\n  scenes:";
  for (const auto& [name, n] : report.scenes) out << " " << name << " " << n;
  out << "\n  actions:";
  for (const auto& [name, n] : report.actions) out << " " << name << " " << n;
  out << "\n  findings: " << report.findings.size() << "\n";
  for (const Finding& f : report.findings)
    out << "    step " << f.step << " (" << static_cast<int>(f.seconds) << " s, " << f.scene
        << "): " << f.what << "\n";
  return out.str();
}

}  // namespace monkey

// window_demo: opens the demo scene in a window, for the display tests and
// for a look by hand. Options as the game's: --screenshot FILE --after S
// --input-script FILE --frames N --vehicles N.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "demo_scene.h"
#include "platform/ads_sim/ad_networks.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "platform/window/run_windowed.h"
#include "platform/world.h"

namespace {

// A toggle and a slider on a settings card, to look at their drawing.
void addWidgets(platform::World& w) {
  // The scope is held until the function returns, so every object and component below is made
  // while it is active.
  auto scope = w.construction();
  auto* card = w.CreateObject("Card", w.Find("Canvas"));
  auto* r = card->AddComponent<platform::RectTransform>();
  r->sizeDelta = {440, 300};
  card->AddComponent<platform::Image>()->color = {1, 1, 1, 0.95f};
  // Makes one 380 x 70 row at height y on the card and returns the row, not its label, so that the
  // caller can add the control to it. The text serves as both the row's object name and its
  // caption.
  auto row = [&](float y, const char* text) {
    auto* o = w.CreateObject(text, card);
    auto* rt = o->AddComponent<platform::RectTransform>();
    rt->anchoredPosition = {0, y};
    rt->sizeDelta = {380, 70};
    auto* label = w.CreateObject("Label", o);
    auto* lr = label->AddComponent<platform::RectTransform>();
    // The anchors span the left half of the row and its full height; with a zero sizeDelta the
    // label is 190 x 70 of the 380 x 70 row.
    lr->anchorMin = {0, 0};
    lr->anchorMax = {0.5f, 1};
    lr->sizeDelta = {0, 0};
    lr->pivot = {0, 0.5f};
    auto* t = label->AddComponent<platform::Text>();
    t->text = text;
    t->fontSize = 30;
    t->alignment = platform::Text::Align::Left;
    t->color = {0.2f, 0.25f, 0.35f, 1};
    return o;
  };
  // One toggle is set on and the other keeps its initial state.
  row(80, "VIBRATION")->AddComponent<platform::Toggle>()->SetIsOnWithoutNotify(true);
  row(0, "SOUND")->AddComponent<platform::Toggle>();
  auto* volume = w.CreateObject("Volume", card);
  auto* vr = volume->AddComponent<platform::RectTransform>();
  vr->anchoredPosition = {0, -90};
  vr->sizeDelta = {380, 50};
  volume->AddComponent<platform::Slider>()->SetValueWithoutNotify(0.6f);
}

// Any kind other than "banner" and "rewarded" opens an interstitial, one that cannot be skipped.
void showAd(platform::World& w, const std::string& kind) {
  platform::AdNetworks& ads = platform::ConfigureAdNetworks(w, platform::DefaultAdNetworksConfig());
  if (kind == "banner") {
    // Static, so that the view is still held once this function has returned and the frames begin.
    static std::shared_ptr<platform::BannerView> banner;
    banner = ads.primary.CreateBanner("demo-banner", platform::AdSize::Banner(),
                                      platform::AdPosition::Bottom);
    banner->LoadAd({});
    return;
  }
  platform::AdOverlaySpec spec;
  spec.network = "primary";
  spec.unitId = "demo-unit";
  spec.kind = kind == "rewarded" ? platform::AdKind::Rewarded : platform::AdKind::Interstitial;
  spec.canSkip = kind == "rewarded";
  spec.testAd = true;
  ads.simulation->openOverlay(spec, [](platform::AdOutcome) {});
}

}  // namespace

int main(int argc, char** argv) {
  platform::WindowOptions options;
  int vehicles = 6;
  std::string camera;
  // "interstitial", "rewarded" or "banner": a simulated ad over the scene.
  std::string ad;
  bool widgets = false;
  // Options come in pairs of name and value, and the bound i + 1 < argc makes sure that the value
  // exists. A last name without a value is ignored, and an unknown name is passed over with its
  // value: "--frames 10 --widgets" runs 10 frames without the widgets.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--screenshot")
      options.screenshotFile = v;
    else if (a == "--after")
      options.screenshotAfter = std::atof(v.c_str());
    else if (a == "--input-script")
      options.inputScriptFile = v;
    else if (a == "--frames")
      options.frames = std::atol(v.c_str());
    else if (a == "--vehicles")
      vehicles = std::atoi(v.c_str());
    else if (a == "--camera")
      camera = v;
    else if (a == "--ad")
      ad = v;
    else if (a == "--widgets")
      widgets = v == "on";
  }
  platform::World world;
  // Stays null until the callback below has built the scene, hence the check before the final
  // count is printed.
  int* clicks = nullptr;
  // The scene is built first, because the steps after it look up "Main Camera" and "Canvas" by
  // name.
  options.beforeFirstFrame = [&](platform::World& w) {
    clicks = demo_scene::Build(w, vehicles).clicks;
    // "x,y,z,pitch,yaw": another viewpoint, for a look at the details.
    float x, y, z, pitch, yaw;
    // All five numbers must be read before the camera moves; an empty or cut-short option leaves
    // it where it was. "0,12,-20,30,0" puts it at (0, 12, -20), with pitch 30 and no yaw.
    if (std::sscanf(camera.c_str(), "%f,%f,%f,%f,%f", &x, &y, &z, &pitch, &yaw) == 5) {
      auto* cam = w.Find("Main Camera");
      cam->transform().localPosition = {x, y, z};
      cam->transform().setLocalEulerAngles({pitch, yaw, 0});
    }
    if (widgets) addWidgets(w);
    if (!ad.empty()) showAd(w, ad);
  };
  platform::WindowedRun run = platform::RunWindowed(world, options);
  // Exit code 3 is returned here when no window opened. An error after opening is only printed,
  // and the run's own exit code is returned.
  if (!run.opened) {
    std::fprintf(stderr, "window_demo: no window: %s\n", run.error.c_str());
    return 3;
  }
  if (!run.error.empty()) std::fprintf(stderr, "window_demo: %s\n", run.error.c_str());
  std::printf("window_demo: %ld frames, %d clicks\n", run.frames, clicks ? *clicks : 0);
  return run.exitCode;
}

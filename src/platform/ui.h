#pragma once
// User-interface components as data; the windowed front end draws them and
// routes pointer hits to buttons, toggles and sliders.
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/component.h"
#include "platform/math.h"

namespace platform {

// A list of argument-less listeners, called in the order they were added.
class Listeners {
 public:
  void AddListener(std::function<void()> f) { list_.push_back(std::move(f)); }
  void RemoveAllListeners() { list_.clear(); }
  void Invoke() const {
    auto copy = list_;  // a listener may change the list
    for (auto& f : copy) f();
  }
  size_t size() const { return list_.size(); }

 private:
  std::vector<std::function<void()>> list_;
};

template <class T>
class ValueListeners {
 public:
  void AddListener(std::function<void(T)> f) { list_.push_back(std::move(f)); }
  void RemoveAllListeners() { list_.clear(); }
  void Invoke(T v) const {
    auto copy = list_;
    for (auto& f : copy) f(v);
  }

 private:
  std::vector<std::function<void(T)>> list_;
};

// Where a widget sits on the screen: anchors and pivot in 0..1 of the parent
// rectangle, offset and size in reference pixels.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};
};

// Reserves a strip of the screen for banner ads: the layout below it keeps
// clear of the strip.
class SafeAreaLayout : public Component {
 public:
  enum class Mode { None, AdSpace_Bottom, AdSpace_Top };
  Mode mode = Mode::None;
  // Height of the ad strip, reference pixels.
  float adSpace = 0;

  // The free area of each ad-space mode, fractions of the screen (x, y,
  // width, height; a width of 0 keeps the full width): a strip of 100 pixels
  // of a 1280 x 720 reference screen, across its short side (wide screens)
  // or its long side (tall screens).
  static constexpr Vec4 kAdSpaceBottomWide{0, 0.1389f, 0, 0.8611f};
  static constexpr Vec4 kAdSpaceBottomTall{0, 0.078125f, 0, 0.921875f};
  static constexpr Vec4 kAdSpaceTopWide{0, 0, 0, 0.8611f};
  static constexpr Vec4 kAdSpaceTopTall{0, 0, 0, 0.921875f};

  // The mode shared by every safe-area layout of a world (None until the
  // game picks one); it takes precedence over a layout's own `mode`.
  static Mode Sim(const World& world);
  static void SetSim(World& world, Mode mode);

  // The mode this layout follows: the shared one when set, else its own.
  Mode effectiveMode() const;
  // The area panels are fitted into, fractions of the screen (x, y, width,
  // height): the device's safe area, less the ad strip of the mode.
  Vec4 fittedArea(const Screen& screen) const;
};

// Lays its widget out over a point of the 3D world, as a label above a
// scene object: the point is its own object's position plus `offset`
// (world metres), seen by the main camera, and the widget's anchors refer
// to that point instead of a parent rectangle. Nothing below it is drawn or
// hit while there is no main camera or the point is behind it.
class WorldAnchor : public Component {
 public:
  Vec3 offset{0, 0, 0};
  // Shifted as little as it takes to lie wholly on the screen when its point
  // is near an edge, so a label over something at the edge is never cut.
  bool keepOnScreen = false;
};

class Text : public Component {
 public:
  std::string text;
  Color color = Color::black();
  int fontSize = 32;
  enum class Align { Left, Center, Right } alignment = Align::Center;
  // Where the lines sit in the label's box, top to bottom.
  enum class VerticalAlign { Top, Middle, Bottom } verticalAlignment = VerticalAlign::Middle;
  // False: pointer presses pass through the label (a toast over the board).
  bool raycastTarget = true;
  // A TrueType font file to draw with instead of the interface's own (an
  // icon font whose glyphs are written as their code points); empty: the
  // interface font.
  std::string font;
};

class Image : public Component {
 public:
  Color color = Color::white();
  // 0..1 of the picture shown, for bars.
  float fillAmount = 1;
  // Name of the picture, or of the render target a camera draws into.
  std::string sprite;
  bool raycastTarget = true;
};

class Button : public Component {
 public:
  bool interactable = true;
  Listeners onClick;
  // Presses the button as a pointer would: nothing when not interactable or inactive.
  void Click();
};

class Toggle : public Component {
 public:
  bool interactable = true;
  ValueListeners<bool> onValueChanged;
  bool isOn() const { return isOn_; }
  // Sets the state and tells the listeners when it changed.
  void setIsOn(bool on);
  // Sets the state without telling anyone.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

 private:
  bool isOn_ = false;
};

class Slider : public Component {
 public:
  bool interactable = true;
  float minValue = 0;
  float maxValue = 1;
  ValueListeners<float> onValueChanged;
  float value() const { return value_; }
  void setValue(float v);
  void SetValueWithoutNotify(float v);

 private:
  float value_ = 0;
};

// Alpha and interaction of a whole panel.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace platform

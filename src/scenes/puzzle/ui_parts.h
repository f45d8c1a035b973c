#pragma once
// Builders for the puzzle scene's screen widgets, in reference pixels of the
// 540 x 960 portrait screen (positions from the parent's centre), and the
// look they share: one text size per role, one colour per kind of button,
// panels as a card over a dimmed screen.
#include <string>

#include "content/icon_glyphs.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace ui_parts {

inline constexpr float kScreenW = 540, kScreenH = 960;

// Text sizes by role, reference pixels. Tips stay at least 16 px tall on a
// 540 x 960 screen after shrinking to fit.
inline constexpr int kTitleText = 32;
inline constexpr int kHeadingText = 28;
inline constexpr int kBodyText = 24;
inline constexpr int kButtonText = 24;
// The captions of the HUD's row buttons, narrower than the panels' ones.
inline constexpr int kHudButtonText = 20;
inline constexpr int kSmallText = 18;
inline constexpr int kTipText = 22;
inline constexpr int kToastText = 20;
inline constexpr int kIconText = 30;

// The card panels sit on: below the HUD's two top rows, above its power-ups.
inline constexpr platform::Vec2 kCardAt{0, -40};
inline constexpr platform::Vec2 kCardSize{480, 600};
inline constexpr platform::Vec2 kButtonSize{200, 64};
inline constexpr platform::Vec2 kWideButtonSize{300, 68};

// What a button does, by its colour: go on, another way, a video, back out.
enum class Tone { Primary, Secondary, Video, Neutral, Hud };

platform::Color ToneColor(Tone tone);
inline const platform::Color kCardColor{0.98f, 0.96f, 0.91f, 1};
inline const platform::Color kInkColor{0.16f, 0.18f, 0.24f, 1};
inline const platform::Color kCoinColor{1.0f, 0.78f, 0.1f, 1};
// The power-ups' colours: their buttons, and the marks of what they switched off.
inline const platform::Color kBarrierTone{0.92f, 0.3f, 0.25f, 1};
inline const platform::Color kPedestrianTone{0.2f, 0.62f, 0.95f, 1};
inline const platform::Color kHammerTone{0.95f, 0.6f, 0.12f, 1};

platform::GameObject* Widget(platform::World& world, platform::GameObject* parent,
                             const std::string& name, platform::Vec2 at, platform::Vec2 size,
                             bool active = true);
platform::Text* Label(platform::World& world, platform::GameObject* parent, const std::string& name,
                      platform::Vec2 at, const std::string& text, int fontSize = kBodyText,
                      platform::Color color = platform::Color::white());
// A label of `size` reference pixels.
platform::Text* SizedLabel(platform::World& world, platform::GameObject* parent,
                           const std::string& name, platform::Vec2 at, platform::Vec2 size,
                           const std::string& text, int fontSize,
                           platform::Color color = platform::Color::white());
// An icon: the glyph drawn with the icon font, in a square of `size` pixels.
platform::Text* Icon(platform::World& world, platform::GameObject* parent, const std::string& name,
                     platform::Vec2 at, const icon_glyphs::Glyph& glyph, float size,
                     platform::Color color = platform::Color::white());
// A full-screen dimmed panel, hidden unless asked.
platform::GameObject* Panel(platform::World& world, platform::GameObject* parent,
                            const std::string& name, bool active = false,
                            platform::Color color = {0.02f, 0.04f, 0.1f, 0.62f});
// The card a panel's content sits on, as the panel's child (drawn first).
platform::GameObject* Card(platform::World& world, platform::GameObject* panel,
                           platform::Vec2 at = kCardAt, platform::Vec2 size = kCardSize);
// The panel's title on a ribbon across the top of its card.
platform::Text* Title(platform::World& world, platform::GameObject* panel, const std::string& text,
                      platform::Vec2 cardAt = kCardAt, platform::Vec2 cardSize = kCardSize);
// A button with its caption (child "Label", which spans it and no more) and,
// when given, an icon before the caption (child "Icon").
platform::GameObject* ButtonWidget(platform::World& world, platform::GameObject* parent,
                                   const std::string& name, platform::Vec2 at,
                                   const std::string& caption, bool active = true,
                                   Tone tone = Tone::Primary, platform::Vec2 size = kButtonSize,
                                   const icon_glyphs::Glyph* icon = nullptr,
                                   int captionSize = kButtonText);
// A message label on a pill, hidden until a toast shows it; presses pass
// through it. The pill is light for the dark messages, dark for white ones.
platform::Text* Toast(platform::World& world, platform::GameObject* parent, const std::string& name,
                      platform::Vec2 at, bool darkText = true, float width = 440);

}  // namespace ui_parts

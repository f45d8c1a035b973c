/*
 * Builds a full-screen canvas holding a wrapped message and one button that ends the program with
 * the given exit code. The text passes through WrapText, which marks the breaks with newlines, and
 * is then split at them so that each line gets its own text widget.
 */
#include "scenes/notice_scene.h"

#include <sstream>
#include <vector>

#include "platform/ui.h"
#include "platform/world.h"

namespace {

using platform::GameObject;
using platform::World;

// Characters a line of the message holds at its font size on the 540 px
// wide screen.
constexpr size_t kLineCharacters = 30;
constexpr int kMessageFontSize = 26;
// Height of one line of the message, pixels.
constexpr float kLineHeight = 40;
constexpr const char* kQuitCaption = "QUIT";

GameObject* widget(World& world, GameObject* parent, const char* name, platform::Vec2 at,
                   platform::Vec2 size) {
  GameObject* o = world.CreateObject(name, parent);
  auto* rect = o->AddComponent<platform::RectTransform>();
  rect->anchoredPosition = at;
  rect->sizeDelta = size;
  return o;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void addMessage(World& world, GameObject* canvas, std::string message) {
  // The line printed for a terminal starts in lower case; the screen's starts a sentence.
  if (!message.empty() && message[0] >= 'a' && message[0] <= 'z') message[0] -= 'a' - 'A';
  const std::vector<std::string> lines = linesOf(WrapText(message, kLineCharacters));
  // Centred a little above the middle of the screen, the button below.
  const float top = 150 + kLineHeight * static_cast<float>(lines.size()) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Rows step down from the top one: three lines give top = 150 + 60 = 210 and rows at 210, 170
    // and 130.
    const float y = top - kLineHeight * static_cast<float>(i);
    auto* text = widget(world, canvas, "Message", {0, y}, {500, kLineHeight})
                     ->AddComponent<platform::Text>();
    text->text = lines[i];
    text->fontSize = kMessageFontSize;
    text->color = platform::Color::white();
  }
}

}  // namespace

// Words are split at any whitespace, so newlines and repeated spaces in the text become single
// spaces or line breaks. Empty text gives an empty string, and the notice then has no message
// rows.
std::string WrapText(const std::string& text, size_t width) {
  std::istringstream words(text);
  std::string out, line;
  for (std::string word; words >> word;) {
    // The 1 is the joining space: at width 30, a line of 24 characters takes a word of 5 (24 + 1 +
    // 5 = 30) but not one of 6. The empty check keeps an overlong first word from leaving a blank
    // line before it.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line;
}

void BuildNoticeScene(World& world, const std::string& message, int exitCode) {
  auto scope = world.construction();
  GameObject* canvas = widget(world, nullptr, "Canvas", {0, 0}, {540, 960});
  canvas->AddComponent<platform::Image>()->color = {0.1f, 0.12f, 0.2f, 1};
  addMessage(world, canvas, message);
  GameObject* quit = widget(world, canvas, kNoticeQuitButton, {0, -150}, {240, 80});
  quit->AddComponent<platform::Image>()->color = {0.95f, 0.7f, 0.1f, 1};
  auto* button = quit->AddComponent<platform::Button>();
  auto* caption = widget(world, quit, "Label", {0, 0}, {240, 60})->AddComponent<platform::Text>();
  caption->text = kQuitCaption;
  caption->color = platform::Color::black();
  World* w = &world;
  // The exit code is copied into the handler because the click comes after this function has
  // returned.
  button->onClick.AddListener([w, exitCode] { w->app().Quit(exitCode); });
}

/*
 * Takes the label's text at Awake, blanks the label and appends the text again from a timed
 * sequence. Awake asks for PlayText by the name listed in the operations table, so the two
 * spellings must agree.
 */
#include "frontend/ui_text_type_writer.h"

#include "platform/game_object.h"

const platform::NamedOperations* UITextTypeWriter::operations() const {
  static const auto table = platform::NamedOperations::of<UITextTypeWriter>({
      {"PlayText", &UITextTypeWriter::PlayText},
  });
  return &table;
}

void UITextTypeWriter::Awake() {
  txt = GetComponent<platform::Text>();
  if (!txt) return;
  story = txt->text;
  txt->text.clear();
  Invoke("PlayText", 0);
}

void UITextTypeWriter::PlayText() {
  StartCoroutine(TypeLetters());
}

platform::Sequence UITextTypeWriter::TypeLetters() {
  for (char c : story) {
    if (txt) txt->text += c;
    co_await platform::WaitForSeconds{kLetterSeconds};
  }
}

// An on-screen keyboard that types into one text field, for a remote or a finger: a grid of
// keys on a panel over the dialog ("UI/ScreenKeyboard" on ModMenu). The arrows move between
// the keys and Enter presses one (a tap does the same); the shift key switches the letters'
// case, the backspace key takes the last character off, and the done key or Back closes the
// keyboard, leaving the text in the field. The characters key turns to pages of the Chinese
// characters most used in names (NameCharacters.h), forty to a page in the letters' grid,
// with keys to the previous and next pages and one back to the letters. Every key goes
// through the field's own checks
// (its length limit and the characters it takes), so the keyboard puts in nothing that
// typing could not; a refused key leaves the text as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Subscription.h"
#include "engine/ui/IUINotices.h"

namespace engine {
class GameObject;
class InputField;
class UIText;
class World;
}  // namespace engine

namespace ui {

class ScreenKeyboard : public engine::Component, public engine::IUINotices {
 public:
  static constexpr const char* kPath = "UI/ScreenKeyboard";
  // The character keys, row by row; each key's object is named after its character.
  static constexpr std::string_view kRows[] = {"1234567890", "qwertyuiop", "asdfghjkl@", "zxcvbnm_-."};
  // The character keys of a Chinese page ("Hanzi/0" to "Hanzi/39", row by row), and the pages.
  static constexpr int kPageKeys = 40;
  static int PageCount();

  // Opens the keyboard over the top dialog, typing into field.
  static void Open(engine::World& world, engine::InputField& field);
  static void Build(engine::GameObject& root);
  // The open keyboard of the world, or null.
  static ScreenKeyboard* Of(engine::World& world);

  // --- what the keys do
  void Type(std::string_view text);
  void Backspace();
  void Shift();
  void Done();
  // Turns to the Chinese pages (at the page last shown) or back to the letters.
  void ShowCharacters(bool on);
  // Turns the Chinese pages by that many, round from the last to the first.
  void TurnPage(int by);
  // Types the character of the key at that place on the Chinese page shown.
  void TypeCharacter(int key);

  bool shifted() const { return _shifted; }
  bool showingCharacters() const { return _characters; }
  int page() const { return _page; }
  engine::InputField* field() const { return _field.get(); }

  void OnShow(const engine::UIArgs& args) override;

 private:
  class Builder;
  void Refresh();
  void RefreshPage();

  engine::Ref<engine::InputField> _field;
  engine::Ref<engine::UIText> _preview;
  std::vector<engine::Ref<engine::UIText>> _letterCaptions;  // switched by shift
  bool _shifted = false;
  // The letters' own keys (the shared ones stay: backspace and done) and the Chinese page.
  std::vector<engine::Ref<engine::GameObject>> _letterKeys;
  engine::Ref<engine::GameObject> _characterPage;
  std::vector<engine::Ref<engine::UIText>> _characterCaptions;  // one per place, as the page says
  engine::Ref<engine::UIText> _pageNumber;
  // The two keys that switch between the pages, at one place, so a remote's focus stays put.
  engine::Ref<engine::GameObject> _toCharacters, _toLetters;
  bool _characters = false;
  int _page = 0;
  std::vector<engine::Subscription> _clicks;
};

}  // namespace ui

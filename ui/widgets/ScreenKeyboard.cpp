#include "ui/widgets/ScreenKeyboard.h"

#include <cctype>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "ui/ModMenu.h"
#include "ui/widgets/MenuBackBtn.h"
#include "ui/widgets/NameCharacters.h"
#include "ui/widgets/UIStyle.h"
#include "ui/widgets/UITweener.h"

namespace ui {

using namespace engine;

namespace {

// Ten keys to a row, this far apart; the last row's keys span one to three columns.
constexpr float kPitchX = 100;
constexpr float kPitchY = 118;
constexpr Vec2 kKey{90, 104};
constexpr float kFirstRowY = 175;
constexpr float kLastRowY = kFirstRowY - static_cast<float>(std::size(ScreenKeyboard::kRows)) * kPitchY;
constexpr int kColumns = 10;
constexpr float kCharacterSize = 58;  // a Chinese character wants more size than a letter to read
constexpr Color kPlaceholder{0.55f, 0.5f, 0.45f, 1};

float ColumnX(float column) { return -4.5f * kPitchX + column * kPitchX; }
Vec2 GridAt(std::size_t row, std::size_t column) {
  return {ColumnX(static_cast<float>(column)), kFirstRowY - static_cast<float>(row) * kPitchY};
}

}  // namespace

class ScreenKeyboard::Builder {
 public:
  explicit Builder(ScreenKeyboard& keyboard) : _keyboard(keyboard) {}

  void Build(GameObject& root) {
    root.AddComponent<RectTransform>().SetStretch();
    UIStyle::Backdrop(root, {0, 0, 0, 0.35f});  // lighter: the form being filled shows through
    // Low on the screen, under the form's fields, and clear of a banner along the bottom.
    GameObject& panel = UIStyle::Panel(root, "Panel", {0, 0}, {1040, 800});
    panel.GetComponent<RectTransform>()->SetPlaced({0.5f, 0}, {0, 600}, {1040, 800});
    panel.AddComponent<UITweener>(UITweener::Kind::Pop);

    GameObject& box = UIStyle::Place(panel, "Preview", {0.5f, 0.5f}, {0, 310}, {960, 110}).gameObject();
    UIStyle::Sliced(box, "UI/Panel", Color::White(), 24).SetRaycastTarget(false);
    _keyboard._preview = &UIStyle::Label(box, "Text", "", 48, UIStyle::kInk, {0, 0}, {920, 100});
    _keyboard._preview->SetBestFit(28);
    _keyboard._pageNumber = &UIStyle::Label(box, "Page", "", 30, kPlaceholder, {400, 0}, {130, 100});

    for (std::size_t row = 0; row < std::size(kRows); ++row)
      for (std::size_t column = 0; column < kRows[row].size(); ++column) CharacterKey(panel, kRows[row][column], row, column);
    // Spans of 2, 3, 2, 2 and 1 columns keep each key's neighbour along the row nearer than
    // the keys above it, so left and right walk the last row.
    Letters(Icon(Key(panel, "Shift", {ColumnX(0.5f), kLastRowY}, 2, UIStyle::kOrange, &ScreenKeyboard::Shift), "UI/Arrow", 90));
    Letters(Key(panel, "Space", {ColumnX(3), kLastRowY}, 3, UIStyle::kBlue, [](ScreenKeyboard& k) { k.Type(" "); }));
    Icon(Key(panel, "Backspace", {ColumnX(5.5f), kLastRowY}, 2, UIStyle::kOrange, &ScreenKeyboard::Backspace), "UI/Arrow", 180);
    // Done is the keyboard's back control: the Back key does the same.
    Button& done = Key(panel, "Done", {ColumnX(7.5f), kLastRowY}, 2, UIStyle::kGreen, nullptr);
    Icon(done, "UI/Check", 0);
    done.gameObject().AddComponent<MenuBackBtn>();
    _keyboard._toCharacters = &Letters(Caption(Key(panel, "Characters", {ColumnX(9), kLastRowY}, 1, UIStyle::kOrange,
                                                   [](ScreenKeyboard& k) { k.ShowCharacters(true); }),
                                               "中文"))
                                   .gameObject();
    BuildCharacterPage(panel);
  }

 private:
  template <typename Action>
  Button& Key(GameObject& panel, const std::string& name, Vec2 at, int columns, Color tint, Action action) {
    const Vec2 size{kKey.x + kPitchX * static_cast<float>(columns - 1), kKey.y};
    Button& button = UIStyle::Button(panel, name, "", at, size, tint);
    if constexpr (!std::is_same_v<Action, std::nullptr_t>) {
      Ref<ScreenKeyboard> self(&_keyboard);
      _keyboard._clicks.push_back(button.OnClick().Subscribe([self, action] {
        if (ScreenKeyboard* keyboard = self.get()) std::invoke(action, *keyboard);
      }));
    }
    return button;
  }

  void CharacterKey(GameObject& panel, char c, std::size_t row, std::size_t column) {
    Button& key = Key(panel, std::string(1, c), GridAt(row, column), 1, UIStyle::kBlue, [c](ScreenKeyboard& k) {
      k.Type(std::string(1, k.shifted() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c));
    });
    UIText* caption = CaptionOf(key);
    caption->SetText(std::string(1, c));
    if (std::isalpha(static_cast<unsigned char>(c))) _keyboard._letterCaptions.emplace_back(caption);
    Letters(key);
  }

  // The Chinese page over the letters' grid: its keys' captions follow the page shown; the
  // previous and next keys stand where shift and space do, the letters key where the
  // characters key does.
  void BuildCharacterPage(GameObject& panel) {
    GameObject& page = UIStyle::Stretch(panel, "Hanzi").gameObject();
    _keyboard._characterPage = &page;
    for (int place = 0; place < kPageKeys; ++place) {
      const auto at = static_cast<std::size_t>(place);
      Button& key = Key(page, std::to_string(place), GridAt(at / kColumns, at % kColumns), 1, UIStyle::kBlue,
                        [place](ScreenKeyboard& k) { k.TypeCharacter(place); });
      UIText* caption = CaptionOf(key);
      caption->SetFontSize(kCharacterSize);
      caption->SetBold(false);  // the strokes of a bold character run together at this size
      _keyboard._characterCaptions.emplace_back(caption);
    }
    Icon(Key(page, "PreviousPage", {ColumnX(0.5f), kLastRowY}, 2, UIStyle::kBlue, [](ScreenKeyboard& k) { k.TurnPage(-1); }),
         "UI/Arrow", 180);
    Icon(Key(page, "NextPage", {ColumnX(3), kLastRowY}, 3, UIStyle::kBlue, [](ScreenKeyboard& k) { k.TurnPage(1); }),
         "UI/Arrow", 0);
    _keyboard._toLetters =
        &Caption(Key(page, "Letters", {ColumnX(9), kLastRowY}, 1, UIStyle::kOrange, [](ScreenKeyboard& k) { k.ShowCharacters(false); }),
                 "abc")
             .gameObject();
    page.SetActive(false);
  }

  Button& Letters(Button& key) {
    _keyboard._letterKeys.emplace_back(&key.gameObject());
    return key;
  }
  static UIText* CaptionOf(Button& key) { return key.gameObject().Find("Label")->GetComponent<UIText>(); }
  // A word on a one-column key: the caption takes the key's whole width to stay readable.
  static Button& Caption(Button& key, const char* text) {
    UIText* caption = CaptionOf(key);
    caption->SetText(text);
    caption->gameObject().GetComponent<RectTransform>()->SetOffsets({0, 10}, {0, -4});
    return key;
  }

  static Button& Icon(Button& key, const char* sprite, float degrees) {
    GameObject& icon = UIStyle::Place(key.gameObject(), "Icon", {0.5f, 0.5f}, {0, 4}, {64, 64}).gameObject();
    icon.AddComponent<UIImage>(sprite).SetRaycastTarget(false);
    icon.transform().SetLocalRotation(degrees);
    return key;
  }

  ScreenKeyboard& _keyboard;
};

void ScreenKeyboard::Build(GameObject& root) {
  auto& keyboard = root.AddComponent<ScreenKeyboard>();
  Builder(keyboard).Build(root);
}

void ScreenKeyboard::Open(World& world, InputField& field) {
  if (!world.prefabs().Contains(kPath)) world.prefabs().Register(kPath, &ScreenKeyboard::Build);
  UIModule& menu = ModMenu::Of(world);
  if (ScreenKeyboard* open = Of(world)) {  // one at a time: the open one moves to this field
    open->OnShow(UIArgs(Ref<InputField>(&field)));
    return;
  }
  menu.Overlay({kPath}, UIArgs(Ref<InputField>(&field)));
}

ScreenKeyboard* ScreenKeyboard::Of(World& world) {
  UIModule& menu = ModMenu::Of(world);
  GameObject* open = menu.Find(kPath);
  return open && menu.IsShown(*open) ? open->GetComponent<ScreenKeyboard>() : nullptr;
}

void ScreenKeyboard::OnShow(const UIArgs& args) {
  const auto* field = std::any_cast<Ref<InputField>>(&args);
  _field = field ? *field : Ref<InputField>();
  if (!_field) Log::Warning("the on-screen keyboard was opened with no text field; its keys do nothing");
  _shifted = false;
  _page = 0;
  ShowCharacters(false);
}

int ScreenKeyboard::PageCount() { return static_cast<int>((kNameCharacters.size() + kPageKeys - 1) / kPageKeys); }

void ScreenKeyboard::Type(std::string_view text) {
  InputField* field = _field.get();
  if (!field) return;
  // SetText checks the whole text as the field would check it typed, and logs a refusal.
  if (field->SetText(field->text() + std::string(text))) Refresh();
}

void ScreenKeyboard::TypeCharacter(int key) {
  const auto at = static_cast<std::size_t>(_page) * kPageKeys + static_cast<std::size_t>(key);
  if (key < 0 || key >= kPageKeys || at >= kNameCharacters.size()) return;
  Type(Utf8::Encode(kNameCharacters.substr(at, 1)));
}

void ScreenKeyboard::ShowCharacters(bool on) {
  // The focus on the switch goes to the switch back, which takes its place.
  FocusNavigator& focus = UIEventSystem::Of(world()).focus();
  GameObject* from = (on ? _toCharacters : _toLetters).get();
  const bool onSwitch = from && focus.focused() && &focus.focused()->gameObject() == from;
  _characters = on;
  for (const Ref<GameObject>& key : _letterKeys)
    if (GameObject* o = key.get()) o->SetActive(!on);
  if (GameObject* page = _characterPage.get()) page->SetActive(on);
  if (GameObject* to = (on ? _toLetters : _toCharacters).get(); onSwitch && to)
    focus.Focus(to->GetComponent<Selectable>(), true);
  RefreshPage();
  Refresh();
}

void ScreenKeyboard::TurnPage(int by) {
  const int pages = PageCount();
  _page = ((_page + by) % pages + pages) % pages;
  RefreshPage();
}

void ScreenKeyboard::RefreshPage() {
  if (UIText* number = _pageNumber.get())
    number->SetText(_characters ? std::to_string(_page + 1) + "/" + std::to_string(PageCount()) : std::string());
  // Captions are set only while the page shows: measured hidden, forty large characters
  // would take the glyph atlas's room from the letters.
  if (!_characters) return;
  for (std::size_t place = 0; place < _characterCaptions.size(); ++place) {
    UIText* caption = _characterCaptions[place].get();
    if (!caption) continue;
    const std::size_t at = static_cast<std::size_t>(_page) * kPageKeys + place;
    // A last page not full leaves its places after the table's end empty and out of reach.
    if (GameObject* key = caption->gameObject().parent()) key->SetActive(at < kNameCharacters.size());
    if (at < kNameCharacters.size()) caption->SetText(Utf8::Encode(kNameCharacters.substr(at, 1)));
  }
}

void ScreenKeyboard::Backspace() {
  InputField* field = _field.get();
  if (!field || field->text().empty()) return;
  std::vector<char32_t> chars = Utf8::Decode(field->text());
  chars.pop_back();
  field->SetText(Utf8::Encode(std::u32string_view(chars.data(), chars.size())));
  Refresh();
}

void ScreenKeyboard::Shift() {
  _shifted = !_shifted;
  Refresh();
}

void ScreenKeyboard::Done() { ModMenu::Of(world()).Back(true); }

void ScreenKeyboard::Refresh() {
  for (const Ref<UIText>& caption : _letterCaptions)
    if (UIText* text = caption.get()) {
      const char c = text->content().empty() ? ' ' : text->content()[0];
      text->SetText(std::string(1, static_cast<char>(_shifted ? std::toupper(c) : std::tolower(c))));
    }
  UIText* preview = _preview.get();
  if (!preview) return;
  const InputField* field = _field.get();
  const bool empty = !field || field->text().empty();
  // What the field shows (a password as dots), else its placeholder as the hint.
  const UIText* placeholder = field ? field->placeholder() : nullptr;
  preview->SetText(empty ? (placeholder ? placeholder->content() : std::string()) : field->ShownText() + "|");
  preview->SetColor(empty ? kPlaceholder : UIStyle::kInk);
}

}  // namespace ui

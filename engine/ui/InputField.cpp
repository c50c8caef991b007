/*
 * Keeps a line of text as code points in _chars, with _caret and _anchor as indices into it, and
 * mirrors it as UTF-8 in _text for listeners. Input arrives through Type, Compose, Navigate and
 * OnPointerClick; edits to _chars end in Changed, which renews _text and raises the change event,
 * and then in Refresh, which derives the view, scroll and bar positions from the state.
 * FocusChanged switches editing on and off together with the system's text entry. Update only
 * blinks the caret and refreshes when the text area's width has changed.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/TextEntry.h"
#include "engine/render/Screen.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"

namespace engine {
namespace {

constexpr float kSidePadding = 24;
// Seconds the caret stays shown, and then hidden, so a full blink takes 1.06 seconds.
constexpr double kBlinkHalf = 0.53;

// Utf8::Next moves pos past the code point it reads, so the loop has no step of its own. Decoding
// first lets the caret and the limit count code points instead of bytes.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (std::size_t pos = 0; pos < text.size();) out += Utf8::Next(text, pos);
  return out;
}

RectTransform& Stretched(GameObject& parent, const char* name, Vec2 lo = {}, Vec2 hi = {}) {
  GameObject& o = parent.AddChild(name);
  auto& r = o.AddComponent<RectTransform>();
  r.SetStretch();
  r.SetOffsets(lo, hi);
  return r;
}

// A bar inside the text area, placed by its left edge from the area's left edge.
GameObject& Bar(GameObject& area, const char* name, Color color, float height) {
  GameObject& o = area.AddChild(name);
  auto& r = o.AddComponent<RectTransform>();
  r.SetAnchorMin({0, 0.5f});
  r.SetAnchorMax({0, 0.5f});
  r.SetPivot({0, 0.5f});
  r.SetSizeDelta({4, height});
  auto& image = o.AddComponent<UIImage>();
  image.SetColor(color);
  // The bars lie over the field, so they must not catch the presses meant for it.
  image.SetRaycastTarget(false);
  o.SetActive(false);
  return o;
}

// Keeps the bar's height and draws it at least 1 unit wide; callers hide a bar that has nothing to
// show.
void Place(GameObject* bar, float x, float width, float y = 0) {
  if (!bar) return;
  auto* r = bar->GetComponent<RectTransform>();
  r->SetAnchoredPosition({x, y});
  r->SetSizeDelta({std::max(width, 1.0f), r->sizeDelta().y});
}

}  // namespace

InputField::InputField(float fontSize) : _fontSize(fontSize) {}

// Builds the child widgets once. Text and placeholder set before this runs are already stored in
// the members, so the SetText call on the placeholder and the closing Refresh bring them into
// view.
void InputField::Awake() {
  GameObject& self = gameObject();
  RectTransform& area = Stretched(self, "Text Area", {kSidePadding, 6}, {-kSidePadding, -6});
  area.gameObject().AddComponent<Mask>();  // long text scrolls inside the field
  _textArea = &area;
  _selection = &Bar(area.gameObject(), "Selection", {0.55f, 0.75f, 1.0f, 0.8f}, _fontSize * 1.15f);
  auto makeText = [&](const char* name, Color color) -> UIText& {
    RectTransform& r = Stretched(area.gameObject(), name);
    auto& t = r.gameObject().AddComponent<UIText>("", _fontSize);
    t.SetAlignment(TextAlignment::Left);
    t.SetColor(color);
    return t;
  };
  _placeholder = &makeText("Placeholder", {0.55f, 0.55f, 0.6f, 1});
  _placeholder->SetText(_placeholderText);
  _textView = &makeText("Text", {0.16f, 0.16f, 0.22f, 1});
  _underline = &Bar(area.gameObject(), "Composition", {0.16f, 0.16f, 0.22f, 1}, 3);
  _caretObject = &Bar(area.gameObject(), "Caret", {0.16f, 0.16f, 0.22f, 1}, _fontSize * 1.1f);
  Refresh();
}

void InputField::SetPlaceholder(std::string text) {
  _placeholderText = std::move(text);
  if (UIText* p = _placeholder.get()) p->SetText(_placeholderText);
}

// Compiles the pattern once for later checks in Allowed. Text already in the field is not checked
// again.
void InputField::SetContentPattern(std::string_view pattern) {
  if (pattern.empty()) {
    _pattern.reset();
    return;
  }
  try {
    _pattern.emplace(std::string(pattern));
  } catch (const std::regex_error& e) {
    Log::Error("the content pattern \"", pattern, "\" of the text field \"", gameObject().name(), "\" is broken (", e.what(),
               "); it allows every character");
    _pattern.reset();
  }
}

// Tells whether c may stand at index at. Control characters are refused for every content type,
// which drops line breaks and tabs from pasted text and keeps the field to one line. The index
// matters for a minus sign, which numbers take only at 0.
bool InputField::Allowed(char32_t c, std::size_t at) const {
  if (c < 0x20 || c == 0x7F) return false;
  const bool digit = c >= U'0' && c <= U'9';
  const bool letter = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
  switch (_type) {
    case ContentType::Standard:
    case ContentType::Password: break;
    case ContentType::Integer:
      if (!digit && !(c == U'-' && at == 0)) return false;
      break;
    case ContentType::Decimal:
      if (!digit && !(c == U'-' && at == 0) && !(c == U'.' && _chars.find(U'.') == std::u32string::npos)) return false;
      break;
    case ContentType::Alphanumeric:
      if (!digit && !letter) return false;
      break;
    case ContentType::Email:
      if (c > 0x7E || c == U' ') return false;
      break;
    case ContentType::Pin:
      if (!digit) return false;
      break;
  }
  if (_pattern) {
    std::string one;
    Utf8::Append(one, c);
    // regex_match must cover the whole string, here a single character, so a pattern describes one
    // character and not the text: "[0-9]+" accepts the same as "[0-9]".
    if (!std::regex_match(one, *_pattern)) return false;
  }
  return true;
}

bool InputField::SetText(std::string_view text) {
  const std::u32string chars = Decode(text);
  if (_limit > 0 && chars.size() > static_cast<std::size_t>(_limit)) {
    Log::Warning("the text field \"", gameObject().name(), "\" holds at most ", _limit, " characters; a text of ", chars.size(),
                 " was refused");
    return false;
  }
  // All characters are checked before any state changes, so a refused text leaves the old text,
  // caret and selection as they were.
  for (std::size_t i = 0; i < chars.size(); ++i)
    if (!Allowed(chars[i], i)) {
      Log::Warning("the text field \"", gameObject().name(), "\" does not take the text given (a character it does not allow)");
      return false;
    }
  _chars = chars;
  _caret = _anchor = static_cast<int>(_chars.size());
  Changed();
  Refresh();
  return true;
}

std::string InputField::SelectedText() const {
  const auto [lo, hi] = std::minmax(_caret, _anchor);
  return Utf8::Encode(std::u32string_view(_chars).substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo)));
}

// lo and hi are references to _caret and _anchor, since std::minmax returns references. The erase
// therefore has to come before the assignment, which would change them. With nothing selected the
// range is empty and the caret stays.
void InputField::EraseSelection() {
  const auto [lo, hi] = std::minmax(_caret, _anchor);
  _chars.erase(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo));
  _caret = _anchor = lo;
}

// The selection goes first, so the room it took counts towards the limit. Disallowed characters
// are skipped one by one, while reaching the limit ends the insertion: with a limit of 5 and 3
// characters present, inserting "abcd" takes "ab".
bool InputField::Insert(std::u32string_view chars) {
  EraseSelection();
  bool refused = false;
  std::u32string accepted;
  for (char32_t c : chars) {
    if (_limit > 0 && _chars.size() + accepted.size() >= static_cast<std::size_t>(_limit)) {
      Log::Warning("the text field \"", gameObject().name(), "\" holds at most ", _limit, " characters; the rest was refused");
      refused = true;
      break;
    }
    // The index is where c would land after the characters accepted so far, not its place in the
    // input, so a skipped character leaves no gap.
    if (Allowed(c, static_cast<std::size_t>(_caret) + accepted.size())) accepted += c;
    else refused = true;
  }
  _chars.insert(static_cast<std::size_t>(_caret), accepted);
  _caret = _anchor = _caret + static_cast<int>(accepted.size());
  if (!accepted.empty()) Changed();
  return !refused;
}

void InputField::Type(std::string_view utf8) {
  if (!_editing || !IsInteractable()) return;
  // Committed text takes the place of the composition, which would otherwise be shown beside it.
  _composition.clear();
  Insert(Decode(utf8));
  Refresh();
}

// The composition stays out of _chars, so it neither counts towards the limit nor raises the
// change event. The cursor is clamped because Refresh uses it as an index into the composition.
void InputField::Compose(std::string_view utf8, int cursor) {
  if (!_editing) return;
  _composition = Decode(utf8);
  _compositionCursor = std::clamp(cursor, 0, static_cast<int>(_composition.size()));
  Refresh();
}

// Handled keys return true even when nothing moves, such as Left at index 0. Without Shift, Left
// and Right collapse a selection to its lower or upper edge instead of moving by one; the Select
// keys move only _caret and leave _anchor as the fixed end.
bool InputField::Navigate(Key key) {
  if (!_editing) return false;
  const int size = static_cast<int>(_chars.size());
  const bool selection = _caret != _anchor;
  switch (key) {
    case Key::Left: _caret = _anchor = selection ? std::min(_caret, _anchor) : std::max(0, _caret - 1); break;
    case Key::Right: _caret = _anchor = selection ? std::max(_caret, _anchor) : std::min(size, _caret + 1); break;
    case Key::SelectLeft: _caret = std::max(0, _caret - 1); break;
    case Key::SelectRight: _caret = std::min(size, _caret + 1); break;
    case Key::Home: _caret = _anchor = 0; break;
    case Key::End: _caret = _anchor = size; break;
    case Key::SelectAll:
      _anchor = 0;
      _caret = size;
      break;
    case Key::Backspace:
    case Key::Delete:
      if (!IsInteractable()) break;
      // With no selection, the anchor steps over the neighbouring character to make a selection of
      // one, which the shared erase below removes. At caret 3, Backspace erases [2, 3) and leaves
      // the caret at 2; Delete erases [3, 4) and leaves it at 3. At the text's ends the range
      // stays empty and no change is raised.
      if (!selection) {
        if (key == Key::Backspace && _caret > 0) --_anchor;
        if (key == Key::Delete && _caret < size) ++_anchor;
      }
      if (_caret != _anchor) {
        EraseSelection();
        Changed();
      }
      break;
    case Key::Copy:
    case Key::Cut:
      if (masked() || !selection) break;  // a password never leaves its field
      TextEntry::SetClipboardText(SelectedText());
      // A field that is not interactable still copies on Cut, but keeps its text.
      if (key == Key::Cut && IsInteractable()) {
        EraseSelection();
        Changed();
      }
      break;
    case Key::Paste:
      if (IsInteractable()) Insert(Decode(TextEntry::ClipboardText()));
      break;
    default: return false;
  }
  // Restarts the blink in its shown half, so the caret is visible right after a key.
  _blinkStart = world().time().unscaledTime();
  Refresh();
  return true;
}

// Starts editing when idle. While editing it raises the end-edit event but leaves _editing on, so
// the event is raised again when the focus leaves.
void InputField::Submit() {
  if (!_editing) {
    FocusChanged(true);
    return;
  }
  _endEdit.Invoke(_text);
}

void InputField::OnPointerClick(const PointerEventData& data) {
  if (!IsInteractable()) return;
  // Must come before the caret is placed, because gaining the focus puts the caret at the end of
  // the text.
  if (!_editing) FocusChanged(true);
  if (RectTransform* area = _textArea.get()) {
    const Vec2 local = area->ScreenToLocal(data.position);
    // Measures from the area's left edge and adds the scroll, giving a position in the whole text
    // rather than in its visible part.
    _caret = _anchor = IndexAt(local.x - area->rect().x + _scroll);
    Refresh();
  }
}

// Returns the gap nearest to x, switching at each character's middle. With characters 20 wide, x =
// 29 gives 1 and x = 31 gives 2; beyond the last middle it gives the text's length.
int InputField::IndexAt(float x) const {
  float pen = 0;
  for (std::size_t i = 0; i < _chars.size(); ++i) {
    const float w = UIText::EstimateWidth(Shown(i, i + 1), _fontSize);
    if (x < pen + w / 2) return static_cast<int>(i);
    pen += w;
  }
  return static_cast<int>(_chars.size());
}

void InputField::FocusChanged(bool focused) {
  // A repeated notice must not restart the text entry or raise the end-edit event twice.
  if (focused == _editing) return;
  _editing = focused;
  _composition.clear();
  if (focused) {
    _caret = _anchor = static_cast<int>(_chars.size());
    _blinkStart = world().time().unscaledTime();
    Rect area;
    if (auto* r = gameObject().GetComponent<RectTransform>(); r && UICanvas::Of(gameObject())) {
      const UICanvas& canvas = *UICanvas::Of(gameObject());
      const Rect w = r->WorldRect();
      const Vec2 a = canvas.CanvasToScreen(w.min()), b = canvas.CanvasToScreen(w.max());
      const float h = static_cast<float>(Screen::height());
      // Turns the vertical axis over for the text entry: on a screen 1080 high, y = 100 becomes
      // 980. Without a canvas or rectangle the area stays a default Rect.
      area = Rect::FromCorners({a.x, h - a.y}, {b.x, h - b.y});
    }
    TextEntry::Start(area);
  } else {
    _anchor = _caret;
    TextEntry::Stop();
    _endEdit.Invoke(_text);
  }
  Refresh();
}

// Has to follow an edit of _chars, since text() and the listeners see only _text.
void InputField::Changed() {
  _text = Utf8::Encode(_chars);
  _changed.Invoke(_text);
}

// Masked text gives one mask character per code point, so indices into _chars stay valid and
// widths measured on it match what is drawn.
std::u32string InputField::Shown(std::size_t from, std::size_t to) const {
  if (!masked()) return _chars.substr(from, to - from);
  return std::u32string(to - from, static_cast<char32_t>(kMaskCharacter[0]));
}

std::string InputField::ShownText() const {
  const auto caret = static_cast<std::size_t>(_caret);
  return Utf8::Encode(Shown(0, caret) + _composition + Shown(caret, _chars.size()));
}

void InputField::Refresh() {
  UIText* view = _textView.get();
  // Before Awake has made the text view there is nothing to lay out; state set until then is kept.
  if (!view) return;
  view->SetText(ShownText());
  if (UIText* p = _placeholder.get()) p->gameObject().SetActive(_chars.empty() && _composition.empty());
  const auto caret = static_cast<std::size_t>(_caret), anchor = static_cast<std::size_t>(_anchor);
  const float before = UIText::EstimateWidth(Shown(0, caret), _fontSize);
  const float composed = UIText::EstimateWidth(std::u32string_view(_composition), _fontSize);
  const float caretX = before + UIText::EstimateWidth(std::u32string_view(_composition).substr(0, static_cast<std::size_t>(_compositionCursor)), _fontSize);
  // Scroll so that the caret stays inside the area.
  const float width = _textArea ? _textArea->rect().width : 0;
  _laidWidth = width;
  if (width > 0) {
    // The 4 units leave room for the caret bar. In an area 300 wide with the caret at 350, the
    // scroll becomes 54 and the bar covers 296 to 300.
    if (caretX - _scroll > width - 4) _scroll = caretX - width + 4;
    if (caretX - _scroll < 0) _scroll = caretX;
    // Never more than the text needs: a short text sits at the left edge.
    const float whole = UIText::EstimateWidth(Shown(0, _chars.size()), _fontSize) + composed;
    _scroll = std::clamp(_scroll, 0.0f, std::max(0.0f, whole - width + 4));
  }
  // Equal offsets on both sides shift the stretched text without changing its width.
  if (auto* r = view->gameObject().GetComponent<RectTransform>()) r->SetOffsets({-_scroll, 0}, {-_scroll, 0});
  Place(_caretObject.get(), caretX - _scroll, 4);
  const auto [lo, hi] = std::minmax(caret, anchor);
  const float selX = UIText::EstimateWidth(Shown(0, lo), _fontSize);
  Place(_selection.get(), selX - _scroll, UIText::EstimateWidth(Shown(lo, hi), _fontSize));
  if (GameObject* s = _selection.get()) s->SetActive(_editing && lo != hi);
  Place(_underline.get(), before - _scroll, composed, -_fontSize * 0.55f);
  if (GameObject* u = _underline.get()) u->SetActive(_editing && !_composition.empty());
  _caretShown = false;  // Update shows it again on the blink
  if (GameObject* c = _caretObject.get()) c->SetActive(false);
}

void InputField::Update() {
  GameObject* caret = _caretObject.get();
  if (!caret) return;
  // _laidWidth starts at -1, so the first laid-out width also leads here. Refresh hides the caret,
  // so it has to run before the blink is worked out below.
  if (_textArea && _textArea->rect().width != _laidWidth) Refresh();  // laid out anew: the scroll follows
  const bool show = _editing && _caret == _anchor &&
                    std::fmod(world().time().unscaledTime() - _blinkStart, 2 * kBlinkHalf) < kBlinkHalf;
  // Compares with the last state set, so the caret object is touched only when the blink turns
  // over or Refresh has hidden it.
  if (show != _caretShown) {
    _caretShown = show;
    caret->SetActive(show);
  }
}

}  // namespace engine

// A one-line text field. A click or the focus starts editing: the system's text entry is
// asked for (an on-screen keyboard or input method), typed text goes in at the caret, an
// input method's composition shows underlined at the caret until it is committed, and the
// editing keys work (arrows, Home, End, Backspace, Delete, Shift+arrows to select, select
// all, copy, cut and paste through the clipboard). Passwords and PINs show as dots and
// are never copied out.
//
// Limits: at most characterLimit characters (0: no limit), only those the content type
// allows, and only those matching the content pattern (a regular expression each typed
// character must match, such as "[0-9A-Za-z_]"). Typed or pasted text beyond the limit is
// cut off and logged; SetText with too long or disallowed text is logged and refused.
#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class GameObject;
class RectTransform;
class UIImage;
class UIText;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Email, Password, Pin };
  static constexpr std::string_view kMaskCharacter = "*";

  explicit InputField(float fontSize = 40);

  const std::string& text() const { return _text; }
  // False (logged) when the text is longer than the limit or holds a disallowed character.
  bool SetText(std::string_view text);
  int characterLimit() const { return _limit; }
  void SetCharacterLimit(int limit) { _limit = limit > 0 ? limit : 0; }
  ContentType contentType() const { return _type; }
  void SetContentType(ContentType type) { _type = type; }
  // An empty pattern allows every character; a broken one is logged and ignored.
  void SetContentPattern(std::string_view pattern);
  void SetPlaceholder(std::string text);
  bool masked() const { return _type == ContentType::Password || _type == ContentType::Pin; }

  Event<const std::string&>& OnValueChanged() { return _changed; }
  // Raised when editing ends (Enter, or the focus leaves).
  Event<const std::string&>& OnEndEdit() { return _endEdit; }

  // --- editing (the interface's event system hands the focused field its input)
  bool editing() const { return _editing; }
  void Type(std::string_view utf8);
  void Compose(std::string_view utf8, int cursor);
  // Left, Right, Home, End, Backspace, Delete, the selection and clipboard keys; true
  // when the key was used.
  bool Navigate(Key key) override;
  void Submit() override;
  void OnPointerClick(const PointerEventData& data) override;

  // Code points before the caret, and the selected range [selectionStart, caret) or
  // (caret, selectionStart] (equal when nothing is selected).
  int caret() const { return _caret; }
  int selectionStart() const { return _anchor; }
  std::string SelectedText() const;
  // What the field shows now: the text (masked), with the composition at the caret.
  std::string ShownText() const;
  UIText* textComponent() const { return _textView.get(); }
  UIText* placeholder() const { return _placeholder.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void FocusChanged(bool focused) override;

 private:
  bool Allowed(char32_t c, std::size_t at) const;
  // Inserts what fits at the caret (replacing a selection); false when some was refused.
  bool Insert(std::u32string_view chars);
  void EraseSelection();
  void Changed();
  void Refresh();
  std::u32string Shown(std::size_t from, std::size_t to) const;
  int IndexAt(float localX) const;

  float _fontSize;
  std::u32string _chars;
  std::string _text;
  std::u32string _composition;
  int _compositionCursor = 0;
  int _caret = 0;
  int _anchor = 0;
  int _limit = 0;
  ContentType _type = ContentType::Standard;
  std::optional<std::regex> _pattern;
  std::string _placeholderText;
  bool _editing = false;
  double _blinkStart = 0;
  bool _caretShown = false;
  float _scroll = 0;
  float _laidWidth = -1;
  Ref<UIText> _textView;
  Ref<UIText> _placeholder;
  Ref<RectTransform> _textArea;
  Ref<GameObject> _caretObject;
  Ref<GameObject> _selection;
  Ref<GameObject> _underline;
  Event<const std::string&> _changed;
  Event<const std::string&> _endEdit;
};

}  // namespace engine

/*
 * Gives a changed text its own heap copy, made before the old buffer is freed because the argument
 * may view that buffer.
 */
#include "foundation/json/JText.h"

namespace foundation {

void JText::Assign(std::string_view text) {
  if (IsPresent() && Equals(text)) return;
  char* copy = nullptr;
  if (!text.empty()) {
    copy = new char[text.size()];
    std::memcpy(copy, text.data(), text.size());
  }
  FreeOwned();
  _data = copy;
  _size = static_cast<std::uint32_t>(text.size());
  _flags = copy ? (Present | Owned) : Present;
}

}  // namespace foundation

// The text of a token's name or string value: absent, borrowed from the arena of the
// document it was parsed from, or owned on the heap once changed by code.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace foundation {

class JText {
 public:
  JText() = default;
  ~JText() { FreeOwned(); }
  JText(const JText&) = delete;
  JText& operator=(const JText&) = delete;
  // Moves leave the source absent; element arrays also relocate texts with memcpy.
  JText(JText&& other) noexcept : _data(other._data), _size(other._size), _flags(other._flags) {
    other._data = nullptr;
    other._size = 0;
    other._flags = 0;
  }
  JText& operator=(JText&& other) noexcept {
    if (this != &other) {
      FreeOwned();
      _data = other._data;
      _size = other._size;
      _flags = other._flags;
      other._data = nullptr;
      other._size = 0;
      other._flags = 0;
    }
    return *this;
  }

  // A text that lives as long as the arena holding it.
  static JText Borrow(std::string_view text) {
    JText result;
    result._data = text.data();
    result._size = static_cast<std::uint32_t>(text.size());
    result._flags = Present;
    return result;
  }

  bool IsPresent() const { return (_flags & Present) != 0; }
  bool IsOwned() const { return (_flags & Owned) != 0; }
  std::string_view View() const { return {_data, _size}; }
  bool Equals(std::string_view text) const {
    return _size == text.size() && (_data == text.data() || _size == 0 || std::memcmp(_data, text.data(), _size) == 0);
  }

  // Keeps a private copy of text.
  void Assign(std::string_view text);
  // Back to absent.
  void Reset() {
    FreeOwned();
    _data = nullptr;
    _size = 0;
    _flags = 0;
  }

 private:
  static constexpr std::uint8_t Present = 1;
  static constexpr std::uint8_t Owned = 2;

  void FreeOwned() {
    if (_flags & Owned) delete[] _data;
  }

  const char* _data = nullptr;
  std::uint32_t _size = 0;
  std::uint8_t _flags = 0;
};

}  // namespace foundation

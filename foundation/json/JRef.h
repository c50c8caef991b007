// A shared reference to a token: tokens count their holders, and the last one to let
// go frees the token (a parent holds its children this way).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace foundation {

class JToken;
class JValue;

template <typename V>
concept JsonIntegral = std::integral<V> && !std::same_as<V, bool> && !std::same_as<V, char> &&
                       !std::same_as<V, char8_t> && !std::same_as<V, char16_t> &&
                       !std::same_as<V, char32_t> && !std::same_as<V, wchar_t> &&
                       (std::is_signed_v<V> || sizeof(V) <= 4);

// The plain values that convert to a token implicitly (bool, integers, float, double, texts).
template <typename V>
concept JsonPlain = std::same_as<V, bool> || JsonIntegral<V> || std::same_as<V, float> ||
                    std::same_as<V, double> || std::same_as<V, std::string> ||
                    std::same_as<V, std::string_view> || std::same_as<V, const char*> ||
                    std::same_as<V, char*>;

template <typename V>
struct IsJsonOptional : std::false_type {};
template <typename V>
struct IsJsonOptional<std::optional<V>> : std::bool_constant<JsonPlain<V>> {};

// The plain values and their optional forms (an empty optional becomes a JNull).
template <typename V>
concept JsonScalar = JsonPlain<V> || IsJsonOptional<V>::value;

namespace detail {

// The Make functions return a new token already counted once, for a JRef to adopt.
void RetainToken(const JToken* token);
void ReleaseToken(const JToken* token);
bool TokensEqual(const JToken* a, const JToken* b);
std::size_t TokenHash(const JToken* token);

JToken* MakeToken(bool value);
JToken* MakeToken(std::int32_t value);
JToken* MakeToken(std::int64_t value);
JToken* MakeToken(float value);
JToken* MakeToken(double value);
JToken* MakeToken(std::string_view value);
JToken* MakeNullToken();
JValue* MakeValue(bool value);
JValue* MakeValue(std::int32_t value);
JValue* MakeValue(std::int64_t value);
JValue* MakeValue(float value);
JValue* MakeValue(double value);
JValue* MakeValue(std::string_view value);
JValue* MakeNullStringValue();

template <typename Target, typename V>
Target* MakeScalar(const V& value) {
  constexpr bool toValue = std::is_same_v<Target, JValue>;
  auto make = [](const auto& plain) -> Target* {
    if constexpr (toValue) {
      return MakeValue(plain);
    } else {
      return MakeToken(plain);
    }
  };
  if constexpr (IsJsonOptional<V>::value) {
    static_assert(!toValue, "only a JToken holds an absent value");
    if (!value.has_value()) return MakeNullToken();
    return MakeScalar<Target>(*value);
  } else if constexpr (std::same_as<V, bool> || std::same_as<V, float> || std::same_as<V, double>) {
    return make(value);
  } else if constexpr (JsonIntegral<V>) {
    if constexpr (sizeof(V) < 4 || (sizeof(V) == 4 && std::is_signed_v<V>)) {
      return make(static_cast<std::int32_t>(value));
    } else {
      return make(static_cast<std::int64_t>(value));
    }
  } else if constexpr (std::same_as<V, const char*> || std::same_as<V, char*>) {
    if (value == nullptr) {
      if constexpr (toValue) {
        return MakeNullStringValue();
      } else {
        return MakeNullToken();
      }
    }
    return make(std::string_view(value));
  } else {
    return make(std::string_view(value));
  }
}

}  // namespace detail

template <typename T>
class JRef {
 public:
  JRef() = default;
  JRef(std::nullptr_t) {}  // NOLINT: a null reference converts implicitly, like a pointer
  explicit JRef(T* token) : _token(token) {
    if (_token) detail::RetainToken(Base());
  }
  JRef(const JRef& other) : JRef(other._token) {}
  JRef(JRef&& other) noexcept : _token(std::exchange(other._token, nullptr)) {}
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  JRef(const JRef<U>& other) : JRef(static_cast<T*>(other.get())) {}  // NOLINT: upcast
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  JRef(JRef<U>&& other) noexcept : _token(static_cast<T*>(other.Detach())) {}  // NOLINT: upcast

  // bool, integers, float, double and texts become the matching value token (as for
  // a JToken, a null text or an empty optional becomes a JNull; for a JValue a null
  // text becomes a JString holding null).
  template <typename V>
    requires((std::is_same_v<T, JToken> && JsonScalar<V>) || (std::is_same_v<T, JValue> && JsonPlain<V>))
  JRef(V value) : _token(detail::MakeScalar<T>(value)) {}  // NOLINT: implicit by design; adopts the new token

  ~JRef() {
    if (_token) detail::ReleaseToken(Base());
  }

  JRef& operator=(JRef other) noexcept {
    std::swap(_token, other._token);
    return *this;
  }

  T* get() const { return _token; }
  T* operator->() const { return _token; }
  T& operator*() const { return *_token; }
  explicit operator bool() const { return _token != nullptr; }

  // The child at index or under name (see JToken's indexers).
  JRef<JToken> operator[](int index) const { return (*_token)[index]; }
  JRef<JToken> operator[](std::string_view name) const { return (*_token)[name]; }

  // Gives up the reference without releasing it.
  T* Detach() { return std::exchange(_token, nullptr); }
  // Takes over a reference that was counted already.
  static JRef Adopt(T* token) {
    JRef ref;
    ref._token = token;
    return ref;
  }

  // The same token, or two tokens that are Equals.
  template <typename U>
  friend bool operator==(const JRef& a, const JRef<U>& b) {
    return detail::TokensEqual(a.Base(), b.Base());
  }
  friend bool operator==(const JRef& a, std::nullptr_t) { return a._token == nullptr; }

  const JToken* Base() const { return _token; }

 private:
  T* _token = nullptr;
};

}  // namespace foundation

template <typename T>
struct std::hash<foundation::JRef<T>> {
  std::size_t operator()(const foundation::JRef<T>& ref) const {
    return foundation::detail::TokenHash(ref.Base());
  }
};

#include "foundation/prefs/AESKey.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/platform/Resources.h"

namespace foundation {
namespace {

struct Material {
  std::string key;
  std::string iv;
};

std::map<std::string, Material, std::less<>>& Loaded() {
  static std::map<std::string, Material, std::less<>> loaded;
  return loaded;
}

std::runtime_error Problem(std::string_view keyName, const std::string& what) {
  return std::runtime_error("key asset \"" + std::string(keyName) + "\" " + what);
}

// The text value of a top-level member of the asset's JSON object, written without escapes.
std::optional<std::string> TextField(std::string_view json, std::string_view field) {
  const std::string quoted = "\"" + std::string(field) + "\"";
  std::size_t at = json.find(quoted);
  if (at == std::string_view::npos) return std::nullopt;
  at = json.find_first_not_of(" \t\r\n", at + quoted.size());
  if (at == std::string_view::npos || json[at] != ':') return std::nullopt;
  at = json.find_first_not_of(" \t\r\n", at + 1);
  if (at == std::string_view::npos || json[at] != '"') return std::nullopt;
  const std::size_t end = json.find('"', at + 1);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view value = json.substr(at + 1, end - at - 1);
  if (value.find('\\') != std::string_view::npos) return std::nullopt;
  return std::string(value);
}

Material Read(std::string_view keyName) {
  const engine::Resources::Content text = engine::Resources::Load(keyName, engine::Resources::Type::Text);
  if (!text) throw Problem(keyName, "is missing from the assets");
  std::optional<std::string> key = TextField(*text, "key");
  std::optional<std::string> iv = TextField(*text, "iv");
  if (!key || !iv) throw Problem(keyName, "needs the text fields \"key\" and \"iv\"");
  if (key->size() != 16 && key->size() != 24 && key->size() != 32)
    throw Problem(keyName, "has a key of " + std::to_string(key->size()) + " bytes; AES needs 16, 24 or 32");
  if (iv->size() != 16)
    throw Problem(keyName, "has an IV of " + std::to_string(iv->size()) + " bytes; AES needs 16");
  return {std::move(*key), std::move(*iv)};
}

const Material& MaterialOf(std::string_view keyName) {
  auto& loaded = Loaded();
  auto it = loaded.find(keyName);
  if (it == loaded.end()) it = loaded.emplace(std::string(keyName), Read(keyName)).first;
  return it->second;
}

}  // namespace

const std::string& AESKey::Key(std::string_view keyName) { return MaterialOf(keyName).key; }
const std::string& AESKey::IV(std::string_view keyName) { return MaterialOf(keyName).iv; }
void AESKey::ForgetLoaded() { Loaded().clear(); }

}  // namespace foundation

/*
 * Loads key assets on first use and keeps them by name until ForgetLoaded. A lookup goes through
 * one shared map and, on a miss, parses and checks the asset before storing it, so the map holds
 * only material of valid sizes. The returned references point into that map: they stay good while
 * further assets are loaded and dangle once ForgetLoaded clears it.
 */
#include "foundation/prefs/AESKey.h"

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/platform/Resources.h"
#include "foundation/json/JToken.h"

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

// A text member of the asset's JSON object, or nothing.
std::optional<std::string> TextField(const JRef<JToken>& asset, std::string_view field) {
  const JRef<JToken> member = asset[field];
  if (!member || !member->IsString()) return std::nullopt;
  return member->GetString();
}

Material Read(std::string_view keyName) {
  const engine::Resources::Content text = engine::Resources::Load(keyName, engine::Resources::Type::Text);
  if (!text) throw Problem(keyName, "is missing from the assets");
  const JRef<JToken> asset = JToken::OptParse(*text, JRef<JToken>());
  if (!asset || !asset->IsObject()) throw Problem(keyName, "is not a JSON object");
  std::optional<std::string> key = TextField(asset, "key");
  std::optional<std::string> iv = TextField(asset, "iv");
  if (!key || !iv) throw Problem(keyName, "needs the text fields \"key\" and \"iv\"");
  // The text's own bytes are the key, with no decoding: 32 hexadecimal digits count as 32 bytes,
  // not 16.
  if (key->size() != 16 && key->size() != 24 && key->size() != 32)
    throw Problem(keyName, "has a key of " + std::to_string(key->size()) + " bytes; AES needs 16, 24 or 32");
  if (iv->size() != 16)
    throw Problem(keyName, "has an IV of " + std::to_string(iv->size()) + " bytes; AES needs 16");
  return {std::move(*key), std::move(*iv)};
}

const Material& MaterialOf(std::string_view keyName) {
  auto& loaded = Loaded();
  auto it = loaded.find(keyName);
  // Read runs before the insertion, so an asset that throws leaves no entry and is read again on
  // the next request.
  if (it == loaded.end()) it = loaded.emplace(std::string(keyName), Read(keyName)).first;
  return it->second;
}

}  // namespace

const std::string& AESKey::Key(std::string_view keyName) { return MaterialOf(keyName).key; }
const std::string& AESKey::IV(std::string_view keyName) { return MaterialOf(keyName).iv; }
void AESKey::ForgetLoaded() { Loaded().clear(); }

}  // namespace foundation

/*
 * Reads the DES key and IV from a JSON text asset and checks their form before they are used. Load
 * fetches and parses the asset, EightBytes checks one field at a time, and the failures they find
 * become exceptions that Problem labels with the asset's name.
 */
#include "client/DESKey.h"

#include <stdexcept>

#include "engine/platform/DesCbc.h"
#include "engine/platform/Resources.h"
#include "foundation/json/Json.h"

namespace GameClient {
namespace {

std::runtime_error Problem(std::string_view name, const std::string& what) {
  return std::runtime_error("key asset \"" + std::string(name) + "\" " + what);
}

std::string EightBytes(const foundation::JRef<foundation::JObject>& asset, std::string_view field,
                       std::string_view name) {
  const auto member = (*asset)[field];
  if (!member || !member->IsString()) throw Problem(name, "needs the text fields \"key\" and \"iv\"");
  std::string value = member->AsString();
  // The size counts bytes, not characters: seven ASCII letters and one two-byte UTF-8 letter make
  // 9 and are refused.
  if (value.size() != engine::DesCbc::kKeySize)
    throw Problem(name, "has a " + std::string(field) + " of " + std::to_string(value.size()) +
                            " bytes; DES needs 8");
  return value;
}

}  // namespace

DESKey DESKey::Load(std::string_view name) {
  const engine::Resources::Content text = engine::Resources::Load(name, engine::Resources::Type::Text);
  if (!text) throw Problem(name, "is missing from the assets");
  const auto asset = foundation::JObject::OptParse(*text, foundation::JRef<foundation::JObject>());
  if (!asset) throw Problem(name, "is not a JSON object");
  // Braces evaluate their items from left to right, so when both fields are bad the error names
  // "key".
  return DESKey{EightBytes(asset, "key", name), EightBytes(asset, "iv", name)};
}

}  // namespace GameClient

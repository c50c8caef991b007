// Builds the encrypted client-configuration resource from its plain JSON source.
//
//   make_client_config SOURCE.json ASSETS_DIR
//
// Writes ASSETS_DIR/ClientConfig.txt (the source's JSON object, DES-CBC encrypted, then
// Base64) and ASSETS_DIR/DESKey.json ({"key", "iv"}, 8 ASCII characters each). The key and
// IV are build settings: BISTRO_DES_KEY and BISTRO_DES_IV in the environment when set, else
// the ones already in DESKey.json, else new random ones. The material is never printed.
// Files are only rewritten when their content changes, each through a temporary file and a
// rename, so build folders that run the tool at the same time agree.
#include <openssl/rand.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "engine/platform/Base64.h"
#include "engine/platform/DesCbc.h"
#include "engine/platform/FileOps.h"
#include "foundation/json/Json.h"

namespace {

namespace fs = std::filesystem;
using foundation::JObject;
using foundation::JRef;
using foundation::JToken;

struct Material {
  std::string key;
  std::string iv;
};

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Usable(const std::string& text) {
  if (text.size() != engine::DesCbc::kKeySize) return false;
  for (char c : text)
    if (c < 0x21 || c > 0x7e) return false;
  return true;
}

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string RandomText() {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char bytes[engine::DesCbc::kKeySize];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the DES key");
  std::string text;
  for (unsigned char b : bytes) text += kAlphabet[b % kAlphabet.size()];
  return text;
}

std::optional<Material> FromKeyAsset(const fs::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return std::nullopt;
  const JRef<JObject> asset = JObject::OptParse(*text);
  Material material{(*asset)["key"]->OptString(), (*asset)["iv"]->OptString()};
  if (!Usable(material.key) || !Usable(material.iv)) return std::nullopt;
  return material;
}

std::string KeyAssetText(const Material& material) {
  JRef<JObject> asset = JObject::New();
  asset->Set("key", JToken::Create(material.key));
  asset->Set("iv", JToken::Create(material.iv));
  return asset->ToFormatString() + "\n";
}

// Writes the file through a temporary one and a rename, unless it already holds text.
void WriteIfChanged(const fs::path& file, const std::string& text) {
  if (ReadFile(file) == text) return;
  const fs::path temporary = file.string() + ".tmp" + std::to_string(::getpid());
  engine::FileOps& ops = engine::FileOps::Posix();
  if (ops.WriteDurably(temporary, text) || ops.Rename(temporary, file)) {
    ops.Remove(temporary);
    throw std::runtime_error("cannot write " + file.string());
  }
}

Material ChooseMaterial(const fs::path& keyAsset) {
  Material material{Setting("BISTRO_DES_KEY"), Setting("BISTRO_DES_IV")};
  if (!material.key.empty() || !material.iv.empty()) {
    if (!Usable(material.key) || !Usable(material.iv))
      throw std::runtime_error("BISTRO_DES_KEY and BISTRO_DES_IV must both be 8 printable ASCII characters");
    WriteIfChanged(keyAsset, KeyAssetText(material));
    return material;
  }
  if (std::optional<Material> kept = FromKeyAsset(keyAsset)) return *kept;
  // A new key asset is linked into place, so of two tools starting at once one wins and the
  // other takes its material.
  material = {RandomText(), RandomText()};
  const fs::path temporary = keyAsset.string() + ".new" + std::to_string(::getpid());
  engine::FileOps& ops = engine::FileOps::Posix();
  if (ops.WriteDurably(temporary, KeyAssetText(material))) throw std::runtime_error("cannot write " + keyAsset.string());
  const std::error_code linked = ops.Link(temporary, keyAsset);
  ops.Remove(temporary);
  if (!linked) return material;
  if (std::optional<Material> kept = FromKeyAsset(keyAsset)) return *kept;
  throw std::runtime_error(keyAsset.string() + " exists but holds no usable key; delete it to make a new one");
}

void Run(const fs::path& source, const fs::path& assets) {
  const std::optional<std::string> text = ReadFile(source);
  if (!text) throw std::runtime_error("cannot read " + source.string());
  const JRef<JObject> settings = JObject::Parse(*text);  // raises on malformed text
  if (!settings) throw std::runtime_error(source.string() + " does not hold a JSON object");
  const Material material = ChooseMaterial(assets / "DESKey.json");
  const std::string cipher = engine::DesCbc::Encrypt(settings->ToString(), material.key, material.iv);
  WriteIfChanged(assets / "ClientConfig.txt", engine::Base64::Encode(cipher) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_client_config SOURCE.json ASSETS_DIR\n";
    return 2;
  }
  try {
    Run(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "make_client_config: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

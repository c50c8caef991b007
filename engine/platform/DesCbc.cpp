/*
 * Encrypts and decrypts whole DES-CBC messages through OpenSSL's legacy provider. The first call
 * that needs the cipher builds a separate library context, loads the providers and fetches the
 * algorithm; the outcome, good or bad, is kept for later calls. Encrypt and Decrypt share Run,
 * which checks the key and IV, sets up a new cipher context for the message and lets OpenSSL add
 * or remove the padding.
 */
#include "engine/platform/DesCbc.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

struct CipherDeleter {
  void operator()(EVP_CIPHER* cipher) const { EVP_CIPHER_free(cipher); }
};
struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// The library context, its two providers and the fetched cipher live for the whole run.
struct Legacy {
  OSSL_LIB_CTX* context = nullptr;
  std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher;
  std::string problem;

  // A failed step records its reason and leaves cipher empty instead of throwing. That lets
  // Available answer false, while Cipher throws the recorded text on each call.
  Legacy() {
    context = OSSL_LIB_CTX_new();
    if (context == nullptr) {
      problem = "DES: OpenSSL cannot make a library context";
      return;
    }
    // The default provider supplies what the legacy one leans on (e.g. the padding code).
    if (OSSL_PROVIDER_load(context, "default") == nullptr || OSSL_PROVIDER_load(context, "legacy") == nullptr) {
      problem = "DES: OpenSSL's legacy provider (legacy.so in the ossl-modules folder) cannot be loaded; "
                "DES-CBC is unavailable";
      return;
    }
    cipher.reset(EVP_CIPHER_fetch(context, "DES-CBC", nullptr));
    if (!cipher) problem = "DES: OpenSSL's legacy provider is loaded but offers no DES-CBC";
  }
};

const Legacy& Provider() {
  // Built once, even when several threads arrive together. A failure is kept too, so a provider
  // installed later is noticed only after a restart.
  static const Legacy legacy;
  return legacy;
}

const EVP_CIPHER* Cipher() {
  const Legacy& legacy = Provider();
  if (!legacy.cipher) throw std::runtime_error(legacy.problem);
  return legacy.cipher.get();
}

void CheckMaterial(std::string_view key, std::string_view iv) {
  if (key.size() != DesCbc::kKeySize)
    throw std::invalid_argument("DES key must be 8 bytes, not " + std::to_string(key.size()));
  if (iv.size() != DesCbc::kBlockSize)
    throw std::invalid_argument("DES IV must be 8 bytes, not " + std::to_string(iv.size()));
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Runs the whole message through a fresh context; false when OpenSSL refuses (bad padding).
bool Run(bool encrypt, std::string_view in, std::string_view key, std::string_view iv, std::string& out) {
  // Checked before the cipher is requested, so a wrong size is reported as such even where DES is
  // unavailable.
  CheckMaterial(key, iv);
  const EVP_CIPHER* cipher = Cipher();
  std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
  if (!context || EVP_CipherInit_ex2(context.get(), cipher, Bytes(key), Bytes(iv), encrypt ? 1 : 0, nullptr) != 1)
    throw std::runtime_error("DES: OpenSSL cannot set up the cipher");
  // Padding adds 1 to 8 bytes, so 16 plain bytes become 24. The string is cut to the real length
  // at the end.
  out.resize(in.size() + DesCbc::kBlockSize);
  auto* target = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  int last = 0;
  // Final writes after what Update produced, and when decrypting it is the step that checks the
  // padding. Any partial output is dropped on failure.
  if (EVP_CipherUpdate(context.get(), target, &written, Bytes(in), static_cast<int>(in.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), target + written, &last) != 1) {
    out.clear();
    return false;
  }
  out.resize(static_cast<std::size_t>(written + last));
  return true;
}

}  // namespace

std::string DesCbc::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  std::string out;
  if (!Run(true, plain, key, iv, out)) throw std::runtime_error("DES: OpenSSL failed to encrypt");
  return out;
}

std::optional<std::string> DesCbc::Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  // Padded cipher text has at least one block, so empty input cannot be valid. The key and IV are
  // still checked, so that a wrong size throws whatever the input is.
  if (cipher.empty() || cipher.size() % kBlockSize != 0) {
    CheckMaterial(key, iv);
    return std::nullopt;
  }
  std::string out;
  if (!Run(false, cipher, key, iv, out)) return std::nullopt;
  return out;
}

bool DesCbc::Available() { return static_cast<bool>(Provider().cipher); }

}  // namespace engine

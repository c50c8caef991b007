/*
 * Encrypts and decrypts whole blocks with AES in CBC mode through OpenSSL. The constructor checks
 * the key and IV lengths and prepares one context per direction. Encrypt and Decrypt both go
 * through Run, which sets the matching context back to the stored IV, so no message depends on the
 * one before. Calls change these contexts, so one object must not be used by two threads at once.
 */
#include "engine/platform/AesCbc.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace engine {
namespace {

const EVP_CIPHER* CipherFor(std::size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: return nullptr;
  }
}

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

// One context per direction, each initialised once with the key; later messages only
// reset the IV.
struct AesCbc::Contexts {
  EVP_CIPHER_CTX* encrypt = nullptr;
  EVP_CIPHER_CTX* decrypt = nullptr;
  ~Contexts() {
    // OpenSSL accepts null here, so a constructor that throws before both contexts exist still
    // cleans up.
    EVP_CIPHER_CTX_free(encrypt);
    EVP_CIPHER_CTX_free(decrypt);
  }
};

AesCbc::AesCbc(std::string_view key, std::string_view iv)
    : _key(key), _iv(iv), _contexts(std::make_unique<Contexts>()) {
  const EVP_CIPHER* cipher = CipherFor(key.size());
  if (cipher == nullptr)
    throw std::invalid_argument("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
  if (iv.size() != kBlockSize)
    throw std::invalid_argument("AES IV must be 16 bytes, not " + std::to_string(iv.size()));
  _contexts->encrypt = EVP_CIPHER_CTX_new();
  _contexts->decrypt = EVP_CIPHER_CTX_new();
  if (_contexts->encrypt == nullptr || _contexts->decrypt == nullptr ||
      EVP_EncryptInit_ex(_contexts->encrypt, cipher, nullptr, Bytes(_key), Bytes(_iv)) != 1 ||
      EVP_DecryptInit_ex(_contexts->decrypt, cipher, nullptr, Bytes(_key), Bytes(_iv)) != 1)
    throw std::runtime_error("AES: OpenSSL cannot set up the cipher");
  // Without padding the output is as long as the input, and decryption does not hold back the last
  // block. Run relies on both, as it makes no finalising call.
  EVP_CIPHER_CTX_set_padding(_contexts->encrypt, 0);
  EVP_CIPHER_CTX_set_padding(_contexts->decrypt, 0);
}

AesCbc::~AesCbc() = default;

void AesCbc::Encrypt(std::string_view plain, std::string& out) { Run(true, plain, out); }
void AesCbc::Decrypt(std::string_view cipher, std::string& out) { Run(false, cipher, out); }

void AesCbc::Run(bool encrypt, std::string_view in, std::string& out) {
  if (in.size() % kBlockSize != 0)
    throw std::invalid_argument("AES-CBC input is not a whole number of 16-byte blocks (" +
                                std::to_string(in.size()) + " bytes)");
  out.resize(in.size());
  // Empty input is valid: out is left empty and the context untouched.
  if (in.empty()) return;
  EVP_CIPHER_CTX* context = encrypt ? _contexts->encrypt : _contexts->decrypt;
  auto* output = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  // Null cipher and key keep those already set. Without the fresh IV, chaining would continue from
  // the previous message's last block.
  const bool ok = EVP_CipherInit_ex(context, nullptr, nullptr, nullptr, Bytes(_iv), encrypt ? 1 : 0) == 1 &&
                  EVP_CipherUpdate(context, output, &written, Bytes(in), static_cast<int>(in.size())) == 1 &&
                  static_cast<std::size_t>(written) == in.size();
  if (!ok) throw std::runtime_error("AES: OpenSSL failed to process the data");
}

}  // namespace engine

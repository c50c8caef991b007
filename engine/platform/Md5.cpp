#include "engine/platform/Md5.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace engine {
namespace {

EVP_MD_CTX* Context(void* context) { return static_cast<EVP_MD_CTX*>(context); }

// Fetched once: looking the algorithm up again on every digest costs more than hashing a key.
const EVP_MD* Algorithm() {
  static const EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  if (md5 == nullptr) throw std::runtime_error("MD5: OpenSSL has no MD5");
  return md5;
}

void Start(EVP_MD_CTX* context) {
  if (EVP_DigestInit_ex(context, Algorithm(), nullptr) != 1)
    throw std::runtime_error("MD5: OpenSSL cannot start a digest");
}

}  // namespace

Md5::Md5() : _context(EVP_MD_CTX_new()) {
  if (_context == nullptr) throw std::runtime_error("MD5: OpenSSL cannot allocate a digest");
  Start(Context(_context));
}

Md5::~Md5() { EVP_MD_CTX_free(Context(_context)); }

void Md5::Update(std::string_view bytes) {
  if (EVP_DigestUpdate(Context(_context), bytes.data(), bytes.size()) != 1)
    throw std::runtime_error("MD5: OpenSSL cannot digest the data");
}

Md5::Digest Md5::Finish() {
  Digest digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(Context(_context), digest.data(), &length) != 1 || length != digest.size())
    throw std::runtime_error("MD5: OpenSSL cannot finish the digest");
  Start(Context(_context));
  return digest;
}

Md5::Digest Md5::Of(std::string_view bytes) {
  // One digest object reused for every call: the main thread hashes a key per store call.
  thread_local Md5 shared;
  shared.Update(bytes);
  return shared.Finish();
}

std::string Md5::Hex(const Digest& digest) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text(digest.size() * 2, '0');
  for (std::size_t i = 0; i < digest.size(); ++i) {
    text[2 * i] = kDigits[digest[i] >> 4];
    text[2 * i + 1] = kDigits[digest[i] & 15];
  }
  return text;
}

}  // namespace engine

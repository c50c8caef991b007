/*
 * Turns plain text into zero-filled blocks, then cipher text, then Base64, and back in the reverse
 * order. The byte overloads only convert and forward to the text ones, and the default pair
 * supplies the shipped key and IV. Calls on one thread share a cached cipher and scratch buffers;
 * each thread has its own.
 */
#include "foundation/prefs/AESUtil.h"

#include <memory>
#include <stdexcept>

#include "engine/platform/AesCbc.h"
#include "engine/platform/Base64.h"
#include "foundation/prefs/AESKey.h"

namespace foundation {
namespace {

// The store uses one key all the time, so the cipher with its key schedule is kept
// for as long as the key and IV stay the same.
engine::AesCbc& CipherFor(std::string_view key, std::string_view iv) {
  thread_local std::unique_ptr<engine::AesCbc> cipher;
  if (!cipher || !cipher->Uses(key, iv)) {
    // The old cipher goes first, so if the constructor rejects the new key the pointer is null and
    // the next call builds again.
    cipher.reset();
    cipher = std::make_unique<engine::AesCbc>(key, iv);
  }
  return *cipher;
}

std::string_view AsText(const AESUtil::Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

AESUtil::Bytes AsBytes(std::string_view text) { return AESUtil::Bytes(text.begin(), text.end()); }

std::string_view WithoutFill(std::string_view plain) {
  // Text that is empty or all zeros gives npos, which must become length 0. Zeros the data itself
  // ended with are dropped too, as they look the same as fill.
  const std::size_t end = plain.find_last_not_of('\0');
  return plain.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

}  // namespace

std::string AESUtil::Encrypt(std::string_view data, std::string_view key, std::string_view iv) {
  engine::AesCbc& cipher = CipherFor(key, iv);
  thread_local std::string plain, sealed;
  // Rounds up to whole blocks: with 16-byte blocks, 17 bytes give (17 + 15) / 16 = 2 blocks, 16
  // give 1 and 0 give none.
  const std::size_t blocks = (data.size() + engine::AesCbc::kBlockSize - 1) / engine::AesCbc::kBlockSize;
  plain.assign(data);
  plain.resize(blocks * engine::AesCbc::kBlockSize, '\0');
  cipher.Encrypt(plain, sealed);
  return engine::Base64::Encode(sealed);
}

AESUtil::Bytes AESUtil::Encrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return AsBytes(Encrypt(AsText(data), key, iv));
}

std::string AESUtil::DecryptInternal(std::string_view data, std::string_view key, std::string_view iv) {
  engine::AesCbc& cipher = CipherFor(key, iv);
  thread_local std::string sealed;
  if (!engine::Base64::Decode(data, sealed))
    throw std::invalid_argument("AES: the stored text is not Base64");
  std::string plain;
  cipher.Decrypt(sealed, plain);
  return plain;
}

std::string AESUtil::Decrypt(std::string_view data, std::string_view key, std::string_view iv) {
  std::string plain = DecryptInternal(data, key, iv);
  plain.resize(WithoutFill(plain).size());
  return plain;
}

AESUtil::Bytes AESUtil::Decrypt(const Bytes& data, std::string_view key, std::string_view iv) {
  return AsBytes(Decrypt(AsText(data), key, iv));
}

std::string AESUtil::DefaultEncrypt(std::string_view text) {
  return Encrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

std::string AESUtil::DefaultDecrypt(std::string_view text) {
  return Decrypt(text, AESKey::DefaultKey(), AESKey::DefaultIV());
}

}  // namespace foundation

// AES in CBC mode without padding (OpenSSL), the key schedule kept for repeated use.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AesCbc {
 public:
  static constexpr std::size_t kBlockSize = 16;

  // Throws std::invalid_argument unless the key is 16, 24 or 32 bytes and the IV 16.
  AesCbc(std::string_view key, std::string_view iv);
  ~AesCbc();
  AesCbc(const AesCbc&) = delete;
  AesCbc& operator=(const AesCbc&) = delete;

  // Each call starts a new message from the IV. The input must be a whole number of
  // blocks (std::invalid_argument otherwise); the output has the same length.
  void Encrypt(std::string_view plain, std::string& out);
  void Decrypt(std::string_view cipher, std::string& out);

  bool Uses(std::string_view key, std::string_view iv) const { return key == _key && iv == _iv; }

 private:
  struct Contexts;
  void Run(bool encrypt, std::string_view in, std::string& out);

  std::string _key;
  std::string _iv;
  std::unique_ptr<Contexts> _contexts;
};

}  // namespace engine

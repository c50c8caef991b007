// MD5 digests (OpenSSL), at once or fed in pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Md5 {
 public:
  using Digest = std::array<std::uint8_t, 16>;

  Md5();
  ~Md5();
  Md5(const Md5&) = delete;
  Md5& operator=(const Md5&) = delete;

  void Update(std::string_view bytes);
  // The digest of everything fed since construction or the last Finish; starts over.
  Digest Finish();

  static Digest Of(std::string_view bytes);
  // Two lowercase hexadecimal digits per byte, most significant digit first.
  static std::string Hex(const Digest& digest);

 private:
  void* _context;  // EVP_MD_CTX, kept out of this header
};

}  // namespace engine

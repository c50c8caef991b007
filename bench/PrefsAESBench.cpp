// One encrypted store write and read of a restaurant-record-sized value (1.2 KB), beside
// the bare cipher work on the same bytes with a reused OpenSSL context.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <string>
#include <unistd.h>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "foundation/prefs/AESKey.h"
#include "foundation/prefs/PrefsAES.h"

namespace {

// Times PrefsAES writes and reads of one fixed text, with a third benchmark that calls OpenSSL
// directly for comparison. Each benchmark first makes a BenchStore, which swaps the process-wide
// preference store for one in a scratch folder, so PrefsAES calls need no store argument. All
// three report throughput over the unpadded text size, which keeps their rates comparable.
const std::string kValue = [] {
  std::string text = R"({"speedLevel":12,"isLock":false,"cookHearthDatas":[)";
  while (text.size() < 1200) text += R"({"cookHearthState":0,"colorLevel":3,"flavorLevel":2},)";
  return text.substr(0, 1199) + "]";
}();

// A private store in a temporary directory for as long as a benchmark runs.
class BenchStore {
 public:
  BenchStore() : _dir(std::filesystem::temp_directory_path() / ("bistro-bench-prefs-" + std::to_string(::getpid()))) {
    engine::Resources::SetRoot(BISTRO_SOURCE_ASSETS);
    engine::PreferenceStore::ReplaceShared(std::make_unique<engine::PreferenceStore>(_dir / "prefs.dat"));
  }
  ~BenchStore() {
    // The returned owner is dropped here, so the store is destroyed before its folder is removed.
    engine::PreferenceStore::ReplaceShared(nullptr);
    std::filesystem::remove_all(_dir);
  }

 private:
  std::filesystem::path _dir;
};

void BM_PrefsSetString(benchmark::State& state) {
  BenchStore store;
  for (auto _ : state) foundation::PrefsAES::SetString("american", kValue);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kValue.size()));
}
BENCHMARK(BM_PrefsSetString);

void BM_PrefsGetString(benchmark::State& state) {
  BenchStore store;
  // Written once before timing, so the loop reads a present entry and not the default.
  foundation::PrefsAES::SetString("american", kValue);
  for (auto _ : state) benchmark::DoNotOptimize(foundation::PrefsAES::GetString("american", ""));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kValue.size()));
}
BENCHMARK(BM_PrefsGetString);

// The floor: AES-CBC over the same zero-filled bytes with one context kept initialised.
void BM_PrefsReference(benchmark::State& state) {
  BenchStore store;
  const std::string& key = foundation::AESKey::DefaultKey();
  const std::string& iv = foundation::AESKey::DefaultIV();
  const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
  const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.data());
  std::string plain = kValue;
  // Rounds up to whole 16-byte AES blocks: 1200 stays 1200, while 1201 would become 1216.
  plain.resize((plain.size() + 15) / 16 * 16, '\0');
  std::string sealed(plain.size(), '\0');
  EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(context, EVP_aes_256_cbc(), nullptr, keyBytes, ivBytes);
  // With whole blocks and no padding, the update call yields all the output and no final call is
  // needed.
  EVP_CIPHER_CTX_set_padding(context, 0);
  for (auto _ : state) {
    int written = 0;
    // Null cipher and key keep the expanded key; only the IV is reset, so every pass starts a new
    // CBC chain.
    EVP_EncryptInit_ex(context, nullptr, nullptr, nullptr, ivBytes);
    EVP_EncryptUpdate(context, reinterpret_cast<unsigned char*>(sealed.data()), &written,
                      reinterpret_cast<const unsigned char*>(plain.data()), static_cast<int>(plain.size()));
    benchmark::DoNotOptimize(sealed.data());
  }
  EVP_CIPHER_CTX_free(context);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kValue.size()));
}
BENCHMARK(BM_PrefsReference);

}  // namespace

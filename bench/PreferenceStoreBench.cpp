// The cost of one write-out of the preference store at a realistic size: a few hundred
// short entries and eight restaurant records of a few KB each. A flush pays all of it
// on the calling thread; a frame's tick only the encoding and the hand-over.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/platform/PreferenceFileFormat.h"
#include "engine/platform/PreferenceStore.h"

namespace {

std::filesystem::path BenchDirectory() {
  const auto dir = std::filesystem::temp_directory_path() / ("bistro-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

void FillRealistically(engine::PreferenceStore& store) {
  for (int i = 0; i < 300; ++i)  // hashed keys, encrypted short values
    store.SetString(std::string(32 - std::to_string(i).size(), 'k') + std::to_string(i), std::string(44, 'v'));
  for (int r = 0; r < 8; ++r)  // restaurant records: ~3 KB of JSON, encrypted and Base64
    store.SetString("restaurant" + std::to_string(r), std::string(4096, static_cast<char>('A' + r)));
}

void BM_PreferenceWriteOut(benchmark::State& state) {
  const auto dir = BenchDirectory();
  {
    engine::PreferenceStore store(dir / "prefs.dat");
    FillRealistically(store);
    store.Flush();
    long change = 0;
    for (auto _ : state) {
      store.SetString("money", std::to_string(++change));
      benchmark::DoNotOptimize(store.Flush());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(dir / "prefs.dat")));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceWriteOut)->Unit(benchmark::kMicrosecond);

// What a frame pays when its tick starts a write-out: the rest runs on the writer thread.
void BM_PreferenceTickStartingWriteOut(benchmark::State& state) {
  const auto dir = BenchDirectory();
  {
    engine::PreferenceStore store(dir / "prefs.dat");
    FillRealistically(store);
    store.Flush();
    long change = 0;
    double now = 0.0;
    for (auto _ : state) {
      store.SetString("money", std::to_string(++change));
      store.Tick(now += engine::PreferenceStore::kWriteOutInterval);
      state.PauseTiming();
      store.WaitForWriteOut();
      state.ResumeTiming();
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PreferenceTickStartingWriteOut)->Unit(benchmark::kMicrosecond);

// The part of a write-out that needs the store's contents: turning them into bytes.
void BM_PreferenceEncode(benchmark::State& state) {
  engine::PreferenceFileFormat::Entries entries;
  for (int i = 0; i < 300; ++i)
    entries[std::string(32 - std::to_string(i).size(), 'k') + std::to_string(i)] = std::string(44, 'v');
  for (int r = 0; r < 8; ++r) entries["restaurant" + std::to_string(r)] = std::string(4096, 'A');
  for (auto _ : state) benchmark::DoNotOptimize(engine::PreferenceFileFormat::Encode(entries));
}
BENCHMARK(BM_PreferenceEncode)->Unit(benchmark::kMicrosecond);

}  // namespace

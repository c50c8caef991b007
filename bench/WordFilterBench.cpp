// The word filter on a long text: the time should grow with the text, not with the list.
#include <benchmark/benchmark.h>

#include <string>

#include "client/WordFilterModule.h"

namespace {

std::string WordList(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += "word" + std::to_string(i * 7919 % 100000) + "x\r\n";
  return list + "bad";
}

// 64 KB of chat with a spaced-out forbidden word every kilobyte.
std::string Chat() {
  std::string text;
  while (text.size() < 64 * 1024) text += "the soup here is really b a d, order the word12 noodles instead. ";
  return text;
}

void BM_WordFilter(benchmark::State& state) {
  GameClient::WordFilterModule filter;
  filter.SetWords(WordList(static_cast<int>(state.range(0))));
  const std::string text = Chat();
  std::string result;
  for (auto _ : state) benchmark::DoNotOptimize(filter.Filter(text, result));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_WordFilter)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

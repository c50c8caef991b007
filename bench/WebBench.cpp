// The service platform's request costs: packing a 50-entry usage-log batch (our raw DEFLATE
// beside zlib's default level; the goal is at least as fast at no worse size), and the frame
// cost of polling 10 requests in flight (goal: at most 20 µs per poll, far below the 5 ms a
// frame may spend).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <string>

#include "engine/core/World.h"
#include "engine/platform/Deflate.h"
#include "engine/platform/WebRequests.h"
#include "foundation/json/Json.h"

namespace {

using foundation::JArray;
using foundation::JObject;
using foundation::JRef;
using foundation::JToken;

// {"P": {"logs": [50 entries], "time", "appId", ...}} as PexaCenter sends it.
std::string LogBatch() {
  JRef<JArray> logs = JArray::New();
  const std::string sid = "9e8a4dba3190e0b0540ba5fdf89df650";
  for (int i = 0; i < 50; ++i) {
    JRef<JObject> entry = JObject::New();
    const char* type = i % 3 == 0 ? "open" : (i % 3 == 1 ? "login" : "close");
    entry->Set("type", JToken::Create(std::string(type)));
    entry->Set("sid", JToken::Create(sid));
    entry->Set("time", JToken::Create(static_cast<std::int64_t>(1798203483 + i * 37)));
    if (i % 3 == 1) {
      entry->Set("uid", JToken::Create("player-" + std::to_string(1000 + i)));
      entry->Set("name", JToken::Create(std::string("none")));
    }
    logs->Add(entry);
  }
  JRef<JObject> params = JObject::New();
  params->Set("logs", logs);
  params->Set("time", JToken::Create(static_cast<std::int64_t>(1798205000)));
  params->Set("appId", JToken::Create(std::string("bistro")));
  params->Set("udid", JToken::Create(std::string("f1fd939be4f4b23efbbbac7d6748451b")));
  JRef<JObject> body = JObject::New();
  body->Set("P", params);
  return body->ToString();
}

std::string ZlibRawDeflate(const std::string& text) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&stream, text.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

void BM_Deflate(benchmark::State& state) {
  const std::string batch = LogBatch();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string packed = engine::Deflate::Compress(batch);
    size = packed.size();
    benchmark::DoNotOptimize(packed);
  }
  state.counters["bytes_in"] = static_cast<double>(batch.size());
  state.counters["bytes_out"] = static_cast<double>(size);
}
BENCHMARK(BM_Deflate);

void BM_DeflateZlibDefault(benchmark::State& state) {
  const std::string batch = LogBatch();
  std::size_t size = 0;
  for (auto _ : state) {
    std::string packed = ZlibRawDeflate(batch);
    size = packed.size();
    benchmark::DoNotOptimize(packed);
  }
  state.counters["bytes_in"] = static_cast<double>(batch.size());
  state.counters["bytes_out"] = static_cast<double>(size);
}
BENCHMARK(BM_DeflateZlibDefault);

// Ten requests to a loopback port that accepts connections (in the kernel's backlog) and
// never answers, so they stay in flight for the whole measurement.
void BM_WebPoll(benchmark::State& state) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(listener, reinterpret_cast<sockaddr*>(&address), length);
  ::listen(listener, 64);
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/api/report/upload";
  {
    engine::World world;
    engine::WebRequests& requests = engine::WebRequests::Of(world);
    const std::string body = engine::Deflate::Compress(LogBatch());
    for (int i = 0; i < 10; ++i)
      requests.PostRaw(url, body, {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}, nullptr);
    for (int i = 0; i < 200; ++i) requests.Poll();  // connected and sent: what is left is waiting
    for (auto _ : state) requests.Poll();
    state.counters["in_flight"] = static_cast<double>(requests.InFlight());
  }
  ::close(listener);
}
BENCHMARK(BM_WebPoll)->Unit(benchmark::kMicrosecond);

}  // namespace

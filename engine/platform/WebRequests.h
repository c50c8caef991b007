// The world's web requests: libcurl's multi interface, polled once per frame on the frame
// loop (FramePhase::Coroutines), so no thread of ours ever waits on the network.
//
// A poll only moves bytes that are already there (curl_multi_perform never blocks), then
// calls the completions of finished requests, in the order they finished. Every request has
// a connect and a total time-out, a low-speed limit, a cap on the answer's size and a bound
// on redirects; only http and https are followed, and TLS peer and host are verified
// against the system's trusted certificates, read once when the first WebRequests is made.
// A request without an address (the service is offline) fails on the next poll.
#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldService.h"
#include "engine/event/Subscription.h"
#include "engine/platform/WebRequest.h"

namespace engine {

class World;

class WebRequests : public WorldService {
 public:
  using Callback = std::function<void(const WebResponse&)>;
  // What one request takes in per poll at the most, so a fast answer costs a frame little.
  static constexpr std::size_t kBytesPerPoll = 256 * 1024;

  explicit WebRequests(World& world);
  ~WebRequests() override;

  static WebRequests& Of(World& world);
  // The requests of World::Current(); throws std::logic_error when no world is alive.
  static WebRequests& Current();

  // A form post, the fields URL-encoded.
  void PostForm(std::string_view url, const WebForm& fields, Callback onDone, const WebRequestLimits& limits = {});
  // A post of the body as it is (never sent in chunks), with extra headers.
  void PostRaw(std::string_view url, std::string body, const WebHeaders& headers, Callback onDone,
               const WebRequestLimits& limits = {});
  void Get(std::string_view url, Callback onDone, const WebRequestLimits& limits = {});

  // Percent-encodes a text for a query string.
  static std::string UrlEncode(std::string_view text);

  std::size_t InFlight() const { return _transfers.size() + _failedAtOnce.size(); }
  // Requests made so far, those failed at once included: a frame that moves it made one.
  std::uint64_t madeCount() const { return _madeCount; }

  // One non-blocking step: moves waiting bytes, then completes finished requests. The frame
  // loop calls it; tests may call it directly.
  void Poll();
  // For tests and tools, never the frame loop: waits up to maxMilliseconds for socket
  // activity (or a libcurl timer) so a loop of Wait and frames needs no sleeps.
  void WaitForActivity(int maxMilliseconds);

 private:
  struct Transfer;

  void Start(std::unique_ptr<Transfer> transfer, std::string_view url, const WebRequestLimits& limits);
  void Complete(Transfer& transfer, CURLcode result);

  CURLM* _multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> _transfers;
  std::vector<std::pair<Callback, WebResponse>> _failedAtOnce;
  std::uint64_t _madeCount = 0;
  Subscription _poll;
};

}  // namespace engine

/*
 * Runs HTTP requests on one libcurl multi handle that is stepped from the frame loop. Each public
 * call builds a Transfer and hands it to Start, which either gives it to libcurl or queues an
 * immediate failure. Poll then moves the bytes, turns finished transfers into responses and calls
 * the completions last. A Transfer must stay at one address while libcurl uses it, and its easy
 * handle must leave the multi handle before it is destroyed.
 */
#include "engine/platform/WebRequests.h"

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Reachability.h"

namespace engine {
namespace {

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The trusted certificates, read once before the first frame that needs them: libcurl would
// otherwise parse the system's whole CA bundle on the frame loop for every new connection.
X509_STORE* TrustedCertificates() {
  // Made once and kept for the life of the process; a failed load is not tried again.
  static X509_STORE* const store = [] {
    X509_STORE* loaded = X509_STORE_new();
    if (loaded != nullptr && X509_STORE_set_default_paths(loaded) != 1)
      Log::Warning("[WebRequests] the system's trusted certificates cannot be read; https requests will fail");
    return loaded;
  }();
  return store;
}

CURLcode UseTrustedCertificates(CURL*, void* sslContext, void*) {
  X509_STORE* store = TrustedCertificates();
  // SSL_CTX_set_cert_store takes over one reference, so one is added for each context. Without it,
  // freeing the first connection's context would release the store the others share.
  if (store == nullptr || X509_STORE_up_ref(store) != 1) return CURLE_SSL_CACERT_BADFILE;
  SSL_CTX_set_cert_store(static_cast<SSL_CTX*>(sslContext), store);
  return CURLE_OK;
}

// Only failures to resolve or connect count; a time-out in mid-answer or an HTTP error status does
// not mark the network unreachable.
bool IsNetworkFailure(CURLcode result) {
  return result == CURLE_COULDNT_RESOLVE_HOST || result == CURLE_COULDNT_RESOLVE_PROXY ||
         result == CURLE_COULDNT_CONNECT;
}

WebResponse FailedAtOnce(std::string error) {
  WebResponse response;
  response.error = std::move(error);
  return response;
}

void Deliver(const WebRequests::Callback& onDone, const WebResponse& response) {
  if (!onDone) return;
  // An exception stops here so that the other completions of the same poll still run.
  try {
    onDone(response);
  } catch (const std::exception& error) {
    Log::Error("[WebRequests] a completion failed: ", error.what());
  }
}

}  // namespace

// Owns everything libcurl points to during one request: the posted body, the header list, the
// error buffer and the object itself as callback data. It is held by unique_ptr, so growth of
// _transfers does not move it.
struct WebRequests::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;  // libcurl reads the posted bytes from here until the end
  WebResponse response;
  std::size_t maxAnswerBytes = 0;
  bool tooLarge = false;
  std::size_t receivedThisPoll = 0;
  bool paused = false;
  Callback onDone;
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer() : easy(curl_easy_init()) {
    if (easy == nullptr) throw std::runtime_error("web request: libcurl cannot make a handle");
  }
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  // libcurl's write callback: returning the full byte count accepts the chunk, the pause code
  // makes libcurl keep it and offer it again later, and a different count ends the transfer.
  static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // A fast, large answer is taken in over several frames; libcurl keeps the held bytes.
    if (transfer.receivedThisPoll >= kBytesPerPoll) {
      transfer.paused = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    // The pause test looks at what came before this chunk, so the chunk that crosses the bound is
    // still taken: after 262,000 bytes a chunk of 16,000 is accepted, and the next one pauses.
    transfer.receivedThisPoll += bytes;
    if (transfer.response.body.size() + bytes > transfer.maxAnswerBytes) {
      // Remembered because libcurl reports only a general write error, from which Complete could
      // not tell the reason.
      transfer.tooLarge = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    transfer.response.body.append(data, bytes);
    return bytes;
  }

  void AddHeader(const std::string& line) {
    // On failure libcurl returns null and leaves the old list intact, so headers is replaced only
    // after the check and the destructor can still free it.
    curl_slist* grown = curl_slist_append(headers, line.c_str());
    if (grown == nullptr) throw std::runtime_error("web request: out of memory for a header");
    headers = grown;
  }
};

WebRequests::WebRequests(World& world) {
  // Global set-up must come before other libcurl use, and loading the certificates here keeps that
  // cost out of a later Poll.
  InitialiseCurlOnce();
  TrustedCertificates();
  _multi = curl_multi_init();
  if (_multi == nullptr) throw std::runtime_error("web requests: libcurl cannot make a multi handle");
  _poll = world.AddPhaseHandler(FramePhase::Coroutines, [this] { Poll(); });
}

WebRequests::~WebRequests() {
  // Polling stops first, then the handles leave the multi handle before they are freed, and the
  // multi handle goes last. Completions still waiting are dropped without being called.
  _poll.Unsubscribe();
  for (auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->easy);
  _transfers.clear();
  curl_multi_cleanup(_multi);
}

WebRequests& WebRequests::Of(World& world) { return world.Service<WebRequests>(); }

WebRequests& WebRequests::Current() {
  World* world = World::Current();
  if (world == nullptr) throw std::logic_error("web requests need a live world");
  return Of(*world);
}

std::string WebRequests::UrlEncode(std::string_view text) {
  // Static and usable with no WebRequests alive, so it cannot rely on the constructor's set-up.
  InitialiseCurlOnce();
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string out = escaped != nullptr ? escaped : "";
  curl_free(escaped);
  return out;
}

void WebRequests::PostForm(std::string_view url, const WebForm& fields, Callback onDone,
                           const WebRequestLimits& limits) {
  auto transfer = std::make_unique<Transfer>();
  for (const auto& [name, value] : fields) {
    // Each field adds at least "=", so an empty body marks the first one. The fields a="1 2" and
    // b="x&y" give a=1%202&b=x%26y.
    if (!transfer->body.empty()) transfer->body += '&';
    transfer->body.append(UrlEncode(name)).append("=").append(UrlEncode(value));
  }
  transfer->onDone = std::move(onDone);
  transfer->AddHeader("Content-Type: application/x-www-form-urlencoded");
  Start(std::move(transfer), url, limits);
}

void WebRequests::PostRaw(std::string_view url, std::string body, const WebHeaders& headers, Callback onDone,
                          const WebRequestLimits& limits) {
  auto transfer = std::make_unique<Transfer>();
  transfer->body = std::move(body);
  transfer->onDone = std::move(onDone);
  for (const auto& [name, value] : headers) transfer->AddHeader(name + ": " + value);
  Start(std::move(transfer), url, limits);
}

void WebRequests::Get(std::string_view url, Callback onDone, const WebRequestLimits& limits) {
  auto transfer = std::make_unique<Transfer>();
  transfer->onDone = std::move(onDone);
  curl_easy_setopt(transfer->easy, CURLOPT_HTTPGET, 1L);
  Start(std::move(transfer), url, limits);
}

// Takes ownership: the transfer ends up in _transfers, or is destroyed here after its completion
// has moved to _failedAtOnce. The completion is not called from here, so callers need not expect
// it before their own call returns.
void WebRequests::Start(std::unique_ptr<Transfer> transfer, std::string_view url, const WebRequestLimits& limits) {
  ++_madeCount;
  if (url.empty()) {
    _failedAtOnce.emplace_back(std::move(transfer->onDone), FailedAtOnce("no address: the service is offline"));
    return;
  }
  CURL* easy = transfer->easy;
  const std::string address(url);
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  if (!transfer->body.empty() || transfer->headers != nullptr) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy these bytes, so body must stay unchanged until the transfer ends. The
    // explicit size lets it contain NUL characters.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->body.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->body.size()));
  }
  // Must follow the test above, which takes a non-empty header list as the sign of a post; added
  // earlier, it would turn each Get into a POST.
  transfer->AddHeader("Expect:");  // no 100-continue round trip for larger bodies
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
  // Ends the request early when the server announces too large a size; Receive counts the bytes
  // that really arrive, for answers that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxAnswerBytes));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.maxRedirects > 0 ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // With both locations cleared libcurl loads no bundle of its own, and the callback below
  // supplies the shared store.
  curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
  curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &UseTrustedCertificates);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  transfer->maxAnswerBytes = limits.maxAnswerBytes;
  if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
    _failedAtOnce.emplace_back(std::move(transfer->onDone), FailedAtOnce("web request: libcurl refused the request"));
    return;
  }
  _transfers.push_back(std::move(transfer));
}

void WebRequests::Poll() {
  std::vector<std::pair<Callback, WebResponse>> done;
  // Swapped out, so a request that fails at once from within a completion lands in the emptied
  // list and waits for the next poll.
  done.swap(_failedAtOnce);
  if (!_transfers.empty()) {
    for (auto& transfer : _transfers) {
      // The count and the flag are reset before resuming, because curl_easy_pause may call Receive
      // at once with the held bytes, and Receive may pause again.
      transfer->receivedThisPoll = 0;
      if (std::exchange(transfer->paused, false)) curl_easy_pause(transfer->easy, CURLPAUSE_CONT);
    }
    int running = 0;
    curl_multi_perform(_multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* finished = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
      // The result is read before the handle is removed, since removal invalidates the message.
      Complete(*finished, message->data.result);
      curl_multi_remove_handle(_multi, finished->easy);
      auto it = std::find_if(_transfers.begin(), _transfers.end(), [&](auto& t) { return t.get() == finished; });
      // Completion and response are moved out first, because the erase destroys the Transfer.
      done.emplace_back(std::move(finished->onDone), std::move(finished->response));
      _transfers.erase(it);
    }
  }
  // Completions run after the bookkeeping, so they may start new requests.
  for (const auto& [onDone, response] : done) Deliver(onDone, response);
}

void WebRequests::Complete(Transfer& transfer, CURLcode result) {
  WebResponse& response = transfer.response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  Reachability::RecordOutcome(IsNetworkFailure(result));
  // Size comes first: when Receive refused a chunk, result is only a write error and would give a
  // less useful text.
  if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = "the answer is larger than " + std::to_string(transfer.maxAnswerBytes) + " bytes";
  } else if (result != CURLE_OK) {
    response.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(result);
  } else if (response.status >= 400) {
    response.error = "HTTP " + std::to_string(response.status);
  }
  // An HTTP error keeps its body for the caller, so a 404 page survives; a 200 answer cut off by a
  // time-out loses its partial body.
  if (!response.error.empty() && response.status < 400) response.body.clear();
}

void WebRequests::WaitForActivity(int maxMilliseconds) {
  // A queued failure needs no network activity to be delivered, so waiting would only delay the
  // next Poll.
  if (_transfers.empty() || !_failedAtOnce.empty()) return;
  curl_multi_poll(_multi, nullptr, 0, maxMilliseconds, nullptr);
}

}  // namespace engine

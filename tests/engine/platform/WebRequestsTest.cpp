/*
 * Runs web requests against small local servers, most of which misbehave in one way, and checks
 * the error or answer each callback receives. A test starts its requests, then steps the world's
 * frames until the callbacks have run; none runs inside the call that starts it. The callbacks
 * write to locals of the test, so these must live until the answers are in.
 */
#include "engine/platform/WebRequests.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/World.h"
#include "engine/platform/Reachability.h"
#include "support/FaultServer.h"
#include "support/WebWait.h"

namespace engine {
namespace {

using testsupport::FaultServer;

// Only the case that waits for the time-out gets a short total time; the others end by
// their own fault well inside a generous one, so a loaded machine cannot turn their error
// into a time-out.
WebRequestLimits ShortLimits(long lowSpeedBytesPerSecond = 100, long totalTimeoutMs = 30000) {
  WebRequestLimits limits;
  limits.connectTimeoutMs = 1000;
  limits.totalTimeoutMs = totalTimeoutMs;
  // Below this rate for a full second a transfer ends as too slow. Nothing is slower than a rate
  // of 0, so the silent server, given 0 and 1500 ms, runs into the total time instead.
  limits.lowSpeedBytesPerSecond = lowSpeedBytesPerSecond;
  limits.lowSpeedSeconds = 1;
  return limits;
}

TEST(WebRequestsTest, EachFaultEndsInItsOwnErrorWhileEveryFrameGoesOn) {
  World world;
  WebRequests& requests = WebRequests::Of(world);
  FaultServer silent(FaultServer::Mode::NeverAnswers);
  FaultServer trickle(FaultServer::Mode::Trickle);
  FaultServer huge(FaultServer::Mode::Huge);
  FaultServer loop(FaultServer::Mode::RedirectLoop);
  FaultServer tls(FaultServer::Mode::SelfSignedTls);
  FaultServer page(FaultServer::Mode::Answer, "<html>not json</html>");
  struct Case {
    const char* name;
    std::string url;
    const char* error;  // a fragment of the error; empty: success
    std::optional<WebResponse> response;
    WebRequestLimits limits = ShortLimits();
  };
  // The fragments "onnect" and "edirects" leave out the first letter, so they match whether or not
  // it is a capital. The size limit of 8388608 bytes is 8 * 1024 * 1024, far below what the huge
  // answer sends.
  Case cases[] = {
      {"refused", "http://127.0.0.1:" + std::to_string(FaultServer::RefusedPort()) + "/", "onnect", {}},
      {"never answers", silent.Url(), "timed out", {}, ShortLimits(0, 1500)},
      {"trickles", trickle.Url(), "too slow", {}},
      {"50 MB", huge.Url(), "larger than 8388608 bytes", {}},
      {"redirect loop", loop.Url(), "edirects", {}},
      {"untrusted certificate", tls.Url(), "SSL", {}},
      {"not JSON", page.Url(), "", {}},
  };
  // Each callback keeps a reference to its own element; the array never changes size, so the
  // references hold until the last answer.
  for (Case& c : cases)
    requests.PostRaw(c.url, R"({"P":{}})", {{"Content-Type", "application/json"}},
                     [&c](const WebResponse& response) { c.response = response; }, c.limits);
  EXPECT_EQ(requests.InFlight(), std::size(cases));

  // Frames that never wait on the sockets run straight through: no poll blocks.
  for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 60.0f);
  // Thirty frames take little real time. Had one poll blocked until the 1500 ms were over, the
  // answer would already be here. The index relies on the order of the table.
  EXPECT_FALSE(cases[1].response) << "the silent server is still waited for, not waited on";

  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] { return requests.InFlight() == 0; }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.response);
    // The page that is not JSON counts as a success: its body is handed over as it came, for the
    // caller to judge.
    if (*c.error == '\0') {
      EXPECT_TRUE(c.response->Ok()) << c.response->error;
      EXPECT_EQ(c.response->body, "<html>not json</html>");
    } else {
      EXPECT_NE(c.response->error.find(c.error), std::string::npos) << c.response->error;
      // Whatever had arrived before the failure, as from the huge or the trickling server, is not
      // passed on.
      EXPECT_TRUE(c.response->body.empty());
    }
  }
}

TEST(WebRequestsTest, FormFieldsAreEncodedAndAnswersArriveOnTheFrameLoop) {
  World world;
  WebRequests& requests = WebRequests::Of(world);
  FaultServer page(FaultServer::Mode::Answer, R"({"E":"","P":1})");
  std::vector<std::string> order;
  requests.PostForm(page.Url("/form"), {{"user name", "a&b=c"}, {"id", "7"}},
                    [&](const WebResponse& response) { order.push_back("form " + response.body); });
  requests.Get(page.Url("/get"), [&](const WebResponse& response) {
    order.push_back("get " + std::to_string(response.status));
  });
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] { return order.size() == 2; }));
  // The two requests may finish in either order, so each answer is looked up and not expected at a
  // fixed place.
  EXPECT_NE(std::find(order.begin(), order.end(), R"(form {"E":"","P":1})"), order.end());
  EXPECT_NE(std::find(order.begin(), order.end(), "get 200"), order.end());
}

TEST(WebRequestsTest, ALargeAnswerArrivesWholeOverSeveralFrames) {
  World world;
  WebRequests& requests = WebRequests::Of(world);
  const std::string image(1024 * 1024, 'p');
  FaultServer page(FaultServer::Mode::Answer, image);
  std::optional<WebResponse> response;
  requests.Get(page.Url(), [&](const WebResponse& r) { response = r; });
  int frames = 0;
  // The comma counts every check of the condition and then yields whether the answer is in.
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] { return ++frames, response.has_value(); }));
  EXPECT_TRUE(response->Ok()) << response->error;
  EXPECT_EQ(response->body, image);
  // A poll can pass its share by at most one more piece from libcurl, which is no larger than
  // CURL_MAX_WRITE_SIZE. Dividing the image by that sum gives the number of frames it must at
  // least exceed.
  EXPECT_GT(frames, static_cast<int>(image.size() / (WebRequests::kBytesPerPoll + CURL_MAX_WRITE_SIZE)))
      << "no poll takes in much more than its share";
}

TEST(WebRequestsTest, WithoutAnAddressARequestFailsOnTheNextFrameNotInsideTheCall) {
  World world;
  WebRequests& requests = WebRequests::Of(world);
  std::optional<WebResponse> response;
  requests.PostRaw("", "body", {}, [&](const WebResponse& r) { response = r; });
  EXPECT_FALSE(response);
  // No socket is involved, so a single frame is enough to deliver the error.
  world.Step(1.0f / 60.0f);
  ASSERT_TRUE(response);
  EXPECT_NE(response->error.find("offline"), std::string::npos);
}

TEST(WebRequestsTest, AFailedConnectionMarksTheNetworkUnreachableForAWhile) {
  World world;
  WebRequests& requests = WebRequests::Of(world);
  bool done = false;
  requests.Get("http://127.0.0.1:" + std::to_string(FaultServer::RefusedPort()) + "/",
               [&](const WebResponse&) { done = true; });
  ASSERT_TRUE(testsupport::RunFramesUntil(world, [&] { return done; }));
  // The test has told Reachability nothing so far; the failed request itself has marked the
  // network.
  EXPECT_FALSE(Reachability::IsReachable());
  Reachability::RecordOutcome(false);
  Reachability::Override(NetworkReachability::NotReachable);
  EXPECT_FALSE(Reachability::IsReachable());
  // The override is shared by the whole process, so it is lifted again for the tests that follow.
  Reachability::Override(std::nullopt);
}

}  // namespace
}  // namespace engine

/*
 * Feeds request bodies to the services server and compares the JSON envelope it returns, E for the
 * error text and P for the payload, with what its store then holds. A test first writes a settings
 * file and starts a server on it, since the heartbeat, the configuration and a refusal of uploads
 * come from there. Bodies are usually packed as raw DEFLATE, and the flag passed with a body says
 * whether it is. Refused uploads must leave the store empty.
 */
#include "services/ServicesServer.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Deflate.h"
#include "support/ScratchDirectory.h"

namespace services {
namespace {

using nlohmann::json;

class ServicesServerTest : public ::testing::Test {
 protected:
  ServicesServer& Server(const std::string& settings) {
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before the server is built from it.
    std::ofstream(dir / "settings.json") << settings;
    ServicesOptions options;
    options.database = dir / "db";
    options.settings = dir / "settings.json";
    _server = std::make_unique<ServicesServer>(options);
    return *_server;
  }
  static std::string Packed(const json& request) { return engine::Deflate::Compress(request.dump()); }

  test::ScratchDirectory dir;

 private:
  // Declared after dir and so destroyed first, while the directory still exists. A second call of
  // Server() replaces it and ends the earlier reference.
  std::unique_ptr<ServicesServer> _server;
};

TEST_F(ServicesServerTest, AnUploadIsStoredAndAnsweredWithTheHeartbeatAndTheConfiguration) {
  ServicesServer& server = Server(R"({"hbTime": 30, "config": {"UseOrvo": true}})");
  const json request = {{"P",
                         {{"logs", json::array({{{"type", "open"}, {"sid", "s1"}, {"time", 5}},
                                                {{"type", "login"}, {"sid", "s1"}, {"uid", "x'); DROP TABLE entries;--"}, {"time", 6}}})},
                          {"appId", "bistro"},
                          {"udid", "d1"}}}};
  EXPECT_EQ(server.Upload(Packed(request), true),
            json({{"E", ""}, {"P", {{"hbTime", 30}, {"config", {{"UseOrvo", true}}}}}}));
  const std::vector<StoredEntry> stored = server.Store().Entries();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].appId, "bistro");
  EXPECT_EQ(stored[1].uid, "x'); DROP TABLE entries;--") << "values are bound, never part of the SQL";
  EXPECT_EQ(stored[1].time, 6);
  EXPECT_EQ(server.Alive(Packed({{"P", {{"sessionId", "s1"}}}}), true)["E"], "");
  EXPECT_EQ(server.Store().AliveCount("s1"), 1);
}

TEST_F(ServicesServerTest, BadBodiesAreAnsweredWithAnErrorTextAndStoreNothing) {
  ServicesServer& server = Server("not json at all");
  // One byte over the limit once unpacked, yet small when packed, because a run of equal bytes
  // compresses well. The unpacked size is what must be refused.
  const std::string bomb = engine::Deflate::Compress(std::string(ServicesServer::kMaxBodyBytes + 1, ' '));
  struct Case {
    const char* name;
    std::string body;
    bool deflated;
    const char* error;
  };
  // Each bad row gets one stage further than the kind before it: unpacking, the envelope, then the
  // logs. Packed("text") holds a quoted JSON string, which has no P object.
  const Case cases[] = {
      {"not deflate", "plain text", true, "not raw DEFLATE"},
      {"unpacks too large", bomb, true, "not raw DEFLATE"},
      {"not JSON", Packed("text"), true, "not {\"P\": object}"},
      {"no logs", Packed({{"P", {{"time", 1}}}}), true, "\"logs\" is not an array"},
      {"plain JSON is read too", json({{"P", {{"logs", json::array()}}}}).dump(), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json answer = server.Upload(c.body, c.deflated);
    const std::string error = answer["E"];
    // An empty expectation is compared exactly, because find("") would succeed on any error text.
    if (*c.error == '\0') EXPECT_EQ(error, "");
    else EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  // Holds after the accepted row as well, since its logs array is empty.
  EXPECT_TRUE(server.Store().Entries().empty());
  EXPECT_EQ(server.Upload(Packed({{"P", {{"logs", json::array()}}}}), true)["P"]["hbTime"], 0)
      << "a settings file that is not an object gives the defaults";
}

TEST_F(ServicesServerTest, UploadsCanBeRefusedFromTheSettings) {
  ServicesServer& server = Server(R"({"rejectUploads": "app unknown"})");
  // The entry is an ordinary one, so only the setting can cause the refusal.
  const json answer = server.Upload(Packed({{"P", {{"logs", json::array({{{"type", "open"}}})}}}}), true);
  EXPECT_EQ(answer, json({{"E", "app unknown"}, {"P", nullptr}}));
  EXPECT_TRUE(server.Store().Entries().empty());
}

}  // namespace
}  // namespace services

/*
 * Checks how the client settings are loaded from an enciphered resource and how three layers of
 * overrides change them. Load reads ClientConfig.txt, undoes Base64 and DES with the key and iv
 * from DESKey.json, and gives the defaults with a logged reason when a step fails. Set fills the
 * resource settings, while the three Update calls each merge a JSON object into one layer,
 * recompute the derived fields and then fire OnChange. A derived field takes its value from the
 * third layer first, then the server layer, then the native one.
 */
#include "client/ClientConfig.h"

#include <gtest/gtest.h>

#include "client/PexaCenter.h"
#include "engine/core/Log.h"
#include "engine/platform/Base64.h"
#include "engine/platform/DesCbc.h"
#include "support/TempAssets.h"

namespace GameClient {
namespace {

using foundation::JObject;
using foundation::JRef;

JRef<JObject> Json(std::string_view text) { return JObject::Parse(text); }

// Encrypts first and encodes second, so a loader has to decode before it deciphers; the failure
// cases below rely on that order.
std::string Sealed(std::string_view text, std::string_view key, std::string_view iv) {
  return engine::Base64::Encode(engine::DesCbc::Encrypt(text, key, iv));
}

TEST(ClientConfigTest, TheBuiltResourceLoadsWithItsSettings) {
  engine::LogCapture log;
  std::unique_ptr<ClientConfig> config = ClientConfig::Load();
  EXPECT_EQ(config->Version, "1.0.0");
  EXPECT_EQ(config->VersionCode, 1);
  EXPECT_EQ(config->PexaAppID, "bistro");
  EXPECT_FALSE(config->TVMode);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  // ToJson leaves out Version and VersionCode, although both were loaded as checked above.
  EXPECT_EQ(config->ToJson()->ToString(), R"({"TVMode":false,"Log":false,"ShowFPS":false,"PexaAppID":"bistro"})");
}

TEST(ClientConfigTest, AnUnreadableResourceLogsClearlyAndGivesTheDefaults) {
  // Key and iv are eight characters each, the length DES needs, and unusual enough that finding
  // either in a log line can only mean it was leaked.
  const std::string key = "k3yK3y!!";
  const std::string iv = "1v1v1v1v";
  const std::string keyAsset = R"({"key": ")" + key + R"(", "iv": ")" + iv + R"("})";
  struct Case {
    const char* name;
    std::string resource;  // empty: none
    std::string keyAsset;  // empty: none
    const char* logged;
  };
  // The rows fail at successively later steps of the load: finding the files, checking the key
  // length, Base64, deciphering, then parsing. "otherKey" also has eight characters, so it passes
  // the length check and fails only when the text is deciphered.
  const Case cases[] = {
      {"no resource", "", keyAsset, "is missing"},
      {"no key asset", Sealed(R"({"Version":"9"})", key, iv), "", "\"DESKey\" is missing"},
      {"short key", Sealed(R"({"Version":"9"})", key, iv), R"({"key": "short", "iv": "1v1v1v1v"})", "DES needs 8"},
      {"not Base64", "@@not base64@@", keyAsset, "is not Base64"},
      {"wrong key", Sealed(R"({"Version":"9"})", "otherKey", iv), keyAsset, "cannot be deciphered"},
      {"not an object", Sealed("[1, 2]", key, iv), keyAsset, "does not hold a JSON object"},
      {"not JSON", Sealed("Version = 9", key, iv), keyAsset, "does not hold a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew in each round, because the "no key asset" row must not find the DESKey.json
    // written for the row before it.
    testsupport::TempAssets assets;
    if (!c.resource.empty()) assets.Write("ClientConfig.txt", c.resource);
    if (!c.keyAsset.empty()) assets.Write("DESKey.json", c.keyAsset);
    // A capture per row keeps a message logged for an earlier row from satisfying the check on
    // this one.
    engine::LogCapture log;
    std::unique_ptr<ClientConfig> config = ClientConfig::Load();
    EXPECT_EQ(config->Version, "");
    EXPECT_EQ(config->PexaAppID, "");
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_TRUE(log.Contains("default settings"));
    // Failure messages must name the problem without quoting the secrets, so every captured line
    // is searched for both.
    for (const std::string& line : log.Lines()) {
      EXPECT_EQ(line.find(key), std::string::npos) << line;
      EXPECT_EQ(line.find(iv), std::string::npos) << line;
    }
  }
}

TEST(ClientConfigTest, TheThirdLayerWinsUnlessItsValueIsNull) {
  ClientConfig config;
  config.UpdateNativeConfig(Json(R"({"notouch_ad_rate": 0.3})"));
  EXPECT_FLOAT_EQ(config.notouch_ad_rate, 0.3f);
  config.UpdateThirdConfig(Json(R"({"notouch_ad_rate": 0.8})"));
  EXPECT_FLOAT_EQ(config.notouch_ad_rate, 0.8f);
  config.UpdateServerConfig(Json(R"({"notouch_ad_rate": 0.6})"));
  EXPECT_FLOAT_EQ(config.notouch_ad_rate, 0.8f) << "the server layer is below the third";
  // A null uncovers the layer below instead of clearing the field: 0.8 gives way to the server's
  // 0.6, and the null in the server layer then uncovers the native 0.3.
  config.UpdateThirdConfig(Json(R"({"notouch_ad_rate": null})"));
  EXPECT_FLOAT_EQ(config.notouch_ad_rate, 0.6f);
  config.UpdateServerConfig(Json(R"({"notouch_ad_rate": null})"));
  EXPECT_FLOAT_EQ(config.notouch_ad_rate, 0.3f);
  EXPECT_EQ(config["notouch_ad_rate"]->ToString(), "0.3");
  // An unknown key yields a None object rather than a null reference, so callers may chain calls
  // on the result.
  EXPECT_TRUE(config["absent"]->IsNone());
}

TEST(ClientConfigTest, TypedReadsAcceptParsableStringsAndKeepTheFieldOtherwise) {
  ClientConfig config;
  struct Step {
    const char* layer;
    bool support;
    float timer;
  };
  // The steps run on one config and build on each other. "maybe" and "soon" cannot be parsed, so
  // false and 30.5 stay from the first step; 0 is not taken as a boolean nor [1] as a number, so
  // true and 12 stay from the third.
  const Step steps[] = {
      {R"({"SupportShare": "false", "notouch_ad_timer": "30.5"})", false, 30.5f},
      {R"({"SupportShare": "maybe", "notouch_ad_timer": "soon"})", false, 30.5f},
      {R"({"SupportShare": "TRUE", "notouch_ad_timer": 12})", true, 12.0f},
      {R"({"SupportShare": 0, "notouch_ad_timer": [1]})", true, 12.0f},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.layer);
    config.UpdateNativeConfig(Json(step.layer));
    EXPECT_EQ(config.SupportShare, step.support);
    EXPECT_FLOAT_EQ(config.notouch_ad_timer, step.timer);
  }
}

TEST(ClientConfigTest, TelevisionModeAndTheOtherResourceSettingsIgnoreTheLayers) {
  ClientConfig config;
  // VersionCode is given as text and still becomes the number 21.
  config.Set(*Json(R"({"TVMode": true, "Version": "2.1", "VersionCode": "21"})"));
  config.UpdateThirdConfig(Json(R"({"TVMode": false, "Version": "0", "VersionCode": 1})"));
  config.UpdateNativeConfig(Json(R"({"TVMode": false})"));
  EXPECT_TRUE(config.TVMode);
  EXPECT_EQ(config.Version, "2.1");
  EXPECT_EQ(config.VersionCode, 21);
}

TEST(ClientConfigTest, DerivedSettingsKeepTheirDefaultsUntilTheFirstLayerUpdate) {
  ClientConfig config;
  // Merging straight into the layer bypasses UpdateNativeConfig, so the values are stored but no
  // derived field is recomputed yet.
  config.NativeConfig->Merge(*Json(R"({"SupportFeedback": false, "SupportMoreGame": true})"));
  config.Set(*JObject::New());
  EXPECT_TRUE(config.SupportFeedback);
  EXPECT_FALSE(config.SupportMoreGame);
  EXPECT_EQ(config.TypeName, "test");
  config.UpdateThirdConfig(nullptr);
  EXPECT_TRUE(config.SupportFeedback) << "a null update recomputes nothing";
  // An empty object is enough to trigger the recompute, which then picks up what was merged into
  // the native layer above.
  config.UpdateThirdConfig(JObject::New());
  EXPECT_FALSE(config.SupportFeedback);
  EXPECT_TRUE(config.SupportMoreGame);
}

TEST(ClientConfigTest, OnChangeFiresOncePerUpdateAfterTheRecompute) {
  ClientConfig config;
  std::vector<std::string> seen;
  // The handler records TypeName as it stands when OnChange fires, so a notification sent before
  // the recompute would show up as an old value.
  auto subscription = config.OnChange.Subscribe([&] { seen.push_back(config.TypeName); });
  config.UpdateNativeConfig(Json(R"({"TypeName": "base"})"));
  config.UpdateServerConfig(nullptr);
  config.UpdateThirdConfig(Json(R"({"TypeName": "google", "nested": {"a": 1}})"));
  config.UpdateThirdConfig(Json(R"({"nested": {"b": 2}})"));
  // The null server update still notifies, which gives the second "base"; the last update brings
  // no TypeName, so "google" is seen again.
  EXPECT_EQ(seen, (std::vector<std::string>{"base", "base", "google", "google"}));
  EXPECT_EQ(config["nested"]->ToString(), R"({"a":1,"b":2})") << "layers merge deeply";
}

TEST(ClientConfigTest, HideTimesAreTheArrayFoundOrNull) {
  ClientConfig config;
  config.UpdateNativeConfig(Json(R"({"AdHideTime": [[0, 6]]})"));
  ASSERT_TRUE(config.AdHideTime);
  EXPECT_EQ(config.AdHideTime->ToString(), "[[0,6]]");
  // Text in the third layer hides the native array instead of falling through to it, so the field
  // becomes null.
  config.UpdateThirdConfig(Json(R"({"AdHideTime": "never"})"));
  EXPECT_FALSE(config.AdHideTime);
}

TEST(ClientConfigTest, TheRemoteConfigurationFillsTheServerLayer) {
  ClientConfig config;
  config.Set(*JObject::New());
  // The event is invoked without naming the config, so the config must have subscribed itself by
  // this point.
  PexaCenter::OnConfigInited().Invoke(Json(R"({"UseOrvo": true, "share_url": "https://example.org/s"})"));
  EXPECT_TRUE(config.UseOrvo);
  EXPECT_EQ(config.ShareURL, "https://example.org/s");
  EXPECT_EQ(config.ServerConfig->ToString(), R"({"UseOrvo":true,"share_url":"https://example.org/s"})");
}

TEST(ClientConfigTest, ServicePlatformAddressesFollowTheBaseAddress) {
  ClientConfig config;
  // The base address ends in a slash, and the joined address must not contain a double one.
  config.Set(*Json(R"({"PexaURL": "http://127.0.0.1:9/"})"));
  config.UpdateNativeConfig(JObject::New());
  EXPECT_EQ(config.CheckUpdateURL.value_or(""), "http://127.0.0.1:9/api/update/check");
  // Setting an object without PexaURL drops the earlier base address, and the addresses built on
  // it become empty optionals.
  config.Set(*JObject::New());
  config.UpdateNativeConfig(JObject::New());
  EXPECT_FALSE(config.CheckUpdateURL.has_value()) << "offline";
  EXPECT_FALSE(config.FeedbackURL.has_value());
}

}  // namespace
}  // namespace GameClient

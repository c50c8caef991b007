// House ads of television mode: the client of the maker's house-ad service (two form posts,
// answers {"code", "data", "msg"}), the ad it holds, and whether the configured hidden
// period allows house ads now. Made by the ads module; its requests never outlive it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/ads/AdShowTime.h"
#include "engine/platform/WebRequest.h"
#include "foundation/json/Json.h"

namespace GameClient {

class OrvoAdInfo;

class OrvoAds : public std::enable_shared_from_this<OrvoAds> {
 public:
  static constexpr const char* kGetAdPath = "/api/Adv/get_adv";
  static constexpr const char* kGetRewardPath = "/api/Adv/get_adv_reward";
  // The configuration key of the service's base address; without one the service
  // platform's address (--services, BISTRO_SERVICES) serves.
  static constexpr const char* kAddressKey = "OrvoAdURL";
  static constexpr const char* kEmptyAnswer = "返回值为空";
  // Answers of the house-ad service are small; anything bigger is not one.
  static constexpr std::size_t kMaxAnswerBytes = 64 * 1024;

  using AdCallback = std::function<void(bool ok, const std::shared_ptr<OrvoAdInfo>& info, const std::string& error)>;
  using ApiCallback = std::function<void(bool ok, const foundation::JRef<foundation::JToken>& data, const std::string& error)>;

  std::shared_ptr<OrvoAdInfo> AdInfo;  // the last ad fetched; a failed fetch keeps it
  std::optional<AdShowTime> ShowTime;   // the hidden-period rule last evaluated

  // True when the configuration has no AdHideTime, else the rule's answer for now.
  bool IsShow();
  void Init() { GetAd(nullptr); }
  // Fetches the ad for this application and device; onDone may be null.
  void GetAd(AdCallback onDone);

  // The common request: posts the form and hands on the answer's "data" when "code" is 1;
  // a transport error, a text that is not a JSON object ("返回值为空"), another code (its
  // "msg") or an error thrown while handling the answer, the completion's own included,
  // reaches onDone as ok = false with the error text.
  static void RequestAPI(const engine::WebForm& form, const std::string& url, ApiCallback onDone);
  // The service's address for a path; empty when the game is offline.
  static std::string Url(std::string_view path);
  // The form fields every request carries: "app_id" and "udid".
  static engine::WebForm BaseForm();
};

}  // namespace GameClient

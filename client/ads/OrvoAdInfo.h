// One house ad: the service's fields, its image (downloaded once, then read from the image
// cache) and the QR code of its link, made when the image arrives; and the claim of its
// reward. Held through shared pointers, so a request in flight keeps it alive.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "foundation/json/Json.h"

namespace GameClient {

struct AdDownload;

enum class OrvoAdType { Install = 1, View = 2 };

class OrvoAdInfo : public std::enable_shared_from_this<OrvoAdInfo> {
 public:
  static constexpr const char* kAlreadyRewarded = "奖励已经领取过啦";

  int ID = 0;
  OrvoAdType ADType = OrvoAdType::Install;
  std::string ADUrl;     // the promoted title's link ("url")
  std::string ImageUrl;  // "img"
  bool IsRewarded = false;
  std::shared_ptr<const engine::Image> ADTexture;      // null until the image is loaded
  std::shared_ptr<const engine::Image> QRCodeTexture;  // null without an http(s) link or image
  std::string texturePath;                             // "<data>/ADImages/<ID>"

  // The ad in the service's "data" object; throws (a JSON type error or std::invalid_argument)
  // when it is not an object with an int "id", a "type" of 1 or 2 and string "url" and "img".
  static std::shared_ptr<OrvoAdInfo> FromJson(const foundation::JRef<foundation::JToken>& data);
  // {"id", "type", "url", "img", "rewarded"}.
  foundation::JRef<foundation::JObject> ToJson() const;

  // Claims the reward: onDone gets the answer's "reward" (after IsRewarded is set); a
  // failure shows its text in the common tip and gives false.
  void GetReward(std::function<void(bool)> onDone);
  // Loads the image (cache, else download) when there is none yet, then SetPic and onDone;
  // otherwise onDone at once.
  void LoadADTextureAysnc(std::function<void()> onDone);
  void LoadADTexture() { LoadADTextureAysnc(nullptr); }
  // Takes a finished load: a failed or undecodable one is logged (a damaged cached file is
  // removed); else the picture is kept, the QR code made and the bytes cached.
  void SetPic(const AdDownload& download);
  // The QR code of ADUrl, when it is an http or https address and the image exists.
  void MergeQRCode();

  // The pictures as sprites the interface can draw (invalid ones when not drawable).
  engine::Sprite ADSprite() const;
  engine::Sprite QRCodeSprite() const;
};

}  // namespace GameClient

/*
 * Posts forms to the house-ad service, keeps the last ad it gave and decides whether house ads may
 * appear now. GetAd joins BaseForm and Url and goes through RequestAPI, which checks the answer's
 * shape and code before its completion sees "data". Failures and exceptions from the completion
 * come back through that same completion with ok = false. IsShow stands apart from the requests
 * and depends on the client's configuration alone.
 */
#include "client/ads/OrvoAds.h"

#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/NativeModule.h"
#include "client/PexaCenter.h"
#include "client/ads/OrvoAdInfo.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequests.h"

namespace GameClient {

bool OrvoAds::IsShow() {
  Client* client = Client::Ins();
  if (!client || !client->Config || !client->Config->AdHideTime) return true;
  // Worked out anew on each call, so a changed AdHideTime counts at once; an empty rule hides
  // nothing.
  ShowTime = AdShowTime::From(client->Config->AdHideTime);
  return !ShowTime || ShowTime->IsShow();
}

std::string OrvoAds::Url(std::string_view path) {
  std::string base;
  if (Client* client = Client::Ins(); client && client->Config) base = (*client->Config)[kAddressKey]->OptString();
  if (base.empty()) base = PexaCenter::BaseAddress();
  if (base.empty()) return {};
  while (base.ends_with('/')) base.pop_back();
  // The path brings its own leading slash, which is why the base lost its trailing ones: "base//"
  // and "/api/Adv/get_adv" give "base/api/Adv/get_adv".
  return base + std::string(path);
}

engine::WebForm OrvoAds::BaseForm() {
  Client* client = Client::Ins();
  const std::string appId = client && client->Config ? client->Config->OrvoAppID : std::string();
  const std::string udid = client && client->Native ? client->Native->GetDeviceID() : std::string();
  return {{"app_id", appId}, {"udid", udid}};
}

void OrvoAds::GetAd(AdCallback onDone) {
  // The request holds only a weak pointer, so it does not keep this object alive; an answer that
  // comes after its end is reported as a failure.
  std::weak_ptr<OrvoAds> weak = weak_from_this();
  RequestAPI(BaseForm(), Url(kGetAdPath),
             [weak, onDone = std::move(onDone)](bool ok, const foundation::JRef<foundation::JToken>& data, const std::string& error) {
               const std::shared_ptr<OrvoAds> self = weak.lock();
               if (!ok || !self) {
                 if (!ok) engine::Log::Warning("no house ad: ", error);
                 if (onDone) onDone(false, nullptr, ok ? "the house ads are gone" : error);
                 return;
               }
               // A throw leaves the previous AdInfo in place, because the assignment happens only
               // after FromJson returns.
               self->AdInfo = OrvoAdInfo::FromJson(data);  // throws for an ad of the wrong shape
               if (onDone) onDone(true, self->AdInfo, "");
             });
}

void OrvoAds::RequestAPI(const engine::WebForm& form, const std::string& url, ApiCallback onDone) {
  // Catches what onDone throws, since fail also runs inside the catch block below, where a second
  // exception would escape into the web request's callback.
  const auto fail = [onDone](const std::string& error) {
    try {
      if (onDone) onDone(false, nullptr, error);
    } catch (const std::exception& e) {
      engine::Log::Error("the house-ad request's failure handler failed: ", e.what());
    }
  };
  engine::WebRequestLimits limits;
  limits.maxAnswerBytes = kMaxAnswerBytes;
  engine::WebRequests::Current().PostForm(
      url, form,
      [onDone, fail, url](const engine::WebResponse& response) {
        try {
          if (!response.Ok()) {
            engine::Log::Warning("house-ad request ", url, " failed: ", response.error);
            fail(response.error);
            return;
          }
          // Text that does not parse becomes a JSON null, which the object check then turns into
          // kEmptyAnswer.
          const foundation::JRef<foundation::JToken> answer =
              foundation::JToken::OptParse(response.body, foundation::JToken::Create(nullptr));
          if (!answer || !answer->IsObject()) {
            fail(kEmptyAnswer);
            return;
          }
          // Without a text in "msg" the code itself is reported: 0 gives "the house-ad service
          // answered code 0".
          if (const std::int32_t code = (*answer)["code"]->AsInt(); code != 1) {
            fail((*answer)["msg"]->GetString().value_or("the house-ad service answered code " + std::to_string(code)));
            return;
          }
          if (onDone) onDone(true, (*answer)["data"], "");
        } catch (const std::exception& e) {
          // An exception from onDone itself lands here too, so a completion that throws on success
          // is called a second time with ok = false.
          engine::Log::Error("house-ad request ", url, ": ", e.what());
          fail(e.what());
        }
      },
      limits);
}

}  // namespace GameClient

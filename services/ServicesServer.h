// bistro-services: the stand-in for the maker's HTTP services, so the game can be tried
// against a real server. Now the service platform: /api/report/upload (the usage log, raw
// DEFLATE JSON), /api/report/alive (heartbeats), /api/update/check and the feedback page;
// answers are {"E": error text, "P": payload}. And the house ads: /api/Adv/get_adv and
// /api/Adv/get_adv_reward (form posts, answers {"code", "data", "msg"}) with the ads' pictures
// at /api/Adv/image/<id>.png. The remote configuration, "hbTime" and the
// test switches come from a settings file read anew for every request.
#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "services/AdStore.h"
#include "services/ReportStore.h"

namespace services {

struct ServicesOptions {
  std::string host = "127.0.0.1";
  int port = 8765;  // 0: any free port
  std::filesystem::path database = "bistro-services.db";
  std::filesystem::path settings;  // empty or missing: {"hbTime": 0, "config": {}}
};

class ServicesServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 4 * 1024 * 1024;

  explicit ServicesServer(ServicesOptions options);

  // Binds the address; the port in use, or -1 when it cannot be had.
  int Bind();
  // Serves until Stop (blocks the calling thread).
  void Run();
  void Stop();

  // The answers, without the HTTP around them.
  nlohmann::json Upload(const std::string& body, bool deflated);
  nlohmann::json Alive(const std::string& body, bool deflated);
  nlohmann::json UpdateCheck(const std::string& body, bool deflated);

  // The house-ad answers for the form fields; imageBase is "http://host:port" of the request.
  nlohmann::json GetAdv(const std::string& appId, const std::string& udid, const std::string& imageBase);
  nlohmann::json GetAdvReward(const std::string& appId, const std::string& udid, const std::string& advId);

  ReportStore& Store() { return _store; }
  AdStore& Ads() { return _ads; }

 private:
  nlohmann::json Settings() const;
  // The request's "P" object, or a text saying why there is none.
  static nlohmann::json Params(const std::string& body, bool deflated, std::string& problem);
  void Route(const char* path, nlohmann::json (ServicesServer::*answer)(const std::string&, bool));

  ServicesOptions _options;
  ReportStore _store;
  AdStore _ads;
  httplib::Server _http;
};

}  // namespace services

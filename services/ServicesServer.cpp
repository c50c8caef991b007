/*
 * Serves the HTTP endpoints for usage reports, heartbeats, update checks and ads. The report and
 * update handlers go through Route, which hands the body to a member function; that function
 * unpacks it with Params and answers with E and P. The ad handlers read form parameters and answer
 * with code, data and msg. Reports go to _store and ads to _ads, while Settings supplies the
 * configurable parts of the answers. Bind must succeed before Run.
 */
#include "services/ServicesServer.h"

#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>

#include "engine/platform/Deflate.h"

namespace services {
namespace {

using nlohmann::json;

constexpr const char* kRawDeflateHeader = "X-Bistro-Raw-Deflate";

json AdAnswer(int code, json data, const std::string& message) {
  return json{{"code", code}, {"data", std::move(data)}, {"msg", message}};
}

// An empty E means success; otherwise it holds the error text.
json Answer(const std::string& error, json payload) { return json{{"E", error}, {"P", std::move(payload)}}; }

// A value that is not a string is returned as its JSON text, so the number 5 becomes "5". A
// missing key gives an empty string.
std::string Text(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

// Only a JSON integer counts: 1.5, "12" and a missing key all give 0.
std::int64_t Number(const json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

std::int64_t Now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// Both stores open the same database file, each with its own connection and mutex. _options must
// be declared before them in the class, since their constructors read it.
ServicesServer::ServicesServer(ServicesOptions options) : _options(std::move(options)), _store(_options.database), _ads(_options.database) {
  _http.set_payload_max_length(kMaxBodyBytes);
  _http.set_read_timeout(10, 0);
  _http.set_write_timeout(10, 0);
  // The game sends raw DEFLATE under "Content-Encoding: deflate", which cpp-httplib would try
  // to read as a zlib stream before any handler runs; the header is renamed before the body is
  // read (the request object is not const, only the handler's view of it) and the handlers
  // inflate the body themselves.
  _http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    auto& headers = const_cast<httplib::Headers&>(request.headers);
    // Only the exact value deflate is renamed; any other encoding is left to cpp-httplib.
    if (auto it = headers.find("Content-Encoding"); it != headers.end() && it->second == "deflate") {
      headers.erase(it);
      headers.emplace(kRawDeflateHeader, "deflate");
    }
    // Unhandled lets the request go on to its normal route.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  Route("/api/report/upload", &ServicesServer::Upload);
  Route("/api/report/alive", &ServicesServer::Alive);
  Route("/api/update/check", &ServicesServer::UpdateCheck);
  _http.Post("/api/Adv/get_adv", [this](const httplib::Request& request, httplib::Response& response) {
    // The picture link is built from the host the client itself used, so it leads back to an
    // address that client can reach.
    std::string host = request.get_header_value("Host");
    if (host.empty()) host = _options.host + ":" + std::to_string(_options.port);
    const json body = GetAdv(request.get_param_value("app_id"), request.get_param_value("udid"), "http://" + host);
    response.set_content(body.dump(), "application/json");
  });
  _http.Post("/api/Adv/get_adv_reward", [this](const httplib::Request& request, httplib::Response& response) {
    const json body = GetAdvReward(request.get_param_value("app_id"), request.get_param_value("udid"),
                                   request.get_param_value("adv_id"));
    response.set_content(body.dump(), "application/json");
  });
  // At most 18 digits match, so the id always fits in 64 bits and stoll can't overflow.
  _http.Get(R"(/api/Adv/image/(\d{1,18})\.png)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string png = _ads.Image(std::stoll(request.matches[1].str()));
    if (png.empty()) {
      response.status = 404;
      return;
    }
    response.set_content(png, "image/png");
  });
  _http.Get("/feedback", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("<!doctype html><title>Feedback</title><p>Thank you for playing Bistro.</p>", "text/html");
  });
}

// Registers a POST handler that calls the given member function with the raw body. An exception is
// logged with the path and becomes a "server error" answer, so the client still gets JSON in the
// usual form and no details of the failure.
void ServicesServer::Route(const char* path, json (ServicesServer::*answer)(const std::string&, bool)) {
  _http.Post(path, [this, answer](const httplib::Request& request, httplib::Response& response) {
    const bool deflated = request.has_header(kRawDeflateHeader);
    json body;
    try {
      body = (this->*answer)(request.body, deflated);
    } catch (const std::exception& error) {
      std::cerr << "bistro-services: " << request.path << ": " << error.what() << "\n";
      body = Answer("server error", nullptr);
    }
    response.set_content(body.dump(), "application/json");
  });
}

// Returns the port in use, or -1 on failure. Port 0 lets the system choose a free one, so callers
// need the result to know where the server listens.
int ServicesServer::Bind() {
  if (_options.port == 0) return _http.bind_to_any_port(_options.host);
  return _http.bind_to_port(_options.host, _options.port) ? _options.port : -1;
}

// Blocks while the server is running, so Stop has to come from another thread.
void ServicesServer::Run() { _http.listen_after_bind(); }
void ServicesServer::Stop() { _http.stop(); }

// The file is read again on each call, so an edit takes effect without a restart. A missing file
// silently gives the defaults. hbTime is an integer and config an object in every result, so
// Upload can use both without checking.
json ServicesServer::Settings() const {
  json settings = json::object();
  if (!_options.settings.empty()) {
    std::ifstream in(_options.settings);
    // With exceptions off, a syntax error gives a discarded value, which is not an object and so
    // falls through to the defaults below.
    if (in) settings = json::parse(in, nullptr, false);
    if (!settings.is_object()) {
      std::cerr << "bistro-services: " << _options.settings << " is not a JSON object; using the defaults\n";
      settings = json::object();
    }
  }
  if (!settings.contains("hbTime") || !settings["hbTime"].is_number_integer()) settings["hbTime"] = 0;
  if (!settings.contains("config") || !settings["config"].is_object()) settings["config"] = json::object();
  return settings;
}

// On failure problem is set and null returned; callers test problem before they touch the result.
json ServicesServer::Params(const std::string& body, bool deflated, std::string& problem) {
  // The size limit applies to the inflated text as well, so a small compressed body can't grow
  // without bound in memory.
  std::optional<std::string> text = deflated ? engine::Deflate::Inflate(body, kMaxBodyBytes) : body;
  if (!text) {
    problem = "the body is not raw DEFLATE";
    return nullptr;
  }
  const json request = json::parse(*text, nullptr, false);
  if (!request.is_object() || !request.contains("P") || !request["P"].is_object()) {
    problem = "the body is not {\"P\": object}";
    return nullptr;
  }
  return request["P"];
}

json ServicesServer::Upload(const std::string& body, bool deflated) {
  std::string problem;
  const json params = Params(body, deflated, problem);
  if (!problem.empty()) return Answer(problem, nullptr);
  const json settings = Settings();
  if (const std::string reject = Text(settings, "rejectUploads"); !reject.empty()) return Answer(reject, nullptr);
  const auto logs = params.find("logs");
  if (logs == params.end() || !logs->is_array()) return Answer("\"logs\" is not an array", nullptr);
  std::vector<StoredEntry> entries;
  for (const json& log : *logs) {
    // An element that is not an object is skipped, and the rest of the upload is still stored.
    if (!log.is_object()) continue;
    // The application and device come from the upload as a whole, the other fields from the single
    // entry.
    entries.push_back({Text(params, "appId"), Text(params, "udid"), Text(log, "type"), Text(log, "sid"),
                       Text(log, "uid"), Number(log, "time"), log.dump()});
  }
  _store.AddEntries(entries);
  return Answer("", json{{"hbTime", settings["hbTime"]}, {"config", settings["config"]}});
}

json ServicesServer::Alive(const std::string& body, bool deflated) {
  std::string problem;
  const json params = Params(body, deflated, problem);
  if (!problem.empty()) return Answer(problem, nullptr);
  // The heartbeat gets the server's time, so the client's clock has no effect on it.
  _store.AddAlive(Text(params, "sessionId"), Now());
  return Answer("", nullptr);
}

json ServicesServer::UpdateCheck(const std::string& body, bool deflated) {
  std::string problem;
  // The parameters are only checked for form here; the answer depends on the settings alone.
  const json params = Params(body, deflated, problem);
  if (!problem.empty()) return Answer(problem, nullptr);
  const json settings = Settings();
  return Answer("", settings.contains("update") ? settings["update"] : json{{"hasUpdate", false}});
}

json ServicesServer::GetAdv(const std::string& appId, const std::string& udid, const std::string& imageBase) {
  if (udid.empty()) return AdAnswer(0, nullptr, "udid is missing");
  const std::optional<StoredAd> ad = _ads.AdFor(appId, udid);
  if (!ad) return AdAnswer(0, nullptr, "no house ad");
  return AdAnswer(1,
                  json{{"id", ad->id},
                       {"type", ad->type},
                       {"url", ad->url},
                       {"img", imageBase + "/api/Adv/image/" + std::to_string(ad->id) + ".png"},
                       {"rewarded", ad->rewarded}},
                  "");
}

json ServicesServer::GetAdvReward(const std::string& appId, const std::string& udid, const std::string& advId) {
  if (udid.empty()) return AdAnswer(0, nullptr, "udid is missing");
  std::int64_t id = 0;
  const auto parsed = std::from_chars(advId.data(), advId.data() + advId.size(), id);
  // The whole text must be a number: for "12x" parsing stops at x, short of the end, and a value
  // too large for 64 bits sets ec. Exists comes last, once id is valid, and before Claim, which
  // would record a reward for an unknown ad.
  if (advId.empty() || parsed.ec != std::errc() || parsed.ptr != advId.data() + advId.size() || !_ads.Exists(id))
    return AdAnswer(0, nullptr, "no such house ad");
  // Code 2 lets the client tell a repeated claim from a failed request, which has code 0.
  if (!_ads.Claim(appId, udid, id)) return AdAnswer(2, nullptr, "this reward has been claimed on this device already");
  return AdAnswer(1, json{{"reward", true}}, "");
}

}  // namespace services

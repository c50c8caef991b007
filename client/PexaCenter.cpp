/*
 * Keeps a log of sessions and logins on disk and uploads it in batches to a service, which can
 * answer with a heartbeat interval and a configuration. Init reads the stored files and continues
 * or replaces the last session; Update then drives uploads, heartbeats and the saving of the
 * session time. Log, session and settings live in one State, where logList mirrors the current log
 * file and pendingList collects what is logged during an upload. Init has to come before any
 * logging, as it chooses the current log file.
 */
#include "client/PexaCenter.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "client/PexaFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Deflate.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/WebRequests.h"

namespace GameClient {
namespace {

namespace fs = std::filesystem;
using foundation::JArray;
using foundation::JObject;
using foundation::JRef;
using foundation::JToken;

struct State {
  std::string configuredAddress;
  std::string overrideAddress;
  JRef<JObject> config = JObject::New();
  std::shared_ptr<const IPexaConfig> appConfig;
  std::string curUid;
  std::string sessionID;
  std::int64_t sessionStart = 0;
  int hbInterval = 0;
  bool isSendingLog = false;
  JRef<JArray> pendingList = JArray::New();
  JRef<JArray> logList = JArray::New();
  fs::path curLogFile;
  std::function<std::int64_t()> clock;
  engine::WebRequestLimits limits;
  std::string lastFailure;  // repeats of the same upload failure are logged quietly
  // The folder was last listed without a log file, and this process has written none
  // since: the next check need not list it again (listing allocates every second).
  bool noLogsListed = false;
};

State& S() {
  static State state;
  return state;
}

PexaFiles Files() { return PexaFiles(engine::DataDirectory::Path()); }

// Every log file this process writes goes through here, so the folder is listed again.
void WriteLog(const PexaFiles& files, const fs::path& file, const JArray& entries) {
  files.Write(file, entries);
  S().noLogsListed = false;
}

// Stamps the entry with the session ID of this moment, so a "close" has to be built before
// NewSession replaces the ID, and an "open" after.
JRef<JObject> Entry(std::string_view type, std::int64_t time) {
  JRef<JObject> entry = JObject::New();
  entry->Set("type", JToken::Create(std::string(type)));
  entry->Set("sid", JToken::Create(S().sessionID));
  entry->Set("time", JToken::Create(time));
  return entry;
}

void WriteSession(std::int64_t last) {
  JRef<JObject> session = JObject::New();
  session->Set("se", JToken::Create(S().sessionID));
  session->Set("start", JToken::Create(S().sessionStart));
  session->Set("last", JToken::Create(last));
  Files().Write(Files().Session(), *session);
}

void StartNewLogFile() {
  S().curLogFile = Files().NewLogFile(PexaCenter::NowTime());
  S().logList = JArray::New();
}

void DeleteOldLogFiles() {
  const PexaFiles files = Files();
  const std::int64_t now = PexaCenter::NowTime();
  for (std::int64_t number : files.LogFiles()) {
    // The files run from oldest to newest and each number is a creation time in seconds, so the
    // loop can stop at the current file, which is never deleted here.
    if (files.LogFile(number) == S().curLogFile) break;
    if (now - number >= PexaCenter::LOG_AGE_LIMIT) files.Remove(files.LogFile(number));
  }
}

void CheckLogSize() {
  if (S().logList->Count() < PexaCenter::LOG_BATCH_LIMIT) return;
  DeleteOldLogFiles();
  StartNewLogFile();
}

// During an upload the answer may rewrite or remove the log file, and an entry added to it
// meanwhile would be lost. It waits in the pending list instead, which is saved as well in case
// the process ends first.
void AddLog(const JRef<JObject>& entry) {
  State& s = S();
  if (s.isSendingLog) {
    s.pendingList->Add(entry);
    Files().Write(Files().Pending(), *s.pendingList);
    return;
  }
  CheckLogSize();
  s.logList->Add(entry);
  WriteLog(Files(), s.curLogFile, *s.logList);
}

void MergePendingLog() {
  State& s = S();
  if (s.pendingList->Count() == 0) return;
  CheckLogSize();
  for (const JRef<JToken>& entry : *s.pendingList) s.logList->Add(entry);
  s.pendingList = JArray::New();
  // The log is written before the pending file goes, so a stop in between leaves the entries twice
  // rather than not at all. All pending entries go in at once and may take the file past the
  // limit; SendLogs splits such a file.
  WriteLog(Files(), s.curLogFile, *s.logList);
  if (Files().Exists(Files().Pending())) Files().Remove(Files().Pending());
  CheckLogSize();
}

void NewSession() {
  State& s = S();
  s.sessionID = PexaCenter::NewGuid();
  s.sessionStart = PexaCenter::NowTime();
  WriteSession(s.sessionStart);
  JRef<JObject> open = Entry("open", s.sessionStart);
  if (!s.curUid.empty()) open->Set("uid", JToken::Create(s.curUid));
  AddLog(open);
}

// Values an older version kept in the engine's preference store move into the files. The
// store cannot delete a key, so a moved key is emptied, and an empty key counts as absent.
std::string TakeOldKey(std::string_view key) {
  engine::PreferenceStore& store = engine::PreferenceStore::Shared();
  std::string value = store.GetString(key);
  if (!value.empty()) store.SetString(key, "");
  return value;
}

void MoveOldPreferences() {
  const PexaFiles files = Files();
  if (std::string hb = TakeOldKey("X_HB_INTERVAL"); !hb.empty()) {
    JRef<JObject> param = JObject::New();
    param->Set("hbInterval", JToken::Create(JToken::Create(hb)->OptInt(0)));
    files.Write(files.Param(), *param);
  }
  if (std::string config = TakeOldKey("X_CONFIG"); !config.empty())
    files.Write(files.Config(), *JObject::OptParse(config));
  if (std::string session = TakeOldKey("X_SESSION_NOW"); !session.empty()) {
    JRef<JObject> old = JObject::OptParse(session);
    // The old layout kept the last sign of life under its own key; FollowSession expects it as
    // "last" in the session. If it is missing, 0 is stored, which lies before any real start and
    // so leads to a new session.
    old->Set("last", JToken::Create(JToken::Create(TakeOldKey("X_ALIVE"))->OptLong(0)));
    files.Write(files.Session(), *old);
  }
  if (std::string log = TakeOldKey("X_SESSION_LOG"); !log.empty())
    WriteLog(files, files.NewLogFile(PexaCenter::NowTime()), *JArray::OptParse(log));
}

void ReadStoredValues() {
  State& s = S();
  s.noLogsListed = false;  // a new start (or another folder): list it again
  const PexaFiles files = Files();
  files.MakeFolders();
  MoveOldPreferences();
  s.hbInterval = (*files.ReadObject(files.Param()))["hbInterval"]->OptInt(0);
  s.config = files.ReadObject(files.Config());
  const std::vector<std::int64_t> logs = files.LogFiles();
  JRef<JArray> newest = logs.empty() ? JRef<JArray>() : files.ReadArray(files.LogFile(logs.back()));
  if (newest && newest->Count() < PexaCenter::LOG_BATCH_LIMIT) {
    s.curLogFile = files.LogFile(logs.back());
    s.logList = newest;
  } else {
    StartNewLogFile();
  }
  s.pendingList = files.ReadArray(files.Pending());
  // Has to follow the choice of log file, since the entries are added to it. They are left over
  // from a run that ended during an upload.
  MergePendingLog();
}

void FollowSession() {
  State& s = S();
  const JRef<JObject> session = Files().ReadObject(Files().Session());
  const std::string id = (*session)["se"]->OptString();
  const std::int64_t start = (*session)["start"]->OptLong(0);
  const std::int64_t last = (*session)["last"]->OptLong(0);
  const std::int64_t now = PexaCenter::NowTime();
  // Times that contradict each other, as after a clock set back, give no usable length: start 100,
  // last 160 and now 150 begins a new session without a "close" for the old one.
  if (id.empty() || last < start || now < last) return NewSession();
  s.sessionID = id;
  s.sessionStart = start;
  // After too long an absence the old session is closed at the last time it was known to be alive,
  // not now, so the time away does not count. sessionID already holds the old ID, which Entry
  // needs.
  if (now - last > PexaCenter::SESSION_INTERVAL) {
    AddLog(Entry("close", last));
    NewSession();
  }
}

void EnsureComponent() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return;
  engine::GameObject* holder = world->Find(PexaCenter::OBJECT_NAME);
  // Init comes through here again after every pause; a second component would run all timers
  // twice.
  if (holder != nullptr && holder->GetComponent<PexaCenter>() != nullptr) return;
  if (holder == nullptr) {
    holder = &world->CreateObject(std::string(PexaCenter::OBJECT_NAME));
    world->DontDestroyOnLoad(*holder);
  }
  holder->AddComponent<PexaCenter>();
}

void RaiseConfigInited() {
  if (PexaCenter::OnConfigInited().ListenerCount() > 0) PexaCenter::OnConfigInited().Invoke(S().config);
}

// "Report.Upload" becomes "report/upload". The cast to unsigned char matters, as std::tolower is
// undefined for negative values other than EOF.
std::string ActionPath(std::string_view action) {
  std::string path;
  for (char c : action) path += c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path;
}

bool HasOpenEntry(const JArray& batch) {
  for (const JRef<JToken>& entry : batch)
    if (entry->IsObject() && (*entry)["type"]->OptString() == "open") return true;
  return false;
}

void ReportFailure(const std::string& error) {
  State& s = S();
  // A lasting outage with one error warns once and then goes to the debug level; a successful
  // upload empties lastFailure, so the next outage warns again.
  if (error != s.lastFailure) engine::Log::Warning("[PexaCenter] Report failed: ", error);
  else engine::Log::Debug("[PexaCenter] Report failed: ", error);
  s.lastFailure = error;
}

// The answer to an upload of the file `file`; `kept` holds the entries after the batch.
void OnUploadAnswer(const fs::path& file, const JRef<JArray>& kept, const std::string& error,
                    const std::string& errorText, const JRef<JToken>& payload) {
  State& s = S();
  const PexaFiles files = Files();
  // A garbled answer (a proxy's page, a cut-off body) is no proof the batch arrived.
  if (!error.empty() || errorText == PexaCenter::kResponseFormatError) {
    ReportFailure(error.empty() ? errorText : error);
    // The uploaded entries stay in their file, so they go out again on a later attempt.
    MergePendingLog();
    s.isSendingLog = false;
    return;
  }
  s.lastFailure.clear();
  // An error text from the service still shows that the batch arrived, so its entries are dropped
  // below and not sent again.
  if (!errorText.empty()) engine::Log::Warning("[PexaCenter] Report error: ", errorText);
  if (kept) {
    WriteLog(files, file, *kept);
    // logList must follow the file: otherwise the next AddLog would write the uploaded entries
    // back.
    if (file == s.curLogFile) s.logList = kept;
  } else {
    files.Remove(file);
    if (file == s.curLogFile) StartNewLogFile();
  }
  // Only now, since the pending entries have to land in the list and file settled above, not among
  // those just sent.
  MergePendingLog();
  s.isSendingLog = false;
  if (!payload || !payload->IsObject()) return;
  // A missing hbTime counts as 0, and 0 turns off the heartbeat in Update.
  const int hbTime = (*payload)["hbTime"]->OptInt(0);
  if (hbTime != s.hbInterval) {
    s.hbInterval = hbTime;
    JRef<JObject> param = JObject::New();
    param->Set("hbInterval", JToken::Create(hbTime));
    files.Write(files.Param(), *param);
  }
  if (JRef<JObject> config = (*payload)["config"]->GetObject()) {
    s.config = config;
    files.Write(files.Config(), *config);
  }
  RaiseConfigInited();
}

}  // namespace

engine::Event<const JRef<JObject>&>& PexaCenter::OnConfigInited() {
  static engine::Event<const JRef<JObject>&> event;
  return event;
}

void PexaCenter::SetConfiguredAddress(std::string address) { S().configuredAddress = std::move(address); }
void PexaCenter::SetServicesOverride(std::string address) { S().overrideAddress = std::move(address); }

// The override wins when it is set. Trailing slashes are cut, so "host//" becomes "host" and
// callers can append paths that start with a slash.
std::string PexaCenter::BaseAddress() {
  const State& s = S();
  std::string base = s.overrideAddress.empty() ? s.configuredAddress : s.overrideAddress;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base;
}

std::optional<std::string> PexaCenter::CheckUpdateURL() {
  const std::string base = BaseAddress();
  if (base.empty()) return std::nullopt;
  return base + "/api/update/check";
}

std::optional<std::string> PexaCenter::FeedBackURL() {
  const std::string base = BaseAddress();
  if (base.empty()) return std::nullopt;
  const State& s = S();
  const std::string uid = engine::WebRequests::UrlEncode(s.curUid);
  if (!s.appConfig) return base + "/feedback?uid=" + uid;
  return base + "/feedback?appId=" + engine::WebRequests::UrlEncode(s.appConfig->AppID()) +
         "&udid=" + engine::WebRequests::UrlEncode(s.appConfig->UDID()) + "&uid=" + uid;
}

void PexaCenter::Init(std::shared_ptr<const IPexaConfig> config) {
  // Tested before appConfig is assigned below, so that only a first call reads the files. After a
  // pause Init runs again, and the values in memory must then stand.
  if (!S().appConfig) ReadStoredValues();
  S().appConfig = std::move(config);
  FollowSession();
  EnsureComponent();
  RaiseConfigInited();
}

void PexaCenter::SetAccount(const std::string& uid, const std::string& name) {
  State& s = S();
  // Repeating the same account logs nothing. On a change the old account gets a "close" and the
  // new one a "login", both with the same time and session ID.
  if (uid == s.curUid) return;
  const std::int64_t now = NowTime();
  if (!s.curUid.empty()) AddLog(Entry("close", now));
  s.curUid = uid;
  JRef<JObject> login = JObject::New();
  login->Set("type", JToken::Create(std::string("login")));
  login->Set("time", JToken::Create(now));
  login->Set("sid", JToken::Create(s.sessionID));
  login->Set("uid", JToken::Create(uid));
  login->Set("name", JToken::Create(name));
  AddLog(login);
}

// The parameters travel as P in a deflated JSON body. The callback gets one of three outcomes: a
// transport error in the first argument, an error text in the second (the service's E, or
// kResponseFormatError for an unreadable body), or both empty and the answer's P.
void PexaCenter::RequestAPI(std::string_view action, const JRef<JObject>& params, RequestCallback cb) {
  JRef<JObject> body = JObject::New();
  body->Set("P", params ? JRef<JToken>(params) : JRef<JToken>());
  const std::string base = BaseAddress();
  const std::string url = base.empty() ? std::string() : base + "/api/" + ActionPath(action);
  engine::WebRequests::Current().PostRaw(
      url, engine::Deflate::Compress(body->ToString()),
      {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}},
      [cb = std::move(cb)](const engine::WebResponse& response) {
        if (!cb) return;
        if (!response.Ok()) return cb(response.error, "", JRef<JToken>());
        const JRef<JObject> answer = JObject::OptParse(response.body, JRef<JObject>());
        if (!answer) return cb("", std::string(kResponseFormatError), JRef<JToken>());
        const std::string errorText = (*answer)["E"]->OptString();
        if (!errorText.empty()) return cb("", errorText, JRef<JToken>());
        cb("", "", (*answer)["P"]);
      },
      S().limits);
}

// Starts at most one upload, of the oldest file, and returns true only if a request was started.
// Update moves _lastSendLog on just then, so a refusal is tried again about a second later.
bool PexaCenter::SendLogs() {
  State& s = S();
  if (s.isSendingLog || s.noLogsListed) return false;  // one upload at a time; nothing new
  const PexaFiles files = Files();
  const std::vector<std::int64_t> logs = files.LogFiles();
  s.noLogsListed = logs.empty();
  if (logs.empty()) return false;
  s.isSendingLog = true;
  const fs::path file = files.LogFile(logs.front());
  const JRef<JArray> entries = files.ReadArray(file);
  JRef<JArray> batch = entries;
  JRef<JArray> kept;
  // With LOG_BATCH_LIMIT + 3 entries, the first LOG_BATCH_LIMIT form the batch and 3 are kept,
  // which the answer writes back as the file. kept stays null when everything fits, and
  // OnUploadAnswer then removes the file.
  if (entries->Count() > LOG_BATCH_LIMIT) {
    batch = JArray::New();
    kept = JArray::New();
    for (int i = 0; i < entries->Count(); ++i) (i < LOG_BATCH_LIMIT ? batch : kept)->Add((*entries)[i]);
  }
  JRef<JObject> request = JObject::New();
  request->Set("logs", batch);
  request->Set("time", JToken::Create(NowTime()));
  // Device and package data go along only with a batch that opens a session.
  if (HasOpenEntry(*batch)) {
    const std::string appID = s.appConfig ? s.appConfig->AppID() : "";
    if (appID.empty()) {
      engine::Log::Error("[PexaCenter] Report failed: AppID is null");
      // The upload is not started, so later entries go to the log, not to the pending list.
      s.isSendingLog = false;
      MergePendingLog();
      return false;
    }
    request->Set("appId", JToken::Create(appID));
    request->Set("pkgType", JToken::Create(s.appConfig->PkgType()));
    request->Set("pkgVersion", JToken::Create(s.appConfig->PkgVersion()));
    request->Set("udid", JToken::Create(s.appConfig->UDID()));
    request->Set("info", s.appConfig->DeviceInfo());
  }
  RequestAPI("Report.Upload", request,
             [file, kept](const std::string& error, const std::string& errorText, const JRef<JToken>& payload) {
               OnUploadAnswer(file, kept, error, errorText, payload);
             });
  return true;
}

const JRef<JObject>& PexaCenter::Config() { return S().config; }
const std::string& PexaCenter::CurUid() { return S().curUid; }
const std::string& PexaCenter::SessionID() { return S().sessionID; }
std::int64_t PexaCenter::SessionStart() { return S().sessionStart; }
int PexaCenter::HbInterval() { return S().hbInterval; }
bool PexaCenter::IsSendingLog() { return S().isSendingLog; }
fs::path PexaCenter::CurLogFile() { return S().curLogFile; }

// 16 random bytes become 32 lowercase hex digits; the byte 0xA7 gives "a7". It throws when OpenSSL
// fails, so an ID is never made from uninitialized bytes.
std::string PexaCenter::NewGuid() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("PexaCenter: OpenSSL gives no random bytes");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (unsigned char b : bytes) id.append({kHex[b >> 4], kHex[b & 15]});
  return id;
}

std::int64_t PexaCenter::NowTime() {
  if (S().clock) return S().clock();
  using namespace std::chrono;
  // Whole seconds, rounded down: 1999 ms gives 1.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() / 1000;
}

void PexaCenter::SetClock(std::function<std::int64_t()> clock) { S().clock = std::move(clock); }
void PexaCenter::SetRequestLimits(const engine::WebRequestLimits& limits) { S().limits = limits; }

// Addresses, clock and limits survive; everything else goes back to its defaults. appConfig is
// null again, so the next Init reads the files anew.
void PexaCenter::Reset() {
  State& s = S();
  State fresh;
  fresh.configuredAddress = std::move(s.configuredAddress);
  fresh.overrideAddress = std::move(s.overrideAddress);
  fresh.clock = std::move(s.clock);
  fresh.limits = s.limits;
  s = std::move(fresh);
}

void PexaCenter::Update() {
  const float delta = world().time().unscaledDeltaTime();
  State& s = S();
  // Offline, the send and heartbeat timers stand still, while the session time further down is
  // saved regardless.
  if (engine::Reachability::IsReachable()) {
    _checkSendLogTimer += delta;
    if (_checkSendLogTimer >= 1.0f) {
      _checkSendLogTimer = 0;
      const std::int64_t now = NowTime();
      if (now - _lastSendLog > LOG_SEND_INTERVAL && SendLogs()) _lastSendLog = now;
    }
    if (s.hbInterval > 0) {
      _heartbeatTimer += delta;
      if (_heartbeatTimer >= static_cast<float>(s.hbInterval)) {
        _heartbeatTimer = 0;
        JRef<JObject> params = JObject::New();
        params->Set("sessionId", JToken::Create(s.sessionID));
        RequestAPI("Report.Alive", params, nullptr);
      }
    }
  }
  _setAliveTimer += delta;
  if (_setAliveTimer >= static_cast<float>(LOG_SEND_INTERVAL)) {
    _setAliveTimer = 0;
    // The file holds the wall clock's second: a run faster than real time (headless
    // fast-forward) would otherwise write the same second to the disk many times over.
    const std::int64_t now = NowTime();
    if (now != _aliveWritten) WriteSession(now);
    _aliveWritten = now;
  }
}

// Leaving saves the time and returning runs Init, whose FollowSession compares the two and decides
// whether the session goes on or a new one begins.
void PexaCenter::OnApplicationPause(bool paused) {
  if (!paused) return Init(S().appConfig);
  // The session file too, so the time away is measured from the moment of leaving.
  WriteSession(NowTime());
  engine::PreferenceStore::Shared().SetString("X_ALIVE", std::to_string(NowTime()));
}

// The next start measures the absence from the time saved here, as after a pause.
void PexaCenter::OnApplicationQuit() {
  WriteSession(NowTime());
  engine::PreferenceStore::Shared().SetString("X_ALIVE", std::to_string(NowTime()));
}

}  // namespace GameClient

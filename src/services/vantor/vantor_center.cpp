#include "services/vantor/vantor_center.h"

#include <openssl/rand.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/object/scene_object.h"
#include "engine/platform/preferences.h"
#include "engine/runtime.h"
#include "engine/safe_invoke.h"
#include "engine/time/wall_clock.h"
#include "foundation/storage/cache_file.h"
#include "foundation/storage/file_store.h"
#include "services/service_addresses.h"
#include "services/vantor/vantor_center_component.h"
#include "services/vantor/vantor_files.h"
#include "services/vantor/vantor_migration.h"
#include "services/vantor/vantor_request.h"

namespace TavPlugin::VantorCenter {

using namespace Data::Json;
using GameClient::Services::Service;
using GameClient::Services::ServiceAddresses;

namespace {

constexpr std::int64_t kSessionInterval = 30;
constexpr int kLogBatchLimit = 50;
constexpr std::int64_t kPurgeAge = 1209600;  // 14 days

struct State {
  std::string rootDir;
  Engine::Preferences* prefs = nullptr;
  std::optional<FileStore> store;

  JObjectPtr config = MakeToken<JObject>();
  std::optional<VantorConfig> appConfig;
  std::optional<std::string> curUid;
  bool isValid = false;
  std::optional<std::string> sessionID;
  std::int64_t sessionStart = 0;
  int hbInterval = 0;
  bool isSendingLog = false;
  JArrayPtr pendingList = MakeToken<JArray>();
  JArrayPtr logList = MakeToken<JArray>();
  std::string curLogFile;

  // The upload under way: its file, and what stays in it once the batch is delivered (null: nothing).
  std::string sendingFile;
  JArrayPtr sendingRest;
  // Answers of requests made before a reset are not this state's.
  std::uint64_t generation = 0;
  bool warnedNotConfigured = false;
  bool valuesRead = false;

  std::vector<std::pair<int, VantorCenter::ConfigListener>> listeners;
  int nextListener = 1;
};

State& S() {
  static State state;
  return state;
}

const FileStore& Store() {
  State& s = S();
  if (!s.store) s.store.emplace(s.rootDir.empty() ? CacheFile::RootDir() : s.rootDir);
  return *s.store;
}

Engine::Preferences& Prefs() {
  return S().prefs ? *S().prefs : Engine::Preferences::Default();
}

std::int64_t Now() {
  return Engine::WallClock::NowUnixSeconds();
}

std::string NewGuid() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    Engine::Log::Error("[VantorCenter] no random bytes for a session id");
    for (unsigned char& byte : bytes)
      byte = static_cast<unsigned char>(std::rand());
  }
  // A version-4 GUID, as the backend's own ids are.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
  std::string hex;
  char digits[3];
  for (unsigned char byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return hex;
}

bool Save(std::string_view file, const JToken& token) {
  return Store().Save(file, token.ToString());
}

void SaveParam() {
  auto param = MakeToken<JObject>();
  param->Set("hbInterval", S().hbInterval);
  if (S().isValid) param->Set("isValid", true);
  Save(Files::kParam, *param);
}

void FireConfigInited() {
  State& s = S();
  // A copy: a listener may add or remove listeners.
  auto listeners = s.listeners;
  JObjectPtr config = s.config;
  for (const auto& [id, listener] : listeners) {
    try {
      listener(config);
    } catch (...) {
      Engine::Log::Error("[VantorCenter] a config listener threw: {}", Engine::CurrentExceptionText());
    }
  }
}

void CheckLogFull() {
  State& s = S();
  if (s.logList->Count() < kLogBatchLimit) return;
  std::int64_t now = Now();
  for (std::int64_t id : Files::EventIds(Store())) {
    std::string path = Files::EventPath(id);
    if (path == s.curLogFile) break;
    if (now - id >= kPurgeAge) Store().DeleteFile(path);
  }
  s.curLogFile = Files::NextEventPath(Store(), now);
  s.logList = MakeToken<JArray>();
}

void MergePendingLog() {
  State& s = S();
  if (s.pendingList->Count() == 0) return;
  CheckLogFull();
  s.logList->AddRange(s.pendingList->Items());
  s.pendingList = MakeToken<JArray>();
  // The pending file goes only once its records are in an event file.
  if (Save(s.curLogFile, *s.logList)) Store().DeleteFile(Files::kPending);
  CheckLogFull();
}

void ReadValues();

void AddLog(JObjectPtr record) {
  State& s = S();
  // A record before Init (an account set early) still needs the files read first.
  if (!s.valuesRead) ReadValues();
  if (s.isSendingLog) {
    s.pendingList->Add(std::move(record));
    Save(Files::kPending, *s.pendingList);
    return;
  }
  CheckLogFull();
  s.logList->Add(std::move(record));
  Save(s.curLogFile, *s.logList);
}

void NewSession() {
  State& s = S();
  s.sessionID = NewGuid();
  s.sessionStart = Now();
  auto session = MakeToken<JObject>();
  session->Set("se", *s.sessionID);
  session->Set("start", s.sessionStart);
  session->Set("last", s.sessionStart);
  Save(Files::kSession, *session);
  auto open = MakeToken<JObject>();
  open->Set("type", "open");
  open->Set("sid", *s.sessionID);
  open->Set("time", s.sessionStart);
  if (s.curUid && !s.curUid->empty()) open->Set("uid", *s.curUid);
  AddLog(open);
}

// A list that does not parse is kept aside rather than overwritten by the next record.
JArrayPtr ReadListKeepingDamage(std::string_view file) {
  Files::Records read = Files::ReadRecords(Store(), file);
  if (read.status == Files::Records::Status::Damaged) Files::MoveAside(Store(), file, read.text);
  return read.records;
}

void ReadValues() {
  State& s = S();
  s.valuesRead = true;
  UpgradeFromOldVersion(Store(), Prefs(), Now());

  if (auto text = Store().Read(Files::kParam)) {
    JObjectPtr param = JObject::OptParse(*text);
    s.hbInterval = (*param)["hbInterval"]->OptInt(0);
    s.isValid = (*param)["isValid"]->OptBool(false);
  }
  if (auto text = Store().Read(Files::kConfig)) {
    s.config = JObject::OptParse(*text);
  } else {
    s.config = MakeToken<JObject>();
  }

  s.curLogFile.clear();
  std::vector<std::int64_t> ids = Files::EventIds(Store());
  if (!ids.empty()) {
    std::string newest = Files::EventPath(ids.back());
    Files::Records read = Files::ReadRecords(Store(), newest);
    if (read.status == Files::Records::Status::Damaged) Files::MoveAside(Store(), newest, read.text);
    // One that cannot be read now is left alone: writing to it would lose what it holds.
    if (read.status == Files::Records::Status::Read && read.records->Count() < kLogBatchLimit) {
      s.logList = read.records;
      s.curLogFile = newest;
    }
  }
  if (s.curLogFile.empty()) s.curLogFile = Files::NextEventPath(Store(), Now());

  if (Store().IsFileExist(Files::kPending)) {
    s.pendingList = ReadListKeepingDamage(Files::kPending);
    MergePendingLog();
  }
}

void EnsureComponent() {
  if (VantorCenterComponent::Ins() != nullptr) return;
  if (Engine::Runtime::Current() == nullptr) {
    Engine::Log::Warning("[VantorCenter] no runtime: nothing uploads until Init runs with one");
    return;
  }
  Engine::SceneObject* object = Engine::SceneObject::Create("VantorCenter");
  object->AddComponent<VantorCenterComponent>();
  Engine::DontDestroyOnLoad(object);
}

void OnUploadAnswer(const ApiAnswer& answer) {
  State& s = S();
  // Whatever happens below, the next round may upload again.
  struct ClearSending {
    ~ClearSending() {
      S().isSendingLog = false;
      S().sendingFile.clear();
      S().sendingRest = nullptr;
    }
  } clearSending;

  if (answer.kind == ApiAnswer::Kind::NetworkError || answer.kind == ApiAnswer::Kind::FormatError) {
    // A garbled 200 (a proxy's page) is no sign the server took the batch: keep it.
    Engine::Log::Error("[VantorCenter] Report failed: {}",
                       answer.kind == ApiAnswer::Kind::FormatError ? "Response format error!" : answer.text);
    MergePendingLog();
    return;
  }
  if (answer.kind == ApiAnswer::Kind::ServerError)
    Engine::Log::Error("[VantorCenter] Report error: {}", answer.text);

  if (!s.sendingRest) {
    Store().DeleteFile(s.sendingFile);
    if (s.sendingFile == s.curLogFile) {
      s.logList = MakeToken<JArray>();
      s.curLogFile = Files::NextEventPath(Store(), Now());
    }
  } else {
    Save(s.sendingFile, *s.sendingRest);
    if (s.sendingFile == s.curLogFile) s.logList = s.sendingRest;
  }
  MergePendingLog();

  if (answer.kind != ApiAnswer::Kind::Reply || !answer.ret || !answer.ret->IsObject()) return;
  const JToken& ret = *answer.ret;
  int hb = ret["hbTime"]->OptInt(0);
  if (hb != s.hbInterval) {
    s.hbInterval = hb;
    SaveParam();
  }
  if (JObjectPtr config = ret["config"]->GetObject()) {
    s.config = config;
    Save(Files::kConfig, *config);
  }
  FireConfigInited();
}

std::string PercentEncoded(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                 c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace

VantorCenter::Settings& VantorCenter::Tuning() {
  static Settings settings;
  return settings;
}

void VantorCenter::Init(VantorConfig config) {
  State& s = S();
  if (!s.valuesRead) ReadValues();
  s.appConfig = std::move(config);

  std::int64_t last = 0;
  if (auto text = Store().Read(Files::kSession)) {
    JObjectPtr session = JObject::OptParse(*text);
    s.sessionID = (*session)["se"]->GetString();
    s.sessionStart = (*session)["start"]->OptLong(0);
    last = (*session)["last"]->OptLong(0);
  }
  std::int64_t now = Now();
  if (!s.sessionID || last < s.sessionStart || now < last) {
    NewSession();
  } else if (now - last > kSessionInterval) {
    auto close = MakeToken<JObject>();
    close->Set("type", "close");
    close->Set("sid", *s.sessionID);
    close->Set("time", last);
    AddLog(close);
    NewSession();
  }
  EnsureComponent();
  if (!s.listeners.empty()) FireConfigInited();
}

void VantorCenter::SetAccount(std::string uid, std::string name) {
  State& s = S();
  if (s.curUid == uid) return;
  s.curUid = uid;
  auto login = MakeToken<JObject>();
  login->Set("type", "login");
  login->Set("time", Now());
  login->Set("sid", s.sessionID.value_or(""));
  login->Set("uid", uid);
  login->Set("name", name);
  AddLog(login);
}

void VantorCenter::SetValid() {
  State& s = S();
  if (s.isValid) return;
  s.isValid = true;
  SaveParam();
  auto valid = MakeToken<JObject>();
  valid->Set("type", "valid");
  valid->Set("time", Now());
  valid->Set("sid", s.sessionID.value_or(""));
  valid->Set("uid", s.curUid.value_or(""));
  AddLog(valid);
}

void VantorCenter::RequestAPI(std::string_view action, JObjectPtr p, RequestCallback callback) {
  std::uint64_t generation = S().generation;
  VantorRequest::Send(action, p, Tuning().requestTimeoutSeconds,
                      [callback = std::move(callback), generation](const ApiAnswer& answer) {
                        if (!callback || generation != S().generation) return;
                        switch (answer.kind) {
                          case ApiAnswer::Kind::NetworkError:
                            callback(answer.text, std::nullopt, nullptr);
                            break;
                          case ApiAnswer::Kind::FormatError:
                            callback(std::nullopt, std::string("Response format error!"), nullptr);
                            break;
                          case ApiAnswer::Kind::ServerError:
                            callback(std::nullopt, answer.text, nullptr);
                            break;
                          case ApiAnswer::Kind::Reply:
                            callback(std::nullopt, std::nullopt, answer.ret);
                            break;
                        }
                      });
}

void VantorCenter::CheckFeedbackRedPoint(std::string_view /*uid: the request carries CurUid*/,
                                         std::function<void(bool)> callback) {
  State& s = S();
  auto p = MakeToken<JObject>();
  p->Set("appId", s.appConfig ? s.appConfig->AppID : std::string());
  p->Set("udid", s.appConfig ? s.appConfig->UDID : std::string());
  p->Set("uid", s.curUid.value_or(""));
  RequestAPI("Feedback.RedPoint", p,
             [callback = std::move(callback)](const auto&, const auto&, const JTokenPtr& ret) {
               if (callback) callback(ret ? ret->OptBool(false) : false);
             });
}

bool VantorCenter::SendLogs() {
  State& s = S();
  if (s.isSendingLog) return false;
  if (!ServiceAddresses::Of(Service::GameService).Usable()) {
    // Records wait on disk for a build or a run that has a backend.
    if (!s.warnedNotConfigured) {
      Engine::Log::Warning("[VantorCenter] no game service is configured; records stay on disk");
      s.warnedNotConfigured = true;
    }
    return false;
  }
  std::vector<std::int64_t> ids = Files::EventIds(Store());
  if (ids.empty()) return false;

  std::string file = Files::EventPath(ids.front());
  Files::Records read = Files::ReadRecords(Store(), file);
  if (read.status == Files::Records::Status::Unreadable || read.status == Files::Records::Status::Missing) {
    Engine::Log::Error("[VantorCenter] cannot read {}; it waits for the next round", file);
    return false;
  }
  if (read.status == Files::Records::Status::Damaged) {
    if (Files::MoveAside(Store(), file, read.text) && file == s.curLogFile) {
      s.logList = MakeToken<JArray>();
      s.curLogFile = Files::NextEventPath(Store(), Now());
    }
    return false;
  }
  JArrayPtr records = read.records;
  if (records->Count() == 0) {
    if (file != s.curLogFile) Store().DeleteFile(file);
    return false;
  }

  auto batch = MakeToken<JArray>();
  JArrayPtr rest;
  if (records->Count() > kLogBatchLimit) {
    rest = MakeToken<JArray>();
    for (int i = 0; i < records->Count(); ++i)
      (i < kLogBatchLimit ? batch : rest)->Add((*records)[i]);
  } else {
    batch = records;
  }

  auto p = MakeToken<JObject>();
  p->Set("logs", batch);
  p->Set("time", Now());
  bool hasOpen = false;
  for (int i = 0; i < batch->Count() && !hasOpen; ++i)
    hasOpen = (*batch)[i]->Item("type")->OptString() == "open";
  if (hasOpen) {
    if (!s.appConfig || s.appConfig->AppID.empty()) {
      Engine::Log::Error("[VantorCenter] Report failed: AppID is null");
      return false;
    }
    p->Set("appId", s.appConfig->AppID);
    p->Set("pkgType", s.appConfig->PkgType);
    p->Set("pkgVersion", s.appConfig->PkgVersion);
    p->Set("udid", s.appConfig->UDID);
    p->Set("info", s.appConfig->DeviceInfo ? s.appConfig->DeviceInfo : MakeToken<JObject>());
  }

  s.isSendingLog = true;
  s.sendingFile = file;
  s.sendingRest = rest;
  std::uint64_t generation = s.generation;
  VantorRequest::Send("Report.Upload", p, Tuning().requestTimeoutSeconds,
                      [generation](const ApiAnswer& answer) {
                        if (generation == S().generation) OnUploadAnswer(answer);
                      });
  return true;
}

void VantorCenter::SendHeartbeat() {
  auto p = MakeToken<JObject>();
  p->Set("sessionId", S().sessionID.value_or(""));
  RequestAPI("Report.Alive", p, nullptr);
}

void VantorCenter::WriteSessionAlive() {
  State& s = S();
  if (!s.sessionID) return;
  auto session = MakeToken<JObject>();
  session->Set("se", *s.sessionID);
  session->Set("start", s.sessionStart);
  session->Set("last", Now());
  Save(Files::kSession, *session);
}

void VantorCenter::StoreAliveStamp() {
  Prefs().SetString("TAV_ALIVE", std::to_string(Now()));
}

int VantorCenter::AddConfigListener(ConfigListener listener) {
  State& s = S();
  int id = s.nextListener++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void VantorCenter::RemoveConfigListener(int id) {
  auto& listeners = S().listeners;
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

const JObjectPtr& VantorCenter::Config() {
  return S().config;
}
const std::optional<VantorConfig>& VantorCenter::AppConfig() {
  return S().appConfig;
}
const std::optional<std::string>& VantorCenter::CurUid() {
  return S().curUid;
}

std::string VantorCenter::FeedBackURL() {
  const auto& address = ServiceAddresses::Of(Service::GameService);
  if (!address.Usable()) return {};
  State& s = S();
  std::string uid = PercentEncoded(s.curUid.value_or(""));
  if (!s.appConfig) return address.base + "/feedback?uid=" + uid;
  return address.base + "/feedback?appId=" + PercentEncoded(s.appConfig->AppID) +
         "&udid=" + PercentEncoded(s.appConfig->UDID) + "&uid=" + uid;
}

std::string VantorCenter::CheckUpdateURL() {
  const auto& address = ServiceAddresses::Of(Service::GameService);
  return address.Usable() ? address.base + "/api/update/check" : std::string();
}

bool VantorCenter::IsSendingLog() {
  return S().isSendingLog;
}
int VantorCenter::HeartbeatInterval() {
  return S().hbInterval;
}
const std::optional<std::string>& VantorCenter::SessionID() {
  return S().sessionID;
}
std::int64_t VantorCenter::SessionStart() {
  return S().sessionStart;
}
int VantorCenter::QueuedRecordCount() {
  return S().logList->Count() + S().pendingList->Count();
}

void VantorCenter::ResetForTests(std::string rootDir, Engine::Preferences* prefs) {
  VantorRequest::CancelAll();
  std::uint64_t generation = S().generation + 1;
  S() = State{};
  State& s = S();
  s.generation = generation;
  s.rootDir = std::move(rootDir);
  s.prefs = prefs;
  Tuning() = Settings{};
}

}  // namespace TavPlugin::VantorCenter

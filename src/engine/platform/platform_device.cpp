/*
 * Finds the machine's model name and a device id, and keeps both for the life of the process
 * behind one mutex. The id comes from the machine id by a keyed hash; when that gives an empty
 * text, the id stored in the data folder is used, or a random one is made and stored. The
 * functions that read the files take their paths as parameters and leave the process-wide state
 * alone, so they can be run on other files.
 */
#include "engine/platform/platform_device.h"

#include <mutex>
#include <optional>
#include <random>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/platform_file.h"
#include "engine/platform/platform_hash.h"

namespace Engine {
namespace {

constexpr std::string_view kDefaultDeviceModel = "Desktop";
constexpr std::size_t kMaxDeviceModelLength = 64;
// Counted in hexadecimal digits. Two digits make a byte, so the ToHex calls pass half of it: 16
// bytes, or 128 bits.
constexpr std::size_t kDeviceIdLength = 32;
// Keys the hash of the machine id, so the result is this game's own and cannot be matched with
// what other programs derive from the same machine id.
constexpr std::string_view kDeviceIdKey = "match-puzzle device id v1";

bool IsHexText(std::string_view text, std::size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!hex) return false;
  }
  return true;
}

// The result points into the caller's text, which must outlive it. Text of nothing but white space
// gives an empty view.
std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string RandomDeviceId() {
  std::random_device device;
  std::string bytes;
  for (int i = 0; i < 8; ++i)
    bytes += std::to_string(device());
  // Hashing spreads whatever quality the random device has over all 128 bits.
  return ToHex(Sha256(bytes), kDeviceIdLength / 2);
}

struct DeviceState {
  std::mutex mutex;
  std::optional<std::string> model;
  std::optional<std::string> id;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

}  // namespace

std::string ReadDeviceModel(const std::filesystem::path& productNameFile) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(productNameFile, error)) return std::string(kDefaultDeviceModel);
  const std::optional<std::string> contents = ReadWholeFile(productNameFile, "[Platform]");
  if (!contents) return std::string(kDefaultDeviceModel);
  std::string_view line = *contents;
  // Without a line end, find gives npos and substr keeps the whole text.
  line = Trim(line.substr(0, line.find('\n')));
  for (char c : line) {
    // Bytes above 0x7e are refused whether char is signed or not: as signed values those from 0x80
    // up are negative and fail the first test. The whole line is checked before it is cut, so a
    // bad byte past the 64th also gives the default.
    if (c < 0x20 || c > 0x7e) return std::string(kDefaultDeviceModel);
  }
  if (line.empty()) return std::string(kDefaultDeviceModel);
  // The cut can fall just after a space, hence the second trim: a name with a single space in 64th
  // place comes back with 63 characters.
  return std::string(Trim(line.substr(0, kMaxDeviceModelLength)));
}

std::string DeviceIdFromMachineId(const std::filesystem::path& machineIdFile) {
  const std::optional<std::string> contents = ReadWholeFile(machineIdFile, "[Platform]");
  if (!contents) return {};
  const std::string_view machineId = Trim(*contents);
  if (!IsHexText(machineId, kDeviceIdLength)) return {};
  // Hashes the digits as text, not the bytes they stand for. A change to that, to the key or to
  // the length would give every machine a new id.
  return ToHex(HmacSha256(kDeviceIdKey, machineId), kDeviceIdLength / 2);
}

std::string StoredDeviceId(const std::filesystem::path& idFile) {
  if (const std::optional<std::string> contents = ReadWholeFile(idFile, "[Platform]")) {
    const std::string_view stored = Trim(*contents);
    if (IsHexText(stored, kDeviceIdLength)) return std::string(stored);
    Log::Warning("[Platform] the device id in {} is damaged; making a new one", idFile.string());
  }
  // Reached when the file could not be read as well as when its contents were damaged.
  std::string id = RandomDeviceId();
  if (!WriteFileAtomically(idFile, id + "\n", "[Platform]")) {
    Log::Warning("[Platform] the device id could not be kept; it will change at the next start");
  }
  return id;
}

std::string SystemInfo::DeviceModel() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.model) state.model = ReadDeviceModel("/sys/devices/virtual/dmi/id/product_name");
  return *state.model;
}

std::string SystemInfo::DeviceUniqueIdentifier() {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.id) {
    std::string id = DeviceIdFromMachineId("/etc/machine-id");
    // PersistentDataPath takes the application's own mutex while this one is held, so code that
    // holds that mutex must not ask for the device id.
    if (id.empty()) id = StoredDeviceId(Application::PersistentDataPath() / "device-id");
    state.id = std::move(id);
  }
  return *state.id;
}

void SystemInfo::SetDeviceModelForTests(std::string model) {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  if (model.empty()) {
    state.model.reset();
  } else {
    state.model = std::move(model);
  }
}

void SystemInfo::SetDeviceUniqueIdentifierForTests(std::string id) {
  DeviceState& state = State();
  std::lock_guard lock(state.mutex);
  // Forgets the id in memory but leaves the stored file alone, so the next call can read the same
  // id back.
  if (id.empty()) {
    state.id.reset();
  } else {
    state.id = std::move(id);
  }
}

}  // namespace Engine

#pragma once
// What the game may know about the machine it runs on.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class SystemInfo {
 public:
  // The machine's product name from the firmware (/sys/devices/virtual/dmi/id/product_name),
  // or "Desktop" when there is none. Read once.
  static std::string DeviceModel();

  // A stable id of this machine for this game: 32 lower-case hexadecimal digits. Derived from
  // /etc/machine-id by a keyed hash, so the machine id itself never leaves the machine and other
  // programs cannot link the two; without a usable machine id, a random id generated once and
  // kept in the persistent data folder as "device-id". Computed once a process.
  static std::string DeviceUniqueIdentifier();

  // Replace the answers (tests); an empty text goes back to the machine's own.
  static void SetDeviceModelForTests(std::string model);
  static void SetDeviceUniqueIdentifierForTests(std::string id);
};

// The pieces behind SystemInfo, with their sources as parameters.

// The trimmed first line of the product-name file when it holds printable text (at most 64
// characters are kept), else "Desktop".
std::string ReadDeviceModel(const std::filesystem::path& productNameFile);

// The id derived from the machine-id file, or an empty text when the file is missing or does
// not hold 32 hexadecimal digits.
std::string DeviceIdFromMachineId(const std::filesystem::path& machineIdFile);

// The id kept in `idFile`; when missing or damaged (logged), a new random one is written there
// whole. Gives the id even when it cannot be stored (logged; it then changes next run).
std::string StoredDeviceId(const std::filesystem::path& idFile);

}  // namespace Engine

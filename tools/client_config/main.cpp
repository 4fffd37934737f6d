// client_config: makes the resource "ClientConfig" from its plain JSON source. The build options
// are DES-encrypted with the key of the "DESKey" asset (Keys/DESKey.txt of the resources folder,
// or GAME_DES_KEY / GAME_DES_IV) and written as one line of Base64, the form the client decrypts.
//
//   client_config --resources <dir> <source.json> <output.txt>
//   client_config --resources <dir> --check <source.json> <output.txt>   (exit 1 when stale)
//
// The output is written whole or not at all. The key is never printed.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "foundation/json/j_object.h"
#include "foundation/json/json_exception.h"
#include "foundation/security/cipher_keys.h"
#include "foundation/security/des_util.h"

namespace {

using TavPlugin::Data::Json::JObject;
using TavPlugin::Data::Json::JObjectPtr;

constexpr std::string_view kBuildOptions[] = {"Version", "VersionCode", "TVMode", "Log", "ShowFPS"};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteFileWhole(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) std::filesystem::remove(temporary, error);
  return !error;
}

// The source as compact JSON text; nothing (after a message) when it is no object of the build
// options.
std::optional<std::string> ReadSource(const std::filesystem::path& path) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) {
    std::fprintf(stderr, "client_config: cannot read %s\n", path.c_str());
    return std::nullopt;
  }
  JObjectPtr source;
  try {
    source = JObject::Parse(*text);
  } catch (const TavPlugin::Data::Json::JsonException& error) {
    std::fprintf(stderr, "client_config: %s is no JSON: %s\n", path.c_str(), error.what());
    return std::nullopt;
  }
  if (source == nullptr) {
    std::fprintf(stderr, "client_config: %s holds no JSON object\n", path.c_str());
    return std::nullopt;
  }
  for (const std::string_view option : kBuildOptions) {
    if (!source->Contains(option)) {
      std::fprintf(stderr, "client_config: %s lacks \"%.*s\"\n", path.c_str(),
                   static_cast<int>(option.size()), option.data());
      return std::nullopt;
    }
  }
  return source->ToString();
}

int Usage() {
  std::fprintf(stderr, "usage: client_config --resources <dir> [--check] <source.json> <output.txt>\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path resources;
  std::filesystem::path source;
  std::filesystem::path output;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--resources" && i + 1 < argc) {
      resources = argv[++i];
    } else if (argument == "--check") {
      check = true;
    } else if (source.empty()) {
      source = argument;
    } else if (output.empty()) {
      output = argument;
    } else {
      return Usage();
    }
  }
  if (source.empty() || output.empty()) return Usage();
  if (!resources.empty()) TavPlugin::Security::CipherKeys::SetResourcesDir(resources);

  const std::optional<std::string> plain = ReadSource(source);
  if (!plain) return 1;
  // DES-CBC with a fixed iv is deterministic: the same source always gives the same file, so a
  // check can compare texts.
  const std::optional<std::string> encrypted = TavPlugin::Security::DESUtil::DefaultEncrypt(*plain);
  if (!encrypted) {
    std::fprintf(stderr, "client_config: encryption failed (is the DESKey asset there?)\n");
    return 1;
  }

  if (check) {
    const std::optional<std::string> present = ReadFile(output);
    if (present != *encrypted) {
      std::fprintf(stderr, "client_config: %s is stale: run the client_config_resource target\n",
                   output.c_str());
      return 1;
    }
    return 0;
  }
  if (!WriteFileWhole(output, *encrypted)) {
    std::fprintf(stderr, "client_config: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("client_config: wrote %s\n", output.c_str());
  return 0;
}

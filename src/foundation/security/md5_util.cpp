/*
 * Computes MD5 digests through OpenSSL's EVP interface, of bytes in memory or of a file read in 64
 * KiB pieces, and gives them as hex text. Both ways start a context, feed it and finish it, and
 * each digest takes a context of its own. A null context or an empty hex string marks a failure
 * inside, which cannot be mistaken for a digest, since even empty input has one.
 */
#include "foundation/security/md5_util.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

#include "engine/log.h"

namespace TavPlugin::Security {
namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext StartDigest() {
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // A failed init also ends as a null context, so callers need only one test.
  if (context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) context.reset();
  return context;
}

std::string FinishDigest(EVP_MD_CTX* context) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context, digest.data(), &length) != 1) return {};
  static constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * length);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half comes first: the byte 0x3a gives '3', then 'a'.
    hex += kDigits[digest[i] >> 4];
    hex += kDigits[digest[i] & 15];
  }
  return hex;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string MD5Util::GetMD5(ByteView bytes) {
  DigestContext context = StartDigest();
  std::string hex;
  if (context && EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) == 1)
    hex = FinishDigest(context.get());
  // Only a crippled OpenSSL (MD5 switched off, as in FIPS mode) gets here.
  if (hex.empty()) Engine::Log::Error("[MD5] OpenSSL cannot compute MD5 digests");
  return hex;
}

std::optional<std::string> MD5Util::GetMD5ForFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // Opening a folder for reading succeeds here, and reading it then looks like an empty file.
  std::error_code ignored;
  if (!file || std::filesystem::is_directory(path, ignored)) {
    Engine::Log::Error("[MD5] cannot open {}", path.string());
    return std::nullopt;
  }
  DigestContext context = StartDigest();
  if (!context) {
    Engine::Log::Error("[MD5] OpenSSL cannot compute MD5 digests");
    return std::nullopt;
  }
  std::array<char, 64 * 1024> buffer;
  bool hashed = true;
  while (file && hashed) {
    file.read(buffer.data(), buffer.size());
    std::size_t count = static_cast<std::size_t>(file.gcount());
    // A read can bring nothing, as for an empty file or after one of exactly 65,536 bytes, and
    // that counts as hashed.
    hashed = count == 0 || EVP_DigestUpdate(context.get(), buffer.data(), count) == 1;
  }
  // Reaching the end sets only the eof and fail bits, so bad() singles out real read errors.
  if (file.bad() || !hashed) {
    Engine::Log::Error("[MD5] cannot read {}", path.string());
    return std::nullopt;
  }
  std::string hex = FinishDigest(context.get());
  if (hex.empty()) return std::nullopt;
  return hex;
}

bool MD5Util::EqualIgnoreCase(std::string_view a, std::string_view b) {
  // The four-iterator form makes texts of different length unequal instead of running past the
  // shorter one.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

}  // namespace TavPlugin::Security

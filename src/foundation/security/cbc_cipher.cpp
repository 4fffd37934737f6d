#include "foundation/security/cbc_cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/log.h"

namespace TavPlugin::Security {
namespace {

struct Ciphers {
  EVP_CIPHER* aes128 = nullptr;
  EVP_CIPHER* aes192 = nullptr;
  EVP_CIPHER* aes256 = nullptr;
  EVP_CIPHER* des = nullptr;  // null when the legacy provider is missing
};

// Fetched once and kept for the life of the process: fetching is far dearer than a cipher
// call, and fetched ciphers may be shared between threads.
const Ciphers& GetCiphers() {
  static std::once_flag once;
  static Ciphers ciphers;
  std::call_once(once, [] {
    // OpenSSL 3 keeps DES in its "legacy" provider. Loading any provider by hand switches off
    // the implicit loading of "default", so "default" is loaded first, explicitly.
    OSSL_PROVIDER_load(nullptr, "default");
    OSSL_PROVIDER* legacy = OSSL_PROVIDER_load(nullptr, "legacy");
    ciphers.aes128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
    ciphers.aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
    ciphers.aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    if (legacy) ciphers.des = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
    // A failed load or fetch leaves entries in the thread's error queue; they are ours, and
    // must not surface later in someone else's OpenSSL call (the web requests use it too).
    ERR_clear_error();
    if (!ciphers.des) {
      Engine::Log::Error("[DES] DES-CBC is not available: OpenSSL's \"legacy\" provider could not be loaded");
    }
  });
  return ciphers;
}

std::string_view Tag(CipherAlgorithm algorithm) {
  return algorithm == CipherAlgorithm::Aes ? "[AES]" : "[DES]";
}

// FIPS 74's weak and semi-weak DES keys, compared without their parity bits: with these the
// cipher (or a pair of them) undoes itself, so the platform cipher refuses them too.
bool IsWeakDesKey(ByteView key) {
  static constexpr std::array<std::array<std::uint8_t, 8>, 16> kWeakKeys = {{
      {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},
      {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
      {0xE0, 0xE0, 0xE0, 0xE0, 0xF1, 0xF1, 0xF1, 0xF1},
      {0x1F, 0x1F, 0x1F, 0x1F, 0x0E, 0x0E, 0x0E, 0x0E},
      {0x01, 0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E},
      {0x1F, 0x01, 0x1F, 0x01, 0x0E, 0x01, 0x0E, 0x01},
      {0x01, 0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1},
      {0xE0, 0x01, 0xE0, 0x01, 0xF1, 0x01, 0xF1, 0x01},
      {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE},
      {0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01},
      {0x1F, 0xE0, 0x1F, 0xE0, 0x0E, 0xF1, 0x0E, 0xF1},
      {0xE0, 0x1F, 0xE0, 0x1F, 0xF1, 0x0E, 0xF1, 0x0E},
      {0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E, 0xFE},
      {0xFE, 0x1F, 0xFE, 0x1F, 0xFE, 0x0E, 0xFE, 0x0E},
      {0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1, 0xFE},
      {0xFE, 0xE0, 0xFE, 0xE0, 0xFE, 0xF1, 0xFE, 0xF1},
  }};
  return std::any_of(kWeakKeys.begin(), kWeakKeys.end(), [key](const auto& weak) {
    return std::equal(weak.begin(), weak.end(), key.begin(), key.end(),
                      [](std::uint8_t a, std::uint8_t b) { return (a & 0xFE) == (b & 0xFE); });
  });
}

// The cipher for the key, or null after logging why there is none.
const EVP_CIPHER* PickCipher(CipherAlgorithm algorithm, ByteView key, std::string_view operation) {
  const Ciphers& ciphers = GetCiphers();
  if (algorithm == CipherAlgorithm::Des) {
    if (!ciphers.des) {
      Engine::Log::Error(
          "[DES] {} failed: DES-CBC is not available (OpenSSL's \"legacy\" provider is missing)", operation);
      return nullptr;
    }
    if (key.size() != 8) {
      Engine::Log::Error("[DES] {} failed: the key is {} bytes, DES takes 8", operation, key.size());
      return nullptr;
    }
    if (IsWeakDesKey(key)) {
      Engine::Log::Error("[DES] {} failed: the key is a weak or semi-weak DES key", operation);
      return nullptr;
    }
    return ciphers.des;
  }
  const EVP_CIPHER* cipher = nullptr;
  switch (key.size()) {
    case 16:
      cipher = ciphers.aes128;
      break;
    case 24:
      cipher = ciphers.aes192;
      break;
    case 32:
      cipher = ciphers.aes256;
      break;
    default:
      Engine::Log::Error("[AES] {} failed: the key is {} bytes, AES takes 16, 24 or 32", operation,
                         key.size());
      return nullptr;
  }
  if (!cipher) Engine::Log::Error("[AES] {} failed: OpenSSL offers no AES-CBC", operation);
  return cipher;
}

std::optional<Bytes> Run(bool encrypt, CipherAlgorithm algorithm, ByteView data, ByteView key, ByteView iv,
                         BlockPadding padding) {
  const std::string_view operation = encrypt ? "Encrypt" : "Decrypt";
  const std::size_t blockSize = CbcCipher::BlockSize(algorithm);
  const EVP_CIPHER* cipher = PickCipher(algorithm, key, operation);
  if (!cipher) return std::nullopt;
  if (iv.size() != blockSize) {
    Engine::Log::Error("{} {} failed: the iv is {} bytes, it must be {}", Tag(algorithm), operation,
                       iv.size(), blockSize);
    return std::nullopt;
  }
  // Checked here rather than left to OpenSSL so that the log says what is wrong.
  if ((!encrypt || padding == BlockPadding::None) && data.size() % blockSize != 0) {
    Engine::Log::Error("{} {} failed: {} bytes are not a whole number of {}-byte blocks", Tag(algorithm),
                       operation, data.size(), blockSize);
    return std::nullopt;
  }
  if (!encrypt && padding == BlockPadding::Pkcs7 && data.empty()) {
    Engine::Log::Error("{} Decrypt failed: padded cipher text cannot be empty", Tag(algorithm));
    return std::nullopt;
  }
  if (data.size() > INT_MAX - 2 * blockSize) {
    Engine::Log::Error("{} {} failed: {} bytes are too many for one call", Tag(algorithm), operation,
                       data.size());
    return std::nullopt;
  }

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                          &EVP_CIPHER_CTX_free);
  Bytes output(data.size() + blockSize);
  int written = 0;
  int finalWritten = 0;
  bool ok = context &&
            EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) == 1 &&
            EVP_CIPHER_CTX_set_padding(context.get(), padding == BlockPadding::Pkcs7 ? 1 : 0) == 1 &&
            EVP_CipherUpdate(context.get(), output.data(), &written, data.data(),
                             static_cast<int>(data.size())) == 1;
  if (ok) ok = EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) == 1;
  ERR_clear_error();
  if (!ok) {
    // With the lengths checked above, a failing final step is bad padding: a wrong key or iv,
    // or data that was changed or cut.
    if (!encrypt && padding == BlockPadding::Pkcs7) {
      Engine::Log::Error("{} Decrypt failed: the padding does not check out (wrong key or damaged data)",
                         Tag(algorithm));
    } else {
      Engine::Log::Error("{} {} failed: OpenSSL refused the operation", Tag(algorithm), operation);
    }
    return std::nullopt;
  }
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

}  // namespace

std::optional<Bytes> CbcCipher::Encrypt(CipherAlgorithm algorithm, ByteView data, ByteView key, ByteView iv,
                                        BlockPadding padding) {
  return Run(true, algorithm, data, key, iv, padding);
}

std::optional<Bytes> CbcCipher::Decrypt(CipherAlgorithm algorithm, ByteView data, ByteView key, ByteView iv,
                                        BlockPadding padding) {
  return Run(false, algorithm, data, key, iv, padding);
}

bool CbcCipher::DesAvailable() {
  return GetCiphers().des != nullptr;
}

}  // namespace TavPlugin::Security

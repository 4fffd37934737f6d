#pragma once
// For tests: writes that the file system refuses part way, as on a full disk, even for root
// (who may write any folder). While the object lives, no regular file of this process grows
// beyond `bytes` (RLIMIT_FSIZE); a write past it fails with EFBIG instead of raising SIGXFSZ.
// Header-only, so only the tests that include it carry it.

#include <sys/resource.h>

#include <csignal>

namespace Engine::Testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, previous_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

}  // namespace Engine::Testing

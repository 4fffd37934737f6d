// The game executable. For now it only reports its version and what it cannot do yet;
// the window and the client join as their layers land.
#include <cstdio>
#include <cstring>

namespace {

void PrintUsage() {
  std::printf(
      "usage: game [--version] [--help]\n"
      "  --version  print the version and exit\n");
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("match-puzzle %s\n", GAME_VERSION);
      return 0;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      PrintUsage();
      return 0;
    }
    std::fprintf(stderr, "game: unknown argument %s\n", argv[i]);
    PrintUsage();
    return 2;
  }
  std::printf("match-puzzle %s\n", GAME_VERSION);
  std::printf("The engine, the client and the screens are not built yet: there is nothing to play.\n");
  return 0;
}

// make_sounds: synthesises the game's sounds and writes them into a resources folder's "Audio/"
// (cmake --build <build> --target sounds_resource). Everything is computed from fixed seeds, so
// a run over unchanged code writes the same bytes; the files are committed.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "effects.h"
#include "mix.h"
#include "music.h"
#include "ogg_writer.h"
#include "wav_writer.h"

namespace {

using Sounds::Mono;
using Sounds::Stereo;

// Vorbis quality: the effects are short and bright, so they get a little more.
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.2f;

struct Rendered {
  std::string file;
  double seconds;
  int channels;
  Sounds::Levels levels;
  std::string bytes;
};

Rendered AsWav(std::string name, const Mono& mono) {
  return {name + ".wav", static_cast<double>(mono.size()) / Sounds::kSampleRate, 1, Sounds::Measure(mono),
          Sounds::EncodeWav(mono)};
}

Rendered AsOgg(std::string name, const Stereo& stereo, float quality) {
  return {name + ".ogg", static_cast<double>(stereo.Frames()) / Sounds::kSampleRate, 2,
          Sounds::Measure(stereo), Sounds::EncodeOggVorbis(stereo, quality)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resources folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Audio";
  try {
    std::filesystem::create_directories(folder);
    const std::vector<std::function<Rendered()>> sounds = {
        [] { return AsWav("down", Sounds::MakeDown()); },
        [] { return AsWav("click", Sounds::MakeClick()); },
        [] { return AsOgg("disappear", Sounds::MakeDisappear(), kEffectQuality); },
        [] { return AsOgg("win", Sounds::MakeWin(), kEffectQuality); },
        [] { return AsOgg("music_home", Sounds::MakeHomeMusic(), kMusicQuality); },
        [] { return AsOgg("music_game", Sounds::MakeGameMusic(), kMusicQuality); },
    };
    std::printf("%-16s %9s %3s %9s %9s %9s\n", "file", "seconds", "ch", "peak dB", "rms dB", "bytes");
    bool clipped = false;
    for (const auto& render : sounds) {
      const Rendered sound = render();
      std::ofstream(folder / sound.file, std::ios::binary | std::ios::trunc) << sound.bytes;
      std::printf("%-16s %9.3f %3d %9.2f %9.2f %9zu\n", sound.file.c_str(), sound.seconds, sound.channels,
                  sound.levels.peakDb, sound.levels.rmsDb, sound.bytes.size());
      // Lossy coding adds a little to the peaks; anything this close to full scale is a mixing fault.
      if (sound.levels.peakDb > -1.0) clipped = true;
    }
    if (clipped) {
      std::fprintf(stderr, "a sound peaks above -1 dBFS: lower its level\n");
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_sounds: %s\n", error.what());
    return 1;
  }
  return 0;
}

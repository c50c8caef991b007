// Writes every sound of the game as a WAV file into a folder and prints its levels, so the
// synthesised effects and music can be listened to and checked (peak, loudness, ends).
//   bistro_sounds OUT_DIR
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "ui/audio/GameSounds.h"

namespace {

// Level relative to 16-bit full scale: 32767 gives 0 dBFS and 3277 about -20. Silence has no
// finite logarithm, so it is given as -999.
double Dbfs(double level) { return level > 0 ? 20 * std::log10(level / 32767.0) : -999.0; }

bool Write(const engine::AudioClip& clip, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> wav = clip.ToWav();
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bistro_sounds OUT_DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  // The error_code overload does not throw; a folder that cannot be made shows up below as failed
  // writes and exit code 1.
  std::filesystem::create_directories(dir, error);
  ui::GameSounds::Install();
  std::vector<std::string> paths = ui::GameSounds::EffectList();
  for (const std::string& music : ui::GameSounds::MusicList()) paths.push_back(music);
  int failed = 0;
  for (const std::string& path : paths) {
    const engine::AudioClip* clip = engine::AudioLibrary::Load(path);
    // A missing or empty clip counts as a failure, but the rest are still written. Skipping it
    // also keeps the division by the sample count and the front() and back() calls below valid.
    if (clip == nullptr || clip->samples.empty()) {
      ++failed;
      continue;
    }
    double sum = 0;
    int peak = 0;
    for (std::int16_t s : clip->samples) {
      // The sum is kept in double because two full-scale squares, 2 x 32768 x 32768, would already
      // overflow a 32-bit int.
      sum += static_cast<double>(s) * s;
      // Widened to int first, so -32768 gives 32768, which prints as 0.0 dBFS.
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    const double rms = std::sqrt(sum / static_cast<double>(clip->samples.size()));
    std::string name = path;
    // Slashes would name subfolders that were never made: "a/b" becomes "a_b.wav", directly in the
    // output folder.
    std::replace(name.begin(), name.end(), '/', '_');
    const std::filesystem::path file = dir / (name + ".wav");
    if (!Write(*clip, file)) ++failed;
    std::printf("%-22s %6.2f s  peak %6.1f dBFS  rms %6.1f dBFS  first %6d  last %6d  %s\n", path.c_str(),
                static_cast<double>(clip->length()), Dbfs(peak), Dbfs(rms), clip->samples.front(), clip->samples.back(),
                file.c_str());
  }
  return failed == 0 ? 0 : 1;
}

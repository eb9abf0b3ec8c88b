// Writes the game's sounds as short WAV files (44.1 kHz, 16-bit, mono): the
// knock of a move, a capture, a selection click, the check alert, the looping
// slide, the chat bell, the won, draw and lost cues, the match cue and a button
// click. Everything is synthesised here from sines and filtered noise, so the
// build needs no recorded audio.
//   sound_gen --out DIR
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Samples = std::vector<double>;

// A repeatable noise source, so every build writes the same files.
class Noise {
 public:
  double Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
  }

 private:
  uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

Samples Silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// Adds a decaying tone with a few partials at a start time.
void AddTone(Samples& out, double start, double seconds, double frequency, double decay,
             const std::vector<double>& partials = {1.0}, double gain = 1.0, double attack = 0.002) {
  const size_t first = static_cast<size_t>(start * kRate);
  const size_t count = static_cast<size_t>(seconds * kRate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double envelope = std::exp(-t / decay) * std::min(1.0, t / attack);
    double value = 0.0;
    for (size_t k = 0; k < partials.size(); ++k) {
      value += partials[k] * std::sin(2.0 * kPi * frequency * static_cast<double>(k + 1) * t);
    }
    out[first + i] += gain * envelope * value;
  }
}

// Adds a short burst of low-passed noise: the contact of wood on wood.
void AddKnock(Samples& out, double start, double gain, double brightness, Noise& noise) {
  const size_t first = static_cast<size_t>(start * kRate);
  double low = 0.0;
  for (size_t i = 0; i < static_cast<size_t>(0.03 * kRate) && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    low += brightness * (noise.Next() - low);
    out[first + i] += gain * std::exp(-t / 0.006) * low;
  }
}

void Normalise(Samples& s, double peak) {
  double max = 1e-9;
  for (double v : s) max = std::max(max, std::fabs(v));
  for (double& v : s) v *= peak / max;
  // A few milliseconds of fade at the end, so no sound stops with a click.
  const size_t fade = std::min<size_t>(s.size(), kRate / 200);
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] *= static_cast<double>(i) / fade;
}

Samples Move(Noise& noise) {
  Samples s = Silence(0.18);
  AddKnock(s, 0.0, 1.0, 0.35, noise);
  AddTone(s, 0.0, 0.18, 190.0, 0.035, {1.0, 0.45, 0.2});
  Normalise(s, 0.8);
  return s;
}

Samples Capture(Noise& noise) {
  Samples s = Silence(0.3);
  AddKnock(s, 0.0, 1.2, 0.6, noise);
  AddTone(s, 0.0, 0.15, 260.0, 0.03, {1.0, 0.5, 0.3});
  AddKnock(s, 0.07, 0.9, 0.3, noise);
  AddTone(s, 0.07, 0.2, 170.0, 0.045, {1.0, 0.4});
  Normalise(s, 0.9);
  return s;
}

Samples Select(Noise& noise) {
  Samples s = Silence(0.07);
  AddKnock(s, 0.0, 0.3, 0.8, noise);
  AddTone(s, 0.0, 0.07, 1150.0, 0.012, {1.0, 0.3});
  Normalise(s, 0.5);
  return s;
}

Samples Check(Noise&) {
  Samples s = Silence(0.42);
  AddTone(s, 0.0, 0.16, 880.0, 0.12, {1.0, 0.0, 0.25}, 1.0, 0.01);
  AddTone(s, 0.16, 0.26, 660.0, 0.14, {1.0, 0.0, 0.25}, 1.0, 0.01);
  Normalise(s, 0.6);
  return s;
}

// One second of soft rumble whose end runs into its start, so it loops seamlessly.
Samples Slide(Noise& noise) {
  const size_t length = kRate, overlap = kRate / 5;
  Samples raw(length + overlap);
  double low = 0.0, lower = 0.0;
  for (double& v : raw) {
    low += 0.08 * (noise.Next() - low);
    lower += 0.3 * (low - lower);
    v = lower;
  }
  Samples s(raw.begin(), raw.begin() + static_cast<long>(length));
  for (size_t i = 0; i < overlap; ++i) {
    const double w = static_cast<double>(i) / overlap;
    s[i] = raw[length + i] * (1.0 - w) + raw[i] * w;
  }
  double max = 1e-9;
  for (double v : s) max = std::max(max, std::fabs(v));
  for (double& v : s) v *= 0.35 / max;
  return s;
}

Samples Chat(Noise&) {
  Samples s = Silence(0.5);
  AddTone(s, 0.0, 0.5, 1320.0, 0.14, {1.0, 0.3, 0.1});
  Normalise(s, 0.5);
  return s;
}

Samples Notes(const std::vector<double>& frequencies, double step, double last, double peak) {
  Samples s = Silence(step * static_cast<double>(frequencies.size() - 1) + last);
  for (size_t i = 0; i < frequencies.size(); ++i) {
    const bool final_note = i + 1 == frequencies.size();
    AddTone(s, step * static_cast<double>(i), final_note ? last : step * 1.5, frequencies[i],
            final_note ? last / 3.0 : step, {1.0, 0.35, 0.12}, 1.0, 0.008);
  }
  Normalise(s, peak);
  return s;
}

Samples Won(Noise&) { return Notes({523.25, 659.25, 783.99, 1046.5}, 0.11, 0.5, 0.7); }
Samples Draw(Noise&) { return Notes({587.33, 587.33}, 0.18, 0.35, 0.6); }
Samples Lost(Noise&) { return Notes({329.63, 261.63, 220.0}, 0.2, 0.6, 0.65); }
Samples Match(Noise&) { return Notes({880.0, 1318.5}, 0.12, 0.3, 0.6); }

Samples Button(Noise& noise) {
  Samples s = Silence(0.045);
  AddKnock(s, 0.0, 0.25, 0.9, noise);
  AddTone(s, 0.0, 0.045, 2000.0, 0.006);
  Normalise(s, 0.4);
  return s;
}

void Put32(std::ofstream& f, uint32_t v) {
  for (int i = 0; i < 4; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::ofstream& f, uint16_t v) {
  f.put(static_cast<char>(v & 0xFF));
  f.put(static_cast<char>(v >> 8));
}

bool WriteWav(const std::filesystem::path& path, const Samples& samples) {
  std::ofstream f(path, std::ios::binary);
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  Put32(f, 36 + data_bytes);
  f.write("WAVEfmt ", 8);
  Put32(f, 16);
  Put16(f, 1);  // PCM
  Put16(f, 1);  // mono
  Put32(f, kRate);
  Put32(f, kRate * 2);
  Put16(f, 2);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, data_bytes);
  for (double v : samples) {
    Put16(f, static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0))));
  }
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: sound_gen --out DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::pair<const char*, std::function<Samples(Noise&)>> sounds[] = {
      {"move", Move},   {"capture", Capture}, {"select", Select}, {"check", Check},
      {"slide", Slide}, {"chat", Chat},       {"won", Won},       {"draw", Draw},
      {"lost", Lost},   {"match", Match},     {"button", Button},
  };
  for (const auto& [name, make] : sounds) {
    Noise noise;
    if (!WriteWav(dir / (std::string(name) + ".wav"), make(noise))) {
      std::fprintf(stderr, "sound_gen: cannot write %s\n", (dir / name).string().c_str());
      return 1;
    }
  }
  return 0;
}

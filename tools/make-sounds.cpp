// make-sounds: synthesises the game's sound effects into 16-bit mono 44100 Hz WAV files.
//
//     make-sounds [-v] OUTDIR
//
// Every sound is built here from sine oscillators, a little FM, envelopes and seeded
// noise, so every build writes the same files. Each sound is brought to a common
// loudness (the K-weighted level of its loudest 100 ms), except that no peak may pass
// -3 dBFS, which leaves the shortest clicks a little softer; short raised-cosine fades
// make every file start and end at zero.
// -v prints each file's length, peak and level.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeakCeilingDb = -3.0;  // no file goes above this peak
constexpr double kTargetLevelDb = -12.0; // K-weighted level of the loudest 100 ms

using Buffer = std::vector<double>;

Buffer makeBuffer(double seconds) {
    return Buffer(static_cast<size_t>(std::lround(seconds * kRate)), 0.0);
}

double seconds(size_t index) { return static_cast<double>(index) / kRate; }

size_t sampleAt(double t) { return t <= 0.0 ? 0 : static_cast<size_t>(std::lround(t * kRate)); }

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Raised-cosine ramp from 0 to 1 over `length` seconds.
double ramp(double t, double length) {
    if (length <= 0.0 || t >= length) return 1.0;
    if (t <= 0.0) return 0.0;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / length);
}

// Attack, exponential decay with time constant `tau`, and a release that closes the
// note at `length` so nothing is cut off mid-wave.
struct Envelope {
    double attack = 0.005;
    double tau = 0.1;
    double release = 0.02;

    double at(double t, double length) const {
        if (t < 0.0 || t >= length) return 0.0;
        double decay = t > attack ? std::exp(-(t - attack) / tau) : 1.0;
        return ramp(t, attack) * decay * ramp(length - t, release);
    }
};

// One sine component of a note: frequency ratio to the fundamental, gain, and how much
// faster than the fundamental it dies away (2 = twice as fast).
struct Overtone {
    double ratio;
    double gain;
    double decaySpeed = 1.0;
};

// Adds a note made of overtones. `bend` (may be empty) gives the pitch factor at each
// time after the onset, for glides and vibrato; phases are accumulated so the pitch
// can move without jumps.
void addNote(Buffer& out, double start, double length, double hz, const std::vector<Overtone>& overtones,
             double gain, const Envelope& env, const std::function<double(double)>& bend = {}) {
    size_t first = sampleAt(start);
    size_t last = std::min(out.size(), sampleAt(start + length));
    std::vector<double> phase(overtones.size(), 0.0);
    for (size_t i = first; i < last; ++i) {
        double t = seconds(i - first);
        double f = hz * (bend ? bend(t) : 1.0);
        double sum = 0.0;
        for (size_t p = 0; p < overtones.size(); ++p) {
            double pf = f * overtones[p].ratio;
            if (pf >= 18000.0) continue;  // keep well clear of the Nyquist frequency
            Envelope pe = env;
            pe.tau = env.tau / overtones[p].decaySpeed;
            sum += overtones[p].gain * pe.at(t, length) * std::sin(phase[p]);
            phase[p] += kTwoPi * pf / kRate;
            if (phase[p] > kTwoPi) phase[p] -= kTwoPi;
        }
        out[i] += gain * sum;
    }
}

// Adds a two-operator FM note: the modulator runs at `ratio` times the carrier and its
// index falls from `indexStart` to `indexEnd` with time constant `indexTau`, so the
// tone is bright at the onset and mellows as it sounds.
void addFmNote(Buffer& out, double start, double length, double hz, double ratio, double indexStart,
               double indexEnd, double indexTau, double gain, const Envelope& env,
               const std::function<double(double)>& bend = {}) {
    size_t first = sampleAt(start);
    size_t last = std::min(out.size(), sampleAt(start + length));
    double carrier = 0.0;
    double modulator = 0.0;
    for (size_t i = first; i < last; ++i) {
        double t = seconds(i - first);
        double f = hz * (bend ? bend(t) : 1.0);
        double index = indexEnd + (indexStart - indexEnd) * std::exp(-t / indexTau);
        out[i] += gain * env.at(t, length) * std::sin(carrier + index * std::sin(modulator));
        carrier = std::fmod(carrier + kTwoPi * f / kRate, kTwoPi);
        modulator = std::fmod(modulator + kTwoPi * f * ratio / kRate, kTwoPi);
    }
}

// Small xorshift generator: the same seed gives the same noise on every platform.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    // Uniform value in [-1, 1).
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    uint32_t state_;
};

// State-variable filter (trapezoidal form), stable while its cutoff moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
        double high;
    };

    Output process(double in, double cutoffHz, double q) {
        double g = std::tan(std::numbers::pi * std::min(cutoffHz, 0.45 * kRate) / kRate);
        double k = 1.0 / q;
        double a1 = 1.0 / (1.0 + g * (g + k));
        double a2 = g * a1;
        double a3 = g * a2;
        double v3 = in - ic2_;
        double v1 = a1 * ic1_ + a2 * v3;
        double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {v2, v1, in - k * v1 - v2};
    }

private:
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

// Adds band-passed noise whose centre follows `cutoff(t)` and whose level follows
// `level(t)`, t being the time after `start`.
void addNoise(Buffer& out, double start, double length, uint32_t seed, double q,
              const std::function<double(double)>& cutoff, const std::function<double(double)>& level) {
    Noise noise(seed);
    Filter filter;
    size_t first = sampleAt(start);
    size_t last = std::min(out.size(), sampleAt(start + length));
    for (size_t i = first; i < last; ++i) {
        double t = seconds(i - first);
        out[i] += level(t) * filter.process(noise.next(), cutoff(t), q).band;
    }
}

// Exponential glide from factor 1 to `to` with time constant `tau`.
std::function<double(double)> glide(double to, double tau) {
    return [to, tau](double t) { return to + (1.0 - to) * std::exp(-t / tau); };
}

// ---------------------------------------------------------------- the sounds ----

const std::vector<Overtone> kBell = {{1.0, 1.0}, {2.0, 0.32, 1.8}, {3.0, 0.12, 2.6}, {4.16, 0.06, 3.5}};
const std::vector<Overtone> kMallet = {{1.0, 1.0}, {3.93, 0.22, 4.0}, {9.2, 0.05, 8.0}};
const std::vector<Overtone> kGlass = {{1.0, 1.0}, {2.01, 0.25, 2.0}, {3.03, 0.08, 3.0}};

// A right answer: two bright bell notes rising a fourth, the second one ringing on.
Buffer correct() {
    Buffer out = makeBuffer(0.35);
    addNote(out, 0.0, 0.35, midiHz(83), kBell, 0.7, {0.003, 0.07, 0.03});
    addNote(out, 0.085, 0.265, midiHz(88), kBell, 1.0, {0.003, 0.11, 0.06});
    return out;
}

// A wrong answer: a round, low knock whose pitch sags as it fades.
Buffer wrong() {
    Buffer out = makeBuffer(0.35);
    const std::vector<Overtone> body = {{1.0, 1.0}, {2.0, 0.45, 2.5}, {3.0, 0.2, 4.0}, {4.0, 0.06, 6.0}};
    addNote(out, 0.0, 0.35, 270.0, body, 1.0, {0.004, 0.13, 0.06}, glide(0.66, 0.12));
    // A soft thud under the onset gives it the feel of a knock on wood.
    addNote(out, 0.0, 0.08, 120.0, {{1.0, 1.0}}, 0.35, {0.002, 0.02, 0.03}, glide(0.8, 0.03));
    return out;
}

// Passing a letter: a short rising breath of noise with a faint blip inside.
Buffer pass() {
    Buffer out = makeBuffer(0.2);
    addNoise(out, 0.0, 0.2, 0x51a7e3u, 2.2,
             [](double t) { return 500.0 * std::pow(6.0, t / 0.2); },
             [](double t) { return 2.6 * ramp(t, 0.08) * std::exp(-std::max(0.0, t - 0.08) / 0.06); });
    addNote(out, 0.02, 0.17, 620.0, {{1.0, 1.0}, {2.0, 0.15}}, 0.35, {0.01, 0.06, 0.05},
            [](double t) { return 1.0 + 0.5 * t / 0.17; });
    return out;
}

// A landing coin: a tiny, high, slightly inharmonic ting.
Buffer coin() {
    Buffer out = makeBuffer(0.12);
    const std::vector<Overtone> metal = {{1.0, 1.0}, {2.41, 0.3, 1.6}, {3.87, 0.16, 2.4}, {5.6, 0.07, 3.2}};
    addNote(out, 0.0, 0.12, midiHz(95), metal, 1.0, {0.0015, 0.035, 0.03});
    return out;
}

// A button press: a small rounded click, more felt than heard.
Buffer click() {
    Buffer out = makeBuffer(0.05);
    addNote(out, 0.0, 0.05, 900.0, {{1.0, 1.0}, {2.3, 0.35, 2.0}}, 1.0, {0.0008, 0.006, 0.015},
            glide(0.85, 0.01));
    addNoise(out, 0.0, 0.02, 0xc11c4u, 1.4, [](double) { return 2500.0; },
             [](double t) { return 1.2 * ramp(t, 0.0005) * std::exp(-t / 0.002); });
    return out;
}

// The clock in its last seconds: a dry, woody tick.
Buffer tick() {
    Buffer out = makeBuffer(0.04);
    addNote(out, 0.0, 0.04, 2400.0, {{1.0, 1.0}, {0.52, 0.6, 0.6}}, 1.0, {0.0005, 0.006, 0.012});
    addNoise(out, 0.0, 0.015, 0x71c4u, 2.5, [](double) { return 4800.0; },
             [](double t) { return 1.5 * ramp(t, 0.0004) * std::exp(-t / 0.0015); });
    return out;
}

// The clock has run out: a soft reed-like pulse, then a lower one sounding a major
// third, with a light flutter; a buzzer, but a kind one.
Buffer timeup() {
    Buffer out = makeBuffer(0.6);
    std::vector<Overtone> reed;
    for (int n = 1; n <= 11; ++n) {
        double weight = n % 2 ? 1.0 : 0.35;  // mostly odd harmonics, rolled off gently
        reed.push_back({double(n), weight / std::pow(n, 1.2), 1.0});
    }
    auto flutter = [](double t) { return 1.0 + 0.004 * std::sin(kTwoPi * 11.0 * t); };
    Envelope held{0.012, 2.0, 0.05};
    addNote(out, 0.0, 0.2, midiHz(67), reed, 0.55, held, flutter);
    Envelope fading{0.012, 0.35, 0.12};
    addNote(out, 0.24, 0.36, midiHz(60), reed, 0.55, fading, flutter);
    addNote(out, 0.24, 0.36, midiHz(64), reed, 0.3, fading, flutter);
    // A fast tremolo is what makes it buzz.
    for (size_t i = 0; i < out.size(); ++i) out[i] *= 1.0 - 0.18 * (0.5 + 0.5 * std::sin(kTwoPi * 22.0 * seconds(i)));
    return out;
}

// A good game: a brassy rising arpeggio landing on a held major chord.
Buffer finish() {
    Buffer out = makeBuffer(1.0);
    const double notes[] = {67, 72, 76, 79};
    for (int n = 0; n < 4; ++n) {
        addFmNote(out, 0.09 * n, 0.2, midiHz(notes[n]), 1.0, 2.2, 0.7, 0.06, 0.5, {0.012, 0.15, 0.06});
    }
    auto vibrato = [](double t) { return 1.0 + 0.006 * ramp(t, 0.25) * std::sin(kTwoPi * 5.5 * t); };
    Envelope held{0.015, 0.55, 0.2};
    addFmNote(out, 0.4, 0.6, midiHz(84), 1.0, 2.4, 0.9, 0.08, 0.55, held, vibrato);
    addFmNote(out, 0.4, 0.6, midiHz(76), 1.0, 1.6, 0.6, 0.08, 0.28, held);
    addFmNote(out, 0.4, 0.6, midiHz(79), 1.0, 1.6, 0.6, 0.08, 0.28, held);
    return out;
}

// A bought hint letter: a quick upward shower of glassy pings over a faint shimmer.
Buffer help() {
    Buffer out = makeBuffer(0.3);
    Noise jitter(0x4e1bu);
    const double notes[] = {84, 88, 91, 93, 96, 100, 103};
    for (int n = 0; n < 7; ++n) {
        double start = 0.028 * n + 0.004 * (jitter.next() + 1.0);
        double gain = 0.6 - 0.05 * n;
        addNote(out, start, 0.3 - start, midiHz(notes[n]), kGlass, gain, {0.002, 0.045, 0.04});
    }
    addNoise(out, 0.0, 0.3, 0x5a4cu, 4.0, [](double t) { return 6000.0 + 6000.0 * t / 0.3; },
             [](double t) { return 0.25 * ramp(t, 0.05) * ramp(0.3 - t, 0.15); });
    return out;
}

// A lost life: a soft tone sliding down more than an octave, wavering as it goes.
Buffer loseLife() {
    Buffer out = makeBuffer(0.4);
    const std::vector<Overtone> soft = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.1}};
    auto fall = [](double t) {
        double slide = std::pow(196.0 / 660.0, std::min(t / 0.37, 1.0));
        return slide * (1.0 + 0.012 * ramp(t, 0.15) * std::sin(kTwoPi * 7.0 * t));
    };
    addNote(out, 0.0, 0.4, 660.0, soft, 1.0, {0.008, 0.2, 0.08}, fall);
    return out;
}

// The daily bonus: a bouncy mallet tune that ends on a ringing high dyad.
Buffer daily() {
    Buffer out = makeBuffer(0.8);
    struct Step {
        double at;
        double note;
        double gain;
    };
    const Step tune[] = {{0.0, 79, 0.55}, {0.08, 84, 0.55}, {0.16, 88, 0.6}, {0.24, 91, 0.6},
                         {0.4, 88, 0.55}, {0.52, 91, 0.7}, {0.52, 96, 0.5}};
    for (const Step& s : tune) {
        double length = s.at >= 0.5 ? 0.8 - s.at : 0.2;
        double tau = s.at >= 0.5 ? 0.12 : 0.07;
        addNote(out, s.at, length, midiHz(s.note), kMallet, s.gain, {0.002, tau, 0.05});
        // A quiet octave below rounds out the mallet.
        addNote(out, s.at, length, midiHz(s.note - 12), {{1.0, 1.0}}, 0.18 * s.gain, {0.004, tau, 0.05});
    }
    return out;
}

// --------------------------------------------------------- levels and output ----

// Biquad section in direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double process(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// Level in dB of the loudest 100 ms of the sound after K-weighting (a high shelf for
// the ear's presence boost and a high-pass for its bass roll-off). Short sounds are
// measured against a full window, which, like the ear, hears them as a little softer.
double loudness(const Buffer& in) {
    double w0 = kTwoPi * 1500.0 / kRate;
    double a = std::pow(10.0, 4.0 / 40.0);
    double alpha = std::sin(w0) / std::numbers::sqrt2;  // Q = 1/sqrt(2)
    double c = std::cos(w0);
    double sa = 2.0 * std::sqrt(a) * alpha;
    Biquad shelf(a * ((a + 1) + (a - 1) * c + sa), -2 * a * ((a - 1) + (a + 1) * c), a * ((a + 1) + (a - 1) * c - sa),
                 (a + 1) - (a - 1) * c + sa, 2 * ((a - 1) - (a + 1) * c), (a + 1) - (a - 1) * c - sa);
    double w1 = kTwoPi * 38.0 / kRate;
    double alpha1 = std::sin(w1);  // Q = 0.5
    double c1 = std::cos(w1);
    Biquad highPass((1 + c1) / 2, -(1 + c1), (1 + c1) / 2, 1 + alpha1, -2 * c1, 1 - alpha1);

    const size_t window = kRate / 10;
    std::vector<double> squares;
    squares.reserve(in.size() + window);
    for (double x : in) {
        double y = highPass.process(shelf.process(x));
        squares.push_back(y * y);
    }
    squares.resize(std::max(squares.size(), window), 0.0);
    double sum = 0.0;
    double loudest = 0.0;
    for (size_t i = 0; i < squares.size(); ++i) {
        sum += squares[i];
        if (i >= window) sum -= squares[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum / window);
    }
    return -0.691 + 10.0 * std::log10(std::max(loudest, 1e-12));
}

double peakOf(const Buffer& in) {
    double peak = 0.0;
    for (double x : in) peak = std::max(peak, std::abs(x));
    return peak;
}

double toDb(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }

// Removes any offset, fades the ends and sets the level.
void finishBuffer(Buffer& buf) {
    // One-pole DC blocker at about 10 Hz.
    double r = 1.0 - kTwoPi * 10.0 / kRate;
    double lastIn = 0.0;
    double lastOut = 0.0;
    for (double& x : buf) {
        double y = x - lastIn + r * lastOut;
        lastIn = x;
        lastOut = y;
        x = y;
    }
    double duration = seconds(buf.size());
    double fadeIn = 0.0015;
    double fadeOut = std::min(0.012, duration / 4.0);
    for (size_t i = 0; i < buf.size(); ++i) {
        double t = seconds(i);
        buf[i] *= ramp(t, fadeIn) * ramp(duration - seconds(i + 1), fadeOut);
    }
    double peak = peakOf(buf);
    if (peak <= 0.0) return;
    double byLevel = std::pow(10.0, (kTargetLevelDb - loudness(buf)) / 20.0);
    double byPeak = std::pow(10.0, kPeakCeilingDb / 20.0) / peak;
    double gain = std::min(byLevel, byPeak);
    for (double& x : buf) x *= gain;
}

void putLe(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

// RIFF/WAVE, PCM, 16-bit, mono; written byte by byte so it is little-endian anywhere.
bool writeWav(const std::filesystem::path& path, const Buffer& buf) {
    const uint32_t dataBytes = static_cast<uint32_t>(buf.size() * 2);
    std::string file;
    file.reserve(44 + dataBytes);
    file += "RIFF";
    putLe(file, 36 + dataBytes, 4);
    file += "WAVEfmt ";
    putLe(file, 16, 4);         // size of the fmt chunk
    putLe(file, 1, 2);          // PCM
    putLe(file, 1, 2);          // one channel
    putLe(file, kRate, 4);      // sample rate
    putLe(file, kRate * 2, 4);  // bytes per second
    putLe(file, 2, 2);          // bytes per frame
    putLe(file, 16, 2);         // bits per sample
    file += "data";
    putLe(file, dataBytes, 4);
    for (double x : buf) {
        long v = std::lround(std::clamp(x, -1.0, 1.0) * 32767.0);
        putLe(file, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffffu, 2);
    }
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(stream);
}

struct Sound {
    const char* name;
    Buffer (*make)();
};

const Sound kSounds[] = {
    {"correct", correct}, {"wrong", wrong},   {"pass", pass},     {"coin", coin},
    {"click", click},     {"tick", tick},     {"timeup", timeup}, {"finish", finish},
    {"help", help},       {"lose_life", loseLife}, {"daily", daily},
};

}  // namespace

int main(int argc, char** argv) {
    bool verbose = false;
    std::string outDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-v") {
            verbose = true;
        } else if (outDir.empty() && !arg.empty() && arg[0] != '-') {
            outDir = arg;
        } else {
            outDir.clear();
            break;
        }
    }
    if (outDir.empty()) {
        std::cerr << "usage: make-sounds [-v] OUTDIR\n";
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::cerr << "make-sounds: cannot create " << outDir << ": " << error.message() << "\n";
        return 1;
    }
    for (const Sound& sound : kSounds) {
        Buffer buf = sound.make();
        finishBuffer(buf);
        std::filesystem::path path = std::filesystem::path(outDir) / (std::string(sound.name) + ".wav");
        if (!writeWav(path, buf)) {
            std::cerr << "make-sounds: cannot write " << path.string() << "\n";
            return 1;
        }
        if (verbose) {
            char line[160];
            std::snprintf(line, sizeof line, "%-10s %5.3f s  peak %6.2f dBFS  level %6.2f dB", sound.name,
                          seconds(buf.size()), toDb(peakOf(buf)), loudness(buf));
            std::cout << line << "\n";
        }
    }
    return 0;
}

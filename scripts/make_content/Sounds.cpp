// The game's sounds, synthesised: short effects (WAV, 48000 Hz, 16-bit mono) and three songs (OGG).
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "scripts/make_content/Content.h"

namespace make_content {

namespace {

constexpr int kRate = 48000;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

// A deterministic noise source, the same on every machine.
struct Noise {
    std::uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

Samples Make(double seconds, const std::function<double(double t, double p)>& f) {
    Samples s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        s[i] = static_cast<float>(f(t, t / seconds));
    }
    return s;
}

double Square(double phase) {
    return std::fmod(phase, 1.0) < 0.5 ? 1.0 : -1.0;
}
double Triangle(double phase) {
    return 4 * std::fabs(std::fmod(phase, 1.0) - 0.5) - 1;
}

// A one-pole low-pass over a noise source.
Samples LowNoise(double seconds, double smoothing, std::uint32_t seed,
                 const std::function<double(double)>& envelope) {
    Noise n{seed};
    double y = 0;
    return Make(seconds, [&](double, double p) {
        y += (n.Next() - y) * smoothing;
        return y * envelope(p);
    });
}

void Mix(Samples& into, const Samples& other, double gain, double at = 0) {
    const size_t start = static_cast<size_t>(at * kRate);
    if (into.size() < start + other.size()) into.resize(start + other.size(), 0);
    for (size_t i = 0; i < other.size(); ++i) into[start + i] += static_cast<float>(other[i] * gain);
}

void Normalise(Samples& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    if (top > 0)
        for (float& v : s) v *= peak / top;
}

Samples Dig() {
    Samples s = Make(
        0.25, [](double t, double p) { return std::sin(2 * kPi * (95 - 40 * p) * t) * std::exp(-14 * p); });
    Mix(s, LowNoise(0.12, 0.35, 7, [](double p) { return std::exp(-8 * p); }), 0.6);
    return s;
}

Samples BreakWall() {
    Samples s;
    for (int i = 0; i < 5; ++i)
        Mix(s,
            LowNoise(0.22, 0.25, 100u + static_cast<std::uint32_t>(i),
                     [](double p) { return std::exp(-6 * p); }),
            1.0 - i * 0.15, i * 0.07);
    Mix(s, Make(0.3, [](double t, double p) { return std::sin(2 * kPi * 70 * t) * std::exp(-9 * p); }), 0.7);
    return s;
}

// A duller dig, so that digging in a row does not sound like one clip over and over.
Samples DigLow() {
    Samples s = Make(
        0.28, [](double t, double p) { return std::sin(2 * kPi * (80 - 35 * p) * t) * std::exp(-12 * p); });
    Mix(s, LowNoise(0.16, 0.25, 11, [](double p) { return std::exp(-7 * p); }), 0.7);
    return s;
}

// A wall giving way with more rubble.
Samples BreakWallHeavy() {
    Samples s;
    for (int i = 0; i < 7; ++i)
        Mix(s,
            LowNoise(0.2, 0.2, 200u + static_cast<std::uint32_t>(i),
                     [](double p) { return std::exp(-7 * p); }),
            1.0 - i * 0.11, i * 0.05);
    Mix(s, Make(0.35, [](double t, double p) { return std::sin(2 * kPi * 58 * t) * std::exp(-8 * p); }), 0.8);
    return s;
}

// A secret room found: a rising fifth and octave.
Samples SecretFound() {
    Samples s;
    const double notes[] = {587.33, 880.0, 1174.66};
    for (int i = 0; i < 3; ++i)
        Mix(s, Make(0.4, [&](double t, double p) { return Triangle(notes[i] * t) * std::exp(-5 * p); }), 0.45,
            i * 0.08);
    return s;
}

// A shield taking a hit: a bright metallic ring over a short thud.
Samples ShieldBlock() {
    Samples s = Make(0.5, [](double t, double p) {
        return (std::sin(2 * kPi * 1046.5 * t) + 0.6 * std::sin(2 * kPi * 1568 * t)) * std::exp(-7 * p);
    });
    Mix(s, LowNoise(0.08, 0.3, 21, [](double p) { return std::exp(-10 * p); }), 0.8);
    return s;
}

// Breakfast eaten: three soft crunches.
Samples Munch() {
    Samples s;
    for (int i = 0; i < 3; ++i)
        Mix(s,
            LowNoise(0.07, 0.45, 300u + static_cast<std::uint32_t>(i),
                     [](double p) { return std::sin(kPi * p); }),
            0.8, i * 0.11);
    return s;
}

// Boots pulled on: a wet, falling squelch.
Samples Squelch() {
    Samples s = LowNoise(0.3, 0.08, 33, [](double p) { return std::sin(kPi * p) * (1 - 0.5 * p); });
    Mix(s, Make(0.3, [](double t, double p) { return std::sin(2 * kPi * (220 - 140 * p) * t) * std::sin(kPi * p); }),
        0.5);
    return s;
}

// A lock giving way: two dry clicks.
Samples LockClick() {
    Samples s;
    for (int i = 0; i < 2; ++i)
        Mix(s, Make(0.04, [](double t, double p) { return Square(2400 * t) * std::exp(-25 * p); }), 0.5,
            i * 0.12);
    return s;
}

Samples Explosion() {
    Samples s = LowNoise(1.1, 0.12, 42, [](double p) { return std::min(1.0, p * 40) * std::exp(-4.5 * p); });
    Mix(s,
        Make(0.9,
             [](double t, double p) { return std::sin(2 * kPi * (80 - 50 * p) * t) * std::exp(-5 * p); }),
        0.9);
    return s;
}

Samples Hit() {
    double phase = 0;
    return Make(0.28, [&](double, double p) {
        phase += (440 - 260 * p) / kRate;
        return 0.6 * Square(phase) * (1 - p) * (1 - p);
    });
}

Samples Coin() {
    return Make(0.22, [](double t, double p) {
        const double f = t < 0.07 ? 988 : 1319;
        return 0.5 * Square(f * t) * std::exp(-3 * p);
    });
}

Samples Blip(double hertz, double seconds) {
    return Make(seconds, [=](double t, double p) { return 0.5 * Triangle(hertz * t) * (1 - p); });
}

Samples Chime() {
    Samples s;
    const double notes[] = {523.25, 659.25, 783.99};
    for (int i = 0; i < 3; ++i)
        Mix(s,
            Make(0.6,
                 [&](double t, double p) { return std::sin(2 * kPi * notes[i] * t) * std::exp(-5 * p); }),
            0.5, i * 0.06);
    return s;
}

Samples Shimmer() {
    Samples s;
    const double notes[] = {392, 523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 5; ++i)
        Mix(s, Make(0.35, [&](double t, double p) { return Triangle(notes[i] * t) * std::exp(-6 * p); }),
            0.35, i * 0.09);
    return s;
}

// A song of chords: a bass line and arpeggios over one chord a bar.
struct SongPlan {
    double beatsPerMinute;
    int bars;
    std::vector<double> roots;   // hertz of each chord's root, one chord a bar, repeated
    std::vector<double> thirds;  // ratio of each chord's third (1.189 minor, 1.26 major)
    std::vector<double> arp;     // the eighth notes of a bar, as ratios over the root (0: the chord's third)
    double bassGain, arpGain;
};

Samples Song(const SongPlan& plan) {
    const double beat = 60.0 / plan.beatsPerMinute;
    Samples s;
    for (int bar = 0; bar < plan.bars; ++bar) {
        const size_t chord = static_cast<size_t>(bar) % plan.roots.size();
        const double root = plan.roots[chord], third = plan.thirds[chord];
        const double at = bar * 4 * beat;
        Mix(s, Make(4 * beat, [&](double t, double p) { return Triangle(root / 2 * t) * (0.8 - 0.3 * p); }),
            plan.bassGain, at);
        for (size_t k = 0; k < plan.arp.size(); ++k) {
            const double ratio = plan.arp[k] == 0 ? third : plan.arp[k];
            Mix(s,
                Make(beat * 0.5,
                     [&](double t, double p) {
                         return std::sin(2 * kPi * root * 2 * ratio * t) * std::exp(-4 * p);
                     }),
                plan.arpGain, at + static_cast<double>(k) * beat * 0.5);
        }
    }
    return s;
}

// The caves: slow, A minor, F, C, G; eight bars at 96 beats a minute.
Samples SongCaves() {
    return Song({96,
                 8,
                 {110.0, 87.31, 130.81, 98.0},
                 {1.189, 1.26, 1.26, 1.26},
                 {1, 0, 1.498, 2, 1.498, 0, 1, 1.498},
                 0.35,
                 0.22});
}

// The depths: slower, D minor, B flat, G minor, A; a falling arpeggio.
Samples SongDepths() {
    return Song({84,
                 8,
                 {73.42, 116.54, 98.0, 110.0},
                 {1.189, 1.26, 1.189, 1.26},
                 {2, 1.498, 0, 1, 2, 1.498, 0, 1.498},
                 0.4,
                 0.2});
}

// The embers: quicker, E minor, C, D, B; a rising arpeggio.
Samples SongEmbers() {
    return Song({112,
                 12,
                 {82.41, 130.81, 146.83, 123.47},
                 {1.189, 1.26, 1.26, 1.26},
                 {1, 0, 1.498, 2, 1, 0, 1.498, 2.378},
                 0.3,
                 0.2});
}

// The main menu: slow and quiet, A minor, F, C, G, then A minor, F, G, E; a pad under bells that climb.
Samples SongMenu() {
    constexpr double bpm = 70, beat = 60.0 / bpm;
    const double roots[] = {110.0, 87.31, 130.81, 98.0, 110.0, 87.31, 98.0, 82.41};
    const double thirds[] = {1.189, 1.26, 1.26, 1.26, 1.189, 1.26, 1.26, 1.26};
    const double bell[] = {2, 2.378, 2.997, 2.378};  // the bar's four bells over the root
    Samples s;
    for (int bar = 0; bar < 16; ++bar) {
        const size_t chord = static_cast<size_t>(bar) % 8;
        const double root = roots[chord], third = thirds[chord], at = bar * 4 * beat;
        // The pad swells in and out over the bar: root, third and fifth.
        Mix(s,
            Make(4 * beat,
                 [&](double t, double p) {
                     const double swell = std::sin(kPi * p);
                     return swell * (std::sin(2 * kPi * root * t) + 0.6 * std::sin(2 * kPi * root * third * t) +
                                     0.5 * std::sin(2 * kPi * root * 1.498 * t));
                 }),
            0.16, at);
        for (int k = 0; k < 4; ++k) {
            const double ratio = k == 1 ? 2 * third : bell[k];
            Mix(s,
                Make(beat * 1.5,
                     [&](double t, double p) { return std::sin(2 * kPi * root * ratio * t) * std::exp(-3.5 * p); }),
                0.14, at + k * beat);
        }
    }
    return s;
}

// The menu's opening: a low swell that rises into a bright chord.
Samples Opening() {
    Samples s = Make(1.6, [](double t, double p) {
        return std::sin(2 * kPi * (110 + 110 * p) * t) * std::sin(kPi * p) * 0.6;
    });
    Mix(s, Chime(), 0.5, 1.1);
    return s;
}

// The boss rush's switch: a crackle of bright noise with a low hum under it, cut short.
Samples TvStatic() {
    Samples s = LowNoise(0.7, 0.85, 77, [](double p) { return std::min(1.0, p * 30) * (1 - p) * (1 - p); });
    Mix(s, Make(0.7, [](double t, double p) { return Square(60 * t) * 0.25 * (1 - p); }), 0.5);
    return s;
}

bool Write(const std::filesystem::path& file, Samples s, bool ogg) {
    Normalise(s, ogg ? 0.7f : 0.8f);
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = ogg ? (SF_FORMAT_OGG | SF_FORMAT_VORBIS) : (SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    SNDFILE* f = sf_open(file.string().c_str(), SFM_WRITE, &info);
    if (!f) return false;
    // In blocks: the Vorbis encoder fails on one very long write.
    constexpr size_t kBlock = 4096;
    bool ok = true;
    for (size_t at = 0; at < s.size() && ok; at += kBlock) {
        const auto n = static_cast<sf_count_t>(std::min(kBlock, s.size() - at));
        ok = sf_writef_float(f, s.data() + at, n) == n;
    }
    sf_close(f);
    return ok;
}

}  // namespace

bool MakeSounds(const std::filesystem::path& content, std::vector<Made>& made) {
    std::filesystem::create_directories(content / "sounds");
    bool ok = true;
    auto save = [&](const std::string& name, Samples s, bool ogg = false) {
        const std::string rel = "sounds/" + name + (ogg ? ".ogg" : ".wav");
        ok = Write(content / rel, std::move(s), ogg) && ok;
        made.push_back({"sounds/" + name, rel, 0});
    };
    save("Dig", Dig());
    save("BreakWall", BreakWall());
    save("BombExplosion", Explosion());
    save("PlayerHit", Hit());
    save("CoinPickUp", Coin());
    save("ItemSwitch", Blip(660, 0.07));
    save("UiClick", Blip(1200, 0.03));
    save("TextBlip", Blip(880, 0.04));
    save("Menu", Chime());
    save("BoardDraw", Shimmer());
    save("Dig2", DigLow());
    save("BreakWall2", BreakWallHeavy());
    save("SecretFound", SecretFound());
    save("ShieldBlock", ShieldBlock());
    save("Munch", Munch());
    save("Squelch", Squelch());
    save("LockClick", LockClick());
    save("TvStatic", TvStatic());
    save("MusicCaves", SongCaves(), true);
    save("MusicDepths", SongDepths(), true);
    save("MusicEmbers", SongEmbers(), true);
    save("MusicMenu", SongMenu(), true);
    save("MenuOpening", Opening());
    return ok;
}

}  // namespace make_content

// The two waves: PCM, 8-bit unsigned mono at 22050 Hz, in RIFF/WAVE files
// with a 16-byte fmt chunk.
#include "ResourceFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int SampleRate = 22050;
constexpr int Silence = 0x80;

void Put(ResourceBytes& out, const std::string& tag) { out.insert(out.end(), tag.begin(), tag.end()); }

// A complete RIFF/WAVE file; a fact chunk holding the frame count is
// written when asked for.
ResourceBytes MakeWaveFile(const ResourceBytes& samples, bool withFact)
{
    ResourceBytes body;
    Put(body, "WAVE");
    Put(body, "fmt ");
    PutLittleEndian(body, 16, 4);
    PutLittleEndian(body, 1, 2);           // PCM
    PutLittleEndian(body, 1, 2);           // mono
    PutLittleEndian(body, SampleRate, 4);  // samples per second
    PutLittleEndian(body, SampleRate, 4);  // bytes per second
    PutLittleEndian(body, 1, 2);           // block align
    PutLittleEndian(body, 8, 2);           // bits per sample
    if (withFact) {
        Put(body, "fact");
        PutLittleEndian(body, 4, 4);
        PutLittleEndian(body, static_cast<std::uint32_t>(samples.size()), 4);
    }
    Put(body, "data");
    PutLittleEndian(body, static_cast<std::uint32_t>(samples.size()), 4);
    body.insert(body.end(), samples.begin(), samples.end());

    ResourceBytes file;
    Put(file, "RIFF");
    PutLittleEndian(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

double Milliseconds(int frame) { return 1000.0 * frame / SampleRate; }

// The tick's loudness over time: a quick rise, a gentle fall while it rings
// for 15 ms, a steep fall to near silence by 35 ms, then a faint tail that
// fades out over the last milliseconds, so that the end does not click.
double TickEnvelope(double ms, double endMs)
{
    constexpr double Rise = 0.3, Knee = 15.0, Quiet = 35.0, FadeOut = 6.0;
    constexpr double RingDecay = 30.0, TailDecay = 70.0;
    constexpr double QuietLevel = 0.08;  // relative to the level at the knee
    if (ms < Rise)
        return std::sin(1.5707963267948966 * ms / Rise);
    const double atKnee = std::exp(-(Knee - Rise) / RingDecay);
    if (ms < Knee)
        return std::exp(-(ms - Rise) / RingDecay);
    if (ms < Quiet)
        return atKnee * std::pow(QuietLevel, (ms - Knee) / (Quiet - Knee));
    const double fade = std::min(1.0, (endMs - ms) / FadeOut);
    return atKnee * QuietLevel * std::exp(-(ms - Quiet) / TailDecay) * fade;
}

// A small wooden knock: a main ring, an inharmonic overtone and a short
// burst of noise that give it its edge and fade fast, and the low body
// resonance that carries the tail.
double TickSignal(double ms, std::uint32_t& noise)
{
    const double t = ms / 1000.0;
    constexpr double TwoPi = 6.283185307179586;
    noise = noise * 1664525u + 1013904223u;  // a fixed sequence, the same on every build
    const double click = 0.5 * std::exp(-ms / 0.6) * (static_cast<double>(noise >> 8) / 8388608.0 - 1.0);
    const double ring = std::sin(TwoPi * 1760.0 * t);
    const double overtone = 0.35 * std::exp(-ms / 4.0) * std::sin(TwoPi * 4840.0 * t);
    const double body = 0.3 * std::sin(TwoPi * 880.0 * t);
    return click + ring + overtone + body;
}

}  // namespace

ResourceBytes MakeStartWave() { return MakeWaveFile(ResourceBytes(224, Silence), false); }

ResourceBytes MakeTickWave()
{
    constexpr int Frames = 3028;
    constexpr double PeakDeviation = 82.0;
    std::vector<double> signal(Frames);
    std::uint32_t noise = 1;
    double peak = 0.0;
    for (int i = 0; i < Frames; ++i) {
        signal[i] = TickEnvelope(Milliseconds(i), Milliseconds(Frames)) * TickSignal(Milliseconds(i), noise);
        peak = std::max(peak, std::fabs(signal[i]));
    }
    ResourceBytes samples(Frames);
    for (int i = 0; i < Frames; ++i)
        samples[i] = static_cast<unsigned char>(Silence + std::lround(PeakDeviation * signal[i] / peak));
    return MakeWaveFile(samples, true);
}

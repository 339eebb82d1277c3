#include "SoakTrend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using bench::Sample;

// Samples every 360 captures (a quarter of a minute of velta.exe's ticks),
// the first 3 of the warm-up; about nine sounds in ten captures. Memory is
// committed in 64 KiB pieces, as a heap grows.
std::vector<Sample> Series(
    std::size_t count, const std::function<double(double captures, std::size_t i)>& bytes,
    const std::function<double(std::size_t i)>& threads = [](std::size_t) { return 14.0; },
    const std::function<double(double captures)>& handles = [](double) { return 120.0; })
{
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < count; ++i) {
        const double captures = 360.0 * i;
        const double committed = std::ceil(bytes(captures, i) / 65536) * 65536;
        samples.push_back({captures, captures * 0.9, committed, handles(captures), threads(i)});
    }
    return samples;
}

// A whole object leaked each time another 1000 / perThousand captures have been made.
double Leaked(double start, double perThousand, double captures)
{
    return start + std::floor(captures * perThousand / 1000);
}

const double WarmUp = 1000;

// The same pseudo-random number in [0, 1) for the same i.
double Noise(std::size_t i) { return static_cast<double>((i * 2654435761u + 12345u) % 1000u) / 1000; }

struct TrendCase {
    const char* name;
    std::vector<Sample> samples;
    bool growing;
};

TEST(SoakTrend, TellsALeakFromAStepAndFromNoise)
{
    const double base = 12472320;
    const TrendCase cases[] = {
        {"flat", Series(40, [&](double, std::size_t) { return base; }), false},
        // The system's own step of about 3 MB soon after the warm-up, then a slow
        // creep of 131 KB over 20,000 captures, as velta.exe showed under Wine.
        {"one early step", Series(60, [&](double c, std::size_t i) { return base + (i >= 6 ? 3211264 + c * 6.5 : 0); }),
         false},
        {"steady leak of 500 B a capture", Series(40, [&](double c, std::size_t) { return base + 500 * c; }), true},
        {"leak of 200 B a capture", Series(40, [&](double c, std::size_t) { return base + 200 * c; }), true},
        // Thread stacks of 4 MB held at some samples, and up to 1 MB of heap more or less.
        {"noisy flat",
         Series(60, [&](double, std::size_t i) { return base + (Noise(i) < 0.3 ? 4194304 : 0) + Noise(i + 99) * 1e6; }),
         false},
        {"a leaked thread a capture",
         Series(
             40, [&](double, std::size_t) { return base; }, [](std::size_t i) { return 14.0 + 360 * i; }),
         true},
        {"a sound thread caught in some samples",
         Series(
             40, [&](double, std::size_t) { return base; }, [](std::size_t i) { return 14.0 + (i % 4 == 1); }),
         false},
        // Twice the bound, which a bound ten times looser, or a verdict without them, would let pass.
        {"2 handles per 1,000 captures",
         Series(
             40, [&](double, std::size_t) { return base; }, [](std::size_t) { return 14.0; },
             [](double c) { return Leaked(120, 2, c); }),
         true},
        {"2 threads per 1,000",
         Series(
             40, [&](double, std::size_t) { return base; }, [](std::size_t i) { return Leaked(14, 2, 360.0 * i); }),
         true},
        {"too short to tell", Series(6, [&](double, std::size_t) { return base; }), true},
    };
    for (const TrendCase& c : cases) {
        const bench::Trend trend = bench::TrendAfterWarmUp(c.samples, WarmUp);
        EXPECT_EQ(trend.growing, c.growing)
            << c.name << ": " << trend.bytesPerCapture << " bytes a capture, " << trend.handlesPerThousandCaptures
            << " handles and " << trend.threadsPerThousandCaptures << " threads a thousand captures";
    }
}

TEST(SoakTrend, MeasuresTheGrowthOfALeakAfterTheWarmUpOnly)
{
    // A busy start of 8 MB within the warm-up, then 500 bytes a capture.
    const auto samples =
        Series(40, [](double c, std::size_t i) { return 12472320 + (i < 3 ? 8388608.0 * i : 16777216 + 500 * c); });
    const bench::Trend trend = bench::TrendAfterWarmUp(samples, WarmUp);
    EXPECT_EQ(trend.intervals, 36u);
    EXPECT_NEAR(trend.bytesPerCapture, 500, 100);
    EXPECT_NEAR(trend.bytesPerSound, 500 / 0.9, 120);
    EXPECT_EQ(trend.handlesPerThousandCaptures, 0);
}

}  // namespace

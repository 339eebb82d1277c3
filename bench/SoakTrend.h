#pragma once
// The soak's verdict on growth. A process's private bytes, handles and
// threads are sampled along the run, each sample with the captures and
// sounds made so far. Memory that rises once, in a step (Wine commits and
// gives back megabytes at a time as threads come and go), is no leak; what
// grows with every capture is. So the verdict is on the median of the growth
// per capture between consecutive samples after the warm-up: a step moves one
// interval, noise moves intervals both ways, and a leak moves them all.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

struct Sample {
    double captures;
    double sounds;
    double privateBytes;
    double handles;
    double threads;
};

struct Trend {
    std::size_t intervals = 0;  // between the samples after the warm-up
    double bytesPerCapture = 0;
    double bytesPerSound = 0;
    double handlesPerThousandCaptures = 0;
    double threadsPerThousandCaptures = 0;
    bool growing = false;  // or too few intervals to tell
};

// A leak of a hundred bytes a capture, or of one handle or thread a thousand
// captures, fails the soak.
constexpr double GrowingBytesPerCapture = 100;
constexpr double GrowingPerThousandCaptures = 1;
constexpr std::size_t FewestIntervals = 5;

inline double MedianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The median over consecutive samples of value's growth per unit of count;
// intervals in which count did not move are left out.
template <typename Value, typename Count>
double MedianGrowth(const std::vector<Sample>& samples, Value value, Count count)
{
    std::vector<double> rates;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double moved = count(samples[i]) - count(samples[i - 1]);
        if (moved > 0)
            rates.push_back((value(samples[i]) - value(samples[i - 1])) / moved);
    }
    return MedianOf(rates);
}

// The trend of the samples taken once warmUpCaptures captures were made.
inline Trend TrendAfterWarmUp(const std::vector<Sample>& samples, double warmUpCaptures)
{
    std::vector<Sample> settled;
    for (const Sample& s : samples)
        if (s.captures >= warmUpCaptures)
            settled.push_back(s);
    const auto captures = [](const Sample& s) { return s.captures; };
    const auto sounds = [](const Sample& s) { return s.sounds; };
    const auto bytes = [](const Sample& s) { return s.privateBytes; };
    const auto handles = [](const Sample& s) { return s.handles; };
    const auto threads = [](const Sample& s) { return s.threads; };
    Trend trend;
    trend.intervals = settled.empty() ? 0 : settled.size() - 1;
    trend.bytesPerCapture = MedianGrowth(settled, bytes, captures);
    trend.bytesPerSound = MedianGrowth(settled, bytes, sounds);
    trend.handlesPerThousandCaptures = 1000 * MedianGrowth(settled, handles, captures);
    trend.threadsPerThousandCaptures = 1000 * MedianGrowth(settled, threads, captures);
    trend.growing = trend.intervals < FewestIntervals || trend.bytesPerCapture > GrowingBytesPerCapture ||
                    trend.handlesPerThousandCaptures > GrowingPerThousandCaptures ||
                    trend.threadsPerThousandCaptures > GrowingPerThousandCaptures;
    return trend;
}

}  // namespace bench

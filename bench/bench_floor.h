#pragma once

// The memory-bandwidth floor that surface benchmarks are measured against:
// the time to write every byte of a mode 9 surface once and read it back
// once. Nothing that touches a whole surface can beat it by much, so a ratio
// to it says how much of a benchmark's time is more than moving bytes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace medref::bench {

inline constexpr std::size_t SurfaceBytes = 640 * 350;

// One pass: a memset over the buffer, then a sum over its bytes, eight at a
// time so that the read runs at the machine's pace rather than the adder's.
inline void touchOnce(std::vector<std::uint8_t>& bytes, std::uint8_t value) {
    std::memset(bytes.data(), value, bytes.size());
    benchmark::ClobberMemory();
    std::uint64_t sum = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        sum += word;
    }
    for (; i < bytes.size(); ++i) {
        sum += bytes[i];
    }
    benchmark::DoNotOptimize(sum);
}

// Time of one pass over a buffer of the given size, in nanoseconds: the mean
// over a chunk of passes, taking the fastest of several chunks so that a burst
// of other work on the machine does not raise the floor. Measured in this
// process, so it shares the machine's state (clock speed, caches) with the
// benchmarks compared to it.
inline double measureFloorNs(std::size_t bytes = SurfaceBytes, int chunks = 20,
                             int passesPerChunk = 200) {
    std::vector<std::uint8_t> buffer(bytes);
    for (int i = 0; i < passesPerChunk; ++i) {
        touchOnce(buffer, static_cast<std::uint8_t>(i));
    }
    double fastest = 0.0;
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < passesPerChunk; ++i) {
            touchOnce(buffer, static_cast<std::uint8_t>(i));
        }
        const std::chrono::duration<double, std::nano> elapsed =
            std::chrono::steady_clock::now() - start;
        const double meanNs = elapsed.count() / passesPerChunk;
        fastest = chunk == 0 ? meanNs : std::min(fastest, meanNs);
    }
    return fastest;
}

// The surface floor, measured once per process on first use.
inline double surfaceFloorNs() {
    static const double floorNs = measureFloorNs();
    return floorNs;
}

// Times the loop body of a benchmark with the same clock as the floor, so a
// benchmark can report its ratio to the floor as a counter:
//     FloorRatio ratio;
//     for (auto _ : state) { ...; }
//     state.counters["xFloor"] = ratio.of(state);
class FloorRatio {
  public:
    FloorRatio() : start_(std::chrono::steady_clock::now()) {}

    double of(const benchmark::State& state) const {
        const std::chrono::duration<double, std::nano> elapsed =
            std::chrono::steady_clock::now() - start_;
        const auto iterations = static_cast<double>(state.iterations());
        return iterations > 0 ? elapsed.count() / iterations / surfaceFloorNs() : 0.0;
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace medref::bench

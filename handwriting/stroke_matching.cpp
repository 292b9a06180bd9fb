// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/stroke_matching.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "handwriting/shape.h"

namespace {

// In units of the shape's frame, as the mean distance of paired points: a stroke in its place
// costs a tenth or two, a stroke of another shape or place one or more.
constexpr float kMissingStroke = 0.9f;
constexpr float kExtraStroke = 0.9f;
// Joining or splitting is what hands do less often than writing a stroke as it is.
constexpr float kJoinedStrokes = 0.15f;
// Joins are only looked for where a stroke has no close single partner: a stroke that pairs
// this well with one is not half of a join.
constexpr float kCloseEnough = 0.3f;
// A pairing that costs as much as leaving both sides unpaired is never worth taking.
constexpr float kWorthPairing = kMissingStroke + kExtraStroke;

template <int N>
float MeanDistance(const SpreadPoints<N>& a, const SpreadPoints<N>& b) {
  std::array<float, N> distances;
  for (int k = 0; k < N; ++k) {
    const float dx = a.x[k] - b.x[k];
    const float dy = a.y[k] - b.y[k];
    distances[k] = std::sqrt(dx * dx + dy * dy);
  }
  float sum = 0;
  for (float distance : distances)
    sum += distance;
  return sum / N;
}

// Two strokes as one line, the pen's way from the end of the first to the start of the second
// included.
template <int N>
void Join(const StrokeShape& first, const StrokeShape& second, SpreadPoints<N>& out) {
  std::array<StrokePoint, 2 * kStrokePoints> line;
  for (int k = 0; k < kStrokePoints; ++k) {
    line[k] = {first.x[k], first.y[k]};
    line[kStrokePoints + k] = {second.x[k], second.y[k]};
  }
  Spread<N>(line, out);
}

enum class Pairing : uint8_t { kOneToOne, kWrittenJoined, kModelJoined };

struct Option {
  float cost;  // per stroke paired, which orders the options
  Pairing pairing;
  uint8_t written;  // the written stroke, or the first of two
  uint8_t model;    // the model stroke, or the first of two
};

}  // namespace

WrittenStrokes::WrittenStrokes(std::span<const StrokeShape> strokes)
    : single(strokes.first(std::min(strokes.size(), kMostWrittenStrokes))) {
  doubled.resize(single.size());
  for (size_t i = 0; i < single.size(); ++i) {
    std::array<StrokePoint, kStrokePoints> line;
    for (int k = 0; k < kStrokePoints; ++k)
      line[k] = {single[i].x[k], single[i].y[k]};
    Spread<2 * kStrokePoints>(line, doubled[i]);
  }
  if (single.size() > 1) joined.resize(single.size() - 1);
  for (size_t i = 0; i + 1 < single.size(); ++i)
    Join(single[i], single[i + 1], joined[i]);
}

float MatchCost(const WrittenStrokes& written, std::span<const StrokeShape> model) {
  const size_t n = written.single.size();
  const size_t m = std::min(model.size(), kMostWrittenStrokes);
  thread_local std::vector<Option> options;
  thread_local std::array<float, kMostWrittenStrokes> bestOfModel;
  options.clear();
  bestOfModel.fill(INFINITY);

  std::array<bool, kMostWrittenStrokes> writtenAlone{};
  for (size_t i = 0; i < n; ++i) {
    float best = INFINITY;
    for (size_t j = 0; j < m; ++j) {
      const float cost = MeanDistance(written.single[i], model[j]);
      best = std::min(best, cost);
      bestOfModel[j] = std::min(bestOfModel[j], cost);
      if (cost < kWorthPairing) {
        options.push_back(
            {cost, Pairing::kOneToOne, static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
      }
    }
    writtenAlone[i] = best > kCloseEnough;
  }

  // A written stroke without a close partner may be two model strokes joined.
  thread_local std::vector<DoubleStrokeShape> modelJoined;
  std::array<bool, kMostWrittenStrokes> modelJoinedMade{};
  modelJoined.resize(std::max<size_t>(m, 1) - 1);
  for (size_t i = 0; i < n; ++i) {
    if (!writtenAlone[i]) continue;
    for (size_t j = 0; j + 1 < m; ++j) {
      if (!modelJoinedMade[j]) {
        Join(model[j], model[j + 1], modelJoined[j]);
        modelJoinedMade[j] = true;
      }
      const float cost = MeanDistance(written.doubled[i], modelJoined[j]) + kJoinedStrokes;
      if (2 * cost < kWorthPairing) {
        options.push_back(
            {cost, Pairing::kModelJoined, static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
      }
    }
  }
  // A model stroke without a close partner may have been written as two.
  for (size_t j = 0; j < m; ++j) {
    if (!(bestOfModel[j] > kCloseEnough)) continue;
    for (size_t i = 0; i + 1 < n; ++i) {
      const float cost = MeanDistance(written.joined[i], model[j]) + kJoinedStrokes;
      if (2 * cost < kWorthPairing) {
        options.push_back(
            {cost, Pairing::kWrittenJoined, static_cast<uint8_t>(i), static_cast<uint8_t>(j)});
      }
    }
  }

  std::sort(options.begin(), options.end(),
            [](const Option& a, const Option& b) { return a.cost < b.cost; });
  uint64_t writtenUsed = 0;
  uint64_t modelUsed = 0;
  float total = 0;
  for (const Option& option : options) {
    uint64_t writtenTaken = uint64_t{1} << option.written;
    uint64_t modelTaken = uint64_t{1} << option.model;
    if (option.pairing == Pairing::kWrittenJoined) writtenTaken |= writtenTaken << 1;
    if (option.pairing == Pairing::kModelJoined) modelTaken |= modelTaken << 1;
    if ((writtenUsed & writtenTaken) || (modelUsed & modelTaken)) continue;
    writtenUsed |= writtenTaken;
    modelUsed |= modelTaken;
    total += option.pairing == Pairing::kOneToOne ? option.cost : 2 * option.cost;
  }
  const auto unpaired = [](uint64_t used, size_t count) {
    return static_cast<float>(static_cast<int>(count) - std::popcount(used));
  };
  return total + kMissingStroke * unpaired(modelUsed, m) + kExtraStroke * unpaired(writtenUsed, n);
}

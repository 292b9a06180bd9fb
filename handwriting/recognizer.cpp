// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handwriting/recognizer.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "handwriting/stroke_matching.h"

namespace {

// How many characters each step passes on to the next.
constexpr size_t kAfterOverview = 600;
constexpr size_t kAfterMap = 48;
// What a stroke more or fewer than the character has adds to the maps' distances.
constexpr int kStrokeCountOverviewDistance = 15;
constexpr int kStrokeCountDistance = 60;
// How much the map's distance still counts in the end, against the stroke by stroke cost.
constexpr float kMapWeight = 0.0015f;

// The most threads that share the characters' preparation.
constexpr size_t kMostWorkers = 8;

struct Scored {
  int distance;
  uint32_t model;
};

// The `count` closest of `scored` at its front, in no order.
void KeepClosest(std::vector<Scored>& scored, size_t count) {
  if (count >= scored.size()) return;
  std::nth_element(scored.begin(), scored.begin() + static_cast<long>(count) - 1, scored.end(),
                   [](const Scored& a, const Scored& b) {
                     return a.distance < b.distance ||
                            (a.distance == b.distance && a.model < b.model);
                   });
  scored.resize(count);
}

}  // namespace

Recognizer::Recognizer(const MedianSet& medians) {
  const size_t count = medians.Count();
  characters_.resize(count);
  overviews_.resize(count);
  maps_.resize(count);
  strokes_.resize(count);
  const auto prepare = [&](size_t begin, size_t end) {
    std::vector<Polyline> strokes;
    for (size_t number = begin; number < end; ++number) {
      strokes.clear();
      for (size_t k = 0; k < medians.StrokeCount(number); ++k) {
        strokes.push_back(medians.Median(number, k));
      }
      PreparedShape shape = Prepare(strokes);
      characters_[number] = medians.Character(number);
      overviews_[number] = shape.overview;
      maps_[number] = shape.directions;
      strokes_[number] = std::move(shape.strokes);
    }
  };
  // The pad waits for this when it first opens, so every core takes a share.
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostWorkers);
  std::vector<std::jthread> helpers;
  for (size_t w = 1; w < workers; ++w) {
    helpers.emplace_back(prepare, count * w / workers, count * (w + 1) / workers);
  }
  prepare(0, count / workers);
}

std::vector<Candidate> Recognizer::Recognize(const Drawing& drawing, size_t count) const {
  std::vector<Polyline> strokes;
  for (const InkStroke& stroke : drawing) {
    if (!stroke.empty()) strokes.push_back(stroke);
  }
  if (strokes.empty() || count == 0 || characters_.empty()) return {};
  const PreparedShape written = Prepare(strokes);
  const int writtenCount = static_cast<int>(written.strokes.size());
  const auto strokeDifference = [&](uint32_t model) {
    return std::abs(static_cast<int>(strokes_[model].size()) - writtenCount);
  };

  std::vector<Scored> scored(characters_.size());
  for (uint32_t k = 0; k < scored.size(); ++k) {
    scored[k] = {DirectionDistance(written.overview, overviews_[k]) +
                     kStrokeCountOverviewDistance * strokeDifference(k),
                 k};
  }
  KeepClosest(scored, kAfterOverview);
  for (Scored& candidate : scored) {
    candidate.distance = DirectionDistance(written.directions, maps_[candidate.model]) +
                         kStrokeCountDistance * strokeDifference(candidate.model);
  }
  KeepClosest(scored, kAfterMap);

  const WrittenStrokes writtenStrokes(written.strokes);
  std::vector<Candidate> candidates;
  candidates.reserve(scored.size());
  for (const Scored& candidate : scored) {
    candidates.push_back(
        {characters_[candidate.model],
         MatchCost(writtenStrokes, strokes_[candidate.model]) + kMapWeight * candidate.distance});
  }
  const size_t kept = std::min(count, candidates.size());
  std::partial_sort(candidates.begin(), candidates.begin() + static_cast<long>(kept),
                    candidates.end(), [](const Candidate& a, const Candidate& b) {
                      return a.cost < b.cost || (a.cost == b.cost && a.character < b.character);
                    });
  candidates.resize(kept);
  return candidates;
}

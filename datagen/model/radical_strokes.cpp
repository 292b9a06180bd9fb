// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datagen/model/radical_strokes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <tuple>

#include "datagen/model/character_facts.h"
#include "datagen/model/radical_forms.h"
#include "platform/gbk.h"

namespace {

// Each median is compared at this many points, evenly spaced along its length.
constexpr size_t kMedianSamples = 8;
using Samples = std::array<StrokePoint, kMedianSamples>;

// The mean distance between compared points, in units of the compared strokes' own size, below
// which a run of strokes takes the radical's shape. Checked against the characters whose data
// marks the radical: below it, 98 in 100 agree with the data (and most of the rest are the
// data's own slips, such as 辞 marked at its 舌).
constexpr float kLikeEnough = 0.12f;
// How much worse than the best a run may compare and still win by coming first.
constexpr float kFirstAppearanceAllowance = 0.04f;
// A radical begun first and closed last is rarer than one written in a run.
constexpr float kEnclosingCost = 0.03f;
// A side of a run's bounds counts as at least this part of the other side, so that a radical of
// straight strokes (二, 十) is not stretched out of shape along its thin side.
constexpr float kLeastAspect = 0.25f;

float Distance(StrokePoint a, StrokePoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

Samples Resample(const std::vector<StrokePoint>& median) {
  Samples samples{};
  if (median.empty()) return samples;
  std::vector<float> reached{0};
  for (size_t k = 1; k < median.size(); ++k)
    reached.push_back(reached.back() + Distance(median[k - 1], median[k]));
  size_t segment = 1;
  for (size_t i = 0; i < kMedianSamples; ++i) {
    const float at = reached.back() * i / (kMedianSamples - 1);
    while (segment + 1 < median.size() && reached[segment] < at)
      ++segment;
    if (median.size() == 1) {
      samples[i] = median[0];
      continue;
    }
    const float length = reached[segment] - reached[segment - 1];
    const float t = length > 0 ? (at - reached[segment - 1]) / length : 0;
    const StrokePoint a = median[segment - 1];
    const StrokePoint b = median[segment];
    samples[i] = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  }
  return samples;
}

std::vector<Samples> MediansOf(const CharacterStrokes& character) {
  std::vector<Samples> medians;
  for (const Stroke& stroke : character.strokes)
    medians.push_back(Resample(stroke.median));
  return medians;
}

// The strokes moved into a unit square around the centre of their bounds, each axis scaled on
// its own: a radical squeezed to the left of a character keeps its shape.
std::vector<Samples> Normalised(std::vector<Samples> group) {
  constexpr float kFar = std::numeric_limits<float>::max();
  float left = kFar, top = kFar, right = -kFar, bottom = -kFar;
  for (const Samples& samples : group) {
    for (const StrokePoint& p : samples) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
  }
  const float side = std::max({right - left, bottom - top, 1.0f});
  const float width = std::max(right - left, side * kLeastAspect);
  const float height = std::max(bottom - top, side * kLeastAspect);
  for (Samples& samples : group) {
    for (StrokePoint& p : samples)
      p = {(p.x - (left + right) / 2) / width, (p.y - (top + bottom) / 2) / height};
  }
  return group;
}

float Unlikeness(const std::vector<Samples>& run, const std::vector<Samples>& form) {
  const std::vector<Samples> a = Normalised(run);
  const std::vector<Samples> b = Normalised(form);
  float sum = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    for (size_t i = 0; i < kMedianSamples; ++i)
      sum += Distance(a[k][i], b[k][i]);
  }
  return sum / (a.size() * kMedianSamples);
}

struct Candidate {
  std::vector<size_t> strokes;
  float unlikeness;
  bool enclosing;
};

// The runs of `size` strokes out of `count`: each unbroken run, then each that begins with the
// first strokes and ends with the last.
std::vector<std::vector<size_t>> Runs(size_t count, size_t size) {
  std::vector<std::vector<size_t>> runs;
  for (size_t start = 0; start + size <= count; ++start) {
    runs.emplace_back(size);
    std::iota(runs.back().begin(), runs.back().end(), start);
  }
  for (size_t first = 1; first < size; ++first) {
    std::vector<size_t> run(size);
    std::iota(run.begin(), run.begin() + first, 0);
    std::iota(run.begin() + first, run.end(), count - (size - first));
    runs.push_back(std::move(run));
  }
  return runs;
}

// The radical's number and the strokes outside it, from the first kRSUnicode value.
struct RadicalOf {
  int number = 0;
  std::optional<int> outside;
};

RadicalOf UnihanRadical(const Unihan& unihan, char32_t character) {
  const UnihanEntry* entry = unihan.Find(character);
  if (!entry) return {};
  const std::string& value = entry->rsUnicode;
  return {RadicalNumber(std::string_view(value).substr(0, value.find('.'))),
          StrokesOutsideRadical(value)};
}

bool MarksRadical(const CharacterStrokes& character) {
  return std::any_of(character.strokes.begin(), character.strokes.end(),
                     [](const Stroke& stroke) { return stroke.inRadical; });
}

}  // namespace

std::optional<std::vector<size_t>> FindRadicalStrokes(const CharacterStrokes& character,
                                                      std::span<const CharacterStrokes> forms) {
  const std::vector<Samples> medians = MediansOf(character);
  std::vector<Candidate> candidates;
  for (const CharacterStrokes& form : forms) {
    const size_t size = form.strokes.size();
    if (size < 2 || size >= medians.size()) continue;
    const std::vector<Samples> formMedians = MediansOf(form);
    for (std::vector<size_t>& run : Runs(medians.size(), size)) {
      std::vector<Samples> runMedians;
      for (size_t k : run)
        runMedians.push_back(medians[k]);
      const bool enclosing = run.back() - run.front() + 1 != size;
      const float unlikeness =
          Unlikeness(runMedians, formMedians) + (enclosing ? kEnclosingCost : 0);
      candidates.push_back({std::move(run), unlikeness, enclosing});
    }
  }
  if (candidates.empty()) return std::nullopt;
  const float best = std::min_element(candidates.begin(), candidates.end(),
                                      [](const Candidate& a, const Candidate& b) {
                                        return a.unlikeness < b.unlikeness;
                                      })
                         ->unlikeness;
  if (best >= kLikeEnough) return std::nullopt;
  // Of the runs nearly as like as the best, the one that starts first, an enclosing one only
  // where no unbroken run comes near; on a tie, the liker.
  std::erase_if(candidates, [&](const Candidate& candidate) {
    return candidate.unlikeness > best + kFirstAppearanceAllowance;
  });
  auto precedence = [](const Candidate& c) {
    return std::tuple(c.enclosing, c.enclosing ? 0 : c.strokes.front(), c.unlikeness);
  };
  return std::min_element(
             candidates.begin(), candidates.end(),
             [&](const Candidate& a, const Candidate& b) { return precedence(a) < precedence(b); })
      ->strokes;
}

void MarkMissingRadicals(std::map<char32_t, CharacterStrokes>& characters, const Unihan& unihan,
                         const CjkRadicals& radicals, Coverage& coverage) {
  std::map<char32_t, std::vector<size_t>> found;
  for (const auto& [character, strokes] : characters) {
    if (MarksRadical(strokes) || !CharToGbk(character)) continue;
    const RadicalOf radical = UnihanRadical(unihan, character);
    if (radical.number == 0) continue;
    const std::u32string forms = FormsOfRadical(radical.number, radicals);
    if (radical.outside == 0 || forms.find(character) != std::u32string::npos) {
      found[character].resize(strokes.strokes.size());
      std::iota(found[character].begin(), found[character].end(), 0);
      ++coverage.radicalsWhole;
      continue;
    }
    std::vector<CharacterStrokes> shapes;
    for (char32_t form : forms) {
      if (auto it = characters.find(form); it != characters.end()) shapes.push_back(it->second);
    }
    if (std::optional<std::vector<size_t>> run = FindRadicalStrokes(strokes, shapes)) {
      found[character] = std::move(*run);
      ++coverage.radicalsFoundByShape;
    }
  }
  for (const auto& [character, strokeNumbers] : found) {
    for (size_t k : strokeNumbers)
      characters[character].strokes[k].inRadical = true;
  }
}

// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/hand_drawings.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "strokes/stroke_file_format.h"

namespace {

constexpr float kBox = 1000;
constexpr float kPi = std::numbers::pi_v<float>;
// The dense form of a stroke that the hand's changes work on, in units of the stroke grid.
constexpr float kDenseStep = 8;

// What a hand does. Sizes and distances are parts of the character's size; chances are per
// drawing.
struct HandStyle {
  float smallest;  // the character's size as a part of the box
  float largest;
  float aspect;         // the widest natural log of its width's scale over its height's
  float slant;          // the most its x moves per unit of y
  float turn;           // the most it turns, in radians
  float strokeShift;    // the standard deviation of each stroke's own displacement
  float strokeStretch;  // the standard deviation of each stroke's change of length
  float wobble;         // the amplitude of slow waves along each stroke
  float jitter;         // the standard deviation of each point's own error
  float rounding;       // the length over which corners are rounded off, 0 for none
  float spacing;        // how far apart the pointer's points fall
  double swapped;       // two consecutive strokes written in the wrong order
  double joined;        // two consecutive strokes, the first ending near the second's start, in one
  double dropped;       // a short stroke left out
  double added;         // a turning stroke written as two, or a stray mark
};

constexpr HandStyle kCarefulHand{0.5f,   0.9f, 0.12f,  0.08f, 0.05f, 0.015f, 0.05f, 0.006f,
                                 0.002f, 0,    0.012f, 0.1,   0.1,   0.05,   0.05};
constexpr HandStyle kHurriedHand{0.25f,  0.6f,  0.25f, 0.2f, 0.1f, 0.035f, 0.12f, 0.015f,
                                 0.004f, 0.06f, 0.03f, 0.3,  0.3,  0.1,    0.1};
// Strokes whose gap is larger than this part of the character are not joined by a hand.
constexpr float kJoinableGap = 0.35f;
// A corner that turns by more than this is where a hand may lift the pen.
constexpr float kSplittableTurn = kPi / 3;

// SplitMix64 and the distributions drawn from it, the same on every machine and library.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
  float Uniform(float low, float high) {
    return low + (high - low) * static_cast<float>(static_cast<double>(Next() >> 11) * 0x1.0p-53);
  }
  float Normal(float deviation) {
    const float u = std::max(Uniform(0, 1), 1e-7f);
    return deviation * std::sqrt(-2 * std::log(u)) * std::cos(2 * kPi * Uniform(0, 1));
  }
  bool Chance(double chance) { return Uniform(0, 1) < chance; }
  size_t Pick(size_t count) { return static_cast<size_t>(Next() % count); }

 private:
  uint64_t state_;
};

using Line = std::vector<StrokePoint>;

float Distance(StrokePoint a, StrokePoint b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

float LengthOf(const Line& line) {
  float length = 0;
  for (size_t k = 1; k < line.size(); ++k)
    length += Distance(line[k - 1], line[k]);
  return length;
}

// The line with points every `step` units or closer, its own points kept.
Line Dense(const Line& line, float step) {
  Line dense{line.front()};
  for (size_t k = 1; k < line.size(); ++k) {
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(Distance(line[k - 1], line[k]) / step)));
    for (int p = 1; p < pieces; ++p) {
      const float t = static_cast<float>(p) / pieces;
      dense.push_back({line[k - 1].x + t * (line[k].x - line[k - 1].x),
                       line[k - 1].y + t * (line[k].y - line[k - 1].y)});
    }
    dense.push_back(line[k]);
  }
  return dense;
}

// Points every `spacing` units along the line, as a pointer reports them, its ends included.
Line Sampled(const Line& line, float spacing) {
  const float length = LengthOf(line);
  const int pieces = std::max(1, static_cast<int>(std::round(length / spacing)));
  Line sampled{line.front()};
  size_t segment = 1;
  float before = 0;
  for (int p = 1; p < pieces; ++p) {
    const float at = length * static_cast<float>(p) / pieces;
    while (segment + 1 < line.size() && before + Distance(line[segment - 1], line[segment]) < at) {
      before += Distance(line[segment - 1], line[segment]);
      ++segment;
    }
    const float piece = Distance(line[segment - 1], line[segment]);
    const float t = piece > 0 ? std::clamp((at - before) / piece, 0.0f, 1.0f) : 0;
    sampled.push_back({line[segment - 1].x + t * (line[segment].x - line[segment - 1].x),
                       line[segment - 1].y + t * (line[segment].y - line[segment - 1].y)});
  }
  if (line.size() > 1) sampled.push_back(line.back());
  return sampled;
}

// The stroke a little off its place and length, with slow waves along it.
void Waver(Line& line, const HandStyle& hand, Dice& dice) {
  StrokePoint centre{0, 0};
  for (StrokePoint point : line) {
    centre.x += point.x / line.size();
    centre.y += point.y / line.size();
  }
  const float stretch = 1 + dice.Normal(hand.strokeStretch);
  const StrokePoint shift{dice.Normal(hand.strokeShift * kStrokeGridSize),
                          dice.Normal(hand.strokeShift * kStrokeGridSize)};
  const float amplitude = hand.wobble * kStrokeGridSize;
  const float waveX = dice.Uniform(150, 400);
  const float waveY = dice.Uniform(150, 400);
  const float phaseX = dice.Uniform(0, 2 * kPi);
  const float phaseY = dice.Uniform(0, 2 * kPi);
  float along = 0;
  StrokePoint previous = line.front();
  for (StrokePoint& point : line) {
    along += Distance(previous, point);
    previous = point;
    point = {centre.x + (point.x - centre.x) * stretch + shift.x +
                 amplitude * std::sin(2 * kPi * along / waveX + phaseX),
             centre.y + (point.y - centre.y) * stretch + shift.y +
                 amplitude * std::sin(2 * kPi * along / waveY + phaseY)};
  }
}

// Corners rounded off: each point the mean of its neighbours within half the window.
void RoundCorners(Line& line, float window) {
  const int reach = static_cast<int>(window / 2 / kDenseStep);
  if (reach < 1) return;
  const Line original = line;
  const int last = static_cast<int>(line.size()) - 1;
  for (int k = 1; k < last; ++k) {
    const int around = std::min({reach, k, last - k});
    StrokePoint sum{0, 0};
    for (int j = k - around; j <= k + around; ++j) {
      sum.x += original[j].x;
      sum.y += original[j].y;
    }
    line[k] = {sum.x / (2 * around + 1), sum.y / (2 * around + 1)};
  }
}

// The point of the stroke where it turns most sharply, or 0 when it turns nowhere sharply.
size_t SharpestTurn(const Line& line) {
  size_t sharpest = 0;
  float most = kSplittableTurn;
  for (size_t k = 1; k + 1 < line.size(); ++k) {
    const float in = std::atan2(line[k].y - line[k - 1].y, line[k].x - line[k - 1].x);
    const float out = std::atan2(line[k + 1].y - line[k].y, line[k + 1].x - line[k].x);
    float turn = std::abs(out - in);
    if (turn > kPi) turn = 2 * kPi - turn;
    if (turn > most) {
      most = turn;
      sharpest = k;
    }
  }
  return sharpest;
}

// Which stroke it left out, or none.
std::optional<size_t> DropShortStroke(std::vector<Line>& strokes, Dice& dice) {
  if (strokes.size() < 2) return std::nullopt;
  std::vector<float> lengths;
  for (const Line& stroke : strokes)
    lengths.push_back(LengthOf(stroke));
  std::vector<float> sorted = lengths;
  std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
  const float middle = sorted[sorted.size() / 2];
  std::vector<size_t> short_;
  for (size_t k = 0; k < strokes.size(); ++k) {
    if (lengths[k] <= middle) short_.push_back(k);
  }
  const size_t dropped = short_[dice.Pick(short_.size())];
  strokes.erase(strokes.begin() + static_cast<long>(dropped));
  return dropped;
}

// Either a stroke with a sharp corner (on its median, `turns`) written as two, or a stray mark
// near some stroke.
void AddStroke(std::vector<Line>& strokes, const std::vector<size_t>& turns, Dice& dice) {
  std::vector<size_t> splittable;
  for (size_t k = 0; k < strokes.size(); ++k) {
    if (turns[k] > 0) splittable.push_back(k);
  }
  if (!splittable.empty() && dice.Chance(0.5)) {
    const size_t k = splittable[dice.Pick(splittable.size())];
    const Line& stroke = strokes[k];
    // The dense stroke's point nearest the median's corner.
    const size_t corner = std::clamp<size_t>(turns[k], 1, stroke.size() - 2);
    Line first(stroke.begin(), stroke.begin() + static_cast<long>(corner) + 1);
    Line second(stroke.begin() + static_cast<long>(corner), stroke.end());
    strokes[k] = std::move(first);
    strokes.insert(strokes.begin() + static_cast<long>(k) + 1, std::move(second));
    return;
  }
  const size_t near = dice.Pick(strokes.size());
  const StrokePoint at = strokes[near][dice.Pick(strokes[near].size())];
  const StrokePoint start{at.x + dice.Normal(0.03f * kStrokeGridSize),
                          at.y + dice.Normal(0.03f * kStrokeGridSize)};
  const float length = dice.Uniform(0.03f, 0.06f) * kStrokeGridSize;
  const float angle = dice.Uniform(0, 2 * kPi);
  const Line mark =
      Dense({start, {start.x + length * std::cos(angle), start.y + length * std::sin(angle)}},
            kDenseStep);
  strokes.insert(strokes.begin() + static_cast<long>(near) + 1, mark);
}

void SwapStrokes(std::vector<Line>& strokes, Dice& dice) {
  if (strokes.size() < 2) return;
  const size_t k = dice.Pick(strokes.size() - 1);
  std::swap(strokes[k], strokes[k + 1]);
}

void JoinStrokes(std::vector<Line>& strokes, Dice& dice) {
  std::vector<size_t> joinable;
  for (size_t k = 0; k + 1 < strokes.size(); ++k) {
    if (Distance(strokes[k].back(), strokes[k + 1].front()) <= kJoinableGap * kStrokeGridSize) {
      joinable.push_back(k);
    }
  }
  if (joinable.empty()) return;
  const size_t k = joinable[dice.Pick(joinable.size())];
  strokes[k].insert(strokes[k].end(), strokes[k + 1].begin(), strokes[k + 1].end());
  strokes.erase(strokes.begin() + static_cast<long>(k) + 1);
}

// Size, proportions, slant, turn and place on the box, with each point's own small error.
void PlaceInBox(std::vector<Line>& strokes, const HandStyle& hand, Dice& dice) {
  const float size = dice.Uniform(hand.smallest, hand.largest) * kBox;
  const float scale = size / kStrokeGridSize;
  const float aspect = std::exp(dice.Uniform(-hand.aspect, hand.aspect));
  const float scaleX = scale * std::sqrt(aspect);
  const float scaleY = scale / std::sqrt(aspect);
  const float slant = dice.Uniform(-hand.slant, hand.slant);
  const float turn = dice.Uniform(-hand.turn, hand.turn);
  const float c = std::cos(turn);
  const float s = std::sin(turn);
  const float middle = kStrokeGridSize / 2;
  float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
  for (Line& stroke : strokes) {
    for (StrokePoint& point : stroke) {
      const float y = scaleY * (point.y - middle);
      const float x = scaleX * (point.x - middle) + slant * y;
      point = {c * x - s * y, s * x + c * y};
      left = std::min(left, point.x);
      right = std::max(right, point.x);
      top = std::min(top, point.y);
      bottom = std::max(bottom, point.y);
    }
  }
  const float x = right - left < kBox ? dice.Uniform(0, kBox - 1 - (right - left)) : 0;
  const float y = bottom - top < kBox ? dice.Uniform(0, kBox - 1 - (bottom - top)) : 0;
  const float jitter = hand.jitter * size;
  for (Line& stroke : strokes) {
    stroke = Sampled(stroke, hand.spacing * size * dice.Uniform(0.7f, 1.3f));
    for (StrokePoint& point : stroke) {
      point = {point.x - left + x + dice.Normal(jitter), point.y - top + y + dice.Normal(jitter)};
    }
  }
}

Drawing InBoxIntegers(const std::vector<Line>& strokes) {
  Drawing drawing;
  for (const Line& stroke : strokes) {
    InkStroke& ink = drawing.emplace_back();
    for (StrokePoint point : stroke) {
      const StrokePoint rounded{std::clamp(std::round(point.x), 0.0f, kBox - 1),
                                std::clamp(std::round(point.y), 0.0f, kBox - 1)};
      if (ink.empty() || !(ink.back() == rounded)) ink.push_back(rounded);
    }
  }
  return drawing;
}

uint64_t Mix(uint64_t a, uint64_t b) {
  return Dice(a * 0x9E3779B97F4A7C15 ^ b).Next();
}

}  // namespace

std::string_view HandName(Hand hand) {
  switch (hand) {
    case Hand::kClean:
      return "clean medians";
    case Hand::kCareful:
      return "a careful hand";
    case Hand::kHurried:
      return "a hurried hand";
  }
  return {};
}

Drawing HandDrawing(const MedianSet& medians, size_t number, Hand hand, uint64_t seed) {
  std::vector<Line> strokes;
  for (size_t k = 0; k < medians.StrokeCount(number); ++k) {
    const auto median = medians.Median(number, k);
    strokes.emplace_back(median.begin(), median.end());
  }
  if (hand == Hand::kClean) {
    for (Line& stroke : strokes) {
      for (StrokePoint& point : stroke)
        point = {point.x * kBox / kStrokeGridSize, point.y * kBox / kStrokeGridSize};
    }
    return InBoxIntegers(strokes);
  }
  const HandStyle& style = hand == Hand::kCareful ? kCarefulHand : kHurriedHand;
  Dice dice(Mix(Mix(seed, medians.Character(number)), static_cast<uint64_t>(hand)));
  std::vector<size_t> turns;
  for (Line& stroke : strokes) {
    const Line median = stroke;
    stroke = Dense(median, kDenseStep);
    // Where the median's sharpest corner falls among the dense points.
    const size_t corner = SharpestTurn(median);
    size_t denseCorner = 0;
    if (corner > 0) {
      while (denseCorner < stroke.size() && !(stroke[denseCorner] == median[corner]))
        ++denseCorner;
    }
    turns.push_back(denseCorner < stroke.size() ? denseCorner : 0);
    Waver(stroke, style, dice);
    RoundCorners(stroke, style.rounding * kStrokeGridSize);
  }
  if (dice.Chance(style.dropped)) {
    if (const std::optional<size_t> dropped = DropShortStroke(strokes, dice)) {
      turns.erase(turns.begin() + static_cast<long>(*dropped));
    }
  }
  if (dice.Chance(style.added)) AddStroke(strokes, turns, dice);
  if (dice.Chance(style.swapped)) SwapStrokes(strokes, dice);
  if (dice.Chance(style.joined)) JoinStrokes(strokes, dice);
  PlaceInBox(strokes, style, dice);
  return InBoxIntegers(strokes);
}

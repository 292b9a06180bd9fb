// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/handwriting.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/handwriting_pad_window.h"
#include "bench/hand_drawings.h"
#include "bench/shown_window.h"
#include "bench/zinnia_recognizer.h"
#include "handwriting/recognizer.h"
#include "strokes/median_file.h"
#include "strokes/median_file_format.h"

namespace {

// A recognition keeps up with the hand: it is done before the next frame is drawn.
constexpr double kOneFrame = 16;
// The goal for our recognizer's time on its row, set against the zinnia baseline row it names.
constexpr double kZinniaRatioGoal = 1.0 / 3;
constexpr double kFirstOpeningGoal = 50;
// On drawings by a hurried hand of every this many characters of the median file.
constexpr size_t kTimedStride = 38;
// The drawings of the benchmarks are their own: the recognizer was tuned on other seeds.
constexpr uint64_t kSeed = 1;
// How many candidates both recognizers are asked for. Score also stops looking at this many, which
// makes its second count a top-ten count.
constexpr size_t kCandidates = 10;
// The accuracy goals, on the drawings of both distorting hands.
constexpr double kFirstGoal = 0.85;
constexpr double kFirstTenGoal = 0.97;

// Read on the first call and kept for the rest of the run. Every later call returns the same set.
const MedianSet& Medians() {
  static const MedianSet medians = ReadMedianFile(Text(kMedianFileName));
  return medians;
}

// Built from the medians once, on first use, and shared by every benchmark and by the accuracy
// table.
const Recognizer& Ours() {
  static const Recognizer recognizer(Medians());
  return recognizer;
}

// Characters 0, 38, 76 and so on. A file of 1000 characters gives 27 drawings, and with the fixed
// seed they are the same on every run.
const std::vector<Drawing>& TimedDrawings() {
  static const std::vector<Drawing> drawings = [] {
    std::vector<Drawing> made;
    for (size_t number = 0; number < Medians().Count(); number += kTimedStride) {
      made.push_back(HandDrawing(Medians(), number, Hand::kHurried, kSeed));
    }
    return made;
  }();
  return drawings;
}

// What the pad recognizes as the hand writes: each drawing's first stroke, its first two, and
// so on to the whole.
const std::vector<Drawing>& TimedStrokes() {
  // A drawing of three strokes gives three entries: its first stroke, its first two, and all
  // three. The total is the sum of the drawings' stroke counts.
  static const std::vector<Drawing> prefixes = [] {
    std::vector<Drawing> made;
    for (const Drawing& drawing : TimedDrawings()) {
      for (size_t count = 1; count <= drawing.size(); ++count) {
        made.emplace_back(drawing.begin(), drawing.begin() + static_cast<long>(count));
      }
    }
    return made;
  }();
  return prefixes;
}

// The time of one recognition, over drawings of every size: one drawing an iteration, in turn,
// so that the library counts recognitions and stops when they add up to its minimum time. The
// turn goes on from one repetition to the next, so that the repetitions time different drawings.
template <typename Recognize>
void TimeEvery(benchmark::State& state, const std::vector<Drawing>& drawings, Recognize recognize) {
  // The counter is static per instantiation. Each call site passes its own lambda type, so each
  // benchmark keeps its own turn. The modulo wraps it back to the first drawing.
  static size_t next = 0;
  TimeEach(state, [] {}, [&] { recognize(drawings[next++ % drawings.size()]); });
}

std::string Percent(int part, int whole) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", whole > 0 ? 100.0 * part / whole : 0.0);
  return text;
}

// One recognizer's tally for one hand: drawings seen, hits as first candidate, hits within the
// first ten, and total time.
struct Score {
  int drawings = 0;
  int first = 0;
  int firstTen = 0;
  double seconds = 0;

  // The break stops a repeated candidate from being counted twice. First is counted only when the
  // match is at index 0.
  void Add(char32_t character, const std::vector<char32_t>& candidates, double taken) {
    ++drawings;
    seconds += taken;
    for (size_t k = 0; k < candidates.size() && k < kCandidates; ++k) {
      if (candidates[k] != character) continue;
      first += k == 0;
      ++firstTen;
      break;
    }
  }
};

// Stores the recognizer's candidates in `candidates` and returns the time the call took, in
// seconds, on the steady clock.
template <typename Recognize>
double Timed(Recognize recognize, std::vector<char32_t>& candidates) {
  const auto start = std::chrono::steady_clock::now();
  candidates = recognize();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The same zinniaRow text is both the Scan row's baseline name and the Baseline row's label, and
// that shared text is what pairs the two rows.
void RegisterHandwriting(Registry& registry, const char* zinniaModel) {
  const std::string drawings = std::to_string(TimedDrawings().size());
  const std::string zinniaRow =
      "baseline: zinnia with Debian's GB2312 model, on the same " + drawings + " drawings";
  registry.Add(TableRow::Scan("Recognize: a whole character by a hurried hand, the mean of " +
                                  drawings + " drawings",
                              kOneFrame, zinniaRow, kZinniaRatioGoal),
               [](benchmark::State& state) {
                 TimeEvery(state, TimedDrawings(),
                           [](const Drawing& drawing) { Ours().Recognize(drawing, kCandidates); });
               });
  registry.Add(TableRow::Baseline(zinniaRow), [zinniaModel](benchmark::State& state) {
    // The model is loaded outside TimeEach, so its loading is not part of the timed recognitions.
    ZinniaRecognizer zinnia(zinniaModel);
    TimeEvery(state, TimedDrawings(),
              [&zinnia](const Drawing& drawing) { zinnia.Recognize(drawing, kCandidates); });
  });
  registry.Add(TableRow::Action("Recognize: after each stroke of the same drawings, the mean of " +
                                    std::to_string(TimedStrokes().size()),
                                kOneFrame),
               [](benchmark::State& state) {
                 TimeEvery(state, TimedStrokes(), [](const Drawing& drawing) {
                   Ours().Recognize(drawing, kPadCandidates);
                 });
               });
  registry.Add(
      TableRow::Action("HandwritingPadWindow: first opening, the median file read, the "
                       "recognizer made and the pad painted",
                       kFirstOpeningGoal),
      [](benchmark::State& state) {
        // Each iteration drops the last pad and makes a fresh model outside the timing. Processing
        // events lets the old window's teardown finish. The timed part is then always a first
        // opening: building the window, opening it over the main window and painting it.
        ShownWindow& shown = Shown();
        std::unique_ptr<HandwritingPad> model;
        std::unique_ptr<HandwritingPadWindow> pad;
        TimeEach(
            state,
            [&] {
              pad.reset();
              model = std::make_unique<HandwritingPad>();
              QApplication::processEvents();
            },
            [&] {
              pad = std::make_unique<HandwritingPadWindow>(
                  *model,
                  [&](const std::function<void()>& handler) { shown.window.Dispatch(handler); },
                  &shown.window);
              pad->Open(shown.window);
              pad->repaint();
            });
        // Only the last iteration's model is checked, after all timing is done.
        if (!model->Ready()) state.SkipWithError("the pad has no recognizer");
      });
}

// Every character of the median file is drawn once per hand with the benchmark seed. Our results
// count over all of them. On the characters zinnia knows, both recognizers are counted, so the
// last two rows compare the same drawings.
void PrintHandwritingAccuracy(std::ostream& out, const char* zinniaModel) {
  const MedianSet& medians = Medians();
  ZinniaRecognizer zinnia(zinniaModel);
  out << "| drawings | characters | recognizer | top-1 | top-10 | mean time a drawing | goal | |\n"
      << "|---|---|---|---:|---:|---:|---|---|\n";
  for (Hand hand : kHands) {
    Score ours;
    Score oursOnKnown;
    Score theirs;
    std::vector<char32_t> candidates;
    for (size_t number = 0; number < medians.Count(); ++number) {
      const char32_t character = medians.Character(number);
      const Drawing drawing = HandDrawing(medians, number, hand, kSeed);
      const double taken = Timed(
          [&] {
            std::vector<char32_t> found;
            for (const Candidate& candidate : Ours().Recognize(drawing, kCandidates)) {
              found.push_back(candidate.character);
            }
            return found;
          },
          candidates);
      ours.Add(character, candidates, taken);
      if (!zinnia.Knows(character)) continue;
      oursOnKnown.Add(character, candidates, taken);
      // Add binds candidates by reference and runs only after Timed has filled it with zinnia's
      // list. Ours was already added above.
      theirs.Add(character, candidates,
                 Timed([&] { return zinnia.Recognize(drawing, kCandidates); }, candidates));
    }
    // Progress goes to stderr, so the table on `out` stays clean.
    std::fprintf(stderr, "handwriting accuracy: %s done\n", std::string(HandName(hand)).c_str());
    const auto row = [&](const Score& score, const std::string& characters, const char* who,
                         bool withGoal) {
      char time[32];
      std::snprintf(time, sizeof time, "%.3f ms",
                    1000 * score.seconds / std::max(1, score.drawings));
      out << "| " << HandName(hand) << " | " << characters << " | " << who << " | "
          << Percent(score.first, score.drawings) << " | "
          << Percent(score.firstTen, score.drawings) << " | " << time << " | ";
      if (withGoal) {
        // Both goals must hold. With 1000 drawings, that means at least 850 first-place hits and
        // at least 970 top-ten hits.
        const bool met = score.first >= kFirstGoal * score.drawings &&
                         score.firstTen >= kFirstTenGoal * score.drawings;
        out << "≥ 85 %, ≥ 97 % | " << (met ? "met" : "**missed**");
      } else {
        out << " | ";
      }
      out << " |\n";
    };
    const std::string all = "all " + std::to_string(ours.drawings);
    const std::string known = "the " + std::to_string(theirs.drawings) + " zinnia knows";
    // The goal applies only to our recognizer over all characters, and not to clean medians, since
    // the goals are for the distorting hands.
    row(ours, all, "ours", hand != Hand::kClean);
    row(oursOnKnown, known, "ours", false);
    row(theirs, known, "zinnia", false);
  }
  out.flush();
}

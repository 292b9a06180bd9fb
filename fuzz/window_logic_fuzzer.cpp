// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's logic driven as a user drives it, over a data folder built from the input: the
// start-up, then actions decoded from the rest of the input, each run as the window runs it (an
// error ends the action and goes to the error box, and the next action runs). After every action
// the current cell lies inside the counts, an error is one that this action may raise, nothing
// empty reaches the clipboard, a component search that finds nothing leaves the qu-wei table, the
// stroke order shows the character of the details panel and its animation stays within its
// strokes, a practice sheet holds each character of the dictionary that was asked for, once, and
// going back and forward again shows just what was shown.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "fuzz_support.h"
#include "fuzzed_data_folder.h"
#include "platform/gbk.h"
#include "platform_messages.h"
#include "support/form_under_test.h"
#include "support/shown_form.h"

namespace {

using namespace PlatformMessage;

// More actions in one run only cost time: every state is reached from a fresh start in fewer.
constexpr int kMaxActions = 48;
// Building a code table is most of what an action costs: start-up builds the qu-wei table, and
// so do buttons 5, 6 and 8 and every component search that finds nothing. A run ends once it
// has built this many more, which still leaves room to pass from each table to another with the
// current cell where the previous view left it.
constexpr int kMaxCodeTableBuilds = 3;
constexpr size_t kMaxTypedBytes = 24;

// Start-up reads every data file: its errors are those of the files, of the widths of the
// variant table's descriptors, of a variant table without its two header lines, and of a help
// text that does not open.
constexpr unsigned kStartUpErrors =
    kFileErrors | kInvalidInteger | kListIndexOutOfBounds | kCannotOpenFile;
// An index view's file, and the widths of its descriptors.
constexpr unsigned kIndexViewErrors = kFileErrors | kInvalidInteger;
// A listing or a search over a database without its header lines.
constexpr unsigned kListingErrors = kListIndexOutOfBounds;
// A numeric sort meets a cell that is no number; the explanation file fails to read; a listing.
constexpr unsigned kDoubleClickErrors = kInvalidFloat | kFileErrors | kListingErrors;
// The stroke file, read for the character in the details panel when its stroke order is asked for.
constexpr unsigned kStrokeOrderErrors = kFileErrors | kInvalidStrokeFile;
// A practice sheet reads the stroke file and the explanation file.
constexpr unsigned kPracticeSheetErrors = kFileErrors | kInvalidStrokeFile;

struct Button {
  void (TForm1::*click)();
  unsigned errors;
  bool buildsCodeTable;
};
const Button kButtons[] = {
    {&TForm1::BitBtn1Click, kIndexViewErrors, false},
    {&TForm1::BitBtn2Click, kIndexViewErrors, false},
    {&TForm1::BitBtn3Click, kIndexViewErrors, false},
    {&TForm1::BitBtn4Click, kIndexViewErrors, false},
    {&TForm1::BitBtn5Click, 0, true},
    {&TForm1::BitBtn6Click, 0, true},
    {&TForm1::BitBtn7Click, kIndexViewErrors, false},
    {&TForm1::BitBtn8Click, 0, true},
    {&TForm1::BitBtn9Click, kCannotOpenFile, false},
};

enum class Action {
  kButton,
  kClick,
  kDoubleClick,
  kKey,
  kTypeIntoEdit1,
  kDoubleClickEdit1,
  kLookUp,
  kCopy,
  kStrokeOrder,
  kReplayStrokeOrder,
  kStrokeOrderControl,
  kPracticeSheet,
  kBack,
  kForward,
  kBackAndForward,
  kToggleFavourite,
  kCopyView,
  kMaxValue = kCopyView
};

// What the learner does in the stroke-order window, and its clock.
const std::function<void(StrokePlayer&, FuzzedDataProvider&)> kPlayerControls[] = {
    [](StrokePlayer& player, FuzzedDataProvider&) { player.PlayPause(); },
    [](StrokePlayer& player, FuzzedDataProvider&) { player.StepForward(); },
    [](StrokePlayer& player, FuzzedDataProvider&) { player.StepBack(); },
    [](StrokePlayer& player, FuzzedDataProvider&) { player.ToStart(); },
    [](StrokePlayer& player, FuzzedDataProvider&) { player.ToEnd(); },
    [](StrokePlayer& player, FuzzedDataProvider& input) {
      player.ChangeSpeed(input.ConsumeIntegralInRange<int>(-20, 20));
    },
    [](StrokePlayer& player, FuzzedDataProvider& input) {
      player.Advance(input.ConsumeFloatingPoint<double>());
    },
    [](StrokePlayer& player, FuzzedDataProvider& input) {
      player.Seek(input.ConsumeFloatingPoint<double>());
    },
};

enum class Key {
  kLeft,
  kRight,
  kUp,
  kDown,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kEnter,
  kMaxValue = kEnter
};

[[noreturn]] void Finding(const char* what, const Text& detail) {
  fprintf(stderr, "window logic: %s: %s\n", what, detail.c_str());
  abort();
}

// The window's one dispatch point: an error ends the handler and the window carries on. Tells
// whether the handler ended without one.
template <typename Handler>
bool Dispatch(Handler handler, unsigned errors) {
  try {
    handler();
    return true;
  } catch (const PlatformError& error) {
    const unsigned kind = KindOfPlatformMessage(error.Message());
    if (kind == 0) Finding("not a message of the platform", error.Message());
    if ((kind & errors) == 0) Finding("an error this action cannot raise", error.Message());
    return false;
  }
}

// Any GBK text: one-byte characters but NUL, and two-byte codes with a lead byte from 81 to FE
// and a trail byte from 40 to FE but 7F.
Text GbkText(FuzzedDataProvider& input) {
  Text text;
  const size_t length = input.ConsumeIntegralInRange<size_t>(0, kMaxTypedBytes);
  while (text.size() < length) {
    const uint8_t byte = input.ConsumeIntegral<uint8_t>();
    if (byte != 0 && byte < 0x80) {
      text += static_cast<char>(byte);
      continue;
    }
    int trail = 0x40 + input.ConsumeIntegralInRange<int>(0, 189);
    if (trail >= 0x7F) ++trail;
    text += static_cast<char>(0x81 + byte % 126);
    text += static_cast<char>(trail);
  }
  return text;
}

// A cell anywhere on the grid or just beyond it: the window passes (-1, -1) for a place outside
// the cells.
struct Place {
  int col;
  int row;
};
Place AnyCell(FuzzedDataProvider& input, const Grid& grid) {
  return {input.ConsumeIntegralInRange<int>(-1, grid.ColCount()),
          input.ConsumeIntegralInRange<int>(-1, grid.RowCount())};
}

void PressKey(FormUnderTest& form, Key key) {
  Grid& grid = form.StringGrid1;
  int col = grid.Col();
  int row = grid.Row();
  switch (key) {
    case Key::kEnter:
      Dispatch([&] { form.StringGrid1DblClick(); }, kDoubleClickErrors);
      return;
    case Key::kLeft:
      --col;
      break;
    case Key::kRight:
      ++col;
      break;
    case Key::kUp:
      --row;
      break;
    case Key::kDown:
      ++row;
      break;
    case Key::kPageUp:
      row -= grid.VisibleRowCount();
      break;
    case Key::kPageDown:
      row += grid.VisibleRowCount();
      break;
    case Key::kHome:
      col = grid.FixedCols();
      break;
    case Key::kEnd:
      col = grid.ColCount() - 1;
      break;
  }
  Dispatch([&] { grid.MoveCurrentTowards(col, row); }, 0);
}

// Runs one action and tells whether it built a code table. `shownIsAStep` tells whether the form
// shows a step of its history as the user left it. A handler that fails may leave a view half
// built, which no step holds: the step stays the view built last. Building a view by its button,
// or going back or forward, shows a step again.
bool Act(FormUnderTest& form, FuzzedDataProvider& input, bool& shownIsAStep) {
  Grid& grid = form.StringGrid1;
  switch (input.ConsumeEnum<Action>()) {
    case Action::kButton: {
      const Button& button =
          kButtons[input.ConsumeIntegralInRange<size_t>(0, std::size(kButtons) - 1)];
      const bool done = Dispatch([&] { (form.*button.click)(); }, button.errors);
      if (!done || button.click != &TForm1::BitBtn9Click) shownIsAStep = done;
      return button.buildsCodeTable;
    }
    case Action::kClick: {
      const Place place = AnyCell(input, grid);
      Dispatch([&] { grid.Click(place.col, place.row); }, 0);
      break;
    }
    case Action::kDoubleClick: {
      const Place place = AnyCell(input, grid);
      Dispatch([&] { grid.Click(place.col, place.row); }, 0);
      if (!Dispatch([&] { form.StringGrid1DblClick(); }, kDoubleClickErrors)) shownIsAStep = false;
      break;
    }
    case Action::kKey:
      PressKey(form, input.ConsumeEnum<Key>());
      break;
    case Action::kTypeIntoEdit1: {
      const Text kept = input.ConsumeBool() ? form.Edit1.GetText() : Text();
      const Text text = kept + GbkText(input);
      Dispatch(
          [&] {
            if (text != form.Edit1.GetText()) form.Edit1.SetText(text);
          },
          0);
      break;
    }
    case Action::kDoubleClickEdit1: {
      const size_t messages = form.dialogs().messages.size();
      if (!Dispatch([&] { form.Edit1DblClick(); }, kListingErrors)) shownIsAStep = false;
      const bool foundNothing = form.dialogs().messages.size() > messages;
      if (foundNothing &&
          (grid.Cell(0, 1) != Gbk("区位码") || grid.ColCount() != 11 || grid.RowCount() != 722)) {
        Finding("a search that found nothing left another view", grid.Cell(0, 1));
      }
      return foundNothing;
    }
    case Action::kLookUp: {
      const Text query = GbkText(input);
      const bool done = Dispatch(
          [&] {
            form.Edit2.SetText(query);
            form.LookUp(query);
          },
          kFileErrors);
      if (!done) shownIsAStep = false;
      break;
    }
    case Action::kCopy:
      Dispatch([&] { form.CopyCurrentCell(); }, 0);
      break;
    case Action::kStrokeOrder:
      Dispatch(
          [&] {
            form.Label2DblClick();
            if (form.StrokeOrder1.Character() != form.Label2.Caption()) {
              Finding("the stroke order shows another character than the panel",
                      form.StrokeOrder1.Character());
            }
          },
          kStrokeOrderErrors);
      break;
    case Action::kReplayStrokeOrder:
      Dispatch([&] { form.StrokeOrder1Click(); }, 0);
      break;
    case Action::kStrokeOrderControl: {
      StrokePlayer& player = form.StrokeOrder1.Player;
      kPlayerControls[input.ConsumeIntegralInRange<size_t>(0, std::size(kPlayerControls) - 1)](
          player, input);
      const int strokes = form.StrokeOrder1.Strokes()
                              ? static_cast<int>(form.StrokeOrder1.Strokes()->strokes.size())
                              : 0;
      const StrokeOrderFrame frame = player.Frame();
      if (!(player.Position() >= 0 && player.Position() <= form.StrokeOrder1.Duration()) ||
          frame.wholeStrokes > strokes || player.NumberedStrokes() > frame.wholeStrokes ||
          (frame.finished && player.Running())) {
        Finding("the stroke-order animation left its strokes", form.StrokeOrder1.Character());
      }
      break;
    }
    case Action::kPracticeSheet: {
      const Text text = input.ConsumeBool() ? form.Label2.Caption() : GbkText(input);
      Dispatch(
          [&] {
            const std::vector<SheetCharacter> sheet = form.PracticeSheetCharacters(text);
            for (size_t k = 0; k < sheet.size(); ++k) {
              const Text& character = sheet[k].character;
              if (character.size() != 2 || text.find(character) == Text::npos) {
                Finding("a practice sheet's character is none asked for", character);
              }
              for (size_t other = 0; other < k; ++other) {
                if (sheet[other].character == character)
                  Finding("a practice sheet holds a character twice", character);
              }
            }
          },
          kPracticeSheetErrors);
      break;
    }
    // A step is shown again as it was built, with the same data: that cannot fail. Any step may
    // be a code table.
    case Action::kBack:
      if (form.CanGoBack()) shownIsAStep = true;
      Dispatch([&] { form.BitBtn10Click(); }, 0);
      return true;
    case Action::kForward:
      if (form.CanGoForward()) shownIsAStep = true;
      Dispatch([&] { form.BitBtn11Click(); }, 0);
      return true;
    case Action::kBackAndForward: {
      if (!shownIsAStep || !form.CanGoBack()) break;
      const ShownForm before = ShownBy(form);
      Dispatch([&] { form.BitBtn10Click(); }, 0);
      Dispatch([&] { form.BitBtn11Click(); }, 0);
      const std::string difference = Difference(before, ShownBy(form));
      if (!difference.empty()) Finding("back and forward again shows another view", difference);
      return true;
    }
    case Action::kToggleFavourite:
      Dispatch([&] { form.BitBtn15Click(); }, 0);
      break;
    case Action::kCopyView:
      Dispatch([&] { form.CopyView(); }, 0);
      break;
  }
  return false;
}

void CheckInvariants(FormUnderTest& form) {
  const Grid& grid = form.StringGrid1;
  if (grid.Col() < 0 || grid.Col() >= grid.ColCount() || grid.Row() < 0 ||
      grid.Row() >= grid.RowCount()) {
    Finding("the current cell lies outside the counts", "");
  }
  if (grid.FixedCols() >= grid.ColCount() || grid.FixedRows() >= grid.RowCount()) {
    Finding("fixed rows or columns reach the counts", "");
  }
  for (const Text& text : form.clipboard().texts) {
    if (text.empty()) Finding("an empty text went to the clipboard", "");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (TooLarge(size)) return 0;
  FuzzedDataProvider input(data, size);
  const FuzzedDataFolder folder(input);
  FormUnderTest form;
  bool shownIsAStep = Dispatch([&] { form.FormShow(); }, kStartUpErrors);
  CheckInvariants(form);
  int codeTableBuilds = 0;
  for (int n = 0;
       n < kMaxActions && codeTableBuilds < kMaxCodeTableBuilds && input.remaining_bytes() > 0;
       ++n) {
    if (Act(form, input, shownIsAStep)) ++codeTableBuilds;
    CheckInvariants(form);
  }
  return 0;
}

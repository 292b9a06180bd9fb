// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/form_benchmarks.h"

#include <memory>
#include <string>

#include "bench/baselines.h"
#include "bench/dictionary_facts.h"
#include "platform/gbk.h"
#include "state/character_lists.h"
#include "support/form_under_test.h"
#include "tables/row_sort.h"
#include "tables/scrambled_file.h"

namespace {

constexpr double kStartUpGoal = 30;
constexpr double kActionGoal = 5;
constexpr double kScanRatioGoal = 3;
constexpr double kLookUpGoal = 3;
constexpr double kLookUpRatioGoal = 2;
// The favourites window shows this many favourites, with what the database and the explanation
// file tell of each, within its goal.
constexpr int kManyFavourites = 1000;
constexpr double kFavouriteCardsGoal = 30;

const Text kExplanationFile = "veskzd.txt";
const Text kDatabaseFile = "veskjnm.mwt";

// The window listens to every model it shows and is told of each change, which it only notes to
// draw later; this form's listeners stand in for it, so that the actions pay for the
// notifications as they do in the program.
class ListenedForm : public FormUnderTest {
 public:
  ListenedForm() {
    for (Control* control : {static_cast<Control*>(&Caption), static_cast<Control*>(&memo1),
                             static_cast<Control*>(&Edit1), static_cast<Control*>(&Panel1)}) {
      control->SetChangeListener([] {});
    }
    for (Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7}) {
      label->SetChangeListener([] {});
    }
    StringGrid1.SetChangeListener([] {});
  }
};

using Click = void (TForm1::*)();

struct ViewButton {
  const char* action;
  Click click;
};

const ViewButton kViewButtons[] = {
    {"BitBtn1Click: pinyin index", &TForm1::BitBtn1Click},
    {"BitBtn2Click: stroke-count index", &TForm1::BitBtn2Click},
    {"BitBtn3Click: radical index", &TForm1::BitBtn3Click},
    {"BitBtn4Click: component index", &TForm1::BitBtn4Click},
    {"BitBtn5Click: qu-wei code table", &TForm1::BitBtn5Click},
    {"BitBtn6Click: internal-code table", &TForm1::BitBtn6Click},
    {"BitBtn7Click: hard-to-find characters", &TForm1::BitBtn7Click},
    {"BitBtn8Click: full-width symbols", &TForm1::BitBtn8Click},
};

struct IndexOfListing {
  const char* name;
  IndexField field;
  Click view;
};

const IndexOfListing kIndexes[] = {
    {"pinyin", IndexField::kPinyin, &TForm1::BitBtn1Click},
    {"stroke count", IndexField::kStrokes, &TForm1::BitBtn2Click},
    {"radical", IndexField::kRadical, &TForm1::BitBtn3Click},
};

// A listing's columns hold the database fields from column 1 on.
int ColumnOf(IndexField field) { return static_cast<int>(field) + 1; }

std::string Utf8(const Text& gbk) { return GbkToUtf8(gbk); }

// Every action but start-up works on one form, started once; each prepares the state it starts
// from itself.
ListenedForm& StartedForm() {
  static ListenedForm* const form = [] {
    auto* started = new ListenedForm;
    started->FormShow();
    return started;
  }();
  return *form;
}

const Text& DatabaseText() {
  static const Text text = [] {
    Text decoded;
    ReadScrambledFile(kDatabaseFile, kScrambleModulus, decoded);
    return decoded;
  }();
  return text;
}

void RegisterStartUp(Registry& registry) {
  registry.Add(TableRow::Action("FormShow: both scrambled files, qu-wei table, help text",
                               kStartUpGoal),
               [](benchmark::State& state) {
                 std::unique_ptr<ListenedForm> form;
                 TimeEach(state, [&] { form = std::make_unique<ListenedForm>(); },
                          [&] { form->FormShow(); });
               });
}

// Each view is entered from another one, as the user does: from the start-up view, or for that
// view itself from the internal-code table.
void RegisterViews(Registry& registry) {
  for (const ViewButton& button : kViewButtons) {
    const Click before =
        button.click == &TForm1::BitBtn5Click ? &TForm1::BitBtn6Click : &TForm1::BitBtn5Click;
    registry.Add(TableRow::Action(button.action, kActionGoal),
                 [click = button.click, before](benchmark::State& state) {
                   TForm1& form = StartedForm();
                   TimeEach(state, [&] { (form.*before)(); }, [&] { (form.*click)(); });
                 });
  }
}

void RegisterDatabaseScan(Registry& registry, std::string action, std::vector<std::string> sought,
                          std::function<void()> prepare, std::function<void()> act) {
  std::string baseline = "baseline: memmem";
  for (const std::string& text : sought) baseline += " \"" + Utf8(text) + "\"";
  baseline += " through the database text";
  registry.Add(TableRow::Scan(action, kActionGoal, baseline, kScanRatioGoal),
               [prepare, act](benchmark::State& state) { TimeEach(state, prepare, act); });
  registry.Add(TableRow::Baseline(baseline), [sought](benchmark::State& state) {
    TimeEach(state, [] {},
             [&] { benchmark::DoNotOptimize(CountOccurrences(DatabaseText(), sought)); });
  });
}

struct IndexListing {
  const IndexOfListing* index;
  Listing listing;
};

// The largest listing of each index, listed from its index view after the next largest one, so
// that it writes over the texts of another listing as it does in use. Returns the largest of all.
IndexListing RegisterListings(Registry& registry) {
  TForm1& form = StartedForm();
  IndexListing largest{nullptr, {}};
  for (const IndexOfListing& index : kIndexes) {
    const std::vector<Listing> listings = LargestListings(form.ListBox0, index.field, 2);
    const Listing& listing = listings.at(0);
    RegisterDatabaseScan(registry,
                         "ListCharsByValue(" + Utf8(listing.value) + "), largest " + index.name +
                             " listing: " + std::to_string(listing.records) + " rows",
                         {"," + listing.value + ","},
                         [&form, view = index.view, before = listings.at(1).value] {
                           (form.*view)();
                           form.ListCharsByValue(before);
                           (form.*view)();
                         },
                         [&form, value = listing.value] { form.ListCharsByValue(value); });
    if (listing.records > largest.listing.records) largest = {&index, listing};
  }
  return largest;
}

Text Joined(const std::vector<Text>& pieces) {
  Text text;
  for (const Text& piece : pieces) text += piece;
  return text;
}

// The most common component, and the two most common together, each searched from the component
// index after the same search one component down the ranking.
void RegisterComponentSearches(Registry& registry) {
  TForm1& form = StartedForm();
  const std::vector<Text> common = MostCommonComponents(form.ListBox0, 3);
  for (size_t count : {1, 2}) {
    const std::vector<Text> pieces(common.begin(), common.begin() + count);
    const Text text = Joined(pieces);
    const Text before = Joined({common.begin() + 1, common.begin() + 1 + count});
    RegisterDatabaseScan(registry, "FindCharsByComponents(" + Utf8(text) + ")", pieces,
                         [&form, text, before] {
                           form.Edit1.SetText(before);
                           form.FindCharsByComponents(before);
                           form.BitBtn4Click();
                           form.Edit1.SetText(text);
                         },
                         [&form] { form.FindCharsByComponents(form.Edit1.GetText()); });
  }
}

// The explanation that the lookup reaches last; the baseline finds its record and its entry with
// memmem, reading the explanation file whole into the same buffer each time.
void RegisterDetails(Registry& registry) {
  TForm1& form = StartedForm();
  const Text character = LastExplainedCharacter(kExplanationFile);
  const std::string baseline = "baseline: memmem \"" + Utf8(character) +
                               "\" through the database text, read and memmem the explanation file";
  registry.Add(TableRow::Scan("ShowCharInfo + ShowExplanation(" + Utf8(character) +
                                  "), the last entry of the explanation file",
                              kActionGoal, baseline, kScanRatioGoal),
               [&form, character](benchmark::State& state) {
                 TimeEach(state, [] {},
                          [&] {
                            form.ShowCharInfo(character);
                            form.ShowExplanation(character);
                          });
                 if (form.memo1.Lines().empty()) state.SkipWithError("no explanation shown");
               });
  registry.Add(TableRow::Baseline(baseline), [character](benchmark::State& state) {
    const std::string recordStart = "\n" + character + ",";
    std::string explanations;
    TimeEach(state, [] {},
             [&] {
               benchmark::DoNotOptimize(FindFrom(DatabaseText(), 0, recordStart));
               ReadFlatFile(kExplanationFile.c_str(), explanations);
               benchmark::DoNotOptimize(EntrySize(explanations, character));
             });
  });
}

// The largest listing, listed anew before each sort so that every sort starts from file order.
void RegisterSorts(Registry& registry, const IndexListing& largest) {
  TForm1& form = StartedForm();
  for (IndexField by : {IndexField::kStrokes, IndexField::kPinyin}) {
    const std::string byName = by == IndexField::kStrokes ? "笔划数 (numbers)" : "拼音 (text)";
    registry.Add(TableRow::Action("SortGridRows by " + byName + " of the " +
                                      std::to_string(largest.listing.records) + " rows of " +
                                      Utf8(largest.listing.value),
                                  kActionGoal),
                 [&form, largest, column = ColumnOf(by)](benchmark::State& state) {
                   Grid& grid = form.StringGrid1;
                   TimeEach(state,
                            [&] {
                              (form.*largest.index->view)();
                              form.ListCharsByValue(largest.listing.value);
                              grid.SetCol(column);
                            },
                            [&] { SortGridRows(grid, 2, grid.RowCount() - 1, grid.Col()); });
                 });
  }
}

// A query of the find box, and its baseline: each sought text found in the database text by
// memmem (a record's start as the line end before it and the character with its comma), and for
// characters the first one's entry read from the explanation file.
void RegisterLookUp(Registry& registry, const std::string& query, const std::vector<Text>& sought,
                    const Text& explained) {
  ListenedForm& form = StartedForm();
  std::string baseline = "baseline: memmem";
  for (const Text& text : sought) baseline += " \"" + Utf8(text.substr(text.front() == '\n')) + "\"";
  baseline += " through the database text";
  if (!explained.empty()) baseline += ", read and memmem the explanation file";
  registry.Add(TableRow::Scan("LookUp(" + query + ")", kLookUpGoal, baseline, kLookUpRatioGoal),
               [&form, text = Gbk(query)](benchmark::State& state) {
                 TimeEach(state, [&] { form.BitBtn5Click(); }, [&] { form.LookUp(text); });
                 if (!form.dialogs().messages.empty()) state.SkipWithError("nothing found");
               });
  registry.Add(TableRow::Baseline(baseline),
               [sought = std::vector<std::string>(sought.begin(), sought.end()),
                explained](benchmark::State& state) {
                 std::string explanations;
                 TimeEach(state, [] {},
                          [&] {
                            benchmark::DoNotOptimize(CountOccurrences(DatabaseText(), sought));
                            if (explained.empty()) return;
                            ReadFlatFile(kExplanationFile.c_str(), explanations);
                            benchmark::DoNotOptimize(EntrySize(explanations, explained));
                          });
               });
}

// Each kind of query of the find box: characters, a pinyin with and without its tone, the largest
// stroke-count listing, and a code.
void RegisterLookUps(Registry& registry, const Listing& strokes) {
  auto gbk = [](std::initializer_list<const char*> texts) {
    std::vector<Text> converted;
    for (const char* text : texts) converted.push_back(Gbk(text));
    return converted;
  };
  RegisterLookUp(registry, "你好世界", gbk({"\n你,", "\n好,", "\n世,", "\n界,"}), Gbk("你"));
  RegisterLookUp(registry, "hao3", gbk({",hǎo,"}), {});
  RegisterLookUp(registry, "hao", gbk({",hāo,", ",háo,", ",hǎo,", ",hào,", ",hao,"}), {});
  RegisterLookUp(registry, Utf8(strokes.value), {"," + strokes.value + ","}, {});
  RegisterLookUp(registry, "U+597D", gbk({"\n好,"}), Gbk("好"));
}

// Going back builds the view of the step before again: the widest code table, and the largest
// listing as the user sorted it, which is built and then sorted again.
void RegisterGoingBack(Registry& registry, const IndexListing& largest) {
  TForm1& form = StartedForm();
  registry.Add(TableRow::Action("BitBtn10Click: back to the internal-code table", kActionGoal),
               [&form](benchmark::State& state) {
                 TimeEach(
                     state,
                     [&] {
                       form.BitBtn6Click();
                       form.BitBtn5Click();
                     },
                     [&] { form.BitBtn10Click(); });
                 if (form.StringGrid1.Cell(0, 1) != Gbk("机内码")) {
                   state.SkipWithError("not back at the internal-code table");
                 }
               });
  registry.Add(
      TableRow::Action("BitBtn10Click: back to the " + std::to_string(largest.listing.records) +
                           " rows of " + Utf8(largest.listing.value) + " sorted by 拼音",
                       kActionGoal),
      [&form, largest](benchmark::State& state) {
        Grid& grid = form.StringGrid1;
        TimeEach(
            state,
            [&] {
              (form.*largest.index->view)();
              form.ListCharsByValue(largest.listing.value);
              grid.SetCol(ColumnOf(IndexField::kPinyin));
              grid.SetRow(2);
              form.StringGrid1DblClick();
              form.BitBtn5Click();
            },
            [&] { form.BitBtn10Click(); });
        if (grid.Cell(0, 1) != largest.listing.value) state.SkipWithError("not back");
      });
}

// The favourites window's list: the characters of the last records of the database, whose
// explanations stand at the end of the explanation file.
void RegisterFavouriteCards(Registry& registry) {
  ListenedForm& form = StartedForm();
  registry.Add(TableRow::Action("FavouriteCards: " + std::to_string(kManyFavourites) +
                                    " favourites from the end of the explanation file",
                                kFavouriteCardsGoal),
               [&form](benchmark::State& state) {
                 std::vector<Text> characters;
                 for (int i = form.ListBox0.Count() - 1; i >= 2; --i) {
                   const Text character(form.ListBox0[i].substr(0, 2));
                   if (characters.empty() || characters.back() != character) {
                     characters.push_back(character);
                   }
                   if (characters.size() == kManyFavourites) break;
                 }
                 form.Favourites1.Change([&](CharacterList& list) {
                   return AddCharacters(list, characters, "2026-12-13");
                 });
                 size_t shown = 0;
                 TimeEach(
                     state, [] {}, [&] { shown = form.FavouriteCards().size(); });
                 if (shown != kManyFavourites) state.SkipWithError("not every favourite shown");
               });
}

}  // namespace

void RegisterFormBenchmarks(Registry& registry) {
  RegisterStartUp(registry);
  RegisterViews(registry);
  const IndexListing largest = RegisterListings(registry);
  RegisterComponentSearches(registry);
  RegisterDetails(registry);
  RegisterSorts(registry, largest);
  RegisterLookUps(registry, LargestListings(StartedForm().ListBox0, IndexField::kStrokes, 1).at(0));
  RegisterGoingBack(registry, largest);
  RegisterFavouriteCards(registry);
}

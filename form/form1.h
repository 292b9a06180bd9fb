// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TForm1: the dictionary's main window as plain C++. It owns every control as a model; its event
// handlers and methods hold the application logic and are defined in the folder of their
// subsystem (start-up and help here, views in views/, the character lookup in lookup/). A window
// toolkit shows the models and sends the user's events into the handlers.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "form/browsing_step.h"
#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/string_list.h"
#include "platform/text.h"
#include "sheets/sheet_character.h"
#include "state/back_forward.h"
#include "state/export_formats.h"
#include "state/kept_characters.h"
#include "strokes/stroke_order.h"
#include "tables/grid.h"

struct PinyinQuery;

// The title of the application, shown as the caption of its error boxes and message boxes.
extern const char kApplicationTitle[];

// What the character database says of one character in brief.
struct CharacterSummary {
  std::vector<Text> readings;  // the pinyin of each of its records, in file order, each once
  Text strokes;                // the stroke count and radical of its first record
  Text radical;
};

class TForm1 {
 public:
  TForm1(Clipboard& clipboard, Dialogs& dialogs);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Start-up, run once when the window is first shown.
  void FormShow();
  // The help button.
  void BitBtn9Click();

  // The code table views (views/code_tables.cpp).
  void BitBtn5Click();
  void BitBtn6Click();
  void BitBtn8Click();
  // The index views (views/index_views.cpp).
  void BitBtn1Click();
  void BitBtn2Click();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn7Click();

  // Listings and the component search (lookup/listing.cpp).
  void ListCharsByValue(const Text& value);
  void FindCharsByComponents(const Text& text);
  void Edit1DblClick();
  void Edit1Change();
  // How many records the listing or component search shown in the main grid holds; nothing when
  // the grid shows a code table or an index view.
  std::optional<int> ListingSize() const;
  // A character's details and explanation (lookup/details.cpp, lookup/explanation.cpp).
  void ShowCharInfo(const Text& character);
  void FindVariantForm(Text& text);
  void ShowSymbolCode(const Text& symbol);
  void ShowExplanation(const Text& character);
  // A character's readings, stroke count and radical from the records loaded at start-up, for a
  // screen reader's word on a cell; nothing when the text is not one character with a record
  // (lookup/character_summary.cpp).
  std::optional<CharacterSummary> SummaryOf(const Text& text) const;
  // The find box: looks up characters, a pinyin, a stroke count or a code (lookup/look_up.cpp).
  void LookUp(const Text& query);
  // What the last LookUp left aside among the characters it looked up (letters, digits,
  // punctuation, symbols), each once; empty when it left nothing aside.
  const Text& SkippedByLookUp() const { return skippedByLookUp_; }
  // The double-click on the main grid (lookup/dispatch.cpp).
  void StringGrid1DblClick();
  // Copies the main grid's current cell, when it holds text, to the clipboard and changes
  // nothing else (lookup/dispatch.cpp).
  void CopyCurrentCell();
  // The stroke order of the character in the details panel, asked for by a double-click on it
  // (or a key), and a click on the stroke-order view, which replays it
  // (lookup/stroke_order_request.cpp).
  void Label2DblClick();
  void StrokeOrder1Click();
  // The characters of `text` that the dictionary has a record of, each once and in order, with
  // what a practice sheet prints of them (lookup/practice_sheet_request.cpp). Anything else in
  // the text is passed over.
  std::vector<SheetCharacter> PracticeSheetCharacters(const Text& text) const;
  // Copies every character of the view shown, in order and each once, as one line
  // (lookup/copy_view.cpp).
  void CopyView();

  // The back and forward buttons: the view and the character shown one step before or after
  // (lookup/history.cpp).
  void BitBtn10Click();
  void BitBtn11Click();
  bool CanGoBack() const { return steps_.CanGoBack(); }
  bool CanGoForward() const { return steps_.CanGoForward(); }
  // The character the details panel shows: empty before the first is looked up, and while the
  // panel shows none.
  Text ShownCharacter() const;
  // The history list's clear button.
  void ClearHistory();

  // The favourite toggle beside the big character, for the character shown, and its state
  // (lookup/favourites.cpp).
  void BitBtn15Click();
  bool ShownIsFavourite();
  // The favourites list's actions, and what it shows of every favourite, in their order.
  void RemoveFavourite(const Text& character);
  void MoveFavourite(const Text& character, int offset);
  std::vector<CharacterCard> FavouriteCards();

  // The window's caption.
  Label Caption;
  // The main grid, where every view is built.
  Grid StringGrid1;
  // The variant table, loaded at start-up and never shown.
  Grid StringGrid2;
  // The character database, one record per line, loaded at start-up and never shown.
  StringList ListBox0;
  // The text pane: a help text or the explanation of the last character looked up.
  Memo memo1;
  // The component input box.
  Edit Edit1;
  Label Label1;  // the hint line above the grid
  Label Label2;  // the details panel: the character, large
  Label Label3;  // ... its pinyin, strokes and radical
  Label Label4;  // ... its codes
  Label Label5;  // the caption of the component input box
  Label Label6;  // the hint line under the component input box
  Label Label7;  // the details panel: the variant line
  Panel Panel1;  // the details panel
  // The find box, and its caption.
  Edit Edit2;
  Label Label8;
  // The stroke-order view, a small window of its own.
  StrokeOrder StrokeOrder1;
  // The characters looked up, newest first, and the favourites, in the user's order; each is
  // kept in a file of the user's once the window names one (KeepIn), only for the run otherwise.
  KeptCharacters History1{ListKind::kLookedUp};
  KeptCharacters Favourites1{ListKind::kFavourites};

 private:
  // Start-up's loading steps (lookup/character_database.cpp).
  void LoadCharacterDatabase();
  void LoadVariantTable();
  // The parts the listings share (lookup/listing.cpp).
  void StartListing();
  void WriteListingHeaders(std::span<std::string_view> fields);
  void AddListingRow(std::span<const std::string_view> fields);
  // Lists the records holding `value` as the listing from the index view `indexKey` does.
  void ListIndexValue(const Text& value, const Text& indexKey);
  // The first record from `first` on whose line holds `sought` (at its start only, when
  // `atLineStart`), or the database's line count.
  int FirstRecordHolding(const Text& sought, bool atLineStart, int first) const;
  // Lists the records holding any of `sought`, those of the first one first, each in file order,
  // every column sortable as in the component search's listing, under the view key given. At
  // least one record holds one of them.
  void ListRecordsHolding(const std::vector<Text>& sought, bool atLineStart, const Text& viewKey);
  // The find box's steps (lookup/look_up.cpp); each is false when it found nothing.
  bool LookUpWithoutCharacters(const Text& text);
  bool LookUpCharacters(const std::vector<Text>& characters);
  bool LookUpPinyin(const PinyinQuery& pinyin);
  bool LookUpStrokeCount(int strokes);

  // The search of the component search, whatever the component box holds (lookup/listing.cpp).
  void SearchComponents(const Text& text);

  // Opened by every handler that can change the view or the character shown. When the outermost
  // one ends without an error, the step it led to joins the history, and a character it showed
  // joins the characters looked up (lookup/history.cpp).
  // A button's handler names the view it builds, noted when it ends without an error.
  class Action {
   public:
    explicit Action(TForm1& form, ViewBuild builds = {});
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    TForm1& form_;
    ViewBuild builds_;
    int exceptions_;
  };
  // What a view's builder tells once the view is built, and a sort once it is done.
  void NoteView(ViewBuild build);
  void NoteSort(int column);
  void NoteCharacterShown();
  BrowsingStep StepShown() const;
  void RecordStep();
  // The grid position and the component box go with the step being left.
  void LeaveStep();
  void ShowStep(const BrowsingStep& step);

  ViewRecipe view_;
  bool characterShown_ = false;
  bool characterShownInAction_ = false;
  int actionDepth_ = 0;
  BackForward<BrowsingStep, SameBrowsingStep> steps_;

  Clipboard& clipboard_;
  Dialogs& dialogs_;
  Text skippedByLookUp_;
};

// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's back-and-forward history and the list of the characters looked up. Every handler
// that can change the view or the character shown opens an Action; the outermost one, once done,
// records the step it led to, so that a user's action makes one step whichever handlers it runs.
//
// A step keeps how its view was built rather than the view: building it again takes a few
// milliseconds, where a copy of a grid of 20,000 cells for each of a hundred steps would not be
// small. The sorts the user then made are replayed in turn, since a quicksort's order depends on
// the order it starts from. What a view keeps of the view before it (the grid's fixed rows), the
// hint, the details panel, the grid position, the component box and the text pane are small, and
// kept.
#include <algorithm>
#include <exception>

#include "form/form1.h"
#include "state/character_lists.h"
#include "tables/row_sort.h"

namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
  using Visitors::operator()...;
};
template <class... Visitors>
Overloaded(Visitors...) -> Overloaded<Visitors...>;

}  // namespace

TForm1::Action::Action(TForm1& form, ViewBuild builds)
    : form_(form), builds_(std::move(builds)), exceptions_(std::uncaught_exceptions()) {
  if (form_.actionDepth_++ > 0) return;
  form_.LeaveStep();
  form_.characterShownInAction_ = false;
}

TForm1::Action::~Action() {
  --form_.actionDepth_;
  if (std::uncaught_exceptions() > exceptions_) return;
  if (!std::holds_alternative<std::monostate>(builds_)) form_.NoteView(std::move(builds_));
  if (form_.actionDepth_ == 0) form_.RecordStep();
}

void TForm1::NoteView(ViewBuild build) {
  view_ = {std::move(build), {}};
}

void TForm1::NoteSort(int column) {
  view_.sortColumns.push_back(column);
}

void TForm1::NoteCharacterShown() {
  characterShown_ = true;
  characterShownInAction_ = true;
}

Text TForm1::ShownCharacter() const {
  return characterShown_ ? Label2.Caption() : Text();
}

BrowsingStep TForm1::StepShown() const {
  return {.view = view_,
          .character = ShownCharacter(),
          .fixedCols = StringGrid1.FixedCols(),
          .fixedRows = StringGrid1.FixedRows(),
          .hint = Label1.Caption(),
          .panelVisible = Panel1.Visible(),
          .label2 = Label2.Caption(),
          .label3 = Label3.Caption(),
          .label4 = Label4.Caption(),
          .label7 = Label7.Caption(),
          .col = StringGrid1.Col(),
          .row = StringGrid1.Row(),
          .leftCol = StringGrid1.LeftCol(),
          .topRow = StringGrid1.TopRow(),
          .components = Edit1.GetText(),
          .memo = memo1.Lines()};
}

// The grid as designed, before any view was built (start-up failed), can be shown again by no
// recipe: it is no step.
void TForm1::RecordStep() {
  if (!std::holds_alternative<std::monostate>(view_.build)) steps_.Visit(StepShown());
  const Text character = ShownCharacter();
  if (!characterShownInAction_ || character.empty()) return;
  History1.Change([&](CharacterList& list) { return NoteLookedUp(list, character, Today()); });
}

void TForm1::LeaveStep() {
  if (BrowsingStep* step = steps_.Current()) {
    step->col = StringGrid1.Col();
    step->row = StringGrid1.Row();
    step->leftCol = StringGrid1.LeftCol();
    step->topRow = StringGrid1.TopRow();
    step->components = Edit1.GetText();
    step->memo = memo1.Lines();
  }
}

void TForm1::BitBtn10Click() {
  LeaveStep();
  if (const BrowsingStep* step = steps_.Back()) ShowStep(*step);
}

void TForm1::BitBtn11Click() {
  LeaveStep();
  if (const BrowsingStep* step = steps_.Forward()) ShowStep(*step);
}

void TForm1::ShowStep(const BrowsingStep& step) {
  // The builders' own actions record nothing: the step is in the history already.
  struct Quiet {
    int& depth;
    explicit Quiet(int& actionDepth) : depth(++actionDepth) {}
    ~Quiet() { --depth; }
  } quiet(actionDepth_);

  std::visit(
      Overloaded{
          [](std::monostate) {},
          [this](const ButtonView& view) { (this->*view.click)(); },
          [this](const IndexValueListing& view) { ListIndexValue(view.value, view.indexKey); },
          [this](const RecordsListing& view) {
            ListRecordsHolding(view.sought, view.atLineStart, view.viewKey);
          },
          [this](const ComponentListing& view) { SearchComponents(view.components); },
      },
      step.view.build);
  Grid& grid = StringGrid1;
  // A sort compares as the current column's descriptor says, which was the sort column's.
  for (int column : step.view.sortColumns) {
    grid.SetCol(column);
    SortGridRows(grid, 2, grid.RowCount() - 1, column);
  }
  view_ = step.view;

  grid.SetFixedCols(step.fixedCols);
  grid.SetFixedRows(step.fixedRows);
  grid.SetCol(std::clamp(step.col, 0, grid.ColCount() - 1));
  grid.SetRow(std::clamp(step.row, 0, grid.RowCount() - 1));
  grid.SetTopLeft(step.leftCol, step.topRow);
  Label1.SetCaption(step.hint);
  Panel1.SetVisible(step.panelVisible);
  Label2.SetCaption(step.label2);
  Label3.SetCaption(step.label3);
  Label4.SetCaption(step.label4);
  Label7.SetCaption(step.label7);
  Edit1.SetText(step.components);
  memo1.Clear();
  for (const Text& line : step.memo)
    memo1.Append(line);
  characterShown_ = !step.character.empty();
}

void TForm1::ClearHistory() {
  History1.Change(ClearCharacters);
}

// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A step of the window's back-and-forward history: how the main grid's view was built, so that
// it is built again rather than kept, and the small things around it as they were.
#pragma once

#include <variant>
#include <vector>

#include "platform/text.h"

class TForm1;

// A view built by a button's handler.
struct ButtonView {
  void (TForm1::*click)();
  bool operator==(const ButtonView&) const = default;
};
// The listing of an index value, as from the index view named by `indexKey`.
struct IndexValueListing {
  Text value;
  Text indexKey;
  bool operator==(const IndexValueListing&) const = default;
};
// The listing of the records that hold any of the texts sought, as the find box lists them.
struct RecordsListing {
  std::vector<Text> sought;
  bool atLineStart;
  Text viewKey;
  bool operator==(const RecordsListing&) const = default;
};
// The listing of the characters holding every component of the text.
struct ComponentListing {
  Text components;
  bool operator==(const ComponentListing&) const = default;
};

// How a view was built; nothing for the grid as the window was designed.
using ViewBuild =
    std::variant<std::monostate, ButtonView, IndexValueListing, RecordsListing, ComponentListing>;

struct ViewRecipe {
  ViewBuild build;
  // The columns the view was then sorted by, in turn.
  std::vector<int> sortColumns;
  bool operator==(const ViewRecipe&) const = default;
};

struct BrowsingStep {
  ViewRecipe view;
  // The character the details panel shows, or empty.
  Text character;
  // The main grid's fixed rows and columns, which a view may keep from the one before it, the
  // hint line and the details panel, as the step showed them.
  int fixedCols = 1;
  int fixedRows = 2;
  Text hint;
  bool panelVisible = true;
  Text label2;
  Text label3;
  Text label4;
  Text label7;
  // The main grid's current cell and top-left cell, the component box and the text pane, as the
  // user left them.
  int col = 0;
  int row = 0;
  int leftCol = 0;
  int topRow = 0;
  Text components;
  std::vector<Text> memo;
};

// Two steps are the same when they show the same view and the same character.
struct SameBrowsingStep {
  bool operator()(const BrowsingStep& a, const BrowsingStep& b) const {
    return a.view == b.view && a.character == b.character;
  }
};

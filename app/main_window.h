// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// MainWindow: shows a TForm1. It builds one widget per control at its design place, keeps each
// widget in step with its model, and sends every user event into the form through Dispatch. It
// also owns what is the window's alone: its keys, the zoom of its text and its layout when it
// grows.
#pragma once

#include <QWidget>
#include <functional>

#include "app/dispatcher.h"
#include "app/zoom_steps.h"
#include "form/form1.h"
#include "handwriting/handwriting_pad.h"

class FavouritesWindow;
class GridWidget;
class HandwritingPadWindow;
class HistoryWindow;
class ListWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QFrame;
class QPushButton;
class StrokeOrderWindow;
class TransientNotice;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(TForm1& form, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Runs one of the form's handlers the way the application object does: an error it raises
  // ends the handler and is shown in the error box, and the window carries on.
  void Dispatch(const std::function<void()>& handler);
  // Dispatch, for the windows that run their handlers the same way.
  Dispatcher Dispatching();

  // The zoom of the grid, the text pane and the details panel, in percent of the design size.
  int Zoom() const { return zoom_; }
  void SetZoom(int percent);
  // A zoom the user asked for: set, and told in a notice.
  void ZoomTo(int percent);
  // Tells for a moment that the clipboard now holds the text.
  void ShowCopied(const QString& text);

  // The practice-sheet dialog for these characters, named `name` in the sheet's header (the
  // characters name it when no name is given).
  void OpenPracticeSheet(const std::vector<Text>& characters, const QString& name = {});

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a control of the design follows when the window grows: nothing (it stays at its place),
  // the bottom edge, or the bottom-right corner; the details panel's labels follow the panel.
  enum class Anchor { kTopLeft, kBottomLeft, kBottomRight, kPanel };
  // A control of the window, where the design puts it and with which font, drawn at the controls'
  // scale.
  struct Placed {
    QWidget* widget;
    QRect design;  // empty for a label, which takes the size of its caption
    Anchor anchor;
    int fontPixels;
    bool bold;
  };
  // The design's colours of texts, which a dark palette gives counterparts; the window's own text
  // colour is the palette's.
  enum class Ink { kWindowText, kBlue, kPurple };
  struct Inked {
    QWidget* widget;
    QPalette::ColorRole role;
    Ink ink;
  };
  // A label and where the design puts it.
  struct ShownLabel {
    Label* model;
    QLabel* label;
    QPoint position;
    int fontPixels;
    bool bold;
  };

  void Place(QWidget* widget, const QRect& design, Anchor anchor, int fontPixels,
             bool bold = false);
  QPushButton* AddButton(const char* name, const QString& caption, QRect geometry,
                         void (TForm1::*click)());
  QPushButton* AddButton(const char* name, const QString& caption, QRect geometry, Anchor anchor,
                         std::function<void()> clicked, QWidget* parent);
  // What runs a handler of the form through Dispatch, for a button, a key or a mouse button.
  std::function<void()> Forwarded(void (TForm1::*handler)());
  // The buttons beside the find box and the favourite toggle in the details panel, with their
  // names and descriptions for screen readers, in their order of Tab.
  std::vector<QWidget*> AddStateButtons();
  QLabel* AddLabel(Label& model, const char* name, QWidget* parent, QPoint position, int fontPixels,
                   bool bold, Ink ink, Anchor anchor);
  void ApplyDesignColours();
  // The settings the window offers: the interface's language and its colours.
  void ShowSettingsMenu(const QPoint& at);
  void AddShortcuts();
  void Watch(Control& model);
  void ScheduleSync();
  // Copies every model's state into its widget.
  void Sync();
  void SyncAccessibleTexts();
  void ShowErrorBox(const Text& message);
  // Takes what the user typed into a box into its model; what GBK cannot hold is refused on the
  // spot, with a word on which character it was.
  void EditedByUser(QLineEdit* box, Edit& model, const QString& text);
  // A short word under a box, about what was just typed into it.
  void ShowTip(QWidget* box, const QString& tip);
  // Enter in the find box: the query is looked up and kept for this run; what it left aside is
  // told under the box.
  void LookUpQuery();
  // Up and Down in the find box: an older or a newer query of this run.
  void RecallQuery(int older);
  // The form asked for a stroke order, or for it again: the view opens on its first request.
  void ShowStrokeOrder();
  // The handwriting button or its key: the pad opens, made on its first opening.
  void ShowHandwritingPad();
  // A candidate picked on the pad is looked up as the find box looks up what is typed into it.
  void LookUpCandidate(int number);
  // The history and favourites windows open on their first request and show their lists as
  // their files hold them now.
  void ShowHistory();
  void ShowFavourites();
  template <typename Window>
  Window* NewListWindow();
  void ShowListWindow(ListWindow* window, KeptCharacters& list, bool& changed);
  // A list window shows its list anew when it changed while the window is open.
  void RefreshIfShown(ListWindow* window, bool& changed);
  // The lists' files tell the user, once the event loop is free, what became of them.
  void WatchKeptLists();
  // The keys and mouse buttons that act wherever the focus is, taken before any control of the
  // window can keep them.
  bool ActsWindowWide(QObject* watched, QEvent* event);
  // The listing's size, right-aligned with the text pane above it.
  void PlaceListingSize();
  void FitHints();
  void FitToPanel(const ShownLabel& shown);
  void FitOuterSize();
  void LayOut();
  // One step of a Ctrl+wheel turn, in either direction.
  bool ZoomByWheel(const QEvent* event);

  TForm1& form_;
  GridWidget* grid_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  QLineEdit* edit_ = nullptr;
  QComboBox* find_ = nullptr;
  int recalled_ = -1;  // the query of the find box's list in the box, or -1 for the user's own
  QFrame* panel_ = nullptr;
  QPushButton* helpButton_ = nullptr;
  QLabel* label9_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QPushButton* forwardButton_ = nullptr;
  QPushButton* favouriteButton_ = nullptr;
  StrokeOrderWindow* strokeOrder_ = nullptr;
  HandwritingPad handwriting_;
  HandwritingPadWindow* handwritingPad_ = nullptr;
  HistoryWindow* history_ = nullptr;
  FavouritesWindow* favourites_ = nullptr;
  bool historyChanged_ = false;
  bool favouritesChanged_ = false;
  TransientNotice* notice_ = nullptr;
  QObject* eventTap_ = nullptr;  // the filter of the application's events for the window's keys
  std::vector<ShownLabel> labels_;
  std::vector<Placed> placed_;
  std::vector<Inked> inked_;
  std::vector<Text> shownMemoLines_;
  // The zoom the window opens at where the screen has room (Ctrl+0 returns to it), and the zoom.
  const int openingZoom_;
  int zoom_;
  // The client area at the design size: the design's outer size less the window's frame.
  QSize designClient_;
  // The largest scale of the controls at which the window fits its screen, and their scale now.
  double fitScale_ = 1;
  double controlScale_ = 1;
  double panelScale_ = 1;
  int wheelTurn_ = 0;  // the part of a wheel turn not yet taken as a zoom step
  bool syncPending_ = false;
  bool shown_ = false;
};

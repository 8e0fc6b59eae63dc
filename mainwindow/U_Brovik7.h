#pragma once
// TForm1, the main window. It holds the puzzle on show in its grids
// (StringGrid1 the clue stacks, StringGrid2 the target counts, StringGrid3 the
// player's tallies, Solutiongrid the entry column) and its pair rules, and
// lends the grids and Memo1 to the puzzle logic as a TPuzzleBoard. The handlers
// are thin: the puzzle logic does the work. The same source serves the window
// of Brovik7 and that of Brovik7test; BuildVariant.h says how they differ.
#include <QWidget>
#include <cstdint>

#include "BlockLetters.h"
#include "PairRule.h"
#include "PuzzleBoard.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class Canvas;
class Memo;
class ScrolledClient;
class StaticText;
class StringGrid;
struct CellState;
}  // namespace platform

class TForm1 : public QWidget, public TPuzzleBoard {
  Q_OBJECT
public:
  // The outer size, frame included, at 96 dots per inch.
  static constexpr QSize OuterSize{870, 600};
  static constexpr int FooterHeight = 20;

  explicit TForm1(QWidget* parent = nullptr);

  void FormActivate(QObject* Sender);
  void SolveBtnClick(QObject* Sender);
  void CreateBtnClick(QObject* Sender);
  void SolutiongridKeyPress(QObject* Sender, char& Key);
  void DrawCell(platform::StringGrid& Sender, platform::Canvas& canvas, int ACol, int ARow, const QRect& Rect,
                platform::CellState State);
  void SolutiongridDrawCell(platform::StringGrid& Sender, platform::Canvas& canvas, int ACol, int ARow,
                            const QRect& Rect, platform::CellState State);
  void StaticText1Click(QObject* Sender);
  bool checksolution(const TCandidate& Candidate, bool ShowTallies);

protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void BuildPairRules();
  std::int32_t CountSolutions(bool ListSolutions);

  // Form1Design.cpp: the controls with their places, texts, fonts and bindings.
  void createControls();
  void bindEvents();
  // Gives the footer its blue, or a link colour that reads where the blue
  // does not.
  void colourFooter();
  // Sizes the window so that its frame is OuterSize, centred on the screen;
  // on a screen whose available area is smaller, the frame fits that area,
  // with its title bar inside it, and the controls scroll.
  void placeOnScreen();

  // Form1Accessibility.cpp: what assistive tools read besides the texts.
  void describeForAccessibility();
  void describeTallies();
  void describeSolutions();
  // After a Solve: the last fitting order's tallies and the solutions listed,
  // announced even when a Solve lists the same again.
  void describeSolve();

  char StackCell(int column, int row) const override;
  void SetStackCell(int column, int row, char letter) override;
  void SetTargetCell(int column, int row, std::int32_t value) override;
  void SetTallyCell(int column, int row, std::int32_t value) override;
  void ClearMemo() override;
  void AddSolutionLine(std::int32_t number, const TCandidate& letters) override;
  void SetEntryCell(int row, std::string_view text) override;
  // A line of Memo1, and how a screen reader is to read it on the Solve button.
  void addListingLine(const QString& line, const QString& spoken);

  TPairRules PairRules;
  bool activated_ = false;
  bool placed_ = false;
  QMargins placedFrame_;
  // What Memo1 lists, worded for speech: a solution's letters one by one.
  QStringList spokenListing_;

  platform::ScrolledClient* client_ = nullptr;
  platform::Memo* Memo2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  platform::StringGrid* StringGrid1 = nullptr;
  platform::StringGrid* Solutiongrid = nullptr;
  platform::StringGrid* StringGrid2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  platform::StringGrid* StringGrid3 = nullptr;
  QPushButton* SolveBtn = nullptr;
  QPushButton* CreateBtn = nullptr;
  platform::Memo* Memo1 = nullptr;
  platform::StaticText* StaticText1 = nullptr;
};

#pragma once
// TForm1, the main window. It holds the puzzle on show: the clue stacks in
// StringGrid1, the target counts in InOrderCounts and ReversedCounts (shown in
// StringGrid2), and the pair rules built from them; StringGrid3 shows the
// player's tallies and Solutiongrid is the entry column. It also owns the
// engine that the solver and the generator share and the random source of
// Create. The handlers are thin: they turn the grids into a puzzle value, or a
// created puzzle back into the grids, and the puzzle logic does the work. The
// same source serves the window of Brovik7 and that of Brovik7test;
// BuildVariant.h says how they differ.
#include <QWidget>
#include <cstdint>
#include <functional>

#include "BlockLetters.h"
#include "Check.h"
#include "Puzzle.h"
#include "Random.h"
#include "UcomboV2.h"

class QGroupBox;
class QLabel;
class QPushButton;
class StaticText;

namespace platform {
class Canvas;
class Memo;
class ScrolledClient;
class StringGrid;
struct CellState;
}  // namespace platform

class TForm1 : public QWidget {
  Q_OBJECT
public:
  // The outer size, frame included, at 96 dots per inch.
  static constexpr QSize OuterSize{870, 600};
  static constexpr int FooterHeight = 20;

  // Where the random source takes its seed from: once as the window is made
  // and again at its first activation.
  using SeedSource = std::function<std::uint64_t()>;

  // The random source is seeded from the clock.
  explicit TForm1(QWidget* parent = nullptr);
  // The random source is seeded with the given seed every time, so a run's
  // Creates can be drawn again.
  explicit TForm1(std::uint64_t randomSeed, QWidget* parent = nullptr);
  explicit TForm1(SeedSource seedSource, QWidget* parent = nullptr);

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

  // The stacks of StringGrid1 (each cell's first character) with the counts.
  TPuzzle puzzleOnShow() const;
  void showStacks(const std::array<TCandidate, StackCount>& stacks);
  // StringGrid2 shows InOrderCounts and ReversedCounts as they stand.
  void showTargets();
  void showTallies(const TTallies& tallies);
  void listSolution(std::int32_t number, const TCandidate& letters);
  void clearListing();
  // A line of Memo1, and how a screen reader is to read it on the Solve button.
  void addListingLine(const QString& line, const QString& spoken);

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
  // Under a right-to-left language: moves the controls so that they mirror
  // about the centre line of a content `width` wide.
  void mirrorAbout(int width);

  // Form1Accessibility.cpp: what assistive tools read besides the texts.
  void describeForAccessibility();
  void describeTallies();
  void describeSolutions();
  // After a Solve: the last fitting order's tallies and the solutions listed,
  // announced even when a Solve lists the same again.
  void describeSolve();

  // The engine has every member 0 until the first Solve or Create configures it.
  TComboSet SharedComboSet{};
  SeedSource seedSource_;
  platform::Random random_;
  TPairRules PairRules;
  bool activated_ = false;
  bool placed_ = false;
  QMargins placedFrame_;
  int mirroredWidth_ = OuterSize.width();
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
  StaticText* StaticText1 = nullptr;
};

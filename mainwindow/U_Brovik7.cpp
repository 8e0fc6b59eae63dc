#include "U_Brovik7.h"

#include <QDesktopServices>
#include <QEvent>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <utility>

#include "BuildVariant.h"
#include "Canvas.h"
#include "Entry.h"
#include "FooterLink.h"
#include "Generator.h"
#include "Memo.h"
#include "MessageBox.h"
#include "ScreenPlacement.h"
#include "ScrolledClient.h"
#include "Solver.h"
#include "StaticText.h"
#include "StringGrid.h"
#include "TargetCounts.h"

namespace {

QString LetterText(char letter) { return QString(QChar::fromLatin1(letter)); }

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(SeedSource(platform::ClockSeed), parent) {}

TForm1::TForm1(std::uint64_t randomSeed, QWidget* parent)
    : TForm1(SeedSource([randomSeed] { return randomSeed; }), parent) {}

// A window starts from the built-in puzzle's counts, as the program does.
TForm1::TForm1(SeedSource seedSource, QWidget* parent)
    : QWidget(parent),
      seedSource_(std::move(seedSource)),
      random_(seedSource_()),
      client_(new platform::ScrolledClient(*this)) {
  std::copy(InitialInOrderCounts.begin(), InitialInOrderCounts.end(), InOrderCounts);
  std::copy(InitialReversedCounts.begin(), InitialReversedCounts.end(), ReversedCounts);
  createControls();
  bindEvents();
  describeForAccessibility();
}

bool TForm1::event(QEvent* event) {
  // Qt activates the window again after every switch back and after a modal
  // box; the puzzle is loaded on the first activation only.
  if (event->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    placeOnScreen();
    FormActivate(this);
  }
  return QWidget::event(event);
}

// The window takes the focus when it is shown, so that its first activation
// loads the puzzle also where no window manager hands the focus over.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placeOnScreen();
  activateWindow();
}

// The window system may report the frame only once the window is managed, so
// this runs at the first show and again, if the frame changed, at the first
// activation.
void TForm1::placeOnScreen() {
  const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (placed_ && frame == placedFrame_) return;
  placed_ = true;
  placedFrame_ = frame;
  const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize client = OuterSize - frameSize;
  const QRect available = platform::AvailableArea(*screen());
  client_->setContentSize(client);
  if (isRightToLeft()) mirrorAbout(client.width());
  resize(client.boundedTo(available.size() - frameSize));
  move(platform::ScreenCentreTopLeft(screen()->geometry(), available, size() + frameSize));
}

// The controls were mirrored about the design's width; the frame leaves the
// content a little narrower.
void TForm1::mirrorAbout(int width) {
  const int shift = width - mirroredWidth_;
  mirroredWidth_ = width;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child != StaticText1 && !qobject_cast<QScrollBar*>(child)) child->move(child->pos() + QPoint(shift, 0));
  }
}

void TForm1::FormActivate([[maybe_unused]] QObject* Sender) {
  showStacks(BuiltInPuzzle().Stacks);
  showTargets();
  BuildPairRules();
  describeTallies();
  random_.seed(seedSource_());
}

void TForm1::BuildPairRules() { PairRules = PairRulesOf(puzzleOnShow()); }

bool TForm1::checksolution(const TCandidate& Candidate, bool ShowTallies) {
  TTallies tallies;
  const bool fits = CheckCandidate(PairRules, Candidate, ShowTallies, tallies);
  if (ShowTallies || fits) showTallies(tallies);
  describeTallies();
  return fits;
}

// Each fitting order leaves its tallies in StringGrid3, as the silent check
// shows them for a candidate that fits.
std::int32_t TForm1::CountSolutions(bool ListSolutions) {
  clearListing();
  BuildPairRules();
  return FindSolutions(PairRules, SharedComboSet,
                       [this, ListSolutions](std::int32_t number, const TCandidate& order, const TTallies& tallies) {
                         showTallies(tallies);
                         if (ListSolutions) listSolution(number, order);
                       });
}

void TForm1::SolveBtnClick([[maybe_unused]] QObject* Sender) {
  if (variant::Build == TBuild::Test) {
    const auto start = std::chrono::steady_clock::now();
    CountSolutions(true);
    const std::chrono::duration<long double, std::milli> milliseconds = std::chrono::steady_clock::now() - start;
    // The window's language gives the decimal separator; English keeps the point.
    const QString time = QLocale().toString(static_cast<double>(milliseconds.count()), 'f', 2);
    //: Line of the test build's Solve listing: how long the solve took; %1 is the time in milliseconds with
    //: two decimals, written as the language writes numbers. Box of 337 px, Arial 11 px.
    const QString line = tr("Time: %1 ms").arg(time);
    addListingLine(line, line);
  } else {
    CountSolutions(true);
  }
  describeSolve();
}

// The created puzzle replaces the one on show; the solver's runs of its
// attempts leave Memo1 empty. It ends with the entry column's key handling of
// a space, which tests the column against it.
void TForm1::CreateBtnClick([[maybe_unused]] QObject* Sender) {
  for (int row = 0; row < Solutiongrid->rowCount(); ++row) Solutiongrid->setCell(0, row, QString());
  const TPuzzle created = CreatePuzzle(random_, SharedComboSet).Puzzle;
  showStacks(created.Stacks);
  std::copy(created.InOrder.begin(), created.InOrder.end(), InOrderCounts);
  std::copy(created.Reversed.begin(), created.Reversed.end(), ReversedCounts);
  showTargets();
  clearListing();
  BuildPairRules();
  char key = ' ';
  SolutiongridKeyPress(this, key);
  describeSolutions();
}

void TForm1::SolutiongridKeyPress([[maybe_unused]] QObject* Sender, char& Key) {
  const int column = Solutiongrid->currentColumn();
  const int row = Solutiongrid->currentRow();
  const TEntryMove move = InterpretEntryKey(column, row, Key, variant::Build);
  Key = move.Key;
  if (move.Store) Solutiongrid->setCell(column, row, LetterText(move.Key));
  if (move.Column != column || move.Row != row) Solutiongrid->setCurrentCell(move.Row, move.Column);
  TCandidate candidate;
  for (int r = 0; r < StackHeight; ++r) {
    const QString text = Solutiongrid->cell(0, r);
    candidate[r] = text.isEmpty() ? ' ' : text.front().toLatin1();
  }
  //: Message box shown when the entered stack solves the puzzle; the carriage return starts its second
  //: line. The box sizes itself to the text.
  if (checksolution(candidate, true)) platform::ShowMessage(tr("You solved it!\rCongratulations!"));
}

void TForm1::DrawCell(platform::StringGrid& Sender, platform::Canvas& canvas, int ACol, int ARow, const QRect& Rect,
                      [[maybe_unused]] platform::CellState State) {
  canvas.fillRect(Rect);
  canvas.textOut(Rect.left() + 5, Rect.top() + 5, Sender.cell(ACol, ARow));
}

void TForm1::SolutiongridDrawCell(platform::StringGrid& Sender, platform::Canvas& canvas, int ACol, int ARow,
                                  const QRect& Rect, [[maybe_unused]] platform::CellState State) {
  canvas.fillRect(Rect);
  const QString text = Sender.cell(ACol, ARow);
  if (text.isEmpty()) {
    Sender.setCell(ACol, ARow, QStringLiteral(" "));
  } else if (text.size() > 1) {
    Sender.setCell(ACol, ARow, text.right(1));
  }
  canvas.textOut(Rect.left() + 5, Rect.top() + 5, Sender.cell(ACol, ARow));
}

void TForm1::StaticText1Click([[maybe_unused]] QObject* Sender) {
  // Whether the browser opened is not looked at: nothing could be done about it.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(FooterAddress)));
}

TPuzzle TForm1::puzzleOnShow() const {
  TPuzzle puzzle{{}, {}, {}};
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) {
      const QString text = StringGrid1->cell(c, r);
      puzzle.Stacks[c][r] = text.isEmpty() ? '\0' : text.front().toLatin1();
    }
    puzzle.InOrder[c] = InOrderCounts[c];
    puzzle.Reversed[c] = ReversedCounts[c];
  }
  return puzzle;
}

void TForm1::showStacks(const std::array<TCandidate, StackCount>& stacks) {
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) StringGrid1->setCell(c, r, LetterText(stacks[c][r]));
  }
}

void TForm1::showTargets() {
  for (int c = 0; c < StackCount; ++c) {
    StringGrid2->setCell(c, 0, QString::number(InOrderCounts[c]));
    StringGrid2->setCell(c, 1, QString::number(ReversedCounts[c]));
  }
}

void TForm1::showTallies(const TTallies& tallies) {
  for (int c = 0; c < StackCount; ++c) {
    for (int o = 0; o < 2; ++o) StringGrid3->setCell(c, o, QString::number(tallies[c][o]));
  }
}

void TForm1::listSolution(std::int32_t number, const TCandidate& letters) {
  //: Line of the Solve listing, one per solution: %1 is its number, %2 its six letters (BDAFEC). Box of
  //: 337 px, Arial 11 px.
  const QString line = tr("Solution #%1=%2").arg(number).arg(QString::fromLatin1(letters.data(), letters.size()));
  //: A line of the Solve listing as the screen reader reads it: %1 is the solution's number, %2 to %7 its six
  //: letters from the top, each read as a letter's name. Separate the letters by the language's comma, so that
  //: speech spells them out rather than reading them as a word; write no abbreviation.
  QString spoken = tr("solution %1: %2, %3, %4, %5, %6, %7").arg(number);
  for (const char letter : letters) spoken = spoken.arg(LetterText(letter));
  addListingLine(line, spoken);
  for (int r = 0; r < StackHeight; ++r) Solutiongrid->setCell(0, r, LetterText(letters[r]));
}

void TForm1::clearListing() {
  Memo1->clear();
  spokenListing_.clear();
}

void TForm1::addListingLine(const QString& line, const QString& spoken) {
  Memo1->addLine(line);
  spokenListing_.append(spoken);
}

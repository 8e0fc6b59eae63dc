// The monkey test: a long seeded stream of random user actions on the real
// main window, offscreen and on an X server, with the window's promises
// checked after every one:
// - the tallies shown are the oracle's count of the entry column as it stood
//   at the last check (the last typed character, Solve or Create);
//   since the check runs on the pair rules, this also holds them to the
//   puzzle on show;
// - a typed character reaches the key handler when the entry column has the
//   focus: an accepted one lands in the current row and moves it on, and the
//   congratulation comes exactly when the checked column fits;
// - every entry cell holds one character once drawn and left by the editor,
//   the last one of the text that the editor left in it;
// - Solve lists exactly the orders the oracle finds, Create leaves a puzzle
//   with exactly one, and the puzzle on show changes only with a Create.
// BROVIK_MONKEY_SEED and BROVIK_MONKEY_EVENTS override the seed and the
// length of the stream; a failure names both, and the events before it.
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <cctype>
#include <deque>
#include <optional>

#include "Memo.h"
#include "ForeignClipboardOwner.h"
#include "ModalBoxCloser.h"
#include "MonkeyEvents.h"
#include "OracleOnShow.h"
#include "PlatformNoise.h"
#include "WindowFixture.h"

namespace {

constexpr unsigned DefaultSeed = 20240613;
constexpr int DefaultEvents = 50000;
constexpr int RecentEventsShown = 25;

// The test build also accepts a space in the entry column.
const QString AcceptedKeys = TestBuild ? QStringLiteral(" ABCDEF") : QStringLiteral("ABCDEF");
const QString Congratulation = QStringLiteral("You solved it!\nCongratulations!");
const QString BlankColumn = QStringLiteral("      ");

int FromEnvironment(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

// What the window shows at one moment.
struct Shown {
  oracle::Puzzle puzzle;
  QString targets;    // StringGrid2 as rows
  QString tallies;    // StringGrid3 as rows
  QStringList entry;  // the cells of the entry column
  QString candidate;  // the first character of each entry cell, a space for an empty one
  int currentRow = 0;
  bool editorOpen = false;
  bool entryHasFocus = false;
  QString focus;  // the name of the focused control
};

class Monkey {
public:
  explicit Monkey(TForm1& form)
      : form_(form),
        targets_(*driver::Grid(form, "StringGrid2")),
        tallies_(*driver::Grid(form, "StringGrid3")),
        entry_(*driver::Grid(form, "Solutiongrid")),
        memo1_(*driver::Find<platform::Memo>(form, "Memo1")),
        expectedPuzzle_(oracle::builtInPuzzle()) {
    // Counted from the buttons themselves: a space typed on a focused button presses it too.
    QObject::connect(driver::Find<QPushButton>(form, "SolveBtn"), &QPushButton::clicked, &form, [this] { ++solves_; });
    QObject::connect(driver::Find<QPushButton>(form, "CreateBtn"), &QPushButton::clicked, &form, [this] { ++creates_; });
    other_.setWindowTitle(QStringLiteral("Another window"));
    other_.resize(200, 100);
  }

  // Runs the stream; returns a failure report, or nothing when every check held.
  std::optional<QString> run(unsigned seed, int count) {
    MonkeyEvents events(seed);
    for (eventNumber_ = 1; eventNumber_ <= count; ++eventNumber_) {
      const MonkeyEvent event = events.next();
      if (auto failure = event.action == MonkeyAction::TypeSolution ? typeSolution(event) : step(event)) {
        return QStringLiteral("seed %1, event %2 of %3: %4\n%5").arg(seed).arg(eventNumber_).arg(count)
            .arg(*failure, recentEvents());
      }
    }
    return std::nullopt;
  }

  QString statistics() const {
    return QStringLiteral("%1 actions: %2 characters reached the key handler, %3 congratulations, %4 solves, "
                          "%5 creates")
        .arg(actions_).arg(handledKeys_).arg(closer_.seen().size()).arg(totalSolves_).arg(totalCreates_);
  }

private:
  std::optional<QString> typeSolution(const MonkeyEvent& macro) {
    const QStringList solutions = SolutionsOf(show().puzzle);
    MonkeyEvent click;
    click.action = MonkeyAction::ClickCell;
    click.control = "Solutiongrid";
    if (auto failure = step(click)) return failure;
    if (solutions.isEmpty()) return std::nullopt;
    for (QChar letter : solutions[macro.pick % solutions.size()]) {
      MonkeyEvent key;
      key.text = letter;
      key.typed = letter.toLatin1();
      if (auto failure = step(key)) return failure;
    }
    return std::nullopt;
  }

  std::optional<QString> step(const MonkeyEvent& event) {
    remember(event);
    ++actions_;
    const Shown before = show();
    const qsizetype boxesBefore = closer_.seen().size();
    solves_ = 0;
    creates_ = 0;
    if (auto failure = perform(event)) return failure;
    settle();
    // A window system hands the focus back to the main window once a box
    // closes; the offscreen platform leaves no window active.
    if (closer_.seen().size() > boxesBefore && !form_.isActiveWindow()) {
      form_.activateWindow();
      if (!QTest::qWaitForWindowActive(&form_)) return QStringLiteral("the main window never became active again");
    }
    totalSolves_ += solves_;
    totalCreates_ += creates_;
    const std::optional<QString> failure = check(event, before, boxesBefore);
    recent_.back() += QStringLiteral(" -> entry %1").arg(describe(show()));
    if (failure) return QStringLiteral("%1\nentry column before: %2").arg(*failure, describe(before));
    return std::nullopt;
  }

  static QString describe(const Shown& shown) {
    return QStringLiteral("\"%1\", row %2, editor %3, focus on %4").arg(shown.entry.join(u'|')).arg(shown.currentRow)
        .arg(shown.editorOpen ? "open" : "closed", shown.focus);
  }

  std::optional<QString> perform(const MonkeyEvent& event) {
    QWindow* window = form_.windowHandle();
    switch (event.action) {
      case MonkeyAction::TypeKey:
        if (event.key != Qt::Key_unknown) {
          QTest::keyClick(window, event.key, event.modifiers);
        } else if (event.text.front().unicode() < 0x80) {
          QTest::keyClick(window, event.text.front().toLatin1());
        } else {
          QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, event.text, Qt::NoModifier);
        }
        break;
      case MonkeyAction::Paste:
        Offer(event);
        QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case MonkeyAction::ClickCell:
        driver::ClickCell(form_, *driver::Grid(form_, event.control), event.column, event.row);
        break;
      case MonkeyAction::ClickControl:
      case MonkeyAction::PressButton:
        driver::Click(form_, *driver::Find<QWidget>(form_, event.control));
        break;
      case MonkeyAction::SwitchWindows:
        other_.show();
        other_.activateWindow();
        if (!QTest::qWaitForWindowActive(&other_)) return QStringLiteral("the other window never became active");
        form_.activateWindow();
        if (!QTest::qWaitForWindowActive(&form_)) return QStringLiteral("the main window never became active again");
        break;
      case MonkeyAction::TypeSolution: break;
    }
    return std::nullopt;
  }

  static void Offer(const MonkeyEvent& event) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (event.offer) {
      case ClipboardOffer::Text: clipboard.setText(event.text); break;
      case ClipboardOffer::Nothing: clipboard.clear(); break;
      case ClipboardOffer::OwnerQuit:
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !OfferTextAndQuit(QStringLiteral("gone")))
          clipboard.clear();
        break;
      case ClipboardOffer::Megabyte: {
        static const QString megabyte = QStringLiteral("BDAFEC\n").repeated(1024 * 1024 / 7);
        clipboard.setText(megabyte);
        break;
      }
      case ClipboardOffer::ImageOnly: {
        static const QByteArray png = [] {
          QByteArray bytes;
          QBuffer buffer(&bytes);
          buffer.open(QIODevice::WriteOnly);
          QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
          return bytes;
        }();
        auto* image = new QMimeData;
        image->setData(QStringLiteral("image/png"), png);
        clipboard.setMimeData(image);
        break;
      }
    }
  }

  // Lets the window draw what the action changed; a drawn entry cell may
  // change its text, which draws it once more.
  static void settle() {
    for (int round = 0; round < 3; ++round) QCoreApplication::processEvents();
  }

  Shown show() const {
    Shown shown;
    shown.puzzle = PuzzleOnShow(form_);
    shown.targets = driver::Rows(targets_);
    shown.tallies = driver::Rows(tallies_);
    for (int row = 0; row < entry_.rowCount(); ++row) {
      const QString text = entry_.cell(0, row);
      shown.entry.append(text);
      shown.candidate.append(text.isEmpty() ? QChar(u' ') : text.front());
    }
    shown.currentRow = entry_.currentRow();
    shown.editorOpen = entry_.isEditorOpen();
    const QWidget* focus = form_.focusWidget();
    shown.entryHasFocus = focus && (focus == &entry_ || (entry_.editor() && focus == entry_.editor()));
    shown.focus = !focus ? QStringLiteral("nothing")
                  : focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                                  : focus->objectName();
    return shown;
  }

  std::optional<QString> check(const MonkeyEvent& event, const Shown& before, qsizetype boxesBefore) {
    Shown now = show();
    bool congratulate = false;
    if (creates_ > 0) {
      if (auto failure = checkCreate(before, now)) return failure;
    } else if (solves_ > 0) {
      if (auto failure = checkSolve(now)) return failure;
    } else if (event.typed && before.entryHasFocus) {
      ++handledKeys_;
      const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(*event.typed)));
      const bool accepted = key != '\0' && AcceptedKeys.contains(QChar::fromLatin1(key));
      QString checked = before.candidate;
      if (accepted) {
        checked[before.currentRow] = QChar::fromLatin1(key);
        const int nextRow = (before.currentRow + 1) % 6;
        if (now.entry[before.currentRow] != QString(QChar::fromLatin1(key)) || now.currentRow != nextRow ||
            now.editorOpen) {
          return QStringLiteral("an accepted key must fill row %1 with %2 alone, move to row %3 and close the "
                                "editor; the column reads \"%4\", row %5, editor %6")
              .arg(before.currentRow).arg(QChar::fromLatin1(key)).arg(nextRow).arg(now.entry.join(u'|'))
              .arg(now.currentRow).arg(now.editorOpen ? "open" : "closed");
        }
      } else if (now.currentRow != before.currentRow) {
        return QStringLiteral("a rejected key moved the current row from %1 to %2").arg(before.currentRow)
            .arg(now.currentRow);
      }
      lastChecked_ = checked;
      congratulate = oracle::talliesOf(now.puzzle.stacks, CandidateBytes(checked)) == now.puzzle.targets;
    }

    if (creates_ == 0 && now.puzzle != expectedPuzzle_)
      return QStringLiteral("the puzzle on show changed without a Create");
    for (int stack = 0; stack < 4; ++stack) {
      if (InOrderCounts[stack] != now.puzzle.targets.inOrder[stack] ||
          ReversedCounts[stack] != now.puzzle.targets.reversed[stack])
        return QStringLiteral("the target counts shown differ from the count arrays");
    }
    const QString expectedTallies = lastChecked_ ? TallyRows(now.puzzle, *lastChecked_) : QStringLiteral("   /   ");
    if (now.tallies != expectedTallies) {
      return QStringLiteral("the tallies read %1, the oracle counts %2 for the column as last checked, \"%3\"")
          .arg(now.tallies, expectedTallies, lastChecked_.value_or(QStringLiteral("(never)")));
    }
    const qsizetype boxes = closer_.seen().size() - boxesBefore;
    if (boxes != (congratulate ? 1 : 0))
      return QStringLiteral("%1 message boxes where %2 congratulation was due").arg(boxes).arg(congratulate ? 1 : 0);
    for (qsizetype i = boxesBefore; i < closer_.seen().size(); ++i) {
      if (closer_.seen()[i].text != Congratulation)
        return QStringLiteral("a message box said \"%1\"").arg(closer_.seen()[i].text);
    }
    if (auto failure = checkEntryCells(now)) return failure;
    if (creates_ == 0 && solves_ == 0 && !(event.typed && before.entryHasFocus)) return checkLeftCell(before);
    return std::nullopt;
  }

  // A cell that the editor left without a key's handling keeps the editor's
  // text, cut to its last character once drawn.
  std::optional<QString> checkLeftCell(const Shown& before) {
    if (!before.editorOpen) return std::nullopt;
    const int row = before.currentRow;
    if (entry_.isEditorOpen() && entry_.currentRow() == row) return std::nullopt;
    const QString& text = before.entry[row];
    const QString expected = text.isEmpty() ? QStringLiteral(" ") : text.right(1);
    if (entry_.cell(0, row) == expected) return std::nullopt;
    return QStringLiteral("the editor left row %1 holding \"%2\", which must then read \"%3\", not \"%4\"")
        .arg(row).arg(text, expected, entry_.cell(0, row));
  }

  std::optional<QString> checkCreate(const Shown& before, const Shown& now) {
    const QStringList solutions = SolutionsOf(now.puzzle);
    if (solutions.size() != 1)
      return QStringLiteral("Create left a puzzle with %1 solutions: %2").arg(solutions.size()).arg(solutions.join(u' '));
    if (!memo1_.lines().isEmpty()) return QStringLiteral("Create left Memo1 holding \"%1\"").arg(memo1_.toPlainText());
    if (now.candidate != BlankColumn)
      return QStringLiteral("Create left the entry column reading \"%1\"").arg(now.entry.join(u'|'));
    const int row = TestBuild ? (before.currentRow + 1) % 6 : before.currentRow;
    if (now.currentRow != row)
      return QStringLiteral("after Create the current row is %1 instead of %2").arg(now.currentRow).arg(row);
    expectedPuzzle_ = now.puzzle;
    lastChecked_ = BlankColumn;
    return std::nullopt;
  }

  std::optional<QString> checkSolve(const Shown& now) {
    const QStringList solutions = SolutionsOf(now.puzzle);
    if (std::optional<QString> mismatch = SolveListingMismatch(memo1_.lines(), solutions, TestBuild)) return mismatch;
    if (solutions.isEmpty()) return std::nullopt;
    if (now.candidate != solutions.last())
      return QStringLiteral("Solve left the entry column reading \"%1\"").arg(now.entry.join(u'|'));
    lastChecked_ = solutions.last();
    return std::nullopt;
  }

  // Cells left by the editor are cut to one character when drawn; drawing may
  // take a moment after the action.
  std::optional<QString> checkEntryCells(const Shown& now) {
    const auto oneCharacterEach = [this] {
      for (int row = 0; row < entry_.rowCount(); ++row) {
        if (entry_.isEditorOpen() && row == entry_.currentRow()) continue;
        if (entry_.cell(0, row).size() != 1) return false;
      }
      return true;
    };
    if (oneCharacterEach() || QTest::qWaitFor(oneCharacterEach)) return std::nullopt;
    return QStringLiteral("an entry cell outside the editor does not hold one character: \"%1\" (editor %2 on row %3)")
        .arg(show().entry.join(u'|'), now.editorOpen ? "open" : "closed").arg(now.currentRow);
  }

  void remember(const MonkeyEvent& event) {
    recent_.push_back(QStringLiteral("%1: %2").arg(eventNumber_).arg(event.describe()));
    if (recent_.size() > RecentEventsShown) recent_.pop_front();
  }

  QString recentEvents() const {
    QStringList lines(recent_.begin(), recent_.end());
    return QStringLiteral("the last actions, oldest first, each with the entry column it left:\n  ") +
           lines.join(QStringLiteral("\n  "));
  }

  TForm1& form_;
  platform::StringGrid& targets_;
  platform::StringGrid& tallies_;
  platform::StringGrid& entry_;
  platform::Memo& memo1_;
  QWidget other_;
  ModalBoxCloser closer_;
  oracle::Puzzle expectedPuzzle_;
  std::optional<QString> lastChecked_;
  std::deque<QString> recent_;
  int eventNumber_ = 0;
  int actions_ = 0;
  int handledKeys_ = 0;
  int solves_ = 0;
  int creates_ = 0;
  int totalSolves_ = 0;
  int totalCreates_ = 0;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }
  void randomActionsKeepTheWindowsPromises();
};

void MonkeyTest::randomActionsKeepTheWindowsPromises() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  const unsigned seed = static_cast<unsigned>(FromEnvironment("BROVIK_MONKEY_SEED", DefaultSeed));
  const int count = FromEnvironment("BROVIK_MONKEY_EVENTS", DefaultEvents);
  Monkey monkey(form);
  const std::optional<QString> failure = monkey.run(seed, count);
  qInfo("%s", qPrintable(monkey.statistics()));
  if (failure) QFAIL(qPrintable(*failure));
}

QTEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"

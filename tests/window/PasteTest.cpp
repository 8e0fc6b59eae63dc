// Pasting into every editable text of the window, on a real X server, with the
// clipboard in each state a desktop leaves it in: owned by nobody, left by an
// owner that quit after offering its text, holding an image only, holding a
// megabyte of text, holding non-Latin text. Text owned by another program is
// offered by xclip, so it travels through the X selection as a real paste does.
// Every paste leaves the game running and inserts the clipboard's text, or
// nothing where it holds none. In the entry column Ctrl+V stays a typed
// control character: the key handler turns it into a space.
// A paste that would make a memo's line longer than it can lay out quickly is
// cut there, and a message box says so.
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryFile>
#include <QTimer>
#include <memory>

#include "ForeignClipboardOwner.h"
#include "ModalBoxCloser.h"
#include "PlatformNoise.h"
#include "WindowFixture.h"
#include "Memo.h"

namespace {

enum class Clipboard { OwnedByNobody, OwnerQuit, ImageOnly, Text };
enum class Target { Memo2, Memo1, EntryEditor };
enum class Path { CtrlV, ShiftInsert, ContextMenu };

QString MegabyteOfText() {
  const QString line = QStringLiteral("BDAFEC stands for the solution of the built-in puzzle, line %1\n");
  QString text;
  for (int i = 0; text.size() < 1024 * 1024; ++i) text += line.arg(i, 6, 10, QLatin1Char('0'));
  return text;
}

QString ClipboardFormats() { return QGuiApplication::clipboard()->mimeData()->formats().join(u' '); }

QWidget& TargetWidget(TForm1& form, Target target) {
  switch (target) {
    case Target::Memo2: return *driver::Find<platform::Memo>(form, "Memo2");
    case Target::Memo1: return *driver::Find<platform::Memo>(form, "Memo1");
    case Target::EntryEditor: return *driver::Grid(form, "Solutiongrid")->editor();
  }
  return form;
}

// Right-clicks the target and picks Paste from its context menu; a Paste that
// the menu shows disabled does nothing, and the menu is closed. The menu may
// run its own event loop, so it is looked for while the click is handled.
void PasteThroughContextMenu(TForm1& form, QWidget& target) {
  bool picked = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &form, [&picked, &poll] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    poll.stop();
    for (QAction* action : menu->actions()) {
      // The memo's menu names its actions; the line editor's only labels them.
      const bool paste = action->objectName() == QLatin1String("edit-paste") ||
                         action->text().section(u'\t', 0, 0).remove(u'&') == QLatin1String("Paste");
      if (!paste) continue;
      picked = true;
      QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
    }
    if (menu->isVisible()) menu->close();
  });
  poll.start(10);
  QWidget& clicked = qobject_cast<QAbstractScrollArea*>(&target)
                         ? *static_cast<QAbstractScrollArea&>(target).viewport()
                         : target;
  const QPoint point = clicked.mapTo(&form, clicked.rect().center());
  QTest::mousePress(form.windowHandle(), Qt::RightButton, Qt::NoModifier, point);
  QTRY_VERIFY(picked);
  QTest::mouseRelease(form.windowHandle(), Qt::RightButton, Qt::NoModifier, point);
}

QString TextOf(QWidget& widget) {
  if (auto* memo = qobject_cast<platform::Memo*>(&widget)) return memo->toPlainText();
  return static_cast<QLineEdit&>(widget).text();
}

int CaretOf(QWidget& widget) {
  if (auto* memo = qobject_cast<platform::Memo*>(&widget)) return memo->textCursor().position();
  return static_cast<QLineEdit&>(widget).cursorPosition();
}

}  // namespace

class PasteTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void pasteLeavesTheGameRunning_data();
  void pasteLeavesTheGameRunning();
  void longLinesAreCutAndSaid_data();
  void longLinesAreCutAndSaid();
};

void PasteTest::initTestCase() {
  DropOffscreenPlatformNoise();
  QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on an X server");
  QVERIFY2(ForeignClipboardOwner::available(),
           "xclip offers the clipboard from another program (scripts/deps test installs it)");
  QVERIFY2(ClipboardFormats().isEmpty(), "nobody owns the clipboard of a fresh X server");
}

void PasteTest::pasteLeavesTheGameRunning_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<Path>("path");
  QTest::addColumn<Clipboard>("clipboard");
  QTest::addColumn<QString>("text");  // what the clipboard offers as text

  const struct {
    const char* name;
    Target target;
  } targets[] = {{"Memo2", Target::Memo2}, {"Memo1", Target::Memo1}, {"entry editor", Target::EntryEditor}};
  const struct {
    const char* name;
    Path path;
  } paths[] = {{"Ctrl+V", Path::CtrlV}, {"Shift+Insert", Path::ShiftInsert}, {"context menu", Path::ContextMenu}};
  const struct {
    const char* name;
    Clipboard clipboard;
    QString text;
  } clipboards[] = {
      {"owned by nobody", Clipboard::OwnedByNobody, QString()},
      {"owner quit", Clipboard::OwnerQuit, QString()},
      {"image only", Clipboard::ImageOnly, QString()},
      {"a megabyte of text", Clipboard::Text, MegabyteOfText()},
      {"non-Latin text", Clipboard::Text, QStringLiteral("Бровик · 布罗维克 · ブロヴィク · Βρόβικ · ברוביק · 🧩")},
  };
  for (const auto& target : targets) {
    for (const auto& path : paths) {
      for (const auto& clipboard : clipboards) {
        QTest::addRow("%s, %s, %s", target.name, path.name, clipboard.name)
            << target.target << path.path << clipboard.clipboard << clipboard.text;
      }
    }
  }
}

void PasteTest::pasteLeavesTheGameRunning() {
  QFETCH(Target, target);
  QFETCH(Path, path);
  QFETCH(Clipboard, clipboard);
  QFETCH(QString, text);

  std::unique_ptr<ForeignClipboardOwner> owner;
  QTemporaryFile image;
  switch (clipboard) {
    case Clipboard::OwnedByNobody: break;
    case Clipboard::OwnerQuit:
      QVERIFY(OfferTextAndQuit(QStringLiteral("offered, then gone")));
      QCOMPARE(ClipboardFormats(), QString());
      break;
    case Clipboard::ImageOnly: {
      QVERIFY(image.open());
      QImage(8, 8, QImage::Format_RGB32).save(&image, "PNG");
      image.seek(0);
      owner = std::make_unique<ForeignClipboardOwner>(image.readAll(), QStringLiteral("image/png"));
      QVERIFY(owner->started());
      QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
      QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasText());
      break;
    }
    case Clipboard::Text:
      owner = std::make_unique<ForeignClipboardOwner>(text.toUtf8(), QStringLiteral("UTF8_STRING"));
      QVERIFY(owner->started());
      QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
      QCOMPARE(QGuiApplication::clipboard()->text(), text);
      break;
  }

  TForm1 form(TestSeed);
  SHOW_FORM(form);
  platform::StringGrid& entry = *driver::Grid(form, "Solutiongrid");
  if (target == Target::EntryEditor) {
    driver::ClickCell(form, entry, 0, 0);
    driver::TypeKeys(form, QStringLiteral("[End]"));  // the caret after the cell's space, nothing selected
    QVERIFY(entry.isEditorOpen());
  } else {
    driver::Click(form, *static_cast<QAbstractScrollArea&>(TargetWidget(form, target)).viewport());
  }
  QWidget& widget = TargetWidget(form, target);
  QCOMPARE(QApplication::focusWidget(), &widget);
  const QString before = TextOf(widget);
  const int caret = CaretOf(widget);

  switch (path) {
    case Path::CtrlV: driver::TypeKeys(form, QStringLiteral("[Ctrl+V]")); break;
    case Path::ShiftInsert: driver::TypeKeys(form, QStringLiteral("[Shift+Insert]")); break;
    case Path::ContextMenu: PasteThroughContextMenu(form, widget); break;
  }
  QCoreApplication::processEvents();

  QString expected = before;
  if (target == Target::EntryEditor && path == Path::CtrlV) {
    expected.insert(caret, u' ');  // a control character, turned into a space
  } else if (target == Target::EntryEditor) {
    expected.insert(caret, text.left(static_cast<QLineEdit&>(widget).maxLength() - before.size()));
  } else {
    expected.insert(caret, text);
  }
  QCOMPARE(TextOf(widget), expected);
  if (target == Target::EntryEditor) QCOMPARE(entry.cell(0, 0), expected);
}

void PasteTest::longLinesAreCutAndSaid_data() {
  QTest::addColumn<Target>("target");
  QTest::addColumn<QString>("caretKey");  // where the caret goes before the paste
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<int>("pastes");
  QTest::addColumn<QString>("inserted");  // where the caret was, by the last paste
  QTest::addColumn<QStringList>("said");  // the text of each message box

  constexpr qsizetype longest = platform::Memo::LongestPastedLine;
  const QString mebibyteLine(1024 * 1024, u'x');
  const auto cut = [](qsizetype inserted, qsizetype offered) {
    const QLocale english(QLocale::English);
    return QStringLiteral("Only %1 of the %2 characters pasted were inserted: a line holds at most 10,000 characters.")
        .arg(english.toString(inserted), english.toString(offered));
  };
  QTest::newRow("a 1 MiB line into Memo1") << Target::Memo1 << "[Ctrl+End]" << mebibyteLine << 1
                                           << QString(longest, u'x') << QStringList{cut(10000, 1048576)};
  QTest::newRow("a 1 MiB line into Memo1 twice: the second inserts nothing")
      << Target::Memo1 << "[Ctrl+End]" << mebibyteLine << 2 << QString(longest, u'x')
      << QStringList{cut(10000, 1048576), cut(0, 1048576)};
  // The help text's first line, "The "piles of blocks" at right aren't the random result of child's", is 66 long.
  QTest::newRow("a 1 MiB line at the start of Memo2's first line")
      << Target::Memo2 << "[Ctrl+Home]" << mebibyteLine << 1 << QString(longest - 66, u'x')
      << QStringList{cut(longest - 66, 1048576)};
  // Its last line is a single space.
  QTest::newRow("a 1 MiB line at the end of Memo2") << Target::Memo2 << "[Ctrl+End]" << mebibyteLine << 1
                                                    << QString(longest - 1, u'x') << QStringList{cut(9999, 1048576)};
  // Two lines into that first line after its "Th": the first joins the 2 characters before the caret, the
  // second the 64 behind it.
  QTest::newRow("two long lines into the middle of Memo2's first line")
      << Target::Memo2 << "[Ctrl+Home][Right][Right]" << QString(20000, u'y') + u'\n' + QString(20000, u'z') << 1
      << QString(longest - 2, u'y') + u'\n' + QString(longest - 64, u'z') << QStringList{cut(19935, 40001)};
  const QString lines = QStringLiteral("a\n") + QString(20000, u'y') + QStringLiteral("\r\nb\rc");
  QTest::newRow("each line of a paste cut on its own, CR LF and CR breaking lines")
      << Target::Memo1 << "[Ctrl+End]" << lines << 1
      << QStringLiteral("a\n") + QString(longest, u'y') + QStringLiteral("\nb\nc") << QStringList{cut(10007, 20007)};
  QTest::newRow("a line that fits is pasted whole, with nothing said")
      << Target::Memo1 << "[Ctrl+End]" << QString(longest, u'z') << 1 << QString(longest, u'z') << QStringList();
}

void PasteTest::longLinesAreCutAndSaid() {
  QFETCH(Target, target);
  QFETCH(QString, caretKey);
  QFETCH(QString, pasted);
  QFETCH(int, pastes);
  QFETCH(QString, inserted);
  QFETCH(QStringList, said);

  ForeignClipboardOwner owner(pasted.toUtf8(), QStringLiteral("UTF8_STRING"));
  QVERIFY(owner.started());
  QTRY_VERIFY(QGuiApplication::clipboard()->mimeData()->hasText());
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  auto& memo = static_cast<platform::Memo&>(TargetWidget(form, target));
  driver::Click(form, *memo.viewport());
  driver::TypeKeys(form, caretKey);
  const QString before = memo.toPlainText();
  const int caret = memo.textCursor().position();

  ModalBoxCloser closer;
  for (int paste = 0; paste < pastes; ++paste) {
    QElapsedTimer time;
    time.start();
    driver::TypeKeys(form, QStringLiteral("[Ctrl+V]"));
    QCoreApplication::processEvents();
    qInfo("paste %d of %lld characters: %lld ms", paste + 1, static_cast<long long>(pasted.size()),
          static_cast<long long>(time.elapsed()));
  }
  QCOMPARE(memo.toPlainText(), QString(before).insert(caret, inserted));
  QTRY_COMPARE(closer.seen().size(), said.size());
  for (qsizetype box = 0; box < said.size(); ++box) QCOMPARE(closer.seen()[box].text, said[box]);
  // Each paste is undone in one step.
  for (int paste = 0; paste < pastes; ++paste) driver::TypeKeys(form, QStringLiteral("[Ctrl+Z]"));
  QCOMPARE(memo.toPlainText(), before);
}

QTEST_MAIN(PasteTest)
#include "PasteTest.moc"

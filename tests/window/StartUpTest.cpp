// What the program starts with, in a process of its own and without the
// fixture that restores the built-in counts: the globals hold the built-in
// puzzle's targets, the first window shows its stacks and targets, and Solve
// finds its one solution.
#include <QPushButton>
#include <vector>

#include "Memo.h"
#include "PlatformNoise.h"
#include "WindowFixture.h"

class StartUpTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }
  void firstWindowShowsTheBuiltInPuzzleAndSolvesIt();
};

void StartUpTest::firstWindowShowsTheBuiltInPuzzleAndSolvesIt() {
  QCOMPARE(std::vector<std::int32_t>(std::begin(InOrderCounts), std::end(InOrderCounts)),
           (std::vector<std::int32_t>{0, 0, 0, 0}));
  QCOMPARE(std::vector<std::int32_t>(std::begin(ReversedCounts), std::end(ReversedCounts)),
           (std::vector<std::int32_t>{1, 1, 0, 2}));

  TForm1 form;
  QVERIFY(driver::ShowAndActivate(form));
  QTRY_COMPARE(driver::Rows(*driver::Grid(form, "StringGrid2")), QStringLiteral("0 0 0 0/1 1 0 2"));
  QCOMPARE(driver::Rows(*driver::Grid(form, "StringGrid1")),
           QStringLiteral("A D C A/E C F C/F F D E/D A E D/C E B B/B B A F"));

  driver::Click(form, *driver::Find<QPushButton>(form, "SolveBtn"));
  QCOMPARE(driver::Find<platform::Memo>(form, "Memo1")->lines().value(0), QStringLiteral("Solution #1=BDAFEC"));
  QCOMPARE(driver::Column(*driver::Grid(form, "Solutiongrid")), QStringLiteral("B|D|A|F|E|C"));
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"

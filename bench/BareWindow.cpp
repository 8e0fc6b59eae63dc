// The start-up peer: the window a user writes with Qt Widgets and nothing
// else, with the game's kinds and numbers of controls at the game's places,
// all shown at once. No translations, fonts, accessibility or scrolling of
// its own: what Qt costs to bring such a window onto the screen.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace {

struct Table {
  int columns, rows;
  QRect geometry;
};

struct Label {
  const char* text;
  QRect geometry;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(870, 600);

  for (const Table& table : {Table{4, 6, {624, 64, 105, 154}}, Table{1, 6, {744, 64, 28, 154}},
                             Table{4, 2, {624, 224, 105, 52}}, Table{4, 2, {624, 368, 105, 52}}}) {
    (new QTableWidget(table.rows, table.columns, &window))->setGeometry(table.geometry);
  }
  (new QPlainTextEdit(QStringLiteral("Help"), &window))->setGeometry(32, 24, 369, 497);
  (new QPlainTextEdit(&window))->setGeometry(488, 440, 337, 81);
  (new QPushButton(QStringLiteral("Solve"), &window))->setGeometry(480, 392, 75, 25);
  (new QPushButton(QStringLiteral("Create"), &window))->setGeometry(752, 392, 75, 25);
  for (const Label& label : {Label{"Puzzle Stacks", {624, 40, 68, 14}}, Label{"Solution Stack", {744, 40, 68, 14}},
                             Label{"Correct order pairs", {512, 232, 107, 16}},
                             Label{"Reversed order pairs", {501, 256, 118, 16}},
                             Label{"Correct order pairs", {510, 309, 107, 16}},
                             Label{"Reversed order pairs", {499, 333, 118, 16}}}) {
    (new QLabel(QString::fromLatin1(label.text), &window))->setGeometry(label.geometry);
  }
  auto* link = new QLabel(QStringLiteral("<a href=\"https://brovik.example.org\">Brovik</a>"), &window);
  link->setOpenExternalLinks(true);
  link->setGeometry(0, 580, 870, 20);

  window.show();
  return application.exec();
}

// The design of Form1: every control with its place, size, text, font, colour,
// tab order and event binding, laid out for 96 dots per inch. Places are
// fixed: only the footer follows the bottom edge of the content, which is the
// window's own unless the window is too small for it and it scrolls.
//
// Two labels were designed with the font name "MS Arial", which names no font;
// here fontconfig would stand a wider face in for it, so they name Arial.
// Labels size themselves to their text, as the design's labels did, so a
// renderer that measures a pixel wider does not cut their last letter.
//
// Every text is English and goes through tr(); the translators' comments (//:)
// give each text's room: the control's size and font as designed.
//
// Colours follow the desktop's palette except two fixed ones. The help box's
// pale yellow takes black text with it, which reads on it whatever the
// palette. The footer's blue stays wherever it reads on the window's
// background and gives way to the palette's link colour, made lighter or
// darker if need be, where it does not.
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <array>

#include "FooterLink.h"
#include "HelpText.h"
#include "Memo.h"
#include "ProgramIcon.h"
#include "ReadableColour.h"
#include "ScrolledClient.h"
#include "StaticText.h"
#include "StringGrid.h"
#include "U_Brovik7.h"

namespace {

enum class FontKind { Window, Arial13 };

QFont DesignFont(FontKind kind, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(kind == FontKind::Window ? 11 : 13);
  font.setBold(bold);
  return font;
}

// A label of the design and the member of TForm1 that holds it.
struct LabelDesign {
  QLabel* TForm1::*member;
  const char* name;
  bool inGroupBox;
  QRect geometry;
  const char* text;
  FontKind font;
};

const QColor Memo2Colour(255, 255, 221);
const QColor Memo2TextColour(0, 0, 0);
const QColor FooterColour(0, 0, 255);

// The control with its design's object name and place in its parent. Under a
// right-to-left language the place mirrors about the parent's vertical centre
// line, as such desktops show every program.
template <typename Widget>
Widget* Designed(Widget* widget, const char* name, const QRect& geometry) {
  widget->setObjectName(QString::fromLatin1(name));
  const int parentWidth = widget->parentWidget()->width();
  widget->setGeometry(widget->isRightToLeft()
                          ? QRect(parentWidth - geometry.x() - geometry.width(), geometry.y(), geometry.width(),
                                  geometry.height())
                          : geometry);
  return widget;
}

platform::StringGrid* MakeGrid(QWidget* parent, const char* name, int columns, int rows, const QRect& geometry,
                               bool bold, const QString& accessibleName) {
  auto* grid = Designed(new platform::StringGrid(columns, rows, parent), name, geometry);
  grid->setFont(DesignFont(FontKind::Arial13, bold));
  grid->setAccessibleName(accessibleName);
  return grid;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry, const QString& text) {
  auto* button = Designed(new QPushButton(text, parent), name, geometry);
  button->setFont(DesignFont(FontKind::Arial13));
  button->setAutoDefault(false);
  return button;
}

// What QLabel::sizeHint() gives a label of plain text without frame, margin, indent or word wrap, as the
// design's labels are: the bounding box of its text in the 2000 px square QLabel measures in, aligned as
// QLabel aligns it. sizeHint() works out the minimum size as well, laying the text out three times in all.
QSize TextSize(const QLabel& label) {
  const Qt::LayoutDirection direction = label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const int flags = QStyle::visualAlignment(direction, label.alignment()) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
  return label.fontMetrics().boundingRect(0, 0, 2000, 2000, flags, label.text()).size();
}

}  // namespace

void TForm1::createControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Brovik V7.0"));
  setWindowIcon(ProgramIcon());
  setFont(DesignFont(FontKind::Window));
  resize(OuterSize);

  Memo2 = Designed(new platform::Memo(this), "Memo2", {32, 24, 369, 497});
  Memo2->setFont(DesignFont(FontKind::Arial13));
  QPalette memo2Palette = Memo2->palette();
  memo2Palette.setColor(QPalette::Base, Memo2Colour);
  memo2Palette.setColor(QPalette::Text, Memo2TextColour);
  Memo2->setPalette(memo2Palette);
  Memo2->setLines(tr(HelpText).split(QLatin1Char('\n')));
  //: Name of the help text box for screen readers.
  Memo2->setAccessibleName(tr("Help"));

  StringGrid1 = MakeGrid(this, "StringGrid1", 4, 6, {624, 64, 105, 154}, true,
                         //: Name of the grid of the four clue stacks for screen readers.
                         tr("Puzzle Stacks", "accessible name"));
  Solutiongrid = MakeGrid(this, "Solutiongrid", 1, 6, {744, 64, 28, 154}, true,
                          //: Name of the entry column for screen readers.
                          tr("Solution Stack", "accessible name"));
  Solutiongrid->setEditable(true);
  Solutiongrid->setRangeSelection(true);
  //: Tooltip over the entry column, where the player types the letters A to F of a solution from top to bottom;
  //: screen readers read it as the column's description. Sized to its text.
  Solutiongrid->setToolTip(tr("Eneter your solution stack letters here "));
  StringGrid2 = MakeGrid(this, "StringGrid2", 4, 2, {624, 224, 105, 52}, false,
                         //: Name for screen readers of the grid of the puzzle's target counts; its two rows are
                         //: the labels "Correct order pairs" and "Reversed order pairs".
                         tr("Puzzle counts: Correct order pairs, Reversed order pairs"));
  StringGrid2->setRangeSelection(true);

  GroupBox1 = Designed(new QGroupBox(
                           //: Title of the box with the tallies of the player's entered solution, one line of
                           //: 257 px in Arial 11 px.
                           tr("User Guess Results"), this),
                       "GroupBox1", {480, 288, 257, 81});
  StringGrid3 = MakeGrid(GroupBox1, "StringGrid3", 4, 2, {144, 13, 105, 52}, false,
                         //: Name for screen readers of the grid of the player's tallies; the box's title and the
                         //: labels of its two rows.
                         tr("User Guess Results: Correct order pairs, Reversed order pairs"));
  StringGrid3->setRangeSelection(true);
  for (platform::StringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) grid->setDefaultDrawing(false);

  static constexpr std::array<LabelDesign, 6> LabelDesigns{{
      {&TForm1::Label3, "Label3", false, {624, 40, 68, 14},
       //: Label above the four clue stacks, one line of 68 px in Arial 11 px (about 13 letters).
       QT_TRANSLATE_NOOP("TForm1", "Puzzle Stacks"), FontKind::Window},
      {&TForm1::Label4, "Label4", false, {744, 40, 68, 14},
       //: Label above the column where the player enters a solution, one line of 68 px in Arial 11 px (about
       //: 13 letters).
       QT_TRANSLATE_NOOP("TForm1", "Solution Stack"), FontKind::Window},
      {&TForm1::Label1, "Label1", false, {512, 232, 107, 16},
       //: Label left of a row of numbers: how many adjacent pairs of letters stand next to each other in the
       //: same order in the hidden stack; also a row's name for screen readers. One line of 107 px in Arial
       //: 13 px (about 19 letters).
       QT_TRANSLATE_NOOP("TForm1", "Correct order pairs"), FontKind::Arial13},
      {&TForm1::Label2, "Label2", false, {501, 256, 118, 16},
       //: Label left of a row of numbers: how many adjacent pairs of letters stand next to each other in the
       //: reversed order in the hidden stack; also a row's name for screen readers. One line of 118 px in
       //: Arial 13 px (about 20 letters).
       QT_TRANSLATE_NOOP("TForm1", "Reversed order pairs"), FontKind::Arial13},
      {&TForm1::Label5, "Label5", true, {30, 21, 107, 16}, QT_TRANSLATE_NOOP("TForm1", "Correct order pairs"),
       FontKind::Arial13},
      {&TForm1::Label6, "Label6", true, {19, 45, 118, 16}, QT_TRANSLATE_NOOP("TForm1", "Reversed order pairs"),
       FontKind::Arial13},
  }};
  for (const LabelDesign& design : LabelDesigns) {
    QWidget* parent = design.inGroupBox ? static_cast<QWidget*>(GroupBox1) : this;
    auto* label = new QLabel(tr(design.text), parent);
    if (design.font != FontKind::Window) label->setFont(DesignFont(design.font));
    // A label grows from the edge its text starts at.
    const QSize size = design.geometry.size().expandedTo(TextSize(*label));
    this->*design.member = Designed(label, design.name, QRect(design.geometry.topLeft(), size));
  }

  SolveBtn = MakeButton(this, "SolveBtn", {480, 392, 75, 25},
                        //: Button that lists every solution of the puzzle on show; 75 by 25 px, Arial 13 px
                        //: (about 10 letters).
                        tr("Solve"));
  CreateBtn = MakeButton(this, "CreateBtn", {752, 392, 75, 25},
                         //: Button that makes a new random puzzle; 75 by 25 px, Arial 13 px (about 10 letters).
                         tr("Create"));
  Memo1 = Designed(new platform::Memo(this), "Memo1", {488, 440, 337, 81});
  //: Name for screen readers of the box where Solve lists the solutions.
  Memo1->setAccessibleName(tr("Solutions"));

  StaticText1 = Designed(new StaticText(this), "StaticText1",
                         {0, height() - FooterHeight, width(), FooterHeight});
  //: The footer's credit line, a link to the maker's web page; %1 is the web address. One line across the
  //: window (870 px) in Arial 13 px bold.
  StaticText1->setText(tr("Brovik, a puzzle of the Brovik project: %1").arg(QString::fromUtf8(FooterAddress)));
  QFont footerFont = DesignFont(FontKind::Arial13, true);
  footerFont.setUnderline(true);
  StaticText1->setFont(footerFont);
  colourFooter();
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  StaticText1->setCursor(Qt::PointingHandCursor);

  const std::array<QWidget*, 8> tabOrder{StringGrid1, StringGrid2, Solutiongrid, SolveBtn,
                                         Memo1,       Memo2,       CreateBtn,    StringGrid3};
  for (std::size_t i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
  StringGrid1->setFocus();
}

void TForm1::bindEvents() {
  auto drawCell = [this](platform::StringGrid& sender, platform::Canvas& canvas, int column, int row,
                         const QRect& rect, platform::CellState state) {
    DrawCell(sender, canvas, column, row, rect, state);
  };
  for (platform::StringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) grid->setOnDrawCell(drawCell);
  Solutiongrid->setOnDrawCell([this](platform::StringGrid& sender, platform::Canvas& canvas, int column, int row,
                                     const QRect& rect, platform::CellState state) {
    SolutiongridDrawCell(sender, canvas, column, row, rect, state);
  });
  Solutiongrid->setOnKeyPress([this](QObject* sender, char& key) { SolutiongridKeyPress(sender, key); });
  connect(SolveBtn, &QPushButton::clicked, this, [this] { SolveBtnClick(SolveBtn); });
  connect(CreateBtn, &QPushButton::clicked, this, [this] { CreateBtnClick(CreateBtn); });
  connect(StaticText1, &StaticText::clicked, this, [this] { StaticText1Click(StaticText1); });
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!StaticText1) return;
  const QRect content = client_->contentRect();
  StaticText1->setGeometry(content.left(), content.bottom() + 1 - FooterHeight, content.width(), FooterHeight);
}

// A desktop that changes its palette changes the window's background under the
// footer.
void TForm1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange && StaticText1) colourFooter();
}

void TForm1::colourFooter() {
  const QPalette window = palette();
  QPalette footerPalette = StaticText1->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    footerPalette.setColor(group, QPalette::WindowText,
                           ReadableColour(FooterColour, window.color(group, QPalette::Link),
                                                    window.color(group, QPalette::Window)));
  }
  StaticText1->setPalette(footerPalette);
}

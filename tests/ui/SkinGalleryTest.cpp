// One of each widget kind the programs use, drawn under every shipped skin and with skins off.
// With ZVK_SCREENSHOTS naming the screenshots folder the pictures are saved in its skins/ (which
// holds the committed ones; run once more with QT_SCALE_FACTOR=1.5 for the large set).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>

#include "MessageWindow.h"
#include "Screenshots.h"
#include "Skins.h"
#include "TwoColourBar.h"

namespace zvk {
namespace {

// Skins shipped with the data, kept apart from any folder the user may choose.
const std::string kSkins = std::string(ZVK_DATA_ROOT) + "/Utils/Skins/";

// The page is built once for every look, and it holds each kind of control in enabled, disabled,
// checked and default states. Every widget is parented through its layout to the page, so deleting
// the page frees them all.
QWidget* ControlsPage() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  // Play is the default button, so skins that style the default state show it beside the plain
  // Stop, the disabled Quick Sim and a tool button.
  auto* buttons = new QGroupBox(QStringLiteral("Buttons"));
  auto* b = new QGridLayout(buttons);
  auto* play = new QPushButton(QStringLiteral("&Play"));
  play->setDefault(true);
  b->addWidget(play, 0, 0);
  b->addWidget(new QPushButton(QStringLiteral("&Stop")), 0, 1);
  auto* disabled = new QPushButton(QStringLiteral("Quick Sim"));
  disabled->setEnabled(false);
  b->addWidget(disabled, 1, 0);
  auto* tool = new QToolButton;
  tool->setText(QStringLiteral("Copy"));
  b->addWidget(tool, 1, 1);
  grid->addWidget(buttons, 0, 0);

  auto* inputs = new QGroupBox(QStringLiteral("Fighter"));
  auto* f = new QGridLayout(inputs);
  f->addWidget(new QLabel(QStringLiteral("Name")), 0, 0);
  f->addWidget(new QLineEdit(QStringLiteral("Jo\u00E3o Damasceno")), 0, 1);
  f->addWidget(new QLabel(QStringLiteral("Punching")), 1, 0);
  auto* spin = new QSpinBox;
  spin->setRange(0, 100);
  spin->setValue(35);
  f->addWidget(spin, 1, 1);
  f->addWidget(new QLabel(QStringLiteral("Weight")), 2, 0);
  auto* real = new QDoubleSpinBox;
  real->setMaximum(400);
  real->setValue(145.5);
  f->addWidget(real, 2, 1);
  f->addWidget(new QLabel(QStringLiteral("Style")), 3, 0);
  auto* combo = new QComboBox;
  // Shot finds this combo box by its object name to open its drop-down, so renaming it breaks that
  // lookup.
  combo->setObjectName(QStringLiteral("cbStyle"));
  combo->addItems({QStringLiteral("Muay Thai"), QStringLiteral("Brazilian Jiu-Jitsu"),
                   QStringLiteral("Wrestling"), QStringLiteral("Boxing")});
  f->addWidget(combo, 3, 1);
  auto* off = new QComboBox;
  off->addItem(QStringLiteral("Midnight.qss"));
  off->setEnabled(false);
  f->addWidget(new QLabel(QStringLiteral("Skin")), 4, 0);
  f->addWidget(off, 4, 1);
  // The group spans rows 0 and 1 of column 1, beside both the button and the option groups.
  grid->addWidget(inputs, 0, 1, 2, 1);

  auto* options = new QGroupBox(QStringLiteral("Simulator configuration"));
  auto* o = new QGridLayout(options);
  auto* colour = new QCheckBox(QStringLiteral("Color comments"));
  colour->setChecked(true);
  o->addWidget(colour, 0, 0);
  o->addWidget(new QCheckBox(QStringLiteral("CAPS lock")), 1, 0);
  auto* greyed = new QCheckBox(QStringLiteral("Play Sounds"));
  greyed->setEnabled(false);
  o->addWidget(greyed, 2, 0);
  auto* oldTime = new QRadioButton(QStringLiteral("Old ZVK time"));
  o->addWidget(oldTime, 0, 1);
  auto* textTime = new QRadioButton(QStringLiteral("In text time"));
  textTime->setChecked(true);
  o->addWidget(textTime, 1, 1);
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setRange(-20, 20);
  slider->setValue(6);
  o->addWidget(new QLabel(QStringLiteral("KO Frequency")), 3, 0);
  o->addWidget(slider, 3, 1);
  auto* health = new QProgressBar;
  health->setValue(72);
  o->addWidget(new QLabel(QStringLiteral("Health")), 4, 0);
  o->addWidget(health, 4, 1);
  // The two-colour bar is the program's own widget, so skins are seen drawing over its custom
  // painting too.
  auto* stamina = new TTwoColourBar(QColor(0, 0, 128), QColor(0, 128, 128));
  stamina->setValue(55);
  o->addWidget(new QLabel(QStringLiteral("Stamina")), 5, 0);
  o->addWidget(stamina, 5, 1);
  grid->addWidget(options, 1, 0);

  // The model is parented to the page and not to the table, so the page's deletion frees it.
  auto* model = new QStandardItemModel(0, 4, page);
  model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Record"),
                                    QStringLiteral("Rank"), QStringLiteral("Country")});
  const char* rows[][4] = {
      {"Rafael Damasceno", "27-4-0", "1", "Brazil"}, {"Reid Oakley", "22-2-0", "2", "Canada"},
      {"Egor Dorofeev", "31-1-0", "3", "Russia"},    {"Filip Zajac", "27-7-2", "4", "Poland"},
      {"Kazuki Kaneda", "31-5-0", "5", "Japan"},     {"Jordan Mabry", "25-7-0", "6", "USA"},
      {"Caio Valadares", "15-0-0", "7", "Brazil"}};
  for (const auto& row : rows) {
    QList<QStandardItem*> items;
    for (const char* cell : row)
      items << new QStandardItem(QString::fromLatin1(cell));
    // Grid check boxes, ticked and not, as the fighter and card grids show them.
    items.front()->setCheckable(true);
    // rowCount is read before appendRow, so it is the new row's index. Rows 0, 2, 4 and 6 come out
    // ticked and the rest unticked.
    items.front()->setCheckState(model->rowCount() % 2 == 0 ? Qt::Checked : Qt::Unchecked);
    model->appendRow(items);
  }
  auto* table = new QTableView;
  table->setModel(model);
  table->setAlternatingRowColors(true);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  // Row 1 is selected while row 0 stays plain, so the selection colour and the alternate row
  // colour are both on show.
  table->selectRow(1);
  table->verticalHeader()->hide();
  table->horizontalHeader()->setStretchLastSection(true);
  table->resizeColumnsToContents();
  table->setMinimumHeight(150);
  grid->addWidget(table, 2, 0, 1, 2);

  auto* pbp = new QPlainTextEdit;
  QString text;
  for (int i = 1; i <= 12; ++i)
    text += QStringLiteral("0:%1 Damasceno lands a hard jab to the head.\n")
                .arg(i * 4, 2, 10, QChar('0'));
  pbp->setPlainText(text);
  pbp->setMinimumHeight(90);
  grid->addWidget(pbp, 3, 0, 1, 2);
  auto* rich = new QTextEdit;
  rich->setHtml(QStringLiteral("<b>Round 1</b>: <i>Valadares</i> circles out."));
  rich->setMaximumHeight(50);
  grid->addWidget(rich, 4, 0, 1, 2);
  return page;
}

// Only the Arena tab has contents; the other two tabs exist to show tab states in the bar.
QMainWindow* Gallery() {
  auto* window = new QMainWindow;
  window->setWindowTitle(QStringLiteral("ZVK"));
  auto* file = window->menuBar()->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open..."));
  window->menuBar()->addMenu(QStringLiteral("&Tools"));
  auto* tabs = new QTabWidget;
  tabs->addTab(ControlsPage(), QStringLiteral("Arena"));
  tabs->addTab(new QWidget, QStringLiteral("Fighters Explorer"));
  tabs->addTab(new QWidget, QStringLiteral("Configuration"));
  window->setCentralWidget(tabs);
  return window;
}

// The window, an open menu, a drop-down list, a tooltip and a message box side by side.
QImage Shot() {
  // The window is owned here and freed when Shot returns, after every piece has been grabbed from
  // it.
  std::unique_ptr<QMainWindow> window(Gallery());
  // The window is at least 560 wide even when its size hint is narrower, so the menu bar and tab
  // bar are not cramped.
  window->resize(window->sizeHint().expandedTo(QSize(560, 0)));
  window->show();
  QApplication::processEvents();
  QPixmap main = window->grab();

  QMenu menu;
  menu.addAction(QStringLiteral("Quick Strategy: Striker"));
  menu.addAction(QStringLiteral("Quick Strategy: Grappler"))->setEnabled(false);
  menu.addSeparator();
  menu.addAction(QStringLiteral("Balanced"));
  // With an active action the menu draws its highlighted-item style, which a skin's selected-item
  // rule changes.
  menu.setActiveAction(menu.actions().first());
  menu.ensurePolished();
  menu.adjustSize();
  QPixmap menuShot = menu.grab();

  QToolTip::showText(QPoint(0, 0), QStringLiteral("Fights will be saved in the fighters' records"));
  QApplication::processEvents();
  QPixmap tip;
  // A tooltip is shown in a top-level label of its own, so that label is found among the
  // application's windows. If none is visible, tip stays null and is left out below.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) tip = w->grab();
  QToolTip::hideText();

  // The images folder is set before the message window is built, since that window takes its icon
  // from there.
  TmessageWindow::SetImagesDir(std::string(ZVK_DATA_ROOT) + "/Utils/Images/");
  TmessageWindow message(nullptr, QStringLiteral("Error"),
                         QStringLiteral("Could not save Rafael Damasceno.txt."),
                         TmessageWindow::mkError, true, true);
  message.show();
  QApplication::processEvents();
  QPixmap box = message.grab();

  auto* combo = window->findChild<QComboBox*>(QStringLiteral("cbStyle"));
  combo->showPopup();
  QApplication::processEvents();
  // Highlighting the third entry, "Wrestling", shows the list's selection colour away from the
  // first row.
  combo->view()->setCurrentIndex(combo->model()->index(2, 0));
  QPixmap list = combo->view()->window()->grab();
  combo->hidePopup();

  // Pieces are laid out pixel for pixel, whatever the screen's scale.
  QList<QImage> side;
  // Pieces that could not be grabbed are skipped, so the side column holds only real pictures.
  for (const QPixmap& piece : {menuShot, list, tip, box})
    if (!piece.isNull()) side << piece.toImage();
  QImage left = main.toImage();
  // With the ratio reset to 1, each picture's width and height are its real pixels, so a screen
  // scaled by 1.5 gives a larger picture and not a rescaled one.
  left.setDevicePixelRatio(1);
  const int gap = 12;
  int sideWidth = 0, sideHeight = 0;
  for (QImage& piece : side) {
    piece.setDevicePixelRatio(1);
    sideWidth = std::max(sideWidth, piece.width());
    sideHeight += piece.height() + gap;
  }
  // A 12-pixel gap frames and separates everything. With a 600x500 window and side pieces of
  // 200x100 and 300x150, sideWidth is 300 and sideHeight is 100+12+150+12 = 274. The shot is then
  // 600+300+36 = 936 by max(500, 274)+24 = 524.
  QImage shot(left.width() + sideWidth + gap * 3, std::max(left.height(), sideHeight) + gap * 2,
              QImage::Format_RGB32);
  shot.fill(QColor(0x80, 0x80, 0x80));
  QPainter p(&shot);
  p.drawImage(gap, gap, left);
  int y = gap;
  for (const QImage& piece : side) {
    p.drawImage(left.width() + gap * 2, y, piece);
    y += piece.height() + gap;
  }
  return shot;
}

TEST(SkinGalleryTest, EverySkinChangesTheLook) {
  // The unskinned picture is taken first, as the baseline every skin is compared with.
  DisableSkins();
  const QImage plain = Shot();
  const QString folder = test::ScreenshotFolder(QStringLiteral("skins"));
  // Screens with a pixel ratio above 1.2 save under "-1.5x.png" and others under "-1x.png", so the
  // two sets do not overwrite each other.
  const QString suffix =
      QStringLiteral("-%1x.png")
          .arg(qApp->primaryScreen()->devicePixelRatio() > 1.2 ? QStringLiteral("1.5")
                                                               : QStringLiteral("1"));
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    plain.save(folder + "/NoSkin" + suffix);
  }
  for (const QString& name : SkinNames(kSkins)) {
    ASSERT_TRUE(ApplySkin(kSkins, name.toStdString()));
    const QImage skinned = Shot();
    // A skin that leaves the picture identical to the unskinned one fails here and is named in the
    // message.
    EXPECT_NE(skinned, plain) << name.toStdString();
    // The saved name drops the extension, so "Midnight.qss" would be saved as Midnight-1x.png.
    if (!folder.isEmpty()) skinned.save(folder + "/" + QFileInfo(name).baseName() + suffix);
  }
  // Skins are turned off again so that later tests start from the plain look.
  DisableSkins();
}

}  // namespace
}  // namespace zvk

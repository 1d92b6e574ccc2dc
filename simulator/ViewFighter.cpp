/*
 * Shows one fighter's profile: a header with photo, flag and summary labels, a page of attribute
 * values with bars, and a sortable table of the fight record with export and copy commands. The
 * caller sets FighterFile and calls Execute, which through FormShow loads the fighter into a new
 * object, fills the header and attributes (ShowFighter) and then the record table, warns of any
 * unread history and runs the dialog. The record rows sit in TProfileRecordModel, which colours
 * each row by its result, behind a sort proxy; HTML and Excel exports read the proxy, so they
 * follow the sort on screen, while the text file and the clipboard take the fighter's record
 * lines.
 */
#include "ViewFighter.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "ApplicationUtils.h"
#include "BoutMaking.h"
#include "CustomFiles.h"
#include "GridExport.h"
#include "MessageWindow.h"
#include "Paths.h"
#include "PictureCache.h"
#include "ProgramLauncher.h"
#include "SaveFileDialog.h"
#include "ScaledPicture.h"
#include "Text1252.h"
#include "TextFile.h"
#include "TwoColourBar.h"
#include "Widgets.h"

namespace zvk::simulator {

// ---- The record grid ----

namespace {

std::vector<TRowColumn<TProfileRecordRow>> ProfileRecordColumns() {
  using TRow = TProfileRecordRow;
  // The pointer-to-member lets one lambda serve all six string columns: each column reads its own
  // field of the row.
  auto text = [](const char* header, std::string TRow::*field) {
    TRowColumn<TRow> c;
    c.Header = QObject::tr(header);
    c.Display = [field](const TRow& row) -> QVariant { return ToQString(row.*field); };
    return c;
  };
  TRowColumn<TRow> round;
  round.Header = QObject::tr("Round");
  round.Display = [](const TRow& row) -> QVariant { return row.Round; };  // sorts as a number
  round.Alignment = Qt::AlignRight | Qt::AlignVCenter;
  // Description comes last, so the grid's stretched last section gives it the width left over.
  return {text("Versus", &TRow::Versus),
          text("Result Type", &TRow::ResultType),
          text("Result", &TRow::Result),
          text("Event", &TRow::Event),
          round,
          text("Time", &TRow::Time),
          text("Description", &TRow::Description)};
}

}  // namespace

TProfileRecordModel::TProfileRecordModel(QObject* parent)
    : TRowTableModel(ProfileRecordColumns(), parent) {
  // Each row is coloured by its result through RowColour.
  SetRowColour([](const TProfileRecordRow& row) { return TfViewFighter::RowColour(row.Result); });
}

// ---- The view ----

TfViewFighter::TfViewFighter(const TApplicationUtils& utils, IProgramLauncher& launcher,
                             QWidget* parent)
    : QDialog(parent), utils_(utils), launcher_(launcher) {
  setObjectName(QStringLiteral("fViewFighter"));
  setWindowTitle(tr("View Fighter"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildHeader());
  pcFighter = new QTabWidget;
  pcFighter->setObjectName(QStringLiteral("pcFighter"));
  tsStats = BuildStatsPage();
  tsRecord = BuildRecordPage();
  pcFighter->addTab(tsStats, tr("Fighter &stats"));
  pcFighter->addTab(tsRecord, tr("&Record"));
  layout->addWidget(pcFighter, 1);

  auto* buttons = new QHBoxLayout;
  TeButton1 = new QPushButton(tr("&Open in editor"));
  TeButton1->setObjectName(QStringLiteral("TeButton1"));
  TeButton1->setToolTip(tr("Open the fighter in the fighter editor"));
  TeButton2 = new QPushButton(tr("&Close"));
  TeButton2->setObjectName(QStringLiteral("TeButton2"));
  // Close is the default button, so Enter closes the profile.
  TeButton2->setDefault(true);
  buttons->addWidget(TeButton1);
  buttons->addStretch(1);
  buttons->addWidget(TeButton2);
  layout->addLayout(buttons);

  connect(TeButton1, &QPushButton::clicked, this, [this] { TeButton1Click(); });
  connect(TeButton2, &QPushButton::clicked, this, [this] { TeButton2Click(); });
  // Tab order goes from the tabs to the record grid and then the two buttons.
  setTabOrder(pcFighter, cxGrid2);
  setTabOrder(cxGrid2, TeButton1);
  setTabOrder(TeButton1, TeButton2);
  resize(820, 620);
  // Runs after the header is built, since it writes into lbName.
  FormCreate();
}

QWidget* TfViewFighter::BuildHeader() {
  auto* header = new QWidget;
  auto* layout = new QHBoxLayout(header);
  layout->setContentsMargins(0, 0, 0, 0);
  Image1 = new TScaledPicture(QSize(120, 160));
  Image1->setObjectName(QStringLiteral("Image1"));
  layout->addWidget(Image1);

  auto* texts = new QVBoxLayout;
  auto* nameRow = new QHBoxLayout;
  lbName = new QLabel;
  lbName->setObjectName(QStringLiteral("lbName"));
  QFont big = lbName->font();
  big.setBold(true);
  // The name is set 1.6 times the normal size and can be selected for copying.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  lbName->setFont(big);
  lbName->setTextInteractionFlags(Qt::TextSelectableByMouse);
  imFlag = new TScaledPicture(QSize(36, 24));
  imFlag->setObjectName(QStringLiteral("imFlag"));
  nameRow->addWidget(imFlag);
  nameRow->addWidget(lbName, 1);
  texts->addLayout(nameRow);

  lbHeight = ValueLabel("lbHeight");
  lbWeight = ValueLabel("lbWeight");
  lbBirthDate = ValueLabel("lbBirthDate");
  lbRecord = ValueLabel("lbRecord");
  lbRanking = ValueLabel("lbRanking");
  lbExcitement = ValueLabel("lbExcitement");
  auto* grid = new QGridLayout;
  // Height, weight and birth date on the left, record, ranking and excitement on the right, both
  // columns sharing width equally.
  grid->addWidget(lbHeight, 0, 0);
  grid->addWidget(lbWeight, 1, 0);
  grid->addWidget(lbBirthDate, 2, 0);
  grid->addWidget(lbRecord, 0, 1);
  grid->addWidget(lbRanking, 1, 1);
  grid->addWidget(lbExcitement, 2, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  texts->addLayout(grid);
  texts->addStretch(1);
  layout->addLayout(texts, 1);
  return header;
}

QWidget* TfViewFighter::BuildStatsPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsStats"));
  auto* grid = new QGridLayout(page);
  // Two columns of rows keep the nineteen attributes in view without scrolling.
  const int perColumn = (kProfileAttributeCount + 1) / 2;
  for (int i = 0; i < kProfileAttributeCount; ++i) {
    const TProfileAttribute& a = ProfileAttributes()[static_cast<size_t>(i)];
    auto* caption = new QLabel(QString::fromLatin1(a.Caption));
    auto* value = new QLabel(QStringLiteral("0.0"));
    value->setObjectName(QString::fromLatin1(a.Label));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for a five-character value such as "00,00" plus 4 pixels, so values line up on the
    // right.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00,00")) + 4);
    auto* bar = new TTwoColourBar(QColor(0x1e, 0x6f, 0xd9), QColor(0x2e, 0xcc, 0x71));
    bar->setObjectName(QString::fromLatin1(a.Bar));
    bar->setRange(0, kProfileBarMaximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setToolTip(QString::fromLatin1(a.Caption));
    // Labels and bars are stored at the attribute's index, which is how ShowFighter finds them
    // again.
    ValueLabels[static_cast<size_t>(i)] = value;
    Bars[static_cast<size_t>(i)] = bar;
    const int row = i % perColumn;
    // Each attribute column uses three grid columns plus one empty gap column, which is why the
    // next starts four further on.
    const int column = (i / perColumn) * 4;
    grid->addWidget(caption, row, column);
    grid->addWidget(value, row, column + 1);
    grid->addWidget(bar, row, column + 2);
    grid->setColumnStretch(column + 2, 1);
  }
  // Column 3 is the gap between the two attribute columns and is kept at least 16 pixels wide.
  grid->setColumnMinimumWidth(3, 16);
  // The stretching row under the last one keeps the rows packed at the top of the page.
  grid->setRowStretch(perColumn, 1);
  return page;
}

QWidget* TfViewFighter::BuildRecordPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tsRecord"));
  auto* layout = new QVBoxLayout(page);
  cxRecord = new TProfileRecordModel(this);
  cxRecord->setObjectName(QStringLiteral("cxRecord"));
  cxRecordSorted = new QSortFilterProxyModel(this);
  cxRecordSorted->setSourceModel(cxRecord);
  // The proxy sorts on SortRole rather than the displayed text.
  cxRecordSorted->setSortRole(SortRole);
  cxGrid2 = new QTableView;
  cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
  cxGrid2->setModel(cxRecordSorted);
  cxGrid2->setSortingEnabled(true);
  cxGrid2->sortByColumn(-1, Qt::AscendingOrder);  // history order until a header is clicked
  cxGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
  cxGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  cxGrid2->setAlternatingRowColors(false);
  cxGrid2->setWordWrap(false);
  cxGrid2->verticalHeader()->setVisible(false);
  // Columns follow their texts under any skin's font; the description takes what is left.
  cxGrid2->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  cxGrid2->horizontalHeader()->setStretchLastSection(true);
  cxGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
  cxGrid2->setToolTip(tr("Right-click to export or copy the record"));
  layout->addWidget(cxGrid2);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  ExportasHTML1 = PopupMenu1->addAction(tr("Export to &HTML"));
  ExportasExcel1 = PopupMenu1->addAction(tr("Export to &Excel"));
  ExportasText1 = PopupMenu1->addAction(tr("Export to &Text"));
  PopupMenu1->addSeparator();
  CopyasText1 = PopupMenu1->addAction(tr("&Copy to Clipboard"));
  ExportasHTML1->setObjectName(QStringLiteral("ExportasHTML1"));
  ExportasExcel1->setObjectName(QStringLiteral("ExportasExcel1"));
  ExportasText1->setObjectName(QStringLiteral("ExportasText1"));
  CopyasText1->setObjectName(QStringLiteral("CopyasText1"));
  connect(ExportasHTML1, &QAction::triggered, this, [this] { ExportasHTML1Click(); });
  connect(ExportasExcel1, &QAction::triggered, this, [this] { ExportasExcel1Click(); });
  connect(ExportasText1, &QAction::triggered, this, [this] { ExportasText1Click(); });
  connect(CopyasText1, &QAction::triggered, this, [this] { CopyasText1Click(); });
  connect(cxGrid2, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(cxGrid2->viewport()->mapToGlobal(at)); });
  return page;
}

void TfViewFighter::FormCreate() {
  // An empty fighter before any file is read, so the exports and the editor button always have an
  // object.
  Fighter = std::make_shared<TFighter>();
  lbName->setText(tr("No fighter selected"));
}

bool TfViewFighter::FormShow() {
  // A fighter that cannot be shown leaves the record table as it was.
  if (!ShowFighter()) return false;
  FillRecordGrid();
  return true;
}

int TfViewFighter::Execute() {
  // Without a readable fighter file the dialog is never shown and the call reports Rejected.
  if (!FormShow()) return QDialog::Rejected;
  const std::string unread = UnreadHistoryText(*Fighter);
  // The warning comes before exec(), so it is seen before the profile window opens.
  if (!unread.empty())
    TmessageWindow::Show(this, tr("Fight history"), ToQString(unread), TmessageWindow::mkWarning,
                         false, true);
  return exec();
}

bool TfViewFighter::ShowFighter() {
  // An empty or missing FighterFile changes nothing and keeps the fighter shown before.
  if (FighterFile.empty() || !FileExists(FighterFile)) return false;
  auto fighter = std::make_shared<TFighter>();
  fighter->LoadFromFile(FighterFile, utils_.RecordsDir);
  // The fighter is read into a new object and only then replaces Fighter.
  Fighter = fighter;
  const TFighter& f = *Fighter;

  QPixmap photo = TPictureCache::Get(PicturePath(utils_.PicsDir, f.Name));
  if (photo.isNull()) photo = TPictureCache::Get(utils_.PicsDir + "Default.jpg");
  Image1->SetPicture(photo);
  // A country that cannot be a file name names no flag; the flag shown stays.
  if (IsSafeFileName(f.Country)) {
    const QPixmap flag = TPictureCache::Get(FlagPicturePath(utils_.UtilsDir, f.Country));
    // A flag picture that is not found also leaves the flag shown before.
    if (!flag.isNull()) imFlag->SetPicture(flag);
  }

  for (int i = 0; i < kProfileAttributeCount; ++i) {
    const double value = f.Attribute(ProfileAttributes()[static_cast<size_t>(i)].Attribute);
    ValueLabels[static_cast<size_t>(i)]->setText(ToQString(ProfileAttributeText(value)));
    Bars[static_cast<size_t>(i)]->setValue(ProfileBarPosition(value));
  }
  const TProfileHeader h = ProfileHeader(f);
  lbName->setText(ToQString(h.Name));
  lbWeight->setText(ToQString(h.Weight));
  lbHeight->setText(ToQString(h.Height));
  lbBirthDate->setText(ToQString(h.BirthDate));
  lbRecord->setText(ToQString(h.Record));
  lbRanking->setText(ToQString(h.Ranking));
  lbExcitement->setText(tr("Excitement: ") + ToQString(PopularityText(f, utils_.Misc)));
  return true;
}

void TfViewFighter::FillRecordGrid() {
  // The rows are replaced as a whole, and the proxy sorts them again by the current column.
  cxRecord->SetRows(ProfileRecordRows(*Fighter));
}

// "L" gives red and "W" green; any other result, including an empty one, gives a default (invalid)
// QColor.
QColor TfViewFighter::RowColour(const std::string& result) {
  if (result == "L") return QColor(255, 113, 113);
  if (result == "W") return QColor(128, 255, 128);
  return {};
}

std::string TfViewFighter::ExportPath(const std::string& extension, const QString& filter) {
  // Proposes the fighter's file stem plus the extension in the custom folder; an empty path means
  // the user cancelled, which every caller checks.
  return ChooseSaveFile(this, tr("Export record"), utils_.CustomDir,
                        ProfileRecordFileStem(*Fighter) + extension, filter);
}

void TfViewFighter::RecordSaved(const std::string& path) {
  TmessageWindow::Show(this, tr("Record saved"),
                       tr("Record saved in %1").arg(ToQString(ShownPath(path))),
                       TmessageWindow::mkSuccess, false, true);
}

void TfViewFighter::ExportasHTML1Click() {
  const std::string path = ExportPath(".html", kWebPages);
  if (path.empty()) return;
  // Reads the sorted proxy, so the page lists the rows in the order on screen, and uses the file
  // stem as its title.
  ExportGridToHtml(*cxRecordSorted, PathToQString(path),
                   ToQString(ProfileRecordFileStem(*Fighter)));
  RecordSaved(path);
}

void TfViewFighter::ExportasExcel1Click() {
  // A real workbook, so it carries the extension spreadsheet programs expect of one.
  const std::string path = ExportPath(".xlsx", kWorkbooks);
  if (path.empty()) return;
  // Also reads the sorted proxy, and passes the fighter's name.
  ExportGridToXlsx(*cxRecordSorted, PathToQString(path), ToQString(Fighter->Name));
  RecordSaved(path);
}

void TfViewFighter::ExportasText1Click() {
  const std::string path = ExportPath(".txt", kTextFiles);
  if (path.empty()) return;
  // The text file is built from the fighter's record lines, not from the grid, so the grid's sort
  // does not change it.
  SavePeopleText(path, ProfileRecordLines(*Fighter));
  RecordSaved(path);
}

void TfViewFighter::CopyasText1Click() {
  // Copies the same lines as the text export, joined into one text, with no message.
  QGuiApplication::clipboard()->setText(ToQString(JoinLines(ProfileRecordLines(*Fighter))));
}

std::string TfViewFighter::FighterEditorProgram() const {
#ifdef Q_OS_WIN
  const char* program = "../Rostel2.exe";
#else
  const char* program = "../Rostel2";
#endif
  // The editor sits one directory above AppPath: with AppPath "/opt/app/sim/",
  // "/opt/app/sim/../name" is cleaned to "/opt/app/name".
  return PathFromQString(QDir::cleanPath(PathToQString(utils_.AppPath + program)));
}

void TfViewFighter::TeButton1Click() {
  // Nobody waits for the editor, and a failed start shows nothing, as for every program the
  // simulator starts.
  launcher_.StartDetached(PathToQString(FighterEditorProgram()),
                          {PathToQString(Fighter->FileName)});
}

void TfViewFighter::TeButton2Click() {
  // close() ends exec() as a rejection.
  close();
}

}  // namespace zvk::simulator

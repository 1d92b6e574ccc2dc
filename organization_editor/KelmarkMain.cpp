// Start-up, the services every page uses (trace log, message texts, log file, error handler) and
// the window's frame: the three pages and the bottom bar.
#include "KelmarkMain.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Champions.h"
#include "EditWatch.h"
#include "ErrorReport.h"
#include "ExceptionGuard.h"
#include "MessageWindow.h"
#include "OrganizationEditing.h"
#include "Paths.h"
#include "RefereeModel.h"
#include "RosterModel.h"
#include "ScrollingPage.h"
#include "Skins.h"
#include "Text1252.h"

namespace zvk::kelmark {

TForm1::TForm1(const std::string& appPath, QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(tr("Organization Editor"));
  ChooseFile = [](QWidget* owner, const QString& caption, const QString& folder,
                  const QString& filter) {
    return QFileDialog::getOpenFileName(owner, caption, folder, filter);
  };
  // The folders come first: the message window's icons and the error handler's log file need
  // them, and neither may fail.
  AppUtils = std::make_unique<TApplicationUtils>(appPath, &LogLines, false);
  TmessageWindow::SetImagesDir(AppUtils->ImagesDir);
  TmessageWindow::SetTraceHook(
      [this](const std::string& tag, const std::string& text) { AddLogEntry(tag, text); });
  SetErrorHandler([this](const QString& message) { ApplicationEvents1Exception(message); });
  Organization = std::make_shared<TOrganization>();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  PageControl = new QTabWidget(central);
  TeTabSheet1 = BuildOrganizationPage();
  TeTabSheet2 = BuildFightingSystemPage();
  TeTabSheet3 = BuildFightersPage();
  // The two pages of controls scroll when the window is lower than they are, so the window keeps
  // within a 1366 x 768 screen under every skin; the Fighters page's grid scrolls already.
  PageControl->addTab(ScrollingPage(TeTabSheet1), tr("&Organization"));
  PageControl->addTab(ScrollingPage(TeTabSheet2), tr("Fighting S&ystem"));
  PageControl->addTab(TeTabSheet3, tr("&Fighters"));
  TeTabSheet1->installEventFilter(this);
  layout->addWidget(PageControl, 1);

  auto* bar = new QHBoxLayout;
  btnSaveOrg = new QPushButton(tr("&Save Organization"), central);
  btnLoadOrg = new QPushButton(tr("&Load Organization"), central);
  btCreateLog = new QPushButton(tr("Create Lo&g"), central);
  btNewOrg = new QPushButton(tr("&New Organization"), central);
  btCreateLog->setToolTip(tr("Write the editor's log into the log folder"));
  bar->addWidget(btnSaveOrg);
  bar->addWidget(btnLoadOrg);
  bar->addStretch(1);
  bar->addWidget(btCreateLog);
  bar->addWidget(btNewOrg);
  layout->addLayout(bar);
  connect(btnSaveOrg, &QPushButton::clicked, this, &TForm1::btnSaveOrgClick);
  connect(btnLoadOrg, &QPushButton::clicked, this, &TForm1::btnLoadOrgClick);
  connect(btCreateLog, &QPushButton::clicked, this, &TForm1::btCreateLogClick);
  connect(btNewOrg, &QPushButton::clicked, this, &TForm1::btNewOrgClick);
  setCentralWidget(central);
  ConnectOrganizationControls();

  // The size the window opens at, room for the three pages at the usual font sizes; the layouts
  // keep every control whole at any scale.
  resize(900, 680);
  FormCreate();
  fChampions = new TfChampions(AppUtils->ImagesDir, this);
  WatchEdits();
  Modified = false;
}

void TForm1::WatchEdits() {
  // Every control of the two pages writes the organization when its value changes, and the
  // grids' ticks and names are edits not yet applied; loading, "New Organization" and saving
  // clear the flag after they filled the pages.
  auto mark = [this] { Modified = true; };
  for (QWidget* page : {TeTabSheet1, TeTabSheet2})
    WatchEditsBelow(page, this, mark);
  connect(cxRefTable, &QAbstractItemModel::dataChanged, this, mark);
  connect(RosterModel, &QAbstractItemModel::dataChanged, this, mark);
}

bool TForm1::MayDiscardChanges() {
  if (!Modified) return true;
  const QString who = Organization->Name.empty()
                          ? tr("The organization")
                          : tr("The organization \"%1\"").arg(ToQString(Organization->Name));
  return AskDiscardChanges(this, who);
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (MayDiscardChanges())
    event->accept();
  else
    event->ignore();
}

TForm1::~TForm1() {
  SetErrorHandler({});
  TmessageWindow::SetTraceHook({});
}

void TForm1::FormCreate() {
  // Each step on its own: a missing Weight.txt or Messages.txt is reported and the rest still
  // starts.
  GuardCall([this] { AppUtils->LoadWeightClasses(); });
  FighterLists = std::make_unique<TFighterListUtils>(*AppUtils, &LogLines, false);
  GuardCall([this] { FighterLists->loadFighters(); });
  GuardCall([this] { Messages.Load(AppUtils->UtilsDir); });
  GuardCall([this] { ApplySkinPreferences(); });
  // The controls show the organization held from the first moment, so what is seen is what a
  // save writes.
  ShowOrganization();
  UpdateWarningIcons();
}

void TForm1::ApplySkinPreferences() {
  const TSkinPreferences skin = ReadSkinPreferences(AppUtils->UtilsDir);
  if (skin.DisableSkins || skin.SkinName.empty()) {
    DisableSkins();
    return;
  }
  QString error;
  if (!ApplySkin(JoinPath(AppUtils->UtilsDir, "Skins/"), skin.SkinName, &error))
    AddLogEntry("FormCreate", "Skin not applied: " + FromQString(error));
}

void TForm1::AddLogEntry(const std::string& tag, const std::string& detail) {
  LogLines.AddLogEntry(tag, detail);
}

std::string TForm1::MessageText(int index, const std::string& p1, const std::string& p2) const {
  return Messages.Text(index, p1, p2);
}

int TForm1::ShowMessage(const QString& caption, const std::string& text, int kind) {
  return TmessageWindow::Show(this, caption, ToQString(text), kind);
}

std::string TForm1::LogFilePath() const {
  return EditorLogPath(AppUtils->LogDir, "Kelmark", LocalNow());
}

void TForm1::btCreateLogClick() {
  LogLines.SaveToFile(LogFilePath());
}

void TForm1::ApplicationEvents1Exception(const QString& message) {
  ReportUnhandledError(this, LogLines, {FromQString(message)}, LogFilePath(), message);
}

void TForm1::UpdateWarningIcons() {
  imNoFighters->setVisible(Organization->FighterCount() == 0);
  imNoRef->setVisible(Organization->Referees.empty());
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TeTabSheet1 && event->type() == QEvent::Show) TeTabSheet1Show();
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::TeTabSheet1Show() {
  UpdateWarningIcons();
}

QString TForm1::OpenFile(const QString& caption, const std::string& folder, const QString& filter) {
  return ChooseFile(this, caption, PathToQString(folder), filter);
}

}  // namespace zvk::kelmark

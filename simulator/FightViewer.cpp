/*
 * Builds the play-by-play viewer: a read-only following text with a popup of Save, Copy and Close
 * whose actions also work as window shortcuts. OpenBout makes a non-blocking viewer that frees
 * itself when closed, filled from a bout's play-by-play lines. SetLines turns the std::string
 * lines into QStrings for the text. Lines and LinesOf read them back by splitting the plain text
 * at newlines, and those lines are what Save writes into the chosen file.
 */
#include "FightViewer.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "CustomFiles.h"
#include "FollowingText.h"
#include "MessageWindow.h"
#include "SaveFileDialog.h"
#include "Text1252.h"
#include "TraceLog.h"

namespace zvk::simulator {

TfViewFight::TfViewFight(QWidget* owner, std::string customDir)
    : QDialog(owner), customDir_(std::move(customDir)) {
  setObjectName(QStringLiteral("fViewFight"));
  setWindowTitle(tr("PBP Viewer"));
  setSizeGripEnabled(true);
  auto* layout = new QVBoxLayout(this);
  reText = new TFollowingText;
  reText->setObjectName(QStringLiteral("reText"));
  reText->setReadOnly(true);
  // With a custom policy a right click only emits customContextMenuRequested, which the connection
  // below answers with PopupMenu1 in place of the text's standard menu.
  reText->setContextMenuPolicy(Qt::CustomContextMenu);
  layout->addWidget(reText);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Save1 = PopupMenu1->addAction(tr("&Save"));
  Save1->setShortcut(QKeySequence::Save);
  Copy1 = PopupMenu1->addAction(tr("&Copy"));
  Copy1->setShortcut(QKeySequence::Copy);
  PopupMenu1->addSeparator();
  Close1 = PopupMenu1->addAction(tr("C&lose"));
  // The shortcuts work without opening the popup.
  for (QAction* action : {Save1, Copy1, Close1}) {
    // Adding each action to the dialog as well, with a window context, lets its key fire wherever
    // the focus is in this window; an action held only by the menu is reachable only while the
    // menu is open.
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
  }
  connect(Save1, &QAction::triggered, this, [this] { Save1Click(); });
  connect(Copy1, &QAction::triggered, this, [this] { Copy1Click(); });
  connect(Close1, &QAction::triggered, this, [this] { Close1Click(); });
  connect(reText, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(reText->mapToGlobal(at)); });
  resize(640, 560);
}

TfViewFight* TfViewFight::OpenBout(QWidget* owner, const TBout& bout,
                                   const std::string& customDir) {
  // No window is made at all, so callers must check for null before using the result.
  if (bout.PBPLines.empty()) return nullptr;
  auto* viewer = new TfViewFight(owner, customDir);
  // The dialog deletes itself when closed, so the returned pointer must not be kept past that.
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->SetLines(bout.PBPLines);
  // Title only names the saved file; the window caption set in the constructor stays.
  viewer->Title = bout.VersusText();
  viewer->show();
  return viewer;
}

void TfViewFight::SetLines(const TStrings& lines) {
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines)
    text.push_back(ToQString(line));
  reText->SetLines(text);
}

TStrings TfViewFight::Lines() const {
  return LinesOf(*reText);
}

TStrings TfViewFight::LinesOf(const QPlainTextEdit& edit) {
  TStrings lines;
  const QString text = edit.toPlainText();
  // Splitting an empty text would give one empty line, so an empty text gives no lines instead.
  if (text.isEmpty()) return lines;
  for (const QString& line : text.split(QLatin1Char('\n')))
    lines.push_back(FromQString(line));
  return lines;
}

void TfViewFight::Save1Click() {
  const std::string path =
      ChooseSaveFile(this, tr("Save PBP"), customDir_, PBPFileName(Title, LocalNow()), kTextFiles);
  // An empty path means the save dialog was cancelled: nothing is written and no message is shown.
  if (path.empty()) return;
  SavePeopleText(path, Lines());
  TmessageWindow::Show(this, tr("Save"), tr("File saved %1").arg(ToQString(ShownPath(path))),
                       TmessageWindow::mkSuccess, false, true);
}

void TfViewFight::Copy1Click() {
  reText->copy();
}

void TfViewFight::Close1Click() {
  close();
}

}  // namespace zvk::simulator

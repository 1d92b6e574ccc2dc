/*
 * Puts the merge question to the user as a modal dialog. Ask turns the conflicts into one text,
 * and lets a hook answer it if one is set. Otherwise it runs a dialog and reads the answer that a
 * button stored. The two keep buttons store their choice and accept. Cancel, Escape and the
 * window's close button all go through reject, which closes the dialog only when canCancel allows
 * it.
 */
#include "ConflictDialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Text1252.h"

namespace zvk {

namespace {

// One hook shared by every Ask in the program; it stays empty until SetAnswerHook gives it one.
TConflictDialog::TAnswerHook& Hook() {
  static TConflictDialog::TAnswerHook hook;
  return hook;
}

}  // namespace

TMergeChoice TConflictDialog::Ask(QWidget* parent, const std::vector<TFileConflicts>& conflicts,
                                  bool canCancel) {
  const QString text = ToQString(ConflictText(conflicts));
  // With a hook no window is built, so the hook sees exactly the text the dialog would show.
  if (Hook()) return Hook()(text);
  TConflictDialog dialog(parent, text, canCancel);
  dialog.exec();
  // A dialog closed through reject never touched answer_, so its answer is the Cancel it started
  // with.
  return dialog.Answer();
}

TConflictResolver TConflictDialog::Resolver(QWidget* parent, bool canCancel) {
  // The lambda keeps the parent pointer itself, so the parent must still exist whenever the
  // resolver runs.
  return [parent, canCancel](const std::vector<TFileConflicts>& conflicts) {
    return Ask(parent, conflicts, canCancel);
  };
}

void TConflictDialog::SetAnswerHook(TAnswerHook hook) {
  Hook() = std::move(hook);
}

TConflictDialog::TConflictDialog(QWidget* parent, const QString& text, bool canCancel)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      answer_(TMergeChoice::Cancel),
      canCancel_(canCancel) {
  setObjectName(QStringLiteral("ConflictDialog"));
  setWindowTitle(tr("Changed by another program"));

  mConflicts = new QPlainTextEdit(this);
  mConflicts->setObjectName(QStringLiteral("mConflicts"));
  mConflicts->setReadOnly(true);
  // Wrapped: the explanation is one long line, and no part of it may hide past the edge.
  mConflicts->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  mConflicts->setPlainText(text);
  // Fixed-pitch, so this program's line and the disk's stand one above the other.
  mConflicts->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  mConflicts->setMinimumSize(480, 200);

  btKeepMine = new QPushButton(tr("Keep &mine"), this);
  btKeepMine->setObjectName(QStringLiteral("btKeepMine"));
  btKeepMine->setToolTip(tr("Write this program's lines where both changed the same"));
  btKeepTheirs = new QPushButton(tr("Keep &theirs"), this);
  btKeepTheirs->setObjectName(QStringLiteral("btKeepTheirs"));
  btKeepTheirs->setToolTip(tr("Keep the other program's lines where both changed the same"));
  btCancel = new QPushButton(tr("&Cancel"), this);
  btCancel->setObjectName(QStringLiteral("btCancel"));
  btCancel->setToolTip(tr("Save nothing now"));
  // Hidden rather than left out, so the layout and the object names stay the same in both modes.
  btCancel->setVisible(canCancel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btKeepMine);
  buttons->addWidget(btKeepTheirs);
  buttons->addWidget(btCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mConflicts, 1);
  layout->addLayout(buttons);
  resize(640, 360);

  connect(btKeepMine, &QPushButton::clicked, this, [this] {
    answer_ = TMergeChoice::KeepMine;
    accept();
  });
  connect(btKeepTheirs, &QPushButton::clicked, this, [this] {
    answer_ = TMergeChoice::KeepTheirs;
    accept();
  });
  connect(btCancel, &QPushButton::clicked, this, &TConflictDialog::reject);
  // Enter picks Keep theirs.
  btKeepTheirs->setDefault(true);
  btKeepTheirs->setFocus();
}

void TConflictDialog::reject() {
  // Without a Cancel the question has no way out but an answer: either side's lines would
  // otherwise go unasked.
  if (!canCancel_) return;
  answer_ = TMergeChoice::Cancel;
  QDialog::reject();
}

}  // namespace zvk

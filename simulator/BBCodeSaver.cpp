/*
 * Saves the play-by-play with bulletin-board tags, laying out one row per wrapped item with an
 * editable begin and end tag around read-only names or an editable custom text. The caller fills
 * Lines and the five name fields before showing it, and every show copies those fields into the
 * name edits. Save turns Lines and Settings() into tagged lines, asks for a path in customDir_,
 * writes them and remembers the path, leaving the dialog open for another save; Cancel rejects.
 */
#include "BBCodeSaver.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "CustomFiles.h"
#include "MessageWindow.h"
#include "SaveFileDialog.h"
#include "Text1252.h"
#include "TraceLog.h"

namespace zvk::simulator {

namespace {

// The edit is created without a parent and is reparented when the constructor adds it to the grid,
// which the dialog's layout owns.
QLineEdit* Edit(const char* name, const QString& text, bool readOnly) {
  auto* edit = new QLineEdit(text);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(readOnly);
  // The names shown are not typed into: they stay out of the tab order.
  if (readOnly) edit->setFocusPolicy(Qt::ClickFocus);
  return edit;
}

std::string TextOf(const QLineEdit* edit) {
  return FromQString(edit->text());
}

}  // namespace

TfSaveFormat::TfSaveFormat(QWidget* owner, std::string customDir, TTraceLog* log)
    : QDialog(owner), customDir_(std::move(customDir)), log_(log) {
  setObjectName(QStringLiteral("fSaveFormat"));
  setWindowTitle(tr("Save With Format"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  // Columns 1 to 4 share the spare width 2:3:3:2 (begin tag, full text, nickname, end tag); the
  // caption column 0 does not stretch.
  for (const auto& [column, stretch] : {std::pair{1, 2}, {2, 3}, {3, 3}, {4, 2}})
    grid->setColumnStretch(column, stretch);
  // The third header is blank: that column holds nicknames, or is covered by the single text of
  // the other rows.
  const QStringList headers = {tr("Begin tag"), tr("Text"), QString(), tr("End tag")};
  for (int c = 0; c < headers.size(); ++c) {
    auto* label = new QLabel(headers[c]);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    grid->addWidget(label, 0, c + 1);
  }

  edBBCodeBeginF1 = Edit("edBBCodeBeginF1", QStringLiteral("[color=green][b]"), false);
  edF1Full = Edit("edF1Full", QString(), true);
  edF1Nick = Edit("edF1Nick", QString(), true);
  edBBCodeEndF1 = Edit("edBBCodeEndF1", QStringLiteral("[/b][/color]"), false);
  edBBCodeBeginF2 = Edit("edBBCodeBeginF2", QStringLiteral("[color=red][b]"), false);
  edF2Full = Edit("edF2Full", QString(), true);
  edF2Nick = Edit("edF2Nick", QString(), true);
  edBBCodeEndF2 = Edit("edBBCodeEndF2", QStringLiteral("[/b][/color]"), false);
  edBBCodeBeginRef = Edit("edBBCodeBeginRef", QStringLiteral("[color=blue][b]"), false);
  edRefFull = Edit("edRefFull", QString(), true);
  // The referee's nickname and the rounds header are fixed read-only texts; FormShow fills only
  // the full names and the fighters' nicknames.
  edRefNick = Edit("edRefNick", tr("Referee or Ref"), true);
  edBBCodeEndRef = Edit("edBBCodeEndRef", QStringLiteral("[/b][/color]"), false);
  edBBCodeBeginRounds = Edit("edBBCodeBeginRounds", QStringLiteral("[b]"), false);
  TeSEdit14 = Edit("TeSEdit14", tr("Rounds Header"), true);
  edBBCodeEndRounds = Edit("edBBCodeEndRounds", QStringLiteral("[/b]"), false);
  edBBCodeBeginCustom1 = Edit("edBBCodeBeginCustom1", QString(), false);
  edCustomStr1 = Edit("edCustomStr1", QString(), false);
  edBBCodeEndCustom1 = Edit("edBBCodeEndCustom1", QString(), false);
  edBBCodeBeginCustom2 = Edit("edBBCodeBeginCustom2", QString(), false);
  edCustomStr2 = Edit("edCustomStr2", QString(), false);
  edBBCodeEndCustom2 = Edit("edBBCodeEndCustom2", QString(), false);
  edCustomStr1->setToolTip(tr("A text to wrap in the custom tags wherever it occurs"));
  edCustomStr2->setToolTip(edCustomStr1->toolTip());

  const struct {
    QString caption;
    QLineEdit *begin, *first, *second, *end;
  } rows[] = {
      {tr("Fighter &1"), edBBCodeBeginF1, edF1Full, edF1Nick, edBBCodeEndF1},
      {tr("Fighter &2"), edBBCodeBeginF2, edF2Full, edF2Nick, edBBCodeEndF2},
      {tr("&Referee"), edBBCodeBeginRef, edRefFull, edRefNick, edBBCodeEndRef},
      {tr("R&ounds"), edBBCodeBeginRounds, TeSEdit14, nullptr, edBBCodeEndRounds},
      {tr("Custom &A"), edBBCodeBeginCustom1, edCustomStr1, nullptr, edBBCodeEndCustom1},
      {tr("Custom &B"), edBBCodeBeginCustom2, edCustomStr2, nullptr, edBBCodeEndCustom2},
  };
  int r = 1;
  for (const auto& row : rows) {
    auto* label = new QLabel(row.caption);
    // The buddy is the begin tag, so the row's mnemonic (Alt+1, Alt+2, Alt+R and so on) moves
    // focus there, as the read-only edits cannot take it by keyboard.
    label->setBuddy(row.begin);
    grid->addWidget(label, r, 0);
    grid->addWidget(row.begin, r, 1);
    // Rows without a nickname edit let their one text span columns 2 and 3.
    if (row.second) {
      grid->addWidget(row.first, r, 2);
      grid->addWidget(row.second, r, 3);
    } else {
      grid->addWidget(row.first, r, 2, 1, 2);
    }
    grid->addWidget(row.end, r, 4);
    ++r;
  }
  layout->addLayout(grid);
  layout->addStretch(1);

  auto* buttons = new QDialogButtonBox;
  btSave = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
  btSave->setObjectName(QStringLiteral("btSave"));
  btnCancel = buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
  btnCancel->setObjectName(QStringLiteral("btnCancel"));
  layout->addWidget(buttons);
  // Save keeps the dialog open; only Cancel (or Escape) closes it.
  connect(btSave, &QPushButton::clicked, this, [this] { btSaveClick(); });
  connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

  // Tab order: each row's tags, then the custom texts, then the buttons.
  QWidget* previous = edBBCodeBeginF1;
  for (QWidget* next :
       {static_cast<QWidget*>(edBBCodeEndF1), static_cast<QWidget*>(edBBCodeBeginF2),
        static_cast<QWidget*>(edBBCodeEndF2), static_cast<QWidget*>(edBBCodeBeginRef),
        static_cast<QWidget*>(edBBCodeEndRef), static_cast<QWidget*>(edBBCodeBeginRounds),
        static_cast<QWidget*>(edBBCodeEndRounds), static_cast<QWidget*>(edBBCodeBeginCustom1),
        static_cast<QWidget*>(edCustomStr1), static_cast<QWidget*>(edBBCodeEndCustom1),
        static_cast<QWidget*>(edBBCodeBeginCustom2), static_cast<QWidget*>(edCustomStr2),
        static_cast<QWidget*>(edBBCodeEndCustom2), static_cast<QWidget*>(btSave),
        static_cast<QWidget*>(btnCancel)}) {
    setTabOrder(previous, next);
    previous = next;
  }
  // As the default button, Save also answers Enter pressed in any edit.
  btSave->setDefault(true);
  setMinimumWidth(760);
}

// The name edits are filled before the base class shows the dialog, so names changed between two
// showings appear at once.
void TfSaveFormat::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TfSaveFormat::FormShow() {
  edF1Full->setText(ToQString(Fighter1Name));
  edF1Nick->setText(ToQString(Fighter1Nickname));
  edF2Full->setText(ToQString(Fighter2Name));
  edF2Nick->setText(ToQString(Fighter2Nickname));
  edRefFull->setText(ToQString(RefereeName));
}

TSaveFormatSettings TfSaveFormat::Settings() const {
  TSaveFormatSettings s;
  // The wrapping uses the fields, not the edits that show them.
  s.Fighter1Name = Fighter1Name;
  s.Fighter1Nickname = Fighter1Nickname;
  s.Fighter2Name = Fighter2Name;
  s.Fighter2Nickname = Fighter2Nickname;
  s.RefereeName = RefereeName;
  // Each pair is begin tag then end tag, read from the edits as they stand when Save is pressed.
  s.Fighter1Tags = {TextOf(edBBCodeBeginF1), TextOf(edBBCodeEndF1)};
  s.Fighter2Tags = {TextOf(edBBCodeBeginF2), TextOf(edBBCodeEndF2)};
  s.RefereeTags = {TextOf(edBBCodeBeginRef), TextOf(edBBCodeEndRef)};
  s.RoundTags = {TextOf(edBBCodeBeginRounds), TextOf(edBBCodeEndRounds)};
  s.Custom1 = TextOf(edCustomStr1);
  s.Custom1Tags = {TextOf(edBBCodeBeginCustom1), TextOf(edBBCodeEndCustom1)};
  s.Custom2 = TextOf(edCustomStr2);
  s.Custom2Tags = {TextOf(edBBCodeBeginCustom2), TextOf(edBBCodeEndCustom2)};
  return s;
}

void TfSaveFormat::btSaveClick() {
  // The trace line is skipped when no log was given.
  if (log_) log_->AddLogEntry("SaveWithCode", "");
  // The tagged text is built before the path is asked for; a cancelled file choice returns an
  // empty path, leaving no file written and savedPath_ unchanged.
  const TStrings output = FormatPBPLines(Lines, Settings());
  // The proposed file name comes from both fighter names and the local time.
  const std::string path =
      ChooseSaveFile(this, tr("Save With Format"), customDir_,
                     FormattedPBPFileName(Fighter1Name, Fighter2Name, LocalNow()), kTextFiles);
  if (path.empty()) return;
  SavePeopleText(path, output);
  savedPath_ = path;
  TmessageWindow::Show(this, tr("Save"), tr("File saved %1").arg(ToQString(ShownPath(path))),
                       TmessageWindow::mkSuccess, false, true);
}

void TfSaveFormat::btnCancelClick() {
  reject();
}

}  // namespace zvk::simulator

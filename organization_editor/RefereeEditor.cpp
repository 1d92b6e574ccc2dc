/*
 * A modal dialog that builds one new referee. The name edit, the quote edit and the six rating
 * bars write straight into EditedReferee whenever they change. FormShow resets the controls and
 * EditedReferee each time the program shows the dialog. btSaveClick checks the name, asks before
 * replacing a file of the same name, then writes EditedReferee into the referees folder. Both
 * messages go through callbacks given by the caller.
 */
#include "RefereeEditor.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSlider>
#include <QVBoxLayout>

#include "MessageWindow.h"
#include "Paths.h"
#include "RatingBar.h"
#include "Text1252.h"

namespace zvk::kelmark {

TfReferee::TfReferee(const std::string& refereesDir, TShowMessage showMessage, TSavedText savedText,
                     QWidget* parent)
    : QDialog(parent),
      refereesDir_(refereesDir),
      showMessage_(std::move(showMessage)),
      savedText_(std::move(savedText)) {
  setWindowTitle(tr("Referee Editor"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* form = new QFormLayout;
  edName = new QLineEdit(this);
  edName->setObjectName(QStringLiteral("edName"));
  edName->setMaxLength(125);
  form->addRow(tr("&Name"), edName);
  tbStandUp = AddRatingBar(this, form, tr("Tendency To &Stand Up"), "tbStandUp");
  tbBreakClinch = AddRatingBar(this, form, tr("Tendency To &Break Clinch"), "tbBreakClinch");
  tbTKOAwareness = AddRatingBar(this, form, tr("&TKO Awareness"), "tbTKOAwareness");
  tbSubAwareness = AddRatingBar(this, form, tr("S&ubmission Awareness"), "tbSubAwareness");
  tbStricness = AddRatingBar(this, form, tr("Stri&cness"), "tbStricness");
  tbProfessionalism = AddRatingBar(this, form, tr("&Professionalism"), "tbProfessionalism");
  edBeginQUote = new QLineEdit(this);
  edBeginQUote->setObjectName(QStringLiteral("edBeginQUote"));
  edBeginQUote->setMinimumWidth(320);
  auto* quote = new QVBoxLayout;
  quote->addWidget(edBeginQUote);
  auto* hint = new QLabel(tr("ZVK comments tags availables"), this);
  hint->setEnabled(false);
  quote->addWidget(hint);
  auto* quoteLabel = new QLabel(tr("Begin &Quote"), this);
  quoteLabel->setBuddy(edBeginQUote);
  form->addRow(quoteLabel, quote);

  // EditedReferee is fed only through these signals and nothing reads the controls at save time,
  // so a control left unconnected here would never reach the file.
  connect(edName, &QLineEdit::textChanged, this,
          [this](const QString& text) { EditedReferee.Name = FromQString(text); });
  connect(edBeginQUote, &QLineEdit::textChanged, this,
          [this](const QString& text) { EditedReferee.BeginQuote = FromQString(text); });
  // Pairs each bar with the TReferee member it sets through a member pointer, so one loop connects
  // all six; for example, moving tbStricness to 7 sets EditedReferee.Strictness to 7.
  const std::pair<QSlider*, int TReferee::*> ratings[] = {
      {tbStandUp, &TReferee::StandUpTendency},   {tbBreakClinch, &TReferee::BreakClinchTendency},
      {tbTKOAwareness, &TReferee::TKOAwareness}, {tbSubAwareness, &TReferee::SubmissionAwareness},
      {tbStricness, &TReferee::Strictness},      {tbProfessionalism, &TReferee::Professionalism}};
  for (auto [slider, field] : ratings)
    connect(slider, &QSlider::valueChanged, this,
            [this, field = field](int v) { EditedReferee.*field = v; });

  btSave = new QPushButton(tr("Save"), this);
  btSave->setDefault(true);
  brCancel = new QPushButton(tr("Cancel"), this);
  connect(btSave, &QPushButton::clicked, this, &TfReferee::btSaveClick);
  connect(brCancel, &QPushButton::clicked, this, &TfReferee::brCancelClick);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(btSave, QDialogButtonBox::AcceptRole);
  buttons->addButton(brCancel, QDialogButtonBox::RejectRole);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
  // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TfReferee::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example a restore from minimized;
  // only a show requested by the program resets the form, so the other kind keeps what was typed.
  if (!event->spontaneous()) FormShow();
}

void TfReferee::FormShow() {
  // The controls start at the new referee's values: empty name and quote, every rating 5.
  EditedReferee = TReferee();
  edName->clear();
  edBeginQUote->clear();
  for (QSlider* slider :
       {tbStandUp, tbBreakClinch, tbTKOAwareness, tbSubAwareness, tbStricness, tbProfessionalism})
    slider->setValue(5);
}

void TfReferee::btSaveClick() {
  // The name is the file's name: an empty one (the file ".txt") or one with a separator is
  // refused, and the dialog stays open to mend it.
  const std::string problem = FileNameProblem(EditedReferee.Name);
  if (!problem.empty()) {
    showMessage_(tr("Cannot Save"),
                 FromQString(tr("Type a name the referee's file can take. ")) + problem,
                 TmessageWindow::mkError);
    edName->setFocus();
    return;
  }
  // A referee of the same name is another man's file, ratings and quote: replaced only when the
  // user says so (Enter keeps him, and the dialog stays open for another name).
  if (const std::string existing = FindNamedFile(refereesDir_, EditedReferee.Name + ".txt");
      FileExists(existing)) {
    const QString text =
        tr("A referee named \"%1\" exists already (%2). Saving replaces his ratings and his "
           "quote.\n\nReplace writes this referee in his place; Cancel writes nothing.")
            .arg(edName->text(), ToQString(ShownPath(existing)));
    // Any answer other than mrOK keeps the existing file and leaves the dialog open.
    if (TmessageWindow::Show(this, tr("Replace referee"), text, TmessageWindow::mkWarning, true,
                             false, TmessageWindow::mrNo, tr("Replace"),
                             tr("Cancel")) != TmessageWindow::mrOK) {
      edName->setFocus();
      return;
    }
  }
  // Reached only after both checks pass; accept() then closes the dialog, and exec() in the caller
  // returns.
  EditedReferee.SaveToFolder(refereesDir_);
  showMessage_(tr("Saved"), savedText_(refereesDir_), TmessageWindow::mkSuccess);
  accept();
}

void TfReferee::brCancelClick() {
  // Closes without writing anything; EditedReferee keeps what was typed until the next FormShow.
  reject();
}

}  // namespace zvk::kelmark

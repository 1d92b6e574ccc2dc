/*
 * The Bio box edits a fighter's personal data in place: each control's signal handler writes
 * straight into the referenced TFighter, and Show and ShowOldFighter push values back out through
 * the same controls, so their handlers run as well. Weight and weight class are tied together:
 * spWeightChange picks the class from the weight boundaries, and cbWeightsChange moves the weight
 * into a class that is picked. The name decides which picture file belongs to the fighter, and the
 * country decides the flag. LoadLists must fill the combos before Show can set them by index.
 */
#include "BioPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "CommaLocale.h"
#include "Errors.h"
#include "Fighter.h"
#include "ListCombos.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "OldFighterLayout.h"
#include "Paths.h"
#include "PictureBox.h"
#include "PictureCache.h"
#include "Text1252.h"
#include "TextFile.h"
#include "TraceLog.h"
#include "WeightClasses.h"

namespace zvk::rostel {

namespace {

// setValue comes after setRange, so the starting value is clamped into the range; the comma locale
// only changes how the number is shown.
QSpinBox* IntSpin(const char* name, int min, int max, int value) {
  auto* spin = new QSpinBox;
  spin->setObjectName(name);
  spin->setRange(min, max);
  spin->setValue(value);
  spin->setLocale(CommaLocale());
  return spin;
}

// Typing is allowed up to 50 characters, but NoInsert keeps typed text out of the list; the
// handlers read the text through currentTextChanged.
QComboBox* TypedCombo(const char* name) {
  auto* combo = new QComboBox;
  combo->setObjectName(name);
  combo->setEditable(true);
  combo->lineEdit()->setMaxLength(50);
  combo->setInsertPolicy(QComboBox::NoInsert);
  return combo;
}

// The buddy makes the caption's & mnemonic move focus to the control.
QLabel* Buddy(const QString& caption, QWidget* control) {
  auto* label = new QLabel(caption);
  label->setBuddy(control);
  return label;
}

}  // namespace

// The fighter, log and boundaries are held by reference, so they must outlive the page; the two
// folder strings are moved into it.
TBioPage::TBioPage(TFighter& fighter, TTraceLog& log, const TWeightBoundaries& boundaries,
                   std::string utilsFolder, std::string picsFolder, QWidget* parent)
    : QGroupBox(tr("Bio"), parent),
      fighter_(fighter),
      log_(log),
      boundaries_(boundaries),
      utilsFolder_(std::move(utilsFolder)),
      picsFolder_(std::move(picsFolder)) {
  setObjectName("gbBio");
  auto* grid = new QGridLayout(this);

  edName = new QLineEdit;
  edName->setObjectName("edName");
  edName->setMaxLength(50);
  edNickName = new QLineEdit;
  edNickName->setObjectName("edNickName");
  edNickName->setMaxLength(50);
  // These starting values are set before any connect, so building the page writes nothing into the
  // fighter.
  spHeightFeet = IntSpin("spHeightFeet", 4, 9, 6);
  spHeightInches = IntSpin("spHeightInches", 0, 11, 0);
  spWeight = IntSpin("spWeight", 100, 450, 180);
  spWeight->setSuffix(tr(" lbs"));
  spHeightFeet->setSuffix(tr(" ft"));
  spHeightInches->setSuffix(tr(" in"));
  spBirthYear = IntSpin("spBirthYear", 1950, 2100, 1985);
  spSherdog = IntSpin("spSherdog", 0, 99999, 0);
  cbWeights = new QComboBox;
  cbWeights->setObjectName("cbWeights");
  cbCountry = TypedCombo("cbCountry");
  cbTeam = TypedCombo("cbTeam");
  cbTeam->setToolTip(tr("A team without a team file gets its files when the fighter is saved"));
  cbCareerStatus = new QComboBox;
  cbCareerStatus->setObjectName("cbCareerStatus");
  lbCm = new QLabel;
  lbCm->setObjectName("lbCm");
  lbKg = new QLabel;
  lbKg->setObjectName("lbKg");
  imFlag = new QLabel;
  imFlag->setObjectName("imFlag");
  imFlag->setMinimumSize(32, 20);
  FighterPic = new TPictureBox(QSize(120, 160));
  FighterPic->setObjectName("FighterPic");
  btAddPicture = new QPushButton(tr("&Add Picture"));
  // The object name matches its slot, TeButton5Click.
  btAddPicture->setObjectName("TeButton5");
  btAddPicture->setToolTip(tr("Copy a JPEG picture into the Pics folder under the fighter's name"));
  cbRetired = new QCheckBox(tr("&Retired"));
  cbRetired->setObjectName("cbRetired");

  auto* height = new QHBoxLayout;
  height->addWidget(spHeightFeet);
  height->addWidget(spHeightInches);
  height->addWidget(lbCm);
  height->addStretch();
  auto* weight = new QHBoxLayout;
  weight->addWidget(spWeight);
  weight->addWidget(lbKg);
  weight->addStretch();
  auto* country = new QHBoxLayout;
  country->addWidget(cbCountry, 1);
  country->addWidget(imFlag);
  auto* career = new QHBoxLayout;
  career->addWidget(cbCareerStatus, 1);
  career->addWidget(cbRetired);

  grid->addWidget(Buddy(tr("&Name"), edName), 0, 0);
  grid->addWidget(edName, 0, 1);
  grid->addWidget(Buddy(tr("Nic&kname"), edNickName), 0, 2);
  grid->addWidget(edNickName, 0, 3);
  grid->addWidget(Buddy(tr("&Height"), spHeightFeet), 1, 0);
  grid->addLayout(height, 1, 1);
  grid->addWidget(Buddy(tr("&Weight"), spWeight), 1, 2);
  grid->addLayout(weight, 1, 3);
  grid->addWidget(Buddy(tr("&Birth year"), spBirthYear), 2, 0);
  grid->addWidget(spBirthYear, 2, 1);
  grid->addWidget(Buddy(tr("Sherdog ID"), spSherdog), 2, 2);
  grid->addWidget(spSherdog, 2, 3);
  grid->addWidget(Buddy(tr("Wei&ght class"), cbWeights), 3, 0);
  grid->addWidget(cbWeights, 3, 1);
  grid->addWidget(Buddy(tr("C&ountry"), cbCountry), 3, 2);
  grid->addLayout(country, 3, 3);
  grid->addWidget(Buddy(tr("&Team"), cbTeam), 4, 0);
  grid->addWidget(cbTeam, 4, 1);
  grid->addWidget(Buddy(tr("Career stat&us"), cbCareerStatus), 4, 2);
  grid->addLayout(career, 4, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  auto* picture = new QVBoxLayout;
  picture->addWidget(FighterPic, 1);
  picture->addWidget(btAddPicture);
  // The picture column sits at column 4 and spans rows 0 to 5, beside the whole grid.
  grid->addLayout(picture, 0, 4, 6, 1);

  connect(edName, &QLineEdit::textChanged, this, &TBioPage::edNameChange);
  connect(edNickName, &QLineEdit::textChanged, this, [this](const QString& t) {
    Trace("edNickNameChange");
    fighter_.Nickname = FromQString(t);
  });
  // Each height spin stores only its own field, but the label is rebuilt from both spins, so the
  // metric reading follows either one.
  connect(spHeightFeet, &QSpinBox::valueChanged, this, [this](int v) {
    Trace("spHeightFeetChange");
    fighter_.HeightFeet = v;
    lbCm->setText(ToQString(HeightText(spHeightFeet->value(), spHeightInches->value())));
  });
  connect(spHeightInches, &QSpinBox::valueChanged, this, [this](int v) {
    Trace("spHeightInchesChange");
    fighter_.HeightInches = v;
    lbCm->setText(ToQString(HeightText(spHeightFeet->value(), spHeightInches->value())));
  });
  connect(spWeight, &QSpinBox::valueChanged, this, &TBioPage::spWeightChange);
  // editingFinished calls the handler even when the value did not change, so leaving the field
  // derives the class from the shown weight again.
  connect(spWeight, &QSpinBox::editingFinished, this,
          [this] { spWeightChange(spWeight->value()); });
  connect(spBirthYear, &QSpinBox::valueChanged, this, [this](int v) {
    Trace("spBirthYearChange");
    fighter_.BirthYear = v;
  });
  connect(spSherdog, &QSpinBox::valueChanged, this, [this](int v) {
    Trace("spSherdogChange");
    fighter_.SherdogId = v;
  });
  // The index is the weight class number passed to boundaries_, so the list order must match the
  // boundaries.
  connect(cbWeights, &QComboBox::currentIndexChanged, this, &TBioPage::cbWeightsChange);
  connect(cbCountry, &QComboBox::currentTextChanged, this, &TBioPage::cbCountryChange);
  connect(cbTeam, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    Trace("cbTeamChange");
    fighter_.TeamName = FromQString(t);
  });
  // The career status writes no trace line.
  connect(cbCareerStatus, &QComboBox::currentIndexChanged, this,
          [this](int index) { fighter_.CareerStatus = index; });
  connect(cbRetired, &QCheckBox::toggled, this, [this](bool on) {
    Trace("cbRetiredClick");
    fighter_.Retired = on;
  });
  connect(btAddPicture, &QPushButton::clicked, this, &TBioPage::TeButton5Click);
}

// Every handler's tag goes through here to the shared trace log.
void TBioPage::Trace(const std::string& tag) {
  log_.AddLogEntry(tag);
}

// The height comes from the minimum hint, so the box asks for no more height than its contents
// need.
QSize TBioPage::sizeHint() const {
  return {QGroupBox::sizeHint().width(), minimumSizeHint().height()};
}

// Each list comes from a text file in the utils folder; an index in these combos is what the
// fighter stores as WeightClass or CareerStatus.
void TBioPage::LoadLists() {
  FillComboFromList(cbWeights, utilsFolder_, "FullWeightClass.txt");
  FillComboFromList(cbCareerStatus, utilsFolder_, "CareerStatus.txt");
  FillComboFromList(cbCountry, utilsFolder_, "Country list.txt");
}

// Each .txt file becomes one team name with its last four characters cut off, so "Team Alpha.txt"
// is listed as "Team Alpha"; the names are appended to what the combo already holds.
void TBioPage::LoadTeams(const std::string& teamsFolder) {
  Trace("LoadTeams");
  QStringList items;
  for (const std::string& file : ListFolder(teamsFolder, "txt"))
    items << ToQString(NameOfFile(file.substr(0, file.size() - 4)));
  cbTeam->addItems(items);
}

// Apart from the career status, the controls are emptied with their signals live, so their
// handlers write the emptied values into the fighter.
void TBioPage::Clear() {
  PicturePath.clear();
  if (FileExists(Pics("Default.jpg"))) ShowPicture(Pics("Default.jpg"));
  imFlag->clear();
  for (QLineEdit* edit : {edName, edNickName})
    edit->setText({});
  for (QComboBox* combo : {cbWeights, cbCountry, cbTeam, cbCareerStatus}) {
    // Emptying the career status must not write "none" (-1) into the new fighter: Show gives him
    // his own next, so the form reads the same at start-up and after every Clear all.
    const QSignalBlocker blocker(combo == cbCareerStatus ? combo : nullptr);
    // An editable combo is emptied through its text, a fixed one by leaving it with no selection.
    if (combo->isEditable())
      combo->setCurrentText({});
    else
      combo->setCurrentIndex(-1);
  }
  // Zero is clamped to each minimum (4 ft, 100 lbs, 1950), so the defaults set next always differ
  // from it: a feet spin already at 6 goes 6 to 4 to 6, and its handler runs with the default and
  // refreshes the label.
  for (QSpinBox* spin : {spHeightFeet, spHeightInches, spWeight, spBirthYear, spSherdog})
    spin->setValue(0);
  spHeightFeet->setValue(6);
  spHeightInches->setValue(0);
  spWeight->setValue(180);
  spBirthYear->setValue(1985);
}

void TBioPage::Show() {
  // Each control is set from the fighter as he stands at that moment: the weight's handler
  // derives the class, which the class combo then takes.
  const TFighter& f = fighter_;
  edName->setText(ToQString(f.Name));
  edNickName->setText(ToQString(f.Nickname));
  spHeightFeet->setValue(f.HeightFeet);
  spHeightInches->setValue(f.HeightInches);
  // Half-even rounding turns 180.5 into 180 and 181.5 into 182.
  spWeight->setValue(RoundHalfEven(f.Weight));
  spBirthYear->setValue(f.BirthYear);
  spSherdog->setValue(f.SherdogId);
  // The weight was set first and its handler chose a class; this line then sets the stored class,
  // and if that differs, cbWeightsChange moves the weight into it.
  cbWeights->setCurrentIndex(f.WeightClass);
  cbCountry->setCurrentText(ToQString(f.Country));
  cbRetired->setChecked(f.Retired);
  cbTeam->setCurrentText(ToQString(f.TeamName));
  cbCareerStatus->setCurrentIndex(f.CareerStatus);
}

// Height and weight are changed only when the old record read them; otherwise the controls keep
// what they showed.
void TBioPage::ShowOldFighter(const TOldFighter& old) {
  edName->setText(ToQString(old.Name));
  edNickName->setText(ToQString(old.Nickname));
  cbCountry->setCurrentText(ToQString(old.Country));
  spBirthYear->setValue(old.BirthYear);
  spSherdog->setValue(old.SherdogId);
  cbTeam->setCurrentText(ToQString(old.Team));
  if (old.HeightRead) {
    spHeightFeet->setValue(old.HeightFeet);
    spHeightInches->setValue(old.HeightInches);
  }
  if (old.WeightRead) {
    spWeight->setValue(old.Weight);
    // Also when the weight was already shown: its class and label follow it.
    spWeightChange(spWeight->value());
  }
}

int TBioPage::WeightClassIndex() const {
  return cbWeights->currentIndex();
}

int TBioPage::WeightClassCount() const {
  return cbWeights->count();
}

// Every picture path is a file name joined under the Pics folder.
std::string TBioPage::Pics(const std::string& file) const {
  return JoinPath(picsFolder_, file);
}

// Pictures come through the cache, so a file changed on disk keeps showing its cached copy until
// the cache is cleared.
void TBioPage::ShowPicture(const std::string& path) {
  FighterPic->SetPicture(TPictureCache::Get(path));
}

// The shown picture changes only when the fighter's own file exists; otherwise PicturePath falls
// back to Default.jpg while the picture box keeps whatever it showed.
void TBioPage::edNameChange(const QString& text) {
  Trace("edNameChange");
  fighter_.Name = FromQString(text);
  const std::string own = FileNameOf(fighter_.Name + ".jpg");
  if (IsSafeFileName(fighter_.Name) && FileExists(Pics(own))) {
    PicturePath = Pics(own);
    ShowPicture(PicturePath);
  } else {
    PicturePath = Pics("Default.jpg");
  }
}

// Setting the class index fires cbWeightsChange only when the index actually changes.
void TBioPage::spWeightChange(int value) {
  Trace("spWeightChange");
  fighter_.Weight = value;
  cbWeights->setCurrentIndex(boundaries_.ClassOfWeight(value));
  lbKg->setText(ToQString(WeightText(value)));
}

// An index outside the boundaries, such as -1 from an emptied combo, is stored without touching
// the weight.
void TBioPage::cbWeightsChange(int index) {
  Trace("cbWeightsChange");
  if (index >= 0 && index < boundaries_.Count()) {
    const double weight = boundaries_.WeightInClass(index, fighter_.Weight);
    // setValue fires spWeightChange, which stores the new weight and derives the class from it
    // again before this index is stored.
    if (weight != fighter_.Weight) spWeight->setValue(RoundHalfEven(weight));
  }
  fighter_.WeightClass = index;
}

// The country is always stored; the flag changes only for a safe name whose flag file exists,
// otherwise the previous flag stays.
void TBioPage::cbCountryChange(const QString& text) {
  Trace("cbCountryChange");
  fighter_.Country = FromQString(text);
  if (!IsSafeFileName(fighter_.Country)) return;
  const std::string flag = FlagPicturePath(utilsFolder_, fighter_.Country);
  if (FileExists(flag)) imFlag->setPixmap(TPictureCache::Get(flag));
}

void TBioPage::TeButton5Click() {
  Trace("TeButton5Click");
  // The picture is saved under the fighter's name, so no name means nothing to save it under.
  if (edName->text().isEmpty()) {
    emit MessageLine(msPictureNeedsName, tr("Error"), TmessageWindow::mkError, {}, {});
    return;
  }
  // When ChoosePictureFile is set, it replaces the file dialog.
  const QString chosen =
      ChoosePictureFile
          ? ChoosePictureFile()
          : QFileDialog::getOpenFileName(this, tr("Add Picture"), {},
                                         tr("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
  // A cancelled choice returns an empty string, and nothing is copied.
  if (chosen.isEmpty()) return;
  const std::string target = Pics(FileNameOf(FromQString(edName->text()) + ".jpg"));
  try {
    // The name is checked before the bytes are written, so a bad name throws here and nothing is
    // written; any EZvkError from the check or the copy is shown, and the picture is left as it
    // was.
    CheckFileName(FromQString(edName->text()));
    WriteBytes(target, ReadBytes(PathFromQString(chosen)));
  } catch (const EZvkError& e) {
    TmessageWindow::Show(window(), tr("Error"), tr("Error %1").arg(ToQString(e.what())),
                         TmessageWindow::mkError);
    return;
  }
  PicturePath = target;
  // The file may have replaced one the cache holds.
  TPictureCache::Clear();
  // A file that copied but cannot be loaded keeps its path, and a message is sent instead of a
  // picture.
  const QPixmap picture = TPictureCache::Get(PicturePath);
  if (picture.isNull())
    emit MessageLine(msCannotLoad, tr("Error"), TmessageWindow::mkError, {ShownPath(PicturePath)},
                     "Not a picture.");
  else
    FighterPic->SetPicture(picture);
}

}  // namespace zvk::rostel

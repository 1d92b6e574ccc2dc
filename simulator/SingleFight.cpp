/*
 * Builds the single fight dialog and turns the user's choices into a bout. The constructor lays
 * out two corners through BuildCorner, the organization logo, the rule overrides and the buttons,
 * wires every control, then calls FormCreate, which fills in the organization's logo and rules,
 * gives both corners empty fighters and makes a fresh Bout with a referee. Fighters reach a corner
 * from a file (OpenClick, then OpenFighter) or from a random pair, and every path ends in
 * ShowFighter, which stores the fighter in Fighter1 or Fighter2 and refreshes that corner. The
 * rule controls write straight into Bout as they change, and btAcceptClick joins the fighters and
 * the organization to it, may offer a title fight, then emits BoutChosen and accepts.
 */
#include "SingleFight.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ApplicationUtils.h"
#include "BoutMaking.h"
#include "FighterExplorer.h"
#include "FighterListUtils.h"
#include "MessageWindow.h"
#include "Numbers.h"
#include "Paths.h"
#include "PictureCache.h"
#include "ScaledPicture.h"
#include "Text1252.h"
#include "TraceLog.h"

namespace zvk::simulator {

TfSingleFight::TfSingleFight(const TApplicationUtils& utils, POrganization organization,
                             TTraceLog& log, const TFighterListUtils& fighterLists, QWidget* parent)
    : QDialog(parent),
      utils_(utils),
      organization_(std::move(organization)),
      log_(log),
      fighterLists_(fighterLists) {
  setObjectName(QStringLiteral("fSingleFight"));
  setWindowTitle(tr("Single Fight"));

  auto* layout = new QVBoxLayout(this);
  auto* corners = new QHBoxLayout;
  // BuildCorner assigns the corner's member pointers (Image1, edFighter1, btOpen1 and the rest),
  // which the connects and tab order further down rely on, so both corners must be built before
  // that wiring.
  corners->addWidget(BuildCorner(1), 1);
  // Asks for 160x140; as a TScaledPicture it accepts shrinking to half that.
  imOrg = new TScaledPicture(QSize(160, 140));
  imOrg->setObjectName(QStringLiteral("imOrg"));
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(imOrg);
  auto* versus = new QLabel(tr("VS"));
  QFont big = versus->font();
  big.setBold(true);
  // Doubles the label's current point size so "VS" stands out between the corners.
  big.setPointSizeF(big.pointSizeF() * 2);
  versus->setFont(big);
  versus->setAlignment(Qt::AlignCenter);
  middle->addWidget(versus);
  middle->addStretch(1);
  corners->addLayout(middle);
  corners->addWidget(BuildCorner(2), 1);
  layout->addLayout(corners, 1);

  auto* random = new QHBoxLayout;
  btRandom = new QPushButton(tr("&Random Fighters"));
  btRandom->setObjectName(QStringLiteral("btRandom"));
  btRandomSW = new QPushButton(tr("Random Fighters (&SW)"));
  btRandomSW->setObjectName(QStringLiteral("btRandomSW"));
  btRandom->setToolTip(tr("Draw two random fighters of any weight classes"));
  btRandomSW->setToolTip(tr("Draw two random fighters of the same weight class"));
  random->addStretch(1);
  random->addWidget(btRandom);
  random->addWidget(btRandomSW);
  random->addStretch(1);
  layout->addLayout(random);

  auto* rules = new QGroupBox(tr("Override Organization Rules"));
  auto* rulesLayout = new QGridLayout(rules);
  spNumberRounds = new QSpinBox;
  spNumberRounds->setObjectName(QStringLiteral("spNumberRounds"));
  // Rounds may be 1 to 10 and minutes 1 to 20; a rule from the organization outside these ranges
  // is clamped by the spin box when shown.
  spNumberRounds->setRange(1, 10);
  spMinsRound = new QSpinBox;
  spMinsRound->setObjectName(QStringLiteral("spMinsRound"));
  spMinsRound->setRange(1, 20);
  auto* roundsLabel = new QLabel(tr("Number of r&ounds"));
  roundsLabel->setBuddy(spNumberRounds);
  auto* minutesLabel = new QLabel(tr("&Minutes/Round"));
  minutesLabel->setBuddy(spMinsRound);
  cbNoTimeLimits = new QCheckBox(tr("No &Time Limits"));
  cbNoTimeLimits->setObjectName(QStringLiteral("cbNoTimeLimits"));
  cbNoTimeLimits->setToolTip(tr("Bout will not have time limits."));
  cbCatchWeight = new QCheckBox(tr("&Catch weight"));
  cbCatchWeight->setObjectName(QStringLiteral("cbCatchWeight"));
  cbCatchWeight->setToolTip(tr("The simulation will not take into account the weight difference."));
  cbTitleBout = new QCheckBox(tr("T&itle bout"));
  cbTitleBout->setObjectName(QStringLiteral("cbTitleBout"));
  cbTitleBout->setToolTip(
      tr("Bout will be for the weightclass title (if both fighters are from "
         "the same weightclass)"));
  rulesLayout->addWidget(roundsLabel, 0, 0);
  rulesLayout->addWidget(spNumberRounds, 0, 1);
  rulesLayout->addWidget(minutesLabel, 1, 0);
  rulesLayout->addWidget(spMinsRound, 1, 1);
  rulesLayout->addWidget(cbNoTimeLimits, 0, 2);
  rulesLayout->addWidget(cbCatchWeight, 1, 2);
  rulesLayout->addWidget(cbTitleBout, 2, 2);
  // The stretching empty column 3 keeps the three used columns packed to the left.
  rulesLayout->setColumnStretch(3, 1);
  layout->addWidget(rules);

  auto* buttons = new QHBoxLayout;
  btAccept = new QPushButton(tr("&Accept"));
  btAccept->setObjectName(QStringLiteral("btAccept"));
  btAccept->setDefault(true);
  btClose = new QPushButton(tr("C&lose"));
  btClose->setObjectName(QStringLiteral("btClose"));
  buttons->addStretch(1);
  buttons->addWidget(btAccept);
  buttons->addWidget(btClose);
  layout->addLayout(buttons);

  connect(btOpen1, &QPushButton::clicked, this, [this] { btOpen1Click(); });
  connect(btOpen2, &QPushButton::clicked, this, [this] { btOpen2Click(); });
  connect(btRandom, &QPushButton::clicked, this, [this] { btRandomClick(); });
  connect(btRandomSW, &QPushButton::clicked, this, [this] { btRandomSWClick(); });
  // These handlers write into Bout, so they may only run once FormCreate has created it;
  // FormCreate blocks them while it shows the organization's values.
  connect(spNumberRounds, &QSpinBox::valueChanged, this, [this] { spNumberRoundsChange(); });
  connect(spMinsRound, &QSpinBox::valueChanged, this, [this] { spMinsRoundChange(); });
  connect(cbNoTimeLimits, &QCheckBox::toggled, this, [this] { cbNoTimeLimitsClick(); });
  connect(cbCatchWeight, &QCheckBox::toggled, this, [this] { cbCatchWeightClick(); });
  connect(cbTitleBout, &QCheckBox::toggled, this, [this] { cbTitleBoutClick(); });
  connect(btAccept, &QPushButton::clicked, this, [this] { btAcceptClick(); });
  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
  // Each corner's name and its open button, corner 1 then corner 2, then the rest as read.
  setTabOrder(edFighter1, btOpen1);
  setTabOrder(btOpen1, edFighter2);
  setTabOrder(edFighter2, btOpen2);
  setTabOrder(btOpen2, btRandom);
  setTabOrder(btRandom, btRandomSW);
  setTabOrder(btRandomSW, spNumberRounds);
  setTabOrder(spNumberRounds, spMinsRound);
  setTabOrder(spMinsRound, cbNoTimeLimits);
  setTabOrder(cbNoTimeLimits, cbCatchWeight);
  setTabOrder(cbCatchWeight, cbTitleBout);
  setTabOrder(cbTitleBout, btAccept);
  setTabOrder(btAccept, btClose);
  connect(Image1, &TScaledPicture::clicked, this, [this] { Image1Click(); });
  connect(Image2, &TScaledPicture::clicked, this, [this] { Image2Click(); });

  // Runs last because it fills widgets made above and creates the Bout the rule handlers write to.
  FormCreate();
}

// Object names carry the corner number, so corner 2 gives "Image2", "edFighter2", "btOpen2",
// "pbMean2", "lbMean2" and "lbRecord2"; any corner other than 1 fills corner 2's pointers.
QWidget* TfSingleFight::BuildCorner(int corner) {
  const QString n = QString::number(corner);
  auto* box = new QGroupBox(tr("Corner %1").arg(corner));
  auto* layout = new QVBoxLayout(box);
  auto* picture = new TScaledPicture(QSize(150, 200));
  picture->setObjectName(QStringLiteral("Image") + n);
  picture->setCursor(Qt::PointingHandCursor);
  picture->setToolTip(tr("Fighter profile"));
  auto* name = new QLineEdit;
  name->setObjectName(QStringLiteral("edFighter") + n);
  name->setReadOnly(true);
  // Wide enough for about 24 average characters, so typical names show whole.
  name->setMinimumWidth(name->fontMetrics().averageCharWidth() * 24);
  auto* open = new QPushButton(tr("Open &%1...").arg(corner));
  open->setObjectName(QStringLiteral("btOpen") + n);
  open->setToolTip(tr("Open a fighter file"));
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(name, 1);
  nameRow->addWidget(open);
  auto* bar = new QProgressBar;
  bar->setObjectName(QStringLiteral("pbMean") + n);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setToolTip(tr("The fighter's overall rating, in percent"));
  auto* mean = new QLabel(QStringLiteral("0%"));
  mean->setObjectName(QStringLiteral("lbMean") + n);
  mean->setToolTip(bar->toolTip());
  // Reserving the width of "100%" keeps the bar from shifting as the percentage changes length.
  mean->setMinimumWidth(mean->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
  auto* meanRow = new QHBoxLayout;
  meanRow->addWidget(bar, 1);
  meanRow->addWidget(mean);
  auto* record = new QLabel(tr("Record"));
  record->setObjectName(QStringLiteral("lbRecord") + n);
  record->setAlignment(Qt::AlignCenter);
  // Stretch 1 gives the picture all spare height, so it grows with the dialog.
  layout->addWidget(picture, 1);
  layout->addLayout(nameRow);
  layout->addLayout(meanRow);
  layout->addWidget(record);
  if (corner == 1) {
    // The comma operator chains the six assignments into one statement.
    Image1 = picture, edFighter1 = name, btOpen1 = open, pbMean1 = bar, lbMean1 = mean,
    lbRecord1 = record;
  } else {
    Image2 = picture, edFighter2 = name, btOpen2 = open, pbMean2 = bar, lbMean2 = mean,
    lbRecord2 = record;
  }
  return box;
}

void TfSingleFight::FormCreate() {
  const TApplicationUtils& u = utils_;
  const TOrganization& org = *organization_;
  // Both corners start with empty, non-null fighters, so btAcceptClick can read Name without a
  // null check and refuses until both corners are filled.
  Fighter1 = std::make_shared<TFighter>();
  Fighter2 = std::make_shared<TFighter>();
  QPixmap logo = TPictureCache::Get(PicturePath(u.OrganizationsDir + "Logos/", org.Acronym));
  // An organization without a logo of its own shows the program's logo instead.
  if (logo.isNull()) logo = TPictureCache::Get(u.ImagesDir + "ZVK-logo.jpg");
  imOrg->SetPicture(logo);
  {
    // Showing the organization's rules overrides nothing.
    const QSignalBlocker b1(spNumberRounds), b2(spMinsRound), b3(cbNoTimeLimits);
    spNumberRounds->setValue(org.Rounds);
    // The minutes box shows the organization's first-round length.
    spMinsRound->setValue(org.MinsFirstRound);
    cbNoTimeLimits->setChecked(org.NoTimeLimits);
    cbCatchWeight->setChecked(false);
    cbTitleBout->setChecked(false);
  }
  // A new Bout drops any overrides set earlier, so calling FormCreate again resets the rules shown
  // above and the bout together.
  Bout = std::make_shared<TBout>();
  Bout->Referee = NewBoutReferee(org, u.RefereesDir);
}

// Logs the click with empty text first, then the chosen path; a cancelled dialog gives an empty
// path, logs only the click and leaves the corner as it was.
void TfSingleFight::OpenClick(int corner) {
  const std::string tag = corner == 1 ? "btOpen1Click" : "btOpen2Click";
  log_.AddLogEntry(tag, "");
  const QString path = QFileDialog::getOpenFileName(
      this, tr("Open a fighter"), PathToQString(utils_.FightersDir), tr("Fighter file (*.txt)"));
  if (path.isEmpty()) return;
  log_.AddLogEntry(tag, FromQString(path));
  OpenFighter(corner, PathFromQString(path));
}

void TfSingleFight::btOpen1Click() {
  OpenClick(1);
}

void TfSingleFight::btOpen2Click() {
  OpenClick(2);
}

void TfSingleFight::OpenFighter(int corner, const std::string& path) {
  // A new object: after a random draw the corner holds a fighter of the pools, which must not be
  // overwritten by another file.
  auto fighter = std::make_shared<TFighter>();
  fighter->LoadFromFile(path, utils_.RecordsDir);
  ShowFighter(corner, fighter);
}

void TfSingleFight::btRandomClick() {
  // Each fighter of the pair goes through ShowFighter, so a null fighter becomes an empty corner.
  const TFighterPair pair = fighterLists_.RandomPair();
  ShowFighter1(pair.first);
  ShowFighter2(pair.second);
}

void TfSingleFight::btRandomSWClick() {
  const TFighterPair pair = fighterLists_.RandomPairSameClass();
  ShowFighter1(pair.first);
  ShowFighter2(pair.second);
}

void TfSingleFight::ShowFighter1(const PFighter& fighter) {
  ShowFighter(1, fighter);
}

void TfSingleFight::ShowFighter2(const PFighter& fighter) {
  ShowFighter(2, fighter);
}

void TfSingleFight::ShowFighter(int corner, const PFighter& fighter) {
  // A null fighter is replaced by an empty TFighter, so the corner always holds an object and a
  // null shows as an empty name that Accept will refuse.
  const PFighter f = fighter ? fighter : std::make_shared<TFighter>();
  (corner == 1 ? Fighter1 : Fighter2) = f;
  const TApplicationUtils& u = utils_;
  // Clamping keeps the bar and the label inside 0 to 100: a rounded 104 shows as 100% and a
  // rounded -3 as 0%.
  const int mean = std::clamp(RoundHalfEven(f->OverallPercent()), 0, 100);
  (corner == 1 ? edFighter1 : edFighter2)->setText(ToQString(f->Name));
  (corner == 1 ? pbMean1 : pbMean2)->setValue(mean);
  (corner == 1 ? lbMean1 : lbMean2)->setText(QString::number(mean) + QLatin1Char('%'));
  (corner == 1 ? lbRecord1 : lbRecord2)->setText(ToQString(f->History.RecordText()));
  QPixmap photo = TPictureCache::Get(PicturePath(u.PicsDir, f->Name));
  // A fighter without a photo of his own, including an empty corner, shows the default picture.
  if (photo.isNull()) photo = TPictureCache::Get(u.PicsDir + "Default.jpg");
  (corner == 1 ? Image1 : Image2)->SetPicture(photo);
}

void TfSingleFight::spNumberRoundsChange() {
  // Called only when the user changes the box, because FormCreate blocked the signal; untouched
  // boxes leave the override as a fresh TBout holds it.
  Bout->RoundsOverride = spNumberRounds->value();
}

void TfSingleFight::spMinsRoundChange() {
  Bout->MinutesOverride = spMinsRound->value();
}

void TfSingleFight::cbNoTimeLimitsClick() {
  Bout->NoTimeLimits = cbNoTimeLimits->isChecked();
}

void TfSingleFight::cbCatchWeightClick() {
  Bout->CatchWeight = cbCatchWeight->isChecked();
}

void TfSingleFight::cbTitleBoutClick() {
  Bout->TitleBout = cbTitleBout->isChecked();
}

void TfSingleFight::Image1Click() {
  // Sends the file name of the corner's fighter; a null Fighter1 sends an empty name.
  emit ProfileRequested(Fighter1 ? Fighter1->FileName : std::string());
}

void TfSingleFight::Image2Click() {
  emit ProfileRequested(Fighter2 ? Fighter2->FileName : std::string());
}

void TfSingleFight::btAcceptClick() {
  // Both corners need a named fighter; the message returns nothing used, and the dialog stays
  // open.
  if (Fighter1->Name.empty() || Fighter2->Name.empty()) {
    TmessageWindow::Show(this, tr("Select fighters"),
                         tr("You must select two fighters before accept"),
                         TmessageWindow::mkWarning, false, true);
    return;
  }
  TBout& bout = *Bout;
  bout.Fighter1 = Fighter1;
  bout.Fighter2 = Fighter2;
  bout.Organization = organization_;
  const TOrganization& org = *bout.Organization;
  // A title fight is offered only when both fighters share a weight class and at least one of them
  // is a champion.
  if (Fighter1->WeightClass == Fighter2->WeightClass &&
      (org.IsChampion(Fighter1->Name) || org.IsChampion(Fighter2->Name))) {
    const int weightClass = Fighter1->WeightClass;
    // The champion's name is looked up by class index and checked against both lists; an index out
    // of range, e.g. 9 with 8 champions, shows an empty name rather than reading past the end.
    const std::string champion =
        weightClass >= 0 && static_cast<size_t>(weightClass) < org.Champions.size()
            ? org.Champions[static_cast<size_t>(weightClass)]
            : std::string();
    const TApplicationUtils& u = utils_;
    const std::string className =
        weightClass >= 0 && static_cast<size_t>(weightClass) < u.WeightClasses.size()
            ? u.WeightClassName(weightClass)
            : std::string();
    const int answer =
        TmessageWindow::Show(this, tr("Title Fight"),
                             tr("%1 is the current %2 champion.\r\nDo you want to make it a title "
                                "fight?")
                                 .arg(ToQString(champion), ToQString(className)),
                             TmessageWindow::mkWarning, true, true);
    // Only OK makes it a title fight; any other answer leaves TitleBout as the "Title bout" box
    // set it.
    if (answer == TmessageWindow::mrOK) {
      bout.TitleBout = true;
      bout.TitleHolder = champion;
    }
  }
  // The reaction is worked out from both fighters just before the bout is handed over.
  bout.Reaction = TFighterExplorer::ReactionOf(*Fighter1, *Fighter2);
  // The bout is emitted while the dialog is still open, so the receiver handles it before accept()
  // closes the dialog.
  emit BoutChosen(Bout);
  accept();
}

void TfSingleFight::btCloseClick() {
  // Closing emits nothing, so the Bout built here is left unused and the arena keeps its bout.
  reject();
}

}  // namespace zvk::simulator

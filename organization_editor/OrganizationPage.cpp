// The "Organization" and "Fighting System" pages: every control writes its field of the
// organization at once; ShowOrganization fills them all; New, Load, Save and the logo.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "ConflictDialog.h"
#include "DecimalSpinBox.h"
#include "Errors.h"
#include "KelmarkMain.h"
#include "MessageWindow.h"
#include "NamedLines.h"
#include "OrganizationEditing.h"
#include "Paths.h"
#include "PictureCache.h"
#include "RatingBar.h"
#include "RefereeModel.h"
#include "RefereeRows.h"
#include "RosterModel.h"
#include "RosterTicks.h"
#include "Text1252.h"

namespace zvk::kelmark {

namespace {

// The logo label's fixed size. ShowLogoImage scales every logo into this box with its aspect ratio
// kept, so a 640x480 picture is shown at 160x120 and a 300x600 one at 70x140.
constexpr int kLogoWidth = 160;
constexpr int kLogoHeight = 140;

// Adds one labelled line edit to the form. The edit's parent is the group box, and the caller
// keeps the returned pointer as the control that ConnectOrganizationControls ties to a text field
// of the organization.
QLineEdit* AddTextRow(QWidget* owner, QFormLayout* form, const QString& caption, const char* name) {
  auto* edit = new QLineEdit(owner);
  edit->setObjectName(QString::fromLatin1(name));
  // Qt cuts any text longer than this limit, typed or set, so ShowOrganization can show at most
  // 100 characters of a name read from a file.
  edit->setMaxLength(100);
  edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 28);
  form->addRow(caption, edit);
  return edit;
}

// Builds one region's reputation spin with two decimals and a range from 0 to the given maximum.
// The caller passes 500 for North America and 100 for the other five regions, and the tooltip
// shows the same maximum.
QDoubleSpinBox* AddHypeRow(QWidget* owner, QFormLayout* form, const QString& caption,
                           const char* name, double maximum) {
  auto* spin = new TDecimalSpinBox(owner);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setDecimals(2);
  spin->setRange(0.0, maximum);
  // This is the value shown until ShowOrganization puts in the organization's own value for the
  // region.
  spin->setValue(75.0);
  spin->setSuffix(QObject::tr(" %"));
  spin->setToolTip(QObject::tr("Reputation in this region, 0 to %1").arg(maximum));
  form->addRow(caption, spin);
  return spin;
}

// Builds an integer spin with its own limits. The range is set before the value, so the starting
// value is checked against these limits and not against QSpinBox's default range of 0 to 99.
QSpinBox* AddIntRow(QWidget* owner, QFormLayout* form, const QString& caption, const char* name,
                    int minimum, int maximum, int value) {
  auto* spin = new QSpinBox(owner);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  form->addRow(caption, spin);
  return spin;
}

// Builds a named check box and adds it to any layout. The callers use both vertical layouts and
// form-less groups, so the function takes the plain QLayout base.
QCheckBox* AddCheck(QWidget* owner, QLayout* layout, const QString& caption, const char* name) {
  auto* box = new QCheckBox(caption, owner);
  box->setObjectName(QString::fromLatin1(name));
  // Room for the whole caption beside the indicator: a skin's indicator and spacing can take
  // more than the size the style reports.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(caption) +
                       3 * box->fontMetrics().height());
  layout->addWidget(box);
  return box;
}

// The pictures of the two fight environments, drawn rather than shipped: a square ring with its
// corner posts and three ropes, and an eight-sided cage with its fence.
QPixmap EnvironmentPicture(bool cage, int side, qreal ratio) {
  // The pixmap has side*ratio device pixels but is painted in logical units. At side 80 and ratio
  // 2 it holds 160x160 pixels, while every coordinate below stays within 0..80, so the picture is
  // sharp on high-density screens.
  QPixmap picture(QSize(side, side) * ratio);
  picture.setDevicePixelRatio(ratio);
  // Transparent ground, so the area outside the octagon and around the ring shows the tool button
  // beneath.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  // A 4-unit margin on each side. At side 80 the area is the rectangle (4,4) to (76,76), 72 wide.
  const QRectF area(4, 4, side - 8, side - 8);
  const QColor canvas(0xE8, 0xE4, 0xDA);
  const QColor dark(0x30, 0x34, 0x3C);
  if (!cage) {
    p.setPen(Qt::NoPen);
    p.setBrush(canvas);
    p.drawRect(area);
    const QColor ropes[] = {QColor(0xC0, 0x30, 0x30), QColor(0x90, 0x98, 0xA0),
                            QColor(0x30, 0x50, 0xB0)};
    // Each rope is inset 4 units more than the one before: 4, 8 and 12 from the canvas edge. At a
    // 72-unit area that gives ropes 64, 56 and 48 units wide.
    for (int k = 0; k < 3; ++k) {
      p.setPen(QPen(ropes[k], 2.0));
      p.setBrush(Qt::NoBrush);
      p.drawRect(area.adjusted(4 + 4 * k, 4 + 4 * k, -4 - 4 * k, -4 - 4 * k));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    // Corner posts of radius 5 are centred on the canvas corners, drawn after the ropes so they
    // cover the ropes' ends.
    for (QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
      p.drawEllipse(corner, 5.0, 5.0);
  } else {
    QPolygonF octagon;
    const QPointF centre = area.center();
    const qreal radius = area.width() / 2;
    // Vertices start at 22.5 degrees and step by 45, so the flat edges face up, down and to the
    // sides. At side 80 the radius is 36 and the centre is (40,40), so the first vertex is near
    // (73.3, 53.8).
    for (int k = 0; k < 8; ++k) {
      const qreal angle = (22.5 + 45.0 * k) * 3.14159265358979 / 180.0;
      octagon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(canvas);
    p.drawPolygon(octagon);
    p.setPen(QPen(QColor(0x70, 0x74, 0x7C), 0.8));
    // Everything drawn next is clipped to the octagon, so the fence lines run across the whole
    // square but show only inside the cage.
    p.setClipRegion(QRegion(octagon.toPolygon()));
    // Two families of diagonals 6 units apart cross to form the mesh. Starting at -side makes the
    // lines leaving the left edge reach the square's lower-left part as well.
    for (qreal d = -side; d < side; d += 6) {
      p.drawLine(QPointF(d, 0), QPointF(d + side, side));
      p.drawLine(QPointF(d + side, 0), QPointF(d, side));
    }
    // Clipping is turned off before the outline, or the outer half of the 3-unit pen would be cut
    // away at the octagon's edge.
    p.setClipping(false);
    p.setPen(QPen(dark, 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(octagon);
  }
  return picture;
}

// A warning picture with its hint, shown as a line under the organization's information.
QWidget* WarningLine(QWidget* owner, const std::string& imagesDir, const QString& hint,
                     const char* name) {
  auto* line = new QWidget(owner);
  line->setObjectName(QString::fromLatin1(name));
  line->setToolTip(hint);
  auto* layout = new QHBoxLayout(line);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* icon = new QLabel(line);
  const QPixmap picture = TPictureCache::Get(JoinPath(imagesDir, "Warning.png"));
  // The icon is scaled to the text's height plus 4, so it lines up with the hint under any skin's
  // font.
  const int side = line->fontMetrics().height() + 4;
  if (!picture.isNull())
    icon->setPixmap(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  layout->addWidget(icon);
  layout->addWidget(new QLabel(hint, line), 1);
  return line;
}

}  // namespace

// Builds the Organization page's controls with their starting values and lays them out. Signal
// wiring is done later in ConnectOrganizationControls, so building the page writes nothing into
// the organization.
QWidget* TForm1::BuildOrganizationPage() {
  auto* page = new QWidget;

  auto* info = new QGroupBox(tr("Organization information"), page);
  auto* infoForm = new QFormLayout(info);
  edName = AddTextRow(info, infoForm, tr("Na&me"), "edName");
  edAcronym = AddTextRow(info, infoForm, tr("&Acronym"), "edAcronym");
  edAcronym->setToolTip(
      tr("The short name: the organization's files and its logo are named after it"));
  edHeadquarters = AddTextRow(info, infoForm, tr("&Headquarters"), "edHeadquarters");
  edChairman = AddTextRow(info, infoForm, tr("&Chairman"), "edChairman");
  edPresident = AddTextRow(info, infoForm, tr("&President"), "edPresident");
  cbBudget = new QComboBox(info);
  cbBudget->setObjectName(QStringLiteral("cbBudget"));
  // The item index is the value stored in Organization->Budget, 0 (Poor) to 4 (Rich). A new window
  // starts at 2, Average.
  cbBudget->addItems({tr("Poor"), tr("Low"), tr("Average"), tr("High"), tr("Rich")});
  cbBudget->setCurrentIndex(2);
  infoForm->addRow(tr("&Budget"), cbBudget);

  auto* reputation = new QGroupBox(tr("Organization Reputation"), page);
  auto* repForm = new QFormLayout(reputation);
  // North America alone allows up to 500; every other region's reputation stops at 100, and a
  // larger value from a file is shown clamped.
  seHypeNAmerica = AddHypeRow(reputation, repForm, tr("North America"), "seHypeNAmerica", 500.0);
  seHypeSAmerica = AddHypeRow(reputation, repForm, tr("South America"), "seHypeSAmerica", 100.0);
  seHypeEurope = AddHypeRow(reputation, repForm, tr("Europe"), "seHypeEurope", 100.0);
  seHypeAsia = AddHypeRow(reputation, repForm, tr("Asia"), "seHypeAsia", 100.0);
  seHypeJapan = AddHypeRow(reputation, repForm, tr("Japan"), "seHypeJapan", 100.0);
  seHypeAustralia = AddHypeRow(reputation, repForm, tr("Australia"), "seHypeAustralia", 100.0);

  auto* promoted = new QGroupBox(tr("Promoted matches"), page);
  auto* promotedLayout = new QVBoxLayout(promoted);
  cbMMA = AddCheck(promoted, promotedLayout, tr("Mixed Martial Arts"), "cbMMA");
  cbKickboxing = AddCheck(promoted, promotedLayout, tr("Kickboxing"), "cbKickboxing");
  cbADCC = AddCheck(promoted, promotedLayout, tr("Submission Wrestling"), "cbADCC");
  cbADCC->setEnabled(false);

  auto* logo = new QGroupBox(tr("Logo"), page);
  auto* logoLayout = new QVBoxLayout(logo);
  imLogo = new QLabel(logo);
  imLogo->setObjectName(QStringLiteral("imLogo"));
  imLogo->setFixedSize(kLogoWidth, kLogoHeight);
  imLogo->setAlignment(Qt::AlignCenter);
  imLogo->setToolTip(tr("The logo: Logos/<acronym>.jpg in the organizations folder"));
  TeButton5 = new QPushButton(tr("Loa&d Logo"), logo);
  TeButton5->setToolTip(tr("Copy a JPEG picture as the logo of this acronym"));
  connect(TeButton5, &QPushButton::clicked, this, &TForm1::TeButton5Click);
  logoLayout->addWidget(imLogo, 0, Qt::AlignHCenter);
  logoLayout->addWidget(TeButton5);

  // Both warning lines sit under the organization's information in the left column. They are
  // created here with their hints and pictures only.
  imNoFighters = WarningLine(page, AppUtils->ImagesDir,
                             tr("This organization doesn't have fighters"), "imNoFighters");
  imNoRef = WarningLine(page, AppUtils->ImagesDir, tr("This organization doesn't have referees"),
                        "imNoRef");

  auto* left = new QVBoxLayout;
  left->addWidget(info);
  left->addWidget(imNoFighters);
  left->addWidget(imNoRef);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addWidget(promoted);
  right->addWidget(logo);
  right->addStretch(1);
  // The logo's column runs down the page's right side beside the referees, so the page is as
  // high as the organization's rows and the referees' group, not the logo over the referees.
  auto* layout = new QGridLayout(page);
  // Row 0 holds the information column, the reputation group and the logo column, which spans both
  // rows. Row 1 puts the referee group under the first two columns.
  layout->addLayout(left, 0, 0);
  layout->addWidget(reputation, 0, 1, Qt::AlignTop);
  layout->addLayout(right, 0, 2, 2, 1);
  layout->addWidget(BuildRefereeGroup(), 1, 0, 1, 2);
  // Extra width goes 3:2 to the information and reputation columns. The logo column has no stretch
  // and keeps its natural width, and row 1's stretch gives the spare height to the referee group.
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setRowStretch(1, 1);
  return page;
}

// Builds the Fighting System page: the MMA and kickboxing rule groups, judging weights and mode,
// and the ring or cage choice. Each spin's range bounds what the organization can hold once
// StoreShownValues copies the shown values back.
QWidget* TForm1::BuildFightingSystemPage() {
  auto* page = new QWidget;

  auto* mma = new QGroupBox(tr("MMA Rules"), page);
  auto* mmaRules = new QGroupBox(tr("Rules"), mma);
  auto* mmaRulesLayout = new QVBoxLayout(mmaRules);
  cbElbows = AddCheck(mmaRules, mmaRulesLayout, tr("Elbows on the ground allowed"), "cbElbows");
  cbKnees = AddCheck(mmaRules, mmaRulesLayout, tr("Knees to grounded opponent allowed"), "cbKnees");
  cbSoccerKicks = AddCheck(mmaRules, mmaRulesLayout, tr("Soccer kicks allowed"), "cbSoccerKicks");
  cbGiAllowed = AddCheck(mmaRules, mmaRulesLayout, tr("Gi allowed"), "cbGiAllowed");
  cbStomps =
      AddCheck(mmaRules, mmaRulesLayout, tr("Stomps to grounded opponent allowed"), "cbStomps");
  cbDoctors = AddCheck(mmaRules, mmaRulesLayout, tr("Doctors check cuts/injuries"), "cbDoctors");
  cbYellowCards = AddCheck(mmaRules, mmaRulesLayout, tr("Use Yellow Cards"), "cbYellowCards");
  TeCheckBox1 = AddCheck(mmaRules, mmaRulesLayout, tr("Ref stands up fighters"), "TeCheckBox1");
  auto* mmaRounds = new QGroupBox(tr("Rounds"), mma);
  auto* mmaRoundsForm = new QFormLayout(mmaRounds);
  // MMA rounds: minutes 3 to 30 (default 5), title-bout extra rounds 0 to 5 (default 2), number of
  // rounds 1 to 10 (default 3).
  seMinsFirstRound =
      AddIntRow(mmaRounds, mmaRoundsForm, tr("Mins first round"), "seMinsFirstRound", 3, 30, 5);
  seMinsRounds =
      AddIntRow(mmaRounds, mmaRoundsForm, tr("Mins next rounds"), "seMinsRounds", 3, 30, 5);
  seExtraRounds =
      AddIntRow(mmaRounds, mmaRoundsForm, tr("Title bout extra rounds"), "seExtraRounds", 0, 5, 2);
  edNumbRounds =
      AddIntRow(mmaRounds, mmaRoundsForm, tr("Number of rounds"), "edNumbRounds", 1, 10, 3);
  cbNoTimeLimits = new QCheckBox(tr("No time limits"), mmaRounds);
  cbNoTimeLimits->setObjectName(QStringLiteral("cbNoTimeLimits"));
  mmaRoundsForm->addRow(cbNoTimeLimits);
  auto* mmaLayout = new QHBoxLayout(mma);
  mmaLayout->addWidget(mmaRules, 1);
  mmaLayout->addWidget(mmaRounds, 1, Qt::AlignTop);

  auto* kb = new QGroupBox(tr("Kickboxing Rules"), page);
  auto* kbRounds = new QGroupBox(tr("Rounds"), kb);
  auto* kbRoundsForm = new QFormLayout(kbRounds);
  // Kickboxing starts from 3-minute rounds, no title-bout extra rounds and 3 rounds, with the same
  // limits as MMA.
  spKBMinsRound1 =
      AddIntRow(kbRounds, kbRoundsForm, tr("Mins first round"), "spKBMinsRound1", 3, 30, 3);
  spKBMinsNextRounds =
      AddIntRow(kbRounds, kbRoundsForm, tr("Mins next rounds"), "spKBMinsNextRounds", 3, 30, 3);
  spKBTitleBoutRounds = AddIntRow(kbRounds, kbRoundsForm, tr("Title bout extra rounds"),
                                  "spKBTitleBoutRounds", 0, 5, 0);
  spKBRounds = AddIntRow(kbRounds, kbRoundsForm, tr("Number of rounds"), "spKBRounds", 1, 10, 3);
  cbKBNoTimeLimits = new QCheckBox(tr("No time limits"), kbRounds);
  cbKBNoTimeLimits->setObjectName(QStringLiteral("cbKBNoTimeLimits"));
  kbRoundsForm->addRow(cbKBNoTimeLimits);
  auto* kbRules = new QGroupBox(tr("Rules"), kb);
  auto* kbRulesLayout = new QVBoxLayout(kbRules);
  cbKBElbowsAllowed = AddCheck(kbRules, kbRulesLayout, tr("Elbows allowed"), "cbKBElbowsAllowed");
  cbKBKneesAllowed =
      AddCheck(kbRules, kbRulesLayout, tr("Knees from the clinch allowed"), "cbKBKneesAllowed");
  cbKBTakedownsAllowed =
      AddCheck(kbRules, kbRulesLayout, tr("Throwns/Takedowns allowed"), "cbKBTakedownsAllowed");
  TeCheckBox2 = AddCheck(kbRules, kbRulesLayout, tr("Use Yellow Cards"), "TeCheckBox2");
  TeCheckBox3 = AddCheck(kbRules, kbRulesLayout, tr("Doctors check cuts/injuries"), "TeCheckBox3");
  // The organization holds no field for these three: they stay without effect rather than
  // change a shared rule behind the user's back.
  for (QCheckBox* box : {TeCheckBox1, TeCheckBox2, TeCheckBox3}) {
    box->setEnabled(false);
    box->setToolTip(tr("Not kept by the organization's files"));
  }
  auto* kbLayout = new QHBoxLayout(kb);
  kbLayout->addWidget(kbRules, 1, Qt::AlignTop);
  kbLayout->addWidget(kbRounds, 1, Qt::AlignTop);

  auto* judging = new QGroupBox(tr("Judging System"), page);
  auto* criteria = new QGroupBox(tr("Judging criteria"), judging);
  auto* criteriaForm = new QFormLayout(criteria);
  // The four judging weights are slider-like controls, each tied to its own importance field in
  // ConnectOrganizationControls.
  tbStrikingImportance = AddRatingBar(criteria, criteriaForm, tr("Judges Stri&king Importance"),
                                      "tbStrikingImportance", true);
  tbJUdgesTechniqueImportance =
      AddRatingBar(criteria, criteriaForm, tr("Judges &Technique Importance"),
                   "tbJUdgesTechniqueImportance", true);
  tbJudgesAggImportance =
      AddRatingBar(criteria, criteriaForm, tr("Judges &Aggressiveness Importance"),
                   "tbJudgesAggImportance", true);
  tbGroundImportance = AddRatingBar(criteria, criteriaForm, tr("Judges Gro&und Importance"),
                                    "tbGroundImportance", true);
  rbWholeFight = new QRadioButton(tr("&Whole fight"), judging);
  rbWholeFight->setObjectName(QStringLiteral("rbWholeFight"));
  rbRoundByRound = new QRadioButton(tr("&Round by round"), judging);
  rbRoundByRound->setObjectName(QStringLiteral("rbRoundByRound"));
  // The two judging radios share the judging group as parent and exclude each other. The ring and
  // cage radios below have another parent, so the two choices do not interfere.
  rbWholeFight->setChecked(true);
  auto* judgingLayout = new QVBoxLayout(judging);
  judgingLayout->addWidget(criteria);
  judgingLayout->addWidget(rbWholeFight);
  judgingLayout->addWidget(rbRoundByRound);

  auto* environment = new QGroupBox(tr("Fight Environment"), page);
  rbRing = new QRadioButton(tr("R&ing"), environment);
  rbRing->setObjectName(QStringLiteral("rbRing"));
  rbCage = new QRadioButton(tr("&Cage"), environment);
  rbCage->setObjectName(QStringLiteral("rbCage"));
  rbRing->setChecked(true);
  auto* environmentLayout = new QGridLayout(environment);
  // The picture side follows the font: a 16-pixel font height gives 80-unit pictures.
  const int side = 5 * fontMetrics().height();
  const std::pair<QRadioButton*, const char*> environments[] = {{rbRing, "Image1"},
                                                                {rbCage, "Image2"}};
  for (int k = 0; k < 2; ++k) {
    QRadioButton* radio = environments[k].first;
    auto* picture = new QToolButton(environment);
    picture->setObjectName(QString::fromLatin1(environments[k].second));
    picture->setAutoRaise(true);
    picture->setFocusPolicy(Qt::NoFocus);  // the radio button takes the keyboard
    picture->setIconSize(QSize(side, side));
    // Entry k==1 is the cage, so Image1 shows the ring and Image2 the cage, matching the radio
    // each one is paired with.
    picture->setIcon(QIcon(EnvironmentPicture(k == 1, side, devicePixelRatioF())));
    // The tooltip is the radio's caption without its mnemonic marker, so "R&ing" becomes "Ring".
    picture->setToolTip(radio->text().remove('&'));
    // Clicking a picture checks its radio. That radio's toggled handler then writes Ring into the
    // organization, so the picture and the radio take the same path.
    connect(picture, &QToolButton::clicked, radio, [radio] { radio->setChecked(true); });
    (k == 0 ? Image1 : Image2) = picture;
    environmentLayout->addWidget(picture, 0, k, Qt::AlignHCenter);
    environmentLayout->addWidget(radio, 1, k, Qt::AlignHCenter);
  }

  auto* third = new QVBoxLayout;
  third->addWidget(judging);
  third->addWidget(environment);
  third->addStretch(1);
  // Each rule set's two groups side by side, the two sets one above the other, and the judging
  // column at the right: the page fits the window's width under every skin.
  auto* layout = new QGridLayout(page);
  // The MMA group is above the kickboxing group in column 0. The judging and environment column
  // spans both rows on the right, and row 2 takes the leftover height so the groups stay at the
  // top.
  layout->addWidget(mma, 0, 0);
  layout->addWidget(kb, 1, 0);
  layout->addLayout(third, 0, 1, 2, 1);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 2);
  layout->setRowStretch(2, 1);
  return page;
}

// Ties every editable control to its organization field. The handlers dereference Organization
// each time they run, so after New or Load replaces the pointer, edits go to the organization now
// held, not to the one held when the signals were connected.
void TForm1::ConnectOrganizationControls() {
  const std::pair<QLineEdit*, std::string TOrganization::*> texts[] = {
      {edName, &TOrganization::Name},
      {edAcronym, &TOrganization::Acronym},
      {edHeadquarters, &TOrganization::Headquarters},
      {edChairman, &TOrganization::Chairman},
      {edPresident, &TOrganization::President}};
  // The init-capture copies the member pointer into the lambda, since a structured binding cannot
  // be captured directly before C++20. Each lambda writes its own field.
  for (auto [edit, field] : texts)
    connect(edit, &QLineEdit::textChanged, this, [this, field = field](const QString& text) {
      (*Organization).*field = FromQString(text);
    });
  // Index -1 appears when ShowOrganization shows no item for a budget outside 0 to 4. The guard
  // then keeps the file's budget instead of writing -1.
  connect(cbBudget, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index >= 0) Organization->Budget = index;
  });

  const auto hype = HypeSpins();
  // Region numbers 1 to 6 index RegionHype directly, while the spin array is indexed from 0;
  // HypeSpins' order ties spin k to region k+1.
  for (int region = 1; region <= 6; ++region) {
    const QDoubleSpinBox* spin = hype[static_cast<size_t>(region - 1)];
    auto store = [this, spin, region] { Organization->RegionHype[region] = spin->value(); };
    // Both signals store the spin's current shown value, so storing twice only writes the same
    // number. The field matches what the box shows once editing ends.
    connect(spin, &QDoubleSpinBox::valueChanged, this, store);
    connect(spin, &QDoubleSpinBox::editingFinished, this, store);
  }

  // These fourteen check boxes each hold one boolean field. The toggled value is written as it is,
  // so checking sets the field true and unchecking sets it false.
  const std::pair<QCheckBox*, bool TOrganization::*> flags[] = {
      {cbMMA, &TOrganization::PromotesMMA},
      {cbKickboxing, &TOrganization::PromotesKickboxing},
      {cbElbows, &TOrganization::ElbowsAllowed},
      {cbKnees, &TOrganization::KneesAllowed},
      {cbSoccerKicks, &TOrganization::SoccerKicksAllowed},
      {cbGiAllowed, &TOrganization::GiAllowed},
      {cbStomps, &TOrganization::StompsAllowed},
      {cbDoctors, &TOrganization::DoctorsCheckCuts},
      {cbYellowCards, &TOrganization::YellowCards},
      {cbNoTimeLimits, &TOrganization::NoTimeLimits},
      {cbKBNoTimeLimits, &TOrganization::KBNoTimeLimits},
      {cbKBElbowsAllowed, &TOrganization::KBElbowsAllowed},
      {cbKBKneesAllowed, &TOrganization::KBKneesAllowed},
      {cbKBTakedownsAllowed, &TOrganization::KBTakedownsAllowed}};
  for (auto [box, field] : flags)
    connect(box, &QCheckBox::toggled, this,
            [this, field = field](bool on) { (*Organization).*field = on; });

  // The eight round spins write their int fields. A value a spin shows clamped reaches the field
  // through StoreShownValues, not here.
  const std::pair<QSpinBox*, int TOrganization::*> numbers[] = {
      {seMinsFirstRound, &TOrganization::MinsFirstRound},
      {seMinsRounds, &TOrganization::MinsRounds},
      {seExtraRounds, &TOrganization::ExtraRounds},
      {edNumbRounds, &TOrganization::Rounds},
      {spKBMinsRound1, &TOrganization::KBMinsRound1},
      {spKBMinsNextRounds, &TOrganization::KBMinsNextRounds},
      {spKBTitleBoutRounds, &TOrganization::KBTitleBoutRounds},
      {spKBRounds, &TOrganization::KBRounds}};
  for (auto [spin, field] : numbers)
    connect(spin, &QSpinBox::valueChanged, this,
            [this, field = field](int v) { (*Organization).*field = v; });

  const std::pair<QSlider*, int TOrganization::*> weights[] = {
      {tbStrikingImportance, &TOrganization::StrikingImportance},
      {tbJUdgesTechniqueImportance, &TOrganization::TechniqueImportance},
      {tbJudgesAggImportance, &TOrganization::AggressivenessImportance},
      {tbGroundImportance, &TOrganization::GroundImportance}};
  // The four judging weights are stored as the slider's integer value.
  for (auto [slider, field] : weights)
    connect(slider, &QSlider::valueChanged, this,
            [this, field = field](int v) { (*Organization).*field = v; });

  // Toggled fires for the radio losing the check as well as the one gaining it. Only the one being
  // checked writes, so JudgingSystem ends at 0 for Whole fight and 1 for Round by round.
  connect(rbWholeFight, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Organization->JudgingSystem = 0;
  });
  connect(rbRoundByRound, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Organization->JudgingSystem = 1;
  });
  // One handler is enough for the environment. Ring and Cage exclude each other, so rbRing turning
  // off means Cage was checked, and Ring becomes false.
  connect(rbRing, &QRadioButton::toggled, this, [this](bool on) { Organization->Ring = on; });
}

void TForm1::ShowOrganization() {
  const TOrganization& o = *Organization;
  // Copies first: each setter runs its change handler, which writes into the organization.
  const TOrganization shown = o;
  // Each setText runs the textChanged handler, which writes the same text back into the
  // organization unless the 100-character limit cut it.
  edName->setText(ToQString(shown.Name));
  edAcronym->setText(ToQString(shown.Acronym));
  edHeadquarters->setText(ToQString(shown.Headquarters));
  edChairman->setText(ToQString(shown.Chairman));
  edPresident->setText(ToQString(shown.President));
  // A budget beyond the list shows no item and is kept as the file has it.
  cbBudget->setCurrentIndex(shown.Budget >= 0 && shown.Budget < cbBudget->count() ? shown.Budget
                                                                                  : -1);
  const auto hype = HypeSpins();
  for (int region = 1; region <= 6; ++region)
    hype[static_cast<size_t>(region - 1)]->setValue(shown.RegionHype[region]);
  cbMMA->setChecked(shown.PromotesMMA);
  cbKickboxing->setChecked(shown.PromotesKickboxing);
  cbElbows->setChecked(shown.ElbowsAllowed);
  cbKnees->setChecked(shown.KneesAllowed);
  cbSoccerKicks->setChecked(shown.SoccerKicksAllowed);
  cbGiAllowed->setChecked(shown.GiAllowed);
  cbStomps->setChecked(shown.StompsAllowed);
  cbDoctors->setChecked(shown.DoctorsCheckCuts);
  cbYellowCards->setChecked(shown.YellowCards);
  seMinsFirstRound->setValue(shown.MinsFirstRound);
  seMinsRounds->setValue(shown.MinsRounds);
  seExtraRounds->setValue(shown.ExtraRounds);
  cbNoTimeLimits->setChecked(shown.NoTimeLimits);
  edNumbRounds->setValue(shown.Rounds);
  spKBMinsRound1->setValue(shown.KBMinsRound1);
  spKBMinsNextRounds->setValue(shown.KBMinsNextRounds);
  spKBTitleBoutRounds->setValue(shown.KBTitleBoutRounds);
  cbKBNoTimeLimits->setChecked(shown.KBNoTimeLimits);
  spKBRounds->setValue(shown.KBRounds);
  cbKBElbowsAllowed->setChecked(shown.KBElbowsAllowed);
  cbKBKneesAllowed->setChecked(shown.KBKneesAllowed);
  cbKBTakedownsAllowed->setChecked(shown.KBTakedownsAllowed);
  tbStrikingImportance->setValue(shown.StrikingImportance);
  tbJUdgesTechniqueImportance->setValue(shown.TechniqueImportance);
  tbJudgesAggImportance->setValue(shown.AggressivenessImportance);
  tbGroundImportance->setValue(shown.GroundImportance);
  (shown.JudgingSystem == 1 ? rbRoundByRound : rbWholeFight)->setChecked(true);
  (shown.Ring ? rbRing : rbCage)->setChecked(true);
  // This runs after every setter, so the clamped values the controls ended up with are held;
  // ShowLogo comes last and reads the acronym the edit now shows.
  StoreShownValues();
  ShowLogo();
}

void TForm1::StoreShownValues() {
  // A control shows a value outside its range clamped; its change handler runs only when the
  // shown value changed, so a clamped value equal to the one shown before would leave the
  // file's value held while the window shows another. Every shown value is stored, so the
  // window and a later save agree.
  TOrganization& o = *Organization;
  const auto hype = HypeSpins();
  for (int region = 1; region <= 6; ++region)
    o.RegionHype[region] = hype[static_cast<size_t>(region - 1)]->value();
  // With no budget item shown (index -1), the budget read from the file is left as it is.
  if (cbBudget->currentIndex() >= 0) o.Budget = cbBudget->currentIndex();
  // For example, a file's MinsFirstRound of 40 is shown as 30 by a 3-to-30 spin, and 30 is what is
  // held and later saved.
  o.MinsFirstRound = seMinsFirstRound->value();
  o.MinsRounds = seMinsRounds->value();
  o.ExtraRounds = seExtraRounds->value();
  o.Rounds = edNumbRounds->value();
  o.KBMinsRound1 = spKBMinsRound1->value();
  o.KBMinsNextRounds = spKBMinsNextRounds->value();
  o.KBTitleBoutRounds = spKBTitleBoutRounds->value();
  o.KBRounds = spKBRounds->value();
  o.StrikingImportance = tbStrikingImportance->value();
  o.TechniqueImportance = tbJUdgesTechniqueImportance->value();
  o.AggressivenessImportance = tbJudgesAggImportance->value();
  o.GroundImportance = tbGroundImportance->value();
  o.JudgingSystem = rbRoundByRound->isChecked() ? 1 : 0;
}

// Looks for Logos/<acronym>.jpg under the organizations folder and shows it. It reads the acronym
// from the edit, which the textChanged handler keeps equal to the organization's Acronym.
void TForm1::ShowLogo() {
  const std::string acronym = FromQString(edAcronym->text());
  // An acronym that IsSafeFileName rejects makes no path at all, and whatever picture is shown
  // stays.
  if (!IsSafeFileName(acronym)) return;
  const std::string path =
      FindNamedFile(AsFolder(JoinPath(AppUtils->OrganizationsDir, "Logos")), acronym + ".jpg");
  if (!FileExists(path)) return;  // the picture shown before stays
  // Read each time rather than cached: "Load Logo" replaces the file under the same name.
  QImageReader reader(PathToQString(path));
  // Qt applies the orientation stored in the picture, so a photo taken rotated is shown upright.
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  // An unreadable file is only logged, with no message window, and the previous picture stays.
  if (image.isNull()) {
    AddLogEntry("ShowLogo", "Unreadable logo " + ShownPath(path));
    return;
  }
  ShowLogoImage(image);
}

// The order is region order: index k is region k+1. ConnectOrganizationControls, ShowOrganization
// and StoreShownValues all rely on it.
std::array<QDoubleSpinBox*, 6> TForm1::HypeSpins() const {
  return {seHypeNAmerica, seHypeSAmerica, seHypeEurope, seHypeAsia, seHypeJapan, seHypeAustralia};
}

// Scales the picture to fit the label's contents with its proportions kept, so it may leave empty
// bands on two sides; the label's centre alignment places it in the middle.
void TForm1::ShowLogoImage(const QImage& image) {
  imLogo->setPixmap(QPixmap::fromImage(
      image.scaled(imLogo->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TForm1::OrganizationChanged() {
  // Both grids tick the rows of the organization now held; ticks left from the previous one
  // would otherwise be applied to it by "Save List" or "Save referees".
  LoadFighters();
  UpdateWarningIcons();
  cxRefTable->Retick(*Organization);
}

// Asks first, so Cancel keeps the organization, its file and Modified as they were.
void TForm1::btNewOrgClick() {
  AddLogEntry("btNewOrgClick");
  if (!MayDiscardChanges()) return;
  // With no loaded file, FilesASaveWouldReplace treats the first save as a save to a new file set.
  LoadedFile.clear();
  Organization = std::make_shared<TOrganization>();
  edName->clear();
  edAcronym->clear();
  // ShowLogo keeps the shown picture when the new acronym has no logo file, so it is cleared here
  // or the previous organization's logo would stay.
  imLogo->clear();
  ShowOrganization();
  OrganizationChanged();
  // ShowOrganization's setters emit the edit signals that set Modified, so it is cleared only
  // after them.
  Modified = false;
}

void TForm1::btnLoadOrgClick() {
  AddLogEntry("btnLoadOrgClick");
  if (!MayDiscardChanges()) return;
  const QString chosen =
      OpenFile(tr("Load Organization"), AppUtils->OrganizationsDir, tr("Text File (*.txt)"));
  // An empty answer means the dialog was cancelled; the organization is left untouched.
  if (chosen.isEmpty()) return;
  const std::string path = PathFromQString(chosen);
  AddLogEntry("btnLoadOrgClick", ShownPath(path));
  LoadOrganizationFrom(path);
}

// Loads a given path directly, with neither the discard question nor a file dialog.
void TForm1::loadOrganizationFromParam(const std::string& path) {
  LoadOrganizationFrom(path);
}

// Reads into a separate organization, and replaces the one being edited only when the whole file
// was read.
void TForm1::LoadOrganizationFrom(const std::string& path) {
  POrganization loaded;
  try {
    loaded = LoadOrganizationFile(path);
  } catch (const std::exception& e) {
    // Nothing of the half-read file reaches the organization being edited.
    AddLogEntry("btnLoadOrgClick", e.what());
    ShowMessage(tr("Error"),
                MessageText(msCannotLoad, ShownPath(path)) + " " + ErrorBelowFile(e.what(), path),
                TmessageWindow::mkError);
    return;
  }
  // The order matters: the pointer is swapped first, then the pages and grids are refilled from
  // it, and Modified is cleared last, after the setters' edit signals.
  Organization = loaded;
  LoadedFile = path;
  ShowOrganization();
  OrganizationChanged();
  Modified = false;
}

// Checks the organization, asks before replacing another file set, saves the set, then refreshes
// the pages when a merge brought in lines written elsewhere. Any early return leaves LoadedFile
// and Modified unchanged.
void TForm1::btnSaveOrgClick() {
  AddLogEntry("btnSaveOrgClick");
  const std::string problem = OrganizationSaveProblem(*Organization);
  if (!problem.empty()) {
    ShowMessage(tr("Cannot Save"), problem, TmessageWindow::mkError);
    return;
  }
  // This path is computed once and used in both messages, and as the new LoadedFile after a
  // successful save.
  const std::string file = OrganizationFilePath(AppUtils->OrganizationsDir, *Organization);
  // A new organization, or one given another acronym, must not take the place of the
  // organization already saved under that acronym without the user saying so.
  const std::vector<std::string> replaced =
      FilesASaveWouldReplace(AppUtils->OrganizationsDir, *Organization, LoadedFile);
  // Cancel at the replace question returns before anything is written.
  if (!replaced.empty() && !AskReplaceOrganization(replaced)) return;
  TSharedSaveResult saved;
  try {
    // The simulator may have written this organization's results since it was loaded here.
    SaveOrganizationSet(*Organization, AppUtils->OrganizationsDir,
                        TConflictDialog::Resolver(this, true), &saved);
  } catch (const std::exception& e) {
    ShowMessage(tr("Error"), MessageText(msCannotSave, ShownPath(file)) + " " + e.what(),
                TmessageWindow::mkError);
    return;
  }
  if (!saved.Saved) return;  // given up at the question: nothing was written
  if (saved.Merged) {
    // The organization now holds the other program's lines too: the pages show them.
    ShowOrganization();
    OrganizationChanged();
  }
  // LoadedFile changes only after a save that wrote, so later saves to this same file set do not
  // ask again.
  LoadedFile = file;
  // Ticks not yet applied by "Save referees" or "Save List" are not in the files just written:
  // the message says so, and they still count as unsaved.
  const std::string pending = UnappliedTicksText();
  // With unapplied ticks the window still counts as modified, so closing or loading asks before
  // they are lost.
  Modified = !pending.empty();
  ShowMessage(tr("Saved"),
              MessageText(msSavedIn, "Organization", ShownPath(file)) +
                  (pending.empty() ? "" : "\n\n" + pending),
              TmessageWindow::mkSuccess);
}

// Builds the "not saved" lines for each grid whose ticks differ from the organization. The referee
// line comes first, and the two are joined by a newline.
std::string TForm1::UnappliedTicksText() const {
  std::string text;
  for (const TRefereeRow& row : cxRefTable->Rows())
    if (row.WorksForOrganization != zvk::IsOrganizationReferee(*Organization, row.Referee.Name)) {
      text = FromQString(
          tr("The referee ticks are not saved: \"Save referees\" applies them, then \"Save "
             "Organization\" writes them."));
      break;
    }
  // The roster ticks are applied to a copy, so the organization itself is not changed by asking.
  // Any difference in Rosters means the fighters' ticks are pending.
  TOrganization applied = *Organization;
  ApplyRosterTicks(RosterModel->Rows(), applied);
  if (applied.Rosters != Organization->Rosters)
    text += (text.empty() ? "" : "\n") +
            FromQString(tr("The fighters' ticks are not saved: \"Save List\" applies them, "
                           "then \"Save Organization\" writes them."));
  return text;
}

// Lists the files a save would replace under the acronym the edit shows. It returns true only for
// an mrOK answer; mrNo is passed as the default.
bool TForm1::AskReplaceOrganization(const std::vector<std::string>& files) {
  std::string text = FromQString(
      tr("An organization is saved under the acronym \"%1\" already. Saving replaces its "
         "files, with its rosters, champions, records and referee list:")
          .arg(edAcronym->text()));
  for (const std::string& file : files)
    text += "\n" + ShownPath(file);
  text += "\n\n" + FromQString(tr("Replace writes this organization in its place; Cancel "
                                  "writes nothing."));
  return TmessageWindow::Show(this, tr("Replace organization"), ToQString(text),
                              TmessageWindow::mkWarning, true, false, TmessageWindow::mrNo,
                              tr("Replace"), tr("Cancel")) == TmessageWindow::mrOK;
}

void TForm1::TeButton5Click() {
  AddLogEntry("TeButton5Click");
  // The logo's file name comes from the acronym, so without one there is nowhere to copy it to.
  if (edAcronym->text().isEmpty()) {
    ShowMessage(tr("Error"), MessageText(msLogoNeedsAcronym), TmessageWindow::mkError);
    return;
  }
  const QString chosen = OpenFile(tr("Load Logo"), AppUtils->OrganizationsDir,
                                  tr("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
  if (chosen.isEmpty()) return;
  CopyLogoFrom(PathFromQString(chosen));
}

// Copies the chosen picture as this acronym's logo, then shows the copy and not the source, so the
// window shows what ShowLogo will later find.
void TForm1::CopyLogoFrom(const std::string& source) {
  std::string logo;
  try {
    logo = CopyLogo(source, AppUtils->OrganizationsDir, FromQString(edAcronym->text()));
  } catch (const std::exception& e) {
    TmessageWindow::Show(this, tr("Error"), tr("Error %1").arg(ToQString(e.what())),
                         TmessageWindow::mkError);
    return;
  }
  // The read here is of the copied file. When it fails the error is reported and the previous
  // picture stays; nothing here removes the copied file.
  QImageReader reader(PathToQString(logo));
  const QImage image = reader.read();
  if (image.isNull()) {
    ShowMessage(
        tr("Error"),
        MessageText(msCannotLoad, ShownPath(logo)) + " " + FromQString(reader.errorString()),
        TmessageWindow::mkError);
    return;
  }
  ShowLogoImage(image);
}

}  // namespace zvk::kelmark

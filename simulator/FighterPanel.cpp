/*
 * Builds one of the two fighter panels and fills it from a fighter. BuildFighterPanel makes the
 * panel's group box: a header with the photo, identity labels, flag, record, belt and the health
 * and stamina bars sits above four tabbed pages for strategy, statistics and moral, health, and
 * status, and each page is wrapped in a scroll area. Every control's object name ends in slot + 1,
 * and slot must be 0 or 1 because the quick buttons' name table has two rows. ShowFighter writes
 * the fighter's identity, pictures, styles, strategy shares and misc flags into these controls
 * with their signals blocked, so filling the panel does not fire the handlers that write the
 * user's changes.
 */
#include "FighterPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ApplicationUtils.h"
#include "ElidedLabel.h"
#include "Fighter.h"
#include "FlowLayout.h"
#include "Numbers.h"
#include "Paths.h"
#include "PictureCache.h"
#include "ScaledPicture.h"
#include "ScrollingPage.h"
#include "Text1252.h"
#include "TwoColourBar.h"
#include "WeightClasses.h"
#include "Widgets.h"

namespace zvk::simulator {

const char* BodyPartName(int part) {
  static const char* const names[kBodyPartCount] = {"Head", "Chest",   "LeftArm", "RightArm",
                                                    "Back", "LeftLeg", "RightLeg"};
  // A part outside 0..kBodyPartCount-1 gets an empty name instead of a read past the table.
  return part >= 0 && part < kBodyPartCount ? names[part] : "";
}

namespace {

// The form's name with the panel's number.
QString Named(const char* name, int slot) {
  // For example ("lbName", 0) gives "lbName1" and ("lbName", 1) gives "lbName2".
  return QString::fromLatin1(name) + QString::number(slot + 1);
}

template <typename W>
W* Make(const char* name, int slot, QWidget* parent = nullptr) {
  // With no parent the widget gets one when a layout it is added to is installed on a widget.
  auto* w = new W(parent);
  w->setObjectName(Named(name, slot));
  return w;
}

// A page of the fighter's tabs that scrolls when the panel is smaller than the page, so the panel
// never asks the window for more room than a small screen has.
QScrollArea* Scrolled(QWidget* page) {
  QScrollArea* area = ScrollingPage(page);
  // The scroll area takes its page's name plus "Scroll", for example "tsStrategy1Scroll".
  area->setObjectName(page->objectName() + QStringLiteral("Scroll"));
  return area;
}

QProgressBar* Bar(const char* name, int slot, const QString& format, const QColor& from,
                  const QColor& to) {
  // The bar is drawn between the two given colours; its range is 0..100, and the format "%v" shows
  // the value, or "%v %" shows it as a percentage.
  auto* bar = new TTwoColourBar(from, to);
  bar->setObjectName(Named(name, slot));
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setFormat(format);
  bar->setTextVisible(true);
  return bar;
}

QComboBox* Combo(const char* name, int slot) {
  auto* combo = Make<QComboBox>(name, slot);
  // The combo sizes itself for at least 10 characters rather than its longest item, so long style
  // names cannot widen the panel.
  combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combo->setMinimumContentsLength(10);
  return combo;
}

QWidget* BuildHeader(TFighterPanel& p, int slot) {
  auto* header = new QWidget;
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);

  p.imFighter = new TScaledPicture(QSize(75, 100));
  p.imFighter->setObjectName(Named("imFighter", slot));
  p.imFighter->setCursor(Qt::PointingHandCursor);
  p.imFighter->setToolTip(QObject::tr("Fighter profile"));

  p.lbName = ElidedValue(Named("lbName", slot));
  QFont nameFont = p.lbName->font();
  nameFont.setBold(true);
  // The name is drawn bold at 1.3 times the label's point size.
  nameFont.setPointSizeF(nameFont.pointSizeF() * 1.3);
  p.lbName->setFont(nameFont);
  p.lbWeight = ElidedValue(Named("lbWeight", slot));
  p.lbHeightWeight = ElidedValue(Named("lbHeightWeight", slot));
  p.lbYear = ValueLabel(Named("lbYear", slot));
  p.imCountry = new TScaledPicture(QSize(32, 20));
  p.imCountry->setObjectName(Named("imCountry", slot));
  p.imCountry->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // The flag is fixed at its hint size, so it never stretches with the row.
  p.imCountry->setFixedSize(p.imCountry->sizeHint());
  p.lbCountryName = ElidedValue(Named("lbCountryName", slot));
  p.lbRecord = ElidedValue(Named("lbRecord", slot));
  p.imChamp = new TScaledPicture(QSize(48, 32));
  p.imChamp->setObjectName(Named("imChamp", slot));
  p.imChamp->setToolTip(QObject::tr("Weightclass Champion"));
  p.imChamp->setFixedSize(p.imChamp->sizeHint());
  // The belt keeps its room while hidden: showing a champion must not move the panel.
  QSizePolicy beltPolicy = p.imChamp->sizePolicy();
  beltPolicy.setRetainSizeWhenHidden(true);
  p.imChamp->setSizePolicy(beltPolicy);
  // The belt starts hidden; ShowFighter shows it only for a champion.
  p.imChamp->hide();

  auto* identity = new QVBoxLayout;
  identity->setSpacing(2);
  identity->addWidget(p.lbName);
  identity->addWidget(p.lbWeight);
  identity->addWidget(p.lbHeightWeight);
  identity->addWidget(p.lbYear);
  auto* country = new QHBoxLayout;
  country->addWidget(p.imCountry);
  country->addWidget(p.lbCountryName, 1);
  identity->addLayout(country);
  auto* record = new QHBoxLayout;
  record->addWidget(p.lbRecord, 1);
  record->addWidget(p.imChamp);
  identity->addLayout(record);
  identity->addStretch(1);

  grid->addWidget(p.imFighter, 0, 0);
  grid->addLayout(identity, 0, 1);
  // Only the identity column takes spare width, so the photo keeps its size.
  grid->setColumnStretch(1, 1);

  auto* bars = new QFormLayout;
  p.pbHP = Bar("pbHP", slot, QStringLiteral("%v"), Qt::red, QColor(0, 255, 0));
  p.pbStamina =
      Bar("pbStamina", slot, QStringLiteral("%v"), QColor(0, 0, 128), QColor(0, 128, 128));
  bars->addRow(QObject::tr("Health"), p.pbHP);
  bars->addRow(QObject::tr("Stamina"), p.pbStamina);
  // The health and stamina bars span both columns under the photo and the identity.
  grid->addLayout(bars, 1, 0, 1, 2);
  return header;
}

QWidget* BuildStrategyPage(TFighterPanel& p, int slot) {
  p.tsStrategy = Make<QWidget>("tsStrategy", slot);
  auto* page = new QVBoxLayout(p.tsStrategy);

  auto* styles = new QFormLayout;
  // The arena's own captions, in StyleLists() order.
  static const char* const captions[StyleListCount] = {
      QT_TR_NOOP("Fighting style"), QT_TR_NOOP("Tactic"),      QT_TR_NOOP("Dirty fighting"),
      QT_TR_NOOP("Fancy punches"),  QT_TR_NOOP("Fancy kicks"), QT_TR_NOOP("Fancy submissions")};
  for (int i = 0; i < StyleListCount; ++i) {
    QComboBox*& combo = p.StyleCombos[static_cast<size_t>(i)];
    // Each combo is named after its style list's Name plus the panel's number, and is kept in
    // StyleCombos at the same index.
    combo = Combo(StyleLists()[static_cast<size_t>(i)].Name, slot);
    styles->addRow(QObject::tr(captions[i]), combo);
  }
  page->addLayout(styles);

  const auto& spins = StrategyShares();
  // Each group gets spins first..first+count-1 in StrategyShares order, so striking holds 0..3,
  // clinch 4..7 and ground 8..12; quick picks both the button's name column and its place in
  // QuickButtons.
  const auto group = [&](QGroupBox*& box, const char* name, const QString& caption, int first,
                         int count, int quick) {
    box = Make<QGroupBox>(name, slot);
    box->setTitle(caption);
    auto* form = new QFormLayout(box);
    for (int i = first; i < first + count; ++i) {
      auto* spin = Make<QSpinBox>(spins[static_cast<size_t>(i)].Name, slot);
      spin->setRange(0, 100);
      // Changed by the arrows only: a typed value would be written half-typed. The hint says so,
      // as the field looks like one to type into.
      if (auto* edit = spin->findChild<QLineEdit*>()) edit->setReadOnly(true);
      spin->setToolTip(
          QObject::tr("Change it with the arrows, the mouse wheel or the Up and Down "
                      "keys; each group must total 100 %"));
      spin->setSuffix(QStringLiteral(" %"));
      // Holding an arrow down makes the steps speed up.
      spin->setAccelerated(true);
      p.Spins[static_cast<size_t>(i)] = spin;
      form->addRow(QObject::tr(spins[static_cast<size_t>(i)].ArenaCaption), spin);
    }
    auto* button = new QToolButton;
    static const char* const names[2][3] = {
        {"btQuickStrats1", "btQuickClinch1", "btQuickGround1"},
        {"btQuickStrategies2", "btQuickClinch2", "btQuickGround2"}};
    // These names come from a table and not from Named, because the two slots name their first
    // button differently.
    button->setObjectName(QString::fromLatin1(names[slot][quick]));
    button->setText(QObject::tr("&Quick"));
    button->setToolTip(QObject::tr("Right click to set quick strategies"));
    // A left click opens the button's menu at once, and the custom context policy lets a right
    // click be handled apart from it.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setContextMenuPolicy(Qt::CustomContextMenu);
    p.QuickButtons[static_cast<size_t>(quick)] = button;
    form->addRow(QString(), button);
  };
  group(p.gpStriking, "gpStriking", QObject::tr(StrategyGroupName(sgStanding)), 0, 4, 0);
  group(p.gpClinching, "gpClinching", QObject::tr(StrategyGroupName(sgClinch)), 4, 4, 1);
  group(p.gpGround, "gpGround", QObject::tr(StrategyGroupName(sgGround)), 8, 5, 2);

  p.gpMisc = Make<QGroupBox>("gpMisc", slot);
  p.gpMisc->setTitle(QObject::tr("Misc"));
  auto* misc = new QGridLayout(p.gpMisc);
  const auto box = [&](QCheckBox*& check, const char* name, const QString& caption, int row,
                       int column) {
    check = Make<QCheckBox>(name, slot);
    check->setText(caption);
    misc->addWidget(check, row, column);
  };
  // One column, so the four groups are of a width and sit two by two when the panel is wide.
  box(p.cbElbows, "cbElbows", QObject::tr("Uses elbows on ground"), 0, 0);
  box(p.cbUseKnees, "cbUseKnees", QObject::tr("Uses knees on ground"), 1, 0);
  box(p.cbStomps, "cbStomps", QObject::tr("Uses stomps"), 2, 0);
  box(p.cbSoccerKicks, "cbSoccerKicks", QObject::tr("Uses soccer kicks"), 3, 0);
  box(p.cbGi, "cbGi", QObject::tr("Wears a gi"), 4, 0);
  box(p.cbPullsGuard, "cbPullsGuard", QObject::tr("Pulls guard"), 5, 0);
  // The stretch in the row under the six boxes keeps them packed at the top of the group.
  misc->setRowStretch(6, 1);

  // The groups wrap into as many columns as the panel's width holds.
  auto* groups = new TFlowLayout(nullptr, true);
  groups->setObjectName(Named("flStrategyGroups", slot));
  // The flow layout asks for two columns, so the four groups sit in two rows of two when there is
  // room.
  groups->SetPreferredColumns(2);
  for (QGroupBox* strategyGroup : {p.gpStriking, p.gpClinching, p.gpGround, p.gpMisc})
    groups->addWidget(strategyGroup);
  page->addLayout(groups);
  page->addStretch(1);
  return p.tsStrategy;
}

QWidget* BuildStatisticsPage(TFighterPanel& p, int slot) {
  auto* page = Make<QWidget>("tsStatistics", slot);
  auto* layout = new QVBoxLayout(page);
  auto* stats = new QGroupBox(QObject::tr("Statistics"));
  auto* statsLayout = new QVBoxLayout(stats);
  // All eleven statistics labels are made and word-wrapped in this loop; their object names are
  // set just below.
  for (QLabel** label :
       {&p.lbStatPunches, &p.lbStatKicks, &p.lbStatClinchStrikes, &p.lbStatTakedowns, &p.lbStatGnP,
        &p.lbStatSubmissions, &p.lbGrappling, &p.lbStatTimeGround, &p.lbStatDamageCaused,
        &p.lbDamageClinch, &p.lbDamageGround}) {
    *label = new QLabel;
    (*label)->setWordWrap(true);
    statsLayout->addWidget(*label);
  }
  p.lbStatPunches->setObjectName(Named("lbStatPunches", slot));
  p.lbStatKicks->setObjectName(Named("lbStatKicks", slot));
  p.lbStatClinchStrikes->setObjectName(Named("lbStatClinchStrikes", slot));
  p.lbStatTakedowns->setObjectName(Named("lbStatTakedowns", slot));
  p.lbStatGnP->setObjectName(Named("lbStatGnP", slot));
  p.lbStatSubmissions->setObjectName(Named("lbStatSubmissions", slot));
  p.lbGrappling->setObjectName(Named("lbGrappling", slot));
  p.lbStatTimeGround->setObjectName(Named("lbStatTimeGround", slot));
  p.lbStatDamageCaused->setObjectName(Named("lbStatDamageCaused", slot));
  p.lbDamageClinch->setObjectName(Named("lbDamageClinch", slot));
  p.lbDamageGround->setObjectName(Named("lbDamageGround", slot));
  layout->addWidget(stats);

  auto* performance = new QFormLayout;
  p.qpbRoundPerformance =
      Bar("qpbRoundPerformance", slot, QStringLiteral("%v %"), Qt::yellow, QColor(0, 255, 0));
  p.qpFightPerformance =
      Bar("qpFightPerformance", slot, QStringLiteral("%v %"), Qt::yellow, QColor(0, 255, 0));
  performance->addRow(QObject::tr("Round Performance"), p.qpbRoundPerformance);
  performance->addRow(QObject::tr("Fight Performance"), p.qpFightPerformance);
  layout->addLayout(performance);

  auto* moral = new QGroupBox(QObject::tr("Moral"));
  auto* grades = new QFormLayout(moral);
  const auto grade = [&](QLabel*& label, const char* name, const QString& caption) {
    // Each grade shows "-" until a value is written into it.
    label = ValueLabel(Named(name, slot), QStringLiteral("-"));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    grades->addRow(caption, label);
  };
  grade(p.lbFightingSpirit, "lbFightingSpirit", QObject::tr("Fighting spirit"));
  grade(p.lbFPerformance, "lbFPerformance", QObject::tr("Fight performance"));
  grade(p.lbPain, "lbPain", QObject::tr("Pain and tiredness"));
  grade(p.lbFearMng, "lbFearMng", QObject::tr("Fear management"));
  grade(p.lbWinningSt, "lbWinningSt", QObject::tr("Winning streak"));
  grade(p.lbOverall, "lbOverall", QObject::tr("Overall"));
  layout->addWidget(moral);
  layout->addStretch(1);
  return page;
}

QWidget* BuildHealthPage(TFighterPanel& p, int slot) {
  auto* page = Make<QWidget>("tsHealth", slot);
  auto* layout = new QHBoxLayout(page);
  auto* injuries = new QGroupBox(QObject::tr("Injury list"));
  auto* injuriesLayout = new QVBoxLayout(injuries);
  p.mInjury = Make<QPlainTextEdit>("mInjury", slot);
  p.mInjury->setReadOnly(true);
  injuriesLayout->addWidget(p.mInjury);
  layout->addWidget(injuries, 1);

  auto* status = new QGroupBox(QObject::tr("Status"));
  auto* statusLayout = new QVBoxLayout(status);
  // The seven pictures never overlap: stacked in one place they show one body.
  auto* body = new QWidget;
  auto* stack = new QStackedLayout(body);
  // StackAll shows every picture at once, laid over one another, and each lets mouse events
  // through to whatever lies beneath it.
  stack->setStackingMode(QStackedLayout::StackAll);
  static const char* const names[kBodyPartCount] = {
      "imHead", "imChest", "imLeftArm", "imRightArm", "imBack", "imLeftLeg", "imRightLeg"};
  for (int part = 0; part < kBodyPartCount; ++part) {
    auto* picture = new TScaledPicture(QSize(128, 160));
    picture->setObjectName(Named(names[part], slot));
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    p.Body[static_cast<size_t>(part)] = picture;
    stack->addWidget(picture);
  }
  statusLayout->addWidget(body, 1);
  layout->addWidget(status, 1);
  return page;
}

QWidget* BuildStatusPage(TFighterPanel& p, int slot) {
  auto* page = Make<QWidget>("tsStatus", slot);
  auto* form = new QFormLayout(page);
  const auto value = [&](QLabel*& label, const char* name, const QString& caption) {
    label = ValueLabel(Named(name, slot), QStringLiteral("-"));
    // The tooltip repeats the caption, which helps when the form's label is cut short.
    label->setToolTip(caption);
    form->addRow(caption, label);
  };
  value(p.lbDefense, "lbDefense", QObject::tr("Defense Bonus"));
  value(p.lbAccuracy, "lbAccuracy", QObject::tr("Accuracy Bonus"));
  value(p.lbDamage, "lbDamage", QObject::tr("Damage Bonus"));
  value(p.lbIni, "lbIni", QObject::tr("Initiative Bonus"));
  value(p.lbCurrentHealth, "lbCurrentHealth", QObject::tr("Current Health"));
  value(p.lbHealth, "lbHealth", QObject::tr("Health Status"));
  value(p.lbCurrentStamina, "lbCurrentStamina", QObject::tr("Current Stamina"));
  value(p.lbGasTank, "lbGasTank", QObject::tr("Stamina Performance"));
  value(p.lbCurrentMoral, "lbCurrentMoral", QObject::tr("Moral"));
  value(p.lbStaggered, "lbStaggered", QObject::tr("Staggered"));
  value(p.lbPreparation, "lbPreparation", QObject::tr("Fight Preparation & Training"));
  return page;
}

}  // namespace

void BuildFighterPanel(TFighterPanel& p, int slot, QWidget* parent) {
  p.Slot = slot;
  p.gpFighter = Make<QGroupBox>("gpFighter", slot, parent);
  p.gpFighter->setTitle(QObject::tr("Fighting Info"));
  auto* layout = new QVBoxLayout(p.gpFighter);
  layout->addWidget(BuildHeader(p, slot));
  p.pcFighter = Make<QTabWidget>("pcFighter", slot);
  // Each page is wrapped in its scroll area before it becomes a tab.
  p.pcFighter->addTab(Scrolled(BuildStrategyPage(p, slot)), QObject::tr("Strategy"));
  p.pcFighter->addTab(Scrolled(BuildStatisticsPage(p, slot)), QObject::tr("Statistics && Moral"));
  p.pcFighter->addTab(Scrolled(BuildHealthPage(p, slot)), QObject::tr("Health"));
  p.pcFighter->addTab(Scrolled(BuildStatusPage(p, slot)), QObject::tr("Status"));
  // The tabs take all the height the header leaves.
  layout->addWidget(p.pcFighter, 1);
}

namespace {

void SetQuietly(QComboBox* combo, int index) {
  // The blocker restores the combo's previous blocking state when it goes out of scope, so the
  // change is shown without emitting currentIndexChanged.
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(index);
}

void SetQuietly(QSpinBox* spin, int value) {
  const QSignalBlocker blocker(spin);
  spin->setValue(value);
}

void SetQuietly(QCheckBox* box, bool checked) {
  const QSignalBlocker blocker(box);
  box->setChecked(checked);
}

}  // namespace

void TFighterPanel::ShowFighter(const TFighter& f, const TApplicationUtils& u,
                                const std::string& recordLabel, bool champion) {
  lbName->setText(ToQString(f.Name));
  // A class outside Weight.txt shows no name rather than stopping the refresh.
  const bool known =
      f.WeightClass >= 0 && static_cast<size_t>(f.WeightClass) < u.WeightClasses.size();
  lbWeight->setText(known ? ToQString(u.WeightClassName(f.WeightClass)) : QString());
  lbHeightWeight->setText(ToQString(HeightWeightLine(f.HeightFeet, f.HeightInches, f.Weight)));
  // The hover hint of the height label, in metric units.
  lbHeightWeight->setToolTip(
      f.Name.empty() ? QString()
                     : ToQString(MetricHeightWeightText(f.HeightFeet, f.HeightInches, f.Weight)));
  lbYear->setText(ToQString(IntToStr(f.BirthYear)));
  lbCountryName->setText(ToQString(f.Country));
  imCountry->SetPicture(TPictureCache::Get(FlagPicturePath(u.UtilsDir, f.Country)));
  QPixmap photo = TPictureCache::Get(PicturePath(u.PicsDir, f.Name));
  // A fighter with no photo of his own shows default.jpg from the pictures folder.
  if (photo.isNull()) photo = TPictureCache::Get(u.PicsDir + "default.jpg");
  imFighter->SetPicture(photo);

  for (size_t i = 0; i < StyleCombos.size(); ++i)
    SetQuietly(StyleCombos[i], f.*StyleLists()[i].Field);
  const auto& spins = StrategyShares();
  // Each spin shows the strategy field that its StrategyShares entry points to.
  for (size_t i = 0; i < spins.size(); ++i)
    SetQuietly(Spins[i], f.Strategy.*spins[i].Field);
  SetQuietly(cbGi, f.WearsGi);
  SetQuietly(cbStomps, f.UsesStomps);
  SetQuietly(cbSoccerKicks, f.UsesSoccerKicks);
  SetQuietly(cbUseKnees, f.UsesKnees);
  SetQuietly(cbElbows, f.UsesElbows);
  SetQuietly(cbPullsGuard, f.PullsGuard);
  // The record line is the caller's label, a space, then the fighter's record text.
  lbRecord->setText(ToQString(recordLabel + " " + f.History.RecordText()));

  if (champion) {
    imChamp->SetPicture(TPictureCache::Get(u.ImagesDir + "BeltIcon.png"));
    imChamp->show();
  } else {
    // The belt picture is cleared as well as hidden; because the belt keeps its room while hidden,
    // the row does not move.
    imChamp->Clear();
    imChamp->hide();
  }
}

}  // namespace zvk::simulator

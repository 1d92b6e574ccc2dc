/*
 * Builds the strategies page and ties each control to one field of the shared fighter through
 * member pointers taken from tables: StyleLists() for the style combos, kTechniqueBoxes for the
 * check boxes and StrategyShares() for the share spins. The constructor builds the three parts
 * before laying them out, because the layout places the share group boxes that BuildShares
 * creates. Show and DrawStrats copy fighter values into the controls without blocking signals, so
 * every control whose value changes runs its handler, which writes the value back and traces it. A
 * share change also recomputes its own group's caption from the fighter's whole strategy.
 */
#include "StrategiesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

#include "CommaLocale.h"
#include "Fighter.h"
#include "Text1252.h"
#include "TraceLog.h"

namespace zvk::rostel {

namespace {

// The style combos' labels, in StyleLists() order.
const char* const kStyleCaptions[StyleListCount] = {"Fighting style", "Tactical",
                                                    "Dirty fighting", "Fancy punches",
                                                    "Fancy kicks",    "Fancy submissions"};

// One row per technique box: its object name, its caption, the fighter's bool it mirrors, and
// whether a toggle is traced. The rows must follow TTechnique order, because BuildBackground and
// Show index the boxes and the rows by the same position.
struct TTechniqueBox {
  const char* Name;
  const char* Caption;
  bool TFighter::*Field;
  bool Trace;
};

// By TStrategiesPage::TTechnique.
const TTechniqueBox kTechniqueBoxes[TStrategiesPage::TechniqueCount] = {
    {"cbGi", "Fighter wears gi", &TFighter::WearsGi, true},
    {"cbStomps", "Uses stomps", &TFighter::UsesStomps, true},
    {"cbElbows", "Uses elbows  on ground", &TFighter::UsesElbows, true},
    {"cbSoccerKicks", "Uses soccer kicks", &TFighter::UsesSoccerKicks, true},
    {"cbUseKnees", "Uses knees on ground", &TFighter::UsesKnees, true},
    {"cbPullsGuard", "Pulls Guard", &TFighter::PullsGuard, false},
    {"cbThaiClinch", "Thai clinch", &TFighter::ThaiClinch, false},
    {"cbDirtyBoxing", "Dirty boxing", &TFighter::DirtyBoxing, false},
    {"cbJudoTD", "Judo takedown", &TFighter::JudoTD, false},
    {"cbWrestlingTD", "Wrestling takedown", &TFighter::WrestlingTD, false},
    {"cbEasySubs", "Easy Submissions", &TFighter::EasySubs, false},
    {"cbTechSubs", "Technical Submissions", &TFighter::TechSubs, false},
};

// "&Auto Strats" sets the shares in this order (indexes into StrategyShares()).
constexpr int kDrawStratsOrder[] = {0, 1, 2, 3, 8, 9, 10, 11, 12, 4, 5, 6, 7};

}  // namespace

TStrategiesPage::TStrategiesPage(TFighter& fighter, TTraceLog& log, QWidget* parent)
    : QWidget(parent), fighter_(fighter), log_(log) {
  QWidget* styles = BuildStyles();
  QWidget* background = BuildBackground();
  // Must run before the layout below, since it creates gpStriking, gpClinching and gpGround.
  BuildShares();
  // Two rows, so the page keeps to the window's default height under every skin: the styles
  // beside the standing and clinch strategies, the techniques beside the ground strategy.
  auto* top = new QHBoxLayout;
  top->addWidget(styles, 2);
  top->addWidget(gpStriking, 1);
  top->addWidget(gpClinching, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(background, 3);
  bottom->addWidget(gpGround, 1);
  auto* layout = new QVBoxLayout(this);
  // Only the top and bottom margins shrink to 4; the left and right ones keep the style's values.
  layout->setContentsMargins(layout->contentsMargins().left(), 4, layout->contentsMargins().right(),
                             4);
  layout->addLayout(top);
  layout->addLayout(bottom);
  layout->addStretch(1);
}

QWidget* TStrategiesPage::BuildStyles() {
  auto* styles = new QGroupBox(tr("Style"));
  // Two columns of three lists.
  auto* form = new QGridLayout(styles);
  // Columns 1 and 3 hold the combos, so only they widen with the box and the captions keep their
  // natural width.
  form->setColumnStretch(1, 1);
  form->setColumnStretch(3, 1);
  for (size_t i = 0; i < StyleCombos.size(); ++i) {
    const TStyleList& list = StyleLists()[i];
    auto* combo = new QComboBox;
    combo->setObjectName(list.Name);
    StyleCombos[i] = combo;
    auto* caption = new QLabel(tr(kStyleCaptions[i]));
    caption->setBuddy(combo);
    // For example, i = 4 gives row 1 and column 2, so that caption sits in column 2 and its combo
    // in column 3; items 0 to 2 fill the first pair of columns and items 3 to 5 the second.
    const int row = static_cast<int>(i % 3), column = static_cast<int>(i / 3) * 2;
    form->addWidget(caption, row, column);
    form->addWidget(combo, row, column + 1);
    // The lambda holds a reference into the table StyleLists() returns, so that table must outlive
    // the combos. Any index change, including -1 when a list is emptied, is written straight into
    // the fighter; this is why Clear blocks these signals.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, &list](int index) {
      log_.AddLogEntry(std::string(list.Name) + "Change");
      fighter_.*list.Field = index;
    });
  }
  return styles;
}

QWidget* TStrategiesPage::BuildBackground() {
  auto* background = new QGroupBox(tr("MMA Background"));
  auto* bg = new QGridLayout(background);
  // TechniqueBoxes has TechniqueCount slots, the same as kTechniqueBoxes, so each box gets the row
  // of its own position.
  for (size_t i = 0; i < TechniqueBoxes.size(); ++i) {
    const TTechniqueBox& technique = kTechniqueBoxes[i];
    auto* box = new QCheckBox(tr(technique.Caption));
    box->setObjectName(technique.Name);
    TechniqueBoxes[i] = box;
    connect(box, &QCheckBox::toggled, this, [this, &technique](bool on) {
      // Only the first five rows have Trace set, so the last seven boxes update the fighter
      // without a log entry.
      if (technique.Trace) log_.AddLogEntry(std::string(technique.Name) + "Click");
      fighter_.*technique.Field = on;
    });
  }
  // The small groups hold their boxes close: the page keeps to the window's default height.
  const auto tight = [](QLayout* layout) {
    const QMargins m = layout->contentsMargins();
    layout->setContentsMargins(m.left(), 2, m.right(), 2);
    layout->setSpacing(2);
  };
  // Moves boxes already made above into a small group. Across the three groups and General, each
  // of the twelve boxes is placed exactly once.
  auto group = [&](const QString& caption, std::initializer_list<TTechnique> boxes) {
    auto* g = new QGroupBox(caption);
    auto* v = new QVBoxLayout(g);
    tight(v);
    for (TTechnique b : boxes)
      v->addWidget(TechniqueBoxes[b]);
    v->addStretch();
    return g;
  };
  // The two-box groups side by side, the six general techniques below them in three columns.
  bg->addWidget(group(tr("Clinch striking"), {tbThaiClinch, tbDirtyBoxing}), 0, 0);
  bg->addWidget(group(tr("Clinch takedown"), {tbWrestlingTD, tbJudoTD}), 0, 1);
  bg->addWidget(group(tr("Submissions"), {tbEasySubs, tbTechSubs}), 0, 2);
  auto* general = new QGroupBox(tr("General"));
  auto* generalGrid = new QGridLayout(general);
  tight(generalGrid);
  const TTechnique generalBoxes[] = {tbGi,     tbStomps, tbSoccerKicks,
                                     tbElbows, tbKnees,  tbPullsGuard};
  for (int k = 0; k < 6; ++k)
    generalGrid->addWidget(TechniqueBoxes[generalBoxes[k]], k % 2, k / 2);
  bg->addWidget(general, 1, 0, 1, 3);
  auto* environment = new QGroupBox(tr("Preferred environment"));
  auto* env = new QVBoxLayout(environment);
  tight(env);
  env->addWidget(new QCheckBox(tr("Ring")));
  env->addWidget(new QCheckBox(tr("Cage")));
  env->addStretch();
  environment->setEnabled(false);
  // The environment group spans both rows in column 3, to the right of the technique groups.
  bg->addWidget(environment, 0, 3, 2, 1);
  return background;
}

void TStrategiesPage::BuildShares() {
  gpStriking = new QGroupBox(tr(StrategyGroupName(sgStanding)));
  gpClinching = new QGroupBox(tr(StrategyGroupName(sgClinch)));
  gpGround = new QGroupBox(tr(StrategyGroupName(sgGround)));
  gpStriking->setObjectName("gpStriking");
  gpClinching->setObjectName("gpClinching");
  gpGround->setObjectName("gpGround");
  // share.Group indexes forms below, so this array must follow the group values sgStanding,
  // sgClinch, sgGround.
  QGroupBox* groups[StrategyGroupCount] = {gpStriking, gpClinching, gpGround};
  QFormLayout* forms[StrategyGroupCount];
  for (int g = 0; g < StrategyGroupCount; ++g)
    forms[g] = new QFormLayout(groups[g]);
  for (size_t i = 0; i < StrategySpins.size(); ++i) {
    const TStrategyShare& share = StrategyShares()[i];
    auto* spin = new QSpinBox;
    spin->setObjectName(share.Name);
    // A spin clamps setValue to its range. The full int range lets Show display any loaded share
    // unchanged, and it lets StrategyChange write that same value back.
    spin->setRange(INT_MIN, INT_MAX);
    spin->setValue(0);
    spin->setLocale(CommaLocale());
    spin->setSuffix(tr(" %"));
    // Wide enough for any share of the usual scale; the range itself would ask for eleven digits.
    spin->setMinimumWidth(spin->fontMetrics().horizontalAdvance(QStringLiteral("-1000 %")) + 40);
    StrategySpins[i] = spin;
    forms[share.Group]->addRow(tr(share.Caption), spin);
    connect(spin, &QSpinBox::valueChanged, this,
            [this, i](int v) { StrategyChange(static_cast<int>(i), v); });
  }
}

void TStrategiesPage::LoadLists(const std::string& utilsFolder) {
  LoadStyleCombos(StyleCombos, utilsFolder);
}

void TStrategiesPage::Clear() {
  for (QComboBox* combo : StyleCombos) {
    // Emptying a level's list must not write "none" (-1) into the new fighter.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(-1);
  }
  for (QSpinBox* spin : StrategySpins)
    spin->setValue(0);
}

void TStrategiesPage::Show() {
  for (size_t i = 0; i < StyleCombos.size(); ++i)
    StyleCombos[i]->setCurrentIndex(fighter_.*StyleLists()[i].Field);
  for (size_t i = 0; i < StrategySpins.size(); ++i)
    StrategySpins[i]->setValue(fighter_.Strategy.*StrategyShares()[i].Field);
  for (size_t i = 0; i < TechniqueBoxes.size(); ++i)
    TechniqueBoxes[i]->setChecked(fighter_.*kTechniqueBoxes[i].Field);
}

void TStrategiesPage::DrawStrats() {
  log_.AddLogEntry("DrawStrats");
  // AutoStrategy fills fighter_.Strategy first. Each spin that then changes runs StrategyChange,
  // which writes the same value back, so the trace entries and caption refreshes follow
  // kDrawStratsOrder.
  fighter_.AutoStrategy();
  for (int i : kDrawStratsOrder)
    StrategySpins[static_cast<size_t>(i)]->setValue(fighter_.Strategy.*StrategyShares()[i].Field);
}

void TStrategiesPage::ShowDirtyFighting(int level) {
  // Setting the index through the combo runs its handler, which logs the change and writes the
  // fighter's field.
  StyleCombos[slDirtyFighting]->setCurrentIndex(level);
}

void TStrategiesPage::StrategyChange(int index, int value) {
  // index comes from BuildShares' loop, so it is always a valid position in StrategyShares().
  const TStrategyShare& share = StrategyShares()[static_cast<size_t>(index)];
  log_.AddLogEntry(std::string(share.Name) + "Change");
  fighter_.Strategy.*share.Field = value;
  // Only the changed share's group caption is recomputed; the other two keep their titles.
  switch (share.Group) {
    case sgStanding:
      CheckGeneralStrats();
      break;
    case sgClinch:
      CheckClinchStrats();
      break;
    case sgGround:
      CheckGroundStrats();
      break;
  }
}

void TStrategiesPage::CheckGeneralStrats() {
  log_.AddLogEntry("CheckGeneralStrats");
  // The caption is built from the fighter's whole strategy, not from the spins, so it reflects the
  // value StrategyChange has just stored.
  gpStriking->setTitle(ToQString(StrategyGroupCaption(fighter_.Strategy, sgStanding)));
}

void TStrategiesPage::CheckClinchStrats() {
  log_.AddLogEntry("CheckClinchStrats");
  gpClinching->setTitle(ToQString(StrategyGroupCaption(fighter_.Strategy, sgClinch)));
}

void TStrategiesPage::CheckGroundStrats() {
  log_.AddLogEntry("CheckGroundStrats");
  gpGround->setTitle(ToQString(StrategyGroupCaption(fighter_.Strategy, sgGround)));
}

}  // namespace zvk::rostel

/*
 * Builds the "Stats" tab: one spin box per attribute and two resistance combos on the left, and
 * rating bars, labels and a radar chart on the right. Every spin box change goes through
 * AttributeChange. It writes the attribute into the fighter, logs the change, recolours the box
 * and redraws all ratings and the point sum from the whole fighter. The combos write InjuryRes and
 * CutRes directly. Show, Clear and ShowAttributes only set controls, so they reach the fighter
 * through these handlers, and only for values that actually change.
 */
#include "StatsPage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "DecimalSpinBox.h"
#include "FighterRatings.h"
#include "ListCombos.h"
#include "Numbers.h"
#include "RadarChart.h"
#include "Text1252.h"
#include "TraceLog.h"
#include "TwoColourBar.h"

namespace zvk::rostel {

namespace {

// Ties a spin box's object name and caption to the attribute it edits. The name also forms the log
// tag, for example "spPunchesChange".
struct TAttributeSpin {
  const char* Name;
  const char* Caption;
  TAttribute Attribute;
};

// In the order Show sets them.
constexpr TAttributeSpin kAttributeSpins[AttributeCount] = {
    {"spPunches", "Punches", atPunches},
    {"spKicks", "Kicks", atKicks},
    {"spClinch", "Clinch Striking", atClinchStriking},
    {"spClinchGrappling", "Clinch Grappling", atClinchGrappling},
    {"spStrength", "Strength", atStrength},
    {"spAgility", "Agility", atAgility},
    {"spDodging", "Dodging", atDodging},
    {"spHeart", "Heart", atHeart},
    {"spTD", "Takedowns", atTakedowns},
    {"spTDDef", "Takedowns def", atTDDef},
    {"spGandP", "Ground'n'Pound", atGnP},
    {"spGroundGame", "Ground Game", atGroundGame},
    {"spSubmission", "Submissions", atSubmissions},
    {"spSubmissionDef", "Submissions def", atSubDef},
    {"spConditioning", "Conditioning", atConditioning},
    {"spToughness", "Toughness", atToughness},
    {"spControl", "Control", atControl},
    {"spAggressiveness", "Aggressiveness", atAggressiveness},
    {"spKORes", "KO Resistance", atKORes},
};

// The five ratings, in the order of the bars, their labels and the radar's axes.
const char* const kRatingNames[5] = {"Striking", "Ground", "Defense", "Fitness", "Mental"};

QLabel* Buddy(const QString& caption, QWidget* control) {
  auto* label = new QLabel(caption);
  label->setBuddy(control);
  return label;
}

}  // namespace

TStatsPage::TStatsPage(TFighter& fighter, TTraceLog& log, QWidget* parent)
    : QWidget(parent), fighter_(fighter), log_(log) {
  auto* layout = new QHBoxLayout(this);
  // Only the top and bottom margins shrink to 4; left and right keep the style's values.
  layout->setContentsMargins(layout->contentsMargins().left(), 4, layout->contentsMargins().right(),
                             4);
  layout->addWidget(BuildAttributes(), 1);
  layout->addWidget(BuildEvaluation(), 1);
}

QWidget* TStatsPage::BuildAttributes() {
  auto* attributes = new QGroupBox(tr("Attributes"));
  auto* grid = new QGridLayout(attributes);
  grid->setVerticalSpacing(4);
  for (int i = 0; i < AttributeCount; ++i) {
    auto* spin = new TDecimalSpinBox;
    spin->setObjectName(kAttributeSpins[i].Name);
    spin->setDecimals(2);
    spin->setRange(1.0, 20.0);
    spin->setSingleStep(1.0);
    spin->setValue(1.0);
    spin->setToolTip(tr("1 to 20"));
    AttributeSpins[static_cast<size_t>(i)] = spin;
    // The first ten attributes fill columns 0-1 in rows 0 to 9, and the rest fill columns 2-3. For
    // example, index 12 (Submissions) goes to row 2, with its label in column 2 and its box in
    // column 3.
    const int row = i % 10, column = (i / 10) * 2;
    grid->addWidget(Buddy(tr(kAttributeSpins[i].Caption), spin), row, column);
    grid->addWidget(spin, row, column + 1);
    connect(spin, &QDoubleSpinBox::valueChanged, this,
            [this, i](double v) { AttributeChange(i, v); });
    // valueChanged fires on each step or keystroke. editingFinished runs the handler once more
    // with the final value, so the colour and ratings refresh even if the value did not change.
    connect(spin, &QDoubleSpinBox::editingFinished, this,
            [this, i] { AttributeChange(i, AttributeSpins[static_cast<size_t>(i)]->value()); });
  }
  // The two resistance levels sit with the attributes they temper.
  cbInjuryRes = new QComboBox;
  cbInjuryRes->setObjectName("cbInjuryRes");
  cbCutRes = new QComboBox;
  cbCutRes->setObjectName("cbCutRes");
  // With the nineteen attributes listed above, the second column ends at row 8, which leaves rows
  // 9 and 10 free.
  grid->addWidget(Buddy(tr("Injury resistance"), cbInjuryRes), 9, 2);
  grid->addWidget(cbInjuryRes, 9, 3);
  grid->addWidget(Buddy(tr("Cut resistance"), cbCutRes), 10, 2);
  grid->addWidget(cbCutRes, 10, 3);
  connect(cbInjuryRes, &QComboBox::currentIndexChanged, this, [this](int index) {
    log_.AddLogEntry("cbInjuryResChange");
    // The combo index is stored as the level itself, so levels follow the line order of
    // Resistance.txt.
    fighter_.InjuryRes = index;
  });
  connect(cbCutRes, &QComboBox::currentIndexChanged, this, [this](int index) {
    log_.AddLogEntry("cbCutResChange");
    fighter_.CutRes = index;
  });
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  return attributes;
}

QWidget* TStatsPage::BuildEvaluation() {
  auto* evaluation = new QGroupBox(tr("Evaluation"));
  evaluation->setObjectName("gbEvaluation");
  auto* eval = new QGridLayout(evaluation);
  const char* barNames[5] = {"pbStriking", "pbGround", "pbDefense", "pbFitness", "pbMental"};
  const char* labelNames[5] = {"lbStriking", "lbGround", "lbDefense", "lbFitness", "lbMental"};
  for (int i = 0; i < 5; ++i) {
    TTwoColourBar*& bar = RatingBars[static_cast<size_t>(i)];
    QLabel*& label = RatingLabels[static_cast<size_t>(i)];
    // Red to green over 0 to 100: each bar shows a percentage rating as a whole number.
    bar = new TTwoColourBar(QColor(255, 0, 0), QColor(0, 255, 0));
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    bar->setObjectName(barNames[i]);
    label = new QLabel;
    label->setObjectName(labelNames[i]);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    eval->addWidget(new QLabel(tr(kRatingNames[i])), i, 0);
    eval->addWidget(bar, i, 1);
    eval->addWidget(label, i, 2);
  }
  lbMean = new QLabel;
  lbMean->setObjectName("lbMean");
  lbMean->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* overall = new QLabel(tr("Overall"));
  QFont bold = overall->font();
  bold.setBold(true);
  overall->setFont(bold);
  lbMean->setFont(bold);
  eval->addWidget(overall, 5, 0);
  eval->addWidget(lbMean, 5, 2);
  // The radar beside the bars, not below them: the page keeps to the window's default height.
  QSpiderGraph1 = new TRadarChart;
  QSpiderGraph1->setObjectName("QSpiderGraph1");
  QSpiderGraph1->SetAxes(
      {tr("Striking"), tr("Ground"), tr("Defense"), tr("Fitness"), tr("Mental")});
  // The chart spans rows 0 to 7 of column 3. Row 6 stretches so that the sum label in row 7 sits
  // at the bottom.
  eval->addWidget(QSpiderGraph1, 0, 3, 8, 1);
  eval->setRowStretch(6, 1);
  lbSum = new QLabel;
  lbSum->setObjectName("lbSum");
  eval->addWidget(lbSum, 7, 0, 1, 3);
  eval->setColumnStretch(1, 1);
  eval->setColumnStretch(3, 2);
  return evaluation;
}

void TStatsPage::LoadLists(const std::string& utilsFolder) {
  FillComboFromList(cbCutRes, utilsFolder, "Resistance.txt");
  FillComboFromList(cbInjuryRes, utilsFolder, "Resistance.txt");
}

void TStatsPage::Clear() {
  for (QComboBox* combo : {cbInjuryRes, cbCutRes}) {
    // Emptying a level must not write "none" (-1) into the new fighter.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(-1);
  }
  // The 1-to-20 range turns 0 into 1. A box not already at 1 emits valueChanged, which writes 1
  // into the fighter.
  for (QDoubleSpinBox* spin : AttributeSpins)
    spin->setValue(0);
  // Index 1 is the second line of Resistance.txt. Unlike the blocked emptying above, these changes
  // reach the fighter through the combos' handlers.
  cbInjuryRes->setCurrentIndex(1);
  cbCutRes->setCurrentIndex(1);
}

void TStatsPage::Show() {
  // A control emits its handler only when its value differs, and the handler then writes the same
  // value back into the fighter.
  cbCutRes->setCurrentIndex(fighter_.CutRes);
  cbInjuryRes->setCurrentIndex(fighter_.InjuryRes);
  for (int i = 0; i < AttributeCount; ++i)
    AttributeSpins[static_cast<size_t>(i)]->setValue(
        fighter_.Attribute(kAttributeSpins[i].Attribute));
}

// For each pair, every spin box of that attribute is set, and attributes with no box are ignored.
// Changes reach the fighter through AttributeChange.
void TStatsPage::ShowAttributes(const std::vector<std::pair<TAttribute, double>>& attributes) {
  for (const auto& [attribute, value] : attributes)
    for (int i = 0; i < AttributeCount; ++i)
      if (kAttributeSpins[i].Attribute == attribute)
        AttributeSpins[static_cast<size_t>(i)]->setValue(value);
}

void TStatsPage::AttributeChange(int index, double value) {
  log_.AddLogEntry(std::string(kAttributeSpins[index].Name) + "Change");
  // The fighter is written before ChangeColor because DrawMean and CountPoints read it, so the
  // ratings include this value.
  fighter_.Attribute(kAttributeSpins[index].Attribute) = value;
  ShowAttributeColour(AttributeSpins[static_cast<size_t>(index)], ChangeColor(value));
}

void TStatsPage::ShowAttributeColour(QDoubleSpinBox* spin, const QColor& colour) {
  // Black is the middle band: the skin's own text colour says that on every background. The
  // bands' dark shades are made lighter on a dark skin, where they would not read.
  if (colour == QColor(0, 0, 0)) {
    // An empty style sheet removes an earlier band's colour, and the skin's text colour shows
    // again.
    spin->setStyleSheet({});
    return;
  }
  QColor shown = colour;
  if (spin->palette().color(QPalette::Base).lightness() < 128) {
    // A base lightness below 128 counts as a dark skin. The band colour is then mixed as 55%
    // colour and 45% white, so pure red (255,0,0) becomes (255,114,114).
    shown = QColor((colour.red() * 55 + 255 * 45) / 100, (colour.green() * 55 + 255 * 45) / 100,
                   (colour.blue() * 55 + 255 * 45) / 100);
  }
  spin->setStyleSheet(QString("color: %1").arg(shown.name()));
}

QColor TStatsPage::ChangeColor(double value) {
  log_.AddLogEntry("ChangeColor");
  // Every caller of ChangeColor also gets the ratings and point sum redrawn.
  const TRgb colour = AttributeColour(value);
  DrawMean();
  CountPoints();
  return QColor(colour.Red, colour.Green, colour.Blue);
}

void TStatsPage::DrawMean() {
  log_.AddLogEntry("DrawMean");
  const TFighter& f = fighter_;
  const double ratings[5] = {f.StrikingPercent(), f.GroundPercent(), f.DefensePercent(),
                             f.FitnessPercent(), f.MentalPercent()};
  for (size_t i = 0; i < 5; ++i) {
    // The bar takes a whole number, while the label shows RatingText's text of the same rating.
    RatingBars[i]->setValue(RoundHalfEven(ratings[i]));
    RatingLabels[i]->setText(ToQString(RatingText(ratings[i])));
  }
  lbMean->setText(ToQString(RatingText(f.OverallPercent())));
  // The first line is removed before one is added, so repeated redraws do not pile lines up on the
  // chart.
  QSpiderGraph1->RemoveFirstLine();
  // The chart is given the ratings rounded to single precision.
  QVector<double> values;
  for (double r : ratings)
    values << static_cast<float>(r);
  QSpiderGraph1->AddLine("Fighter", values, QColor(30, 110, 200));
}

void TStatsPage::CountPoints() {
  log_.AddLogEntry("CountPoints");
  // The sum is recomputed from the whole fighter, not from the value that changed.
  lbSum->setText(ToQString(FighterPointsText(fighter_)));
}

}  // namespace zvk::rostel

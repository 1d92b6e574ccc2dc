// Strategy editing on the arena: the spin edits, style combos and technique boxes write straight
// into the fighter of their panel's slot; the quick-strategy menus set a whole group at once.
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

#include "ArenaPage.h"
#include "ExceptionGuard.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "FollowingText.h"
#include "Main.h"

namespace zvk::simulator {

namespace {

struct TQuickStrategy {
  const char* Caption;
  std::array<int, 5> Values;  // in the group's field order below
};

// The fields each group sets, in the order of the values.
const std::array<std::vector<int TStrategy::*>, 3>& QuickFields() {
  static const std::array<std::vector<int TStrategy::*>, 3> fields = {{
      {&TStrategy::Punching, &TStrategy::Kicking, &TStrategy::Clinching, &TStrategy::Takedowns},
      {&TStrategy::CPunching, &TStrategy::CKnees, &TStrategy::CTakedowns, &TStrategy::AvoidClinch},
      {&TStrategy::GnP, &TStrategy::Sub, &TStrategy::Positioning, &TStrategy::LnP,
       &TStrategy::StandUp},
  }};
  return fields;
}

// The quick strategies of the three menus (PopupMenu4 standing, 5 clinch, 6 ground): each item's
// caption and the values it writes, in the order of QuickFields.
const std::array<std::vector<TQuickStrategy>, 3>& QuickStrategies() {
  static const std::array<std::vector<TQuickStrategy>, 3> menus = {{
      {{"Punches", {70, 10, 10, 10}},
       {"Kicks", {30, 50, 10, 10}},
       {"Punches + Kicks", {40, 40, 10, 10}},
       {"Clinch", {30, 10, 50, 10}},
       {"Takedowns", {30, 10, 10, 50}}},
      {{"Dirty Boxing", {70, 10, 10, 10}},
       {"Muay Thai", {10, 70, 10, 10}},
       {"Takedowns", {30, 10, 50, 10}},
       {"Avoid clinch", {20, 10, 10, 60}}},
      {{"GnP", {55, 5, 30, 5, 5}},
       {"Submissions", {10, 50, 30, 5, 5}},
       {"GnP + Sub", {35, 35, 20, 5, 5}},
       {"LnP", {10, 10, 25, 50, 5}},
       {"Stand Up", {5, 5, 15, 5, 70}}},
  }};
  return menus;
}

}  // namespace

void TForm1::ConnectFighterPanel(TFighterPanel& p) {
  const int slot = p.Slot;
  for (int i = 0; i < kStrategySpinCount; ++i)
    connect(p.Spins[static_cast<size_t>(i)], &QSpinBox::valueChanged, this,
            [this, slot, i] { StrategySpinChange(slot, i); });
  for (int list = 0; list < StyleListCount; ++list)
    connect(p.StyleCombos[static_cast<size_t>(list)], &QComboBox::currentIndexChanged, this,
            [this, slot, list] { GuardCall([&] { StyleComboChange(slot, list); }); });
  for (QCheckBox* box :
       {p.cbElbows, p.cbStomps, p.cbSoccerKicks, p.cbUseKnees, p.cbGi, p.cbPullsGuard})
    connect(box, &QCheckBox::toggled, this, [this, slot] { TechniqueClick(slot); });

  const auto& menus = QuickStrategies();
  for (int group = 0; group < 3; ++group) {
    QToolButton* button = p.QuickButtons[static_cast<size_t>(group)];
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("PopupMenu%1").arg(4 + group));
    const auto& items = menus[static_cast<size_t>(group)];
    for (int item = 0; item < static_cast<int>(items.size()); ++item) {
      QAction* action = menu->addAction(tr(items[static_cast<size_t>(item)].Caption));
      connect(action, &QAction::triggered, this,
              [this, group, item] { QuickStrategyClick(group, item); });
    }
    // The slot is taken when the menu is asked for, by mouse or keyboard, so the menu always
    // applies to the fighter whose button opened it.
    connect(menu, &QMenu::aboutToShow, this, [this, slot] { QuickStrategySlot = slot; });
    button->setMenu(menu);
    connect(button, &QWidget::customContextMenuRequested, menu,
            [button, menu](const QPoint& at) { menu->popup(button->mapToGlobal(at)); });
    p.QuickMenus[static_cast<size_t>(group)] = menu;
  }
}

void TForm1::StrategySpinChange(int slot, int spin) {
  const auto& spins = StrategyShares();
  SlotFighter(slot).Strategy.*spins[static_cast<size_t>(spin)].Field =
      ArenaPage->Panels[static_cast<size_t>(slot & 1)].Spins[static_cast<size_t>(spin)]->value();
  UpdateGeneralStrategy(slot);
}

void TForm1::StyleComboChange(int slot, int list) {
  TFighter& f = SlotFighter(slot);
  f.*StyleLists()[static_cast<size_t>(list)].Field =
      ArenaPage->Panels[static_cast<size_t>(slot & 1)]
          .StyleCombos[static_cast<size_t>(list)]
          ->currentIndex();
  // The fighting style and the tactic set the fighter's strengths, which the bars show.
  if (list == slFightingStyle || list == slTactical) {
    TFightEngine::ApplyStyleAndTactics(f);
    UpdateHPandStamina();
  }
}

void TForm1::TechniqueClick(int slot) {
  const TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot & 1)];
  TFighter& f = SlotFighter(slot);
  f.UsesElbows = p.cbElbows->isChecked();
  f.UsesStomps = p.cbStomps->isChecked();
  f.UsesSoccerKicks = p.cbSoccerKicks->isChecked();
  f.UsesKnees = p.cbUseKnees->isChecked();
  f.WearsGi = p.cbGi->isChecked();
  f.PullsGuard = p.cbPullsGuard->isChecked();
}

void TForm1::QuickStrategyClick(int group, int item) {
  const int slot = QuickStrategySlot & 1;
  const auto& fields = QuickFields()[static_cast<size_t>(group)];
  const auto& values = QuickStrategies()[static_cast<size_t>(group)][static_cast<size_t>(item)];
  TStrategy& strategy = SlotFighter(slot).Strategy;
  for (size_t i = 0; i < fields.size(); ++i)
    strategy.*fields[i] = values.Values[i];
  UpdateFightersInfo();
  UpdateGeneralStrategy(slot);
}

void TForm1::Small1Click(int pointSize) {
  QFont font = ArenaPage->reText->font();
  font.setPointSize(pointSize);
  ArenaPage->reText->setFont(font);
}

}  // namespace zvk::simulator

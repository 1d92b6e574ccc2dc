// The controls of one fighter's panel on the arena page. Both panels are built by the same code;
// each control's object name is the form's name with the panel's number (spPunching1 for slot 0,
// spPunching2 for slot 1), so tests and readers find them by that name.
#pragma once

#include <QString>
#include <array>

#include "ListCombos.h"
#include "MoralGrades.h"
#include "StrategyShares.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace zvk {
class TApplicationUtils;
class TFighter;
}  // namespace zvk

namespace zvk::simulator {

class TScaledPicture;

// The thirteen strategy spin edits: StrategyShares() (model/StrategyShares.h), in its order.
constexpr int kStrategySpinCount = StrategyShareCount;

// Indexes of the body pictures, in the order the injury levels are listed.
enum TBodyPart { bpHead, bpChest, bpLeftArm, bpRightArm, bpBack, bpLeftLeg, bpRightLeg };
constexpr int kBodyPartCount = 7;

struct TFighterPanel {
  // Shows the fighter in the header (name, class, height and weight, birth year, country and
  // flag, picture, record after recordLabel, the belt for a champion) and on the "Strategy" page
  // (styles, strategy, techniques), without running the controls' handlers: they would only
  // write the same values back. The folders and weight classes are the utilities'.
  void ShowFighter(const TFighter& fighter, const TApplicationUtils& utils,
                   const std::string& recordLabel, bool champion);

  int Slot = 0;
  QGroupBox* gpFighter = nullptr;

  // Header.
  TScaledPicture* imFighter = nullptr;
  QLabel* lbName = nullptr;
  QLabel* lbWeight = nullptr;
  QLabel* lbHeightWeight = nullptr;
  QLabel* lbYear = nullptr;
  TScaledPicture* imCountry = nullptr;
  QLabel* lbCountryName = nullptr;
  QLabel* lbRecord = nullptr;
  TScaledPicture* imChamp = nullptr;
  QProgressBar* pbHP = nullptr;
  QProgressBar* pbStamina = nullptr;

  QTabWidget* pcFighter = nullptr;

  // "Strategy".
  QWidget* tsStrategy = nullptr;
  // The style combos in StyleLists() order (cbFightingStyle1 .. cbFancySubs1).
  TStyleCombos StyleCombos{};
  QGroupBox* gpStriking = nullptr;
  QGroupBox* gpClinching = nullptr;
  QGroupBox* gpGround = nullptr;
  QGroupBox* gpMisc = nullptr;
  std::array<QSpinBox*, kStrategySpinCount> Spins{};  // by StrategyShares() index
  QCheckBox* cbGi = nullptr;
  QCheckBox* cbStomps = nullptr;
  QCheckBox* cbSoccerKicks = nullptr;
  QCheckBox* cbElbows = nullptr;
  QCheckBox* cbUseKnees = nullptr;
  QCheckBox* cbPullsGuard = nullptr;
  // The quick-strategy buttons (standing, clinch, ground) and their menus.
  std::array<QToolButton*, 3> QuickButtons{};
  std::array<QMenu*, 3> QuickMenus{};

  // "Statistics && Moral".
  QLabel* lbStatPunches = nullptr;
  QLabel* lbStatKicks = nullptr;
  QLabel* lbStatClinchStrikes = nullptr;
  QLabel* lbStatTakedowns = nullptr;
  QLabel* lbStatGnP = nullptr;
  QLabel* lbStatSubmissions = nullptr;
  QLabel* lbStatTimeGround = nullptr;
  QLabel* lbStatDamageCaused = nullptr;
  QLabel* lbDamageClinch = nullptr;
  QLabel* lbDamageGround = nullptr;
  QLabel* lbGrappling = nullptr;
  QProgressBar* qpbRoundPerformance = nullptr;
  QProgressBar* qpFightPerformance = nullptr;
  QLabel* lbFightingSpirit = nullptr;
  QLabel* lbFPerformance = nullptr;
  QLabel* lbPain = nullptr;
  QLabel* lbFearMng = nullptr;
  QLabel* lbWinningSt = nullptr;
  QLabel* lbOverall = nullptr;
  // The six moral labels in TMoralGrade order, and the letters they show ("-" before any).
  std::array<QLabel*, MoralGradeCount> GradeLabels() const {
    return {lbFightingSpirit, lbPain, lbFPerformance, lbFearMng, lbWinningSt, lbOverall};
  }
  std::array<std::string, MoralGradeCount> GradesShown{"-", "-", "-", "-", "-", "-"};

  // "Health".
  QPlainTextEdit* mInjury = nullptr;
  std::array<TScaledPicture*, kBodyPartCount> Body{};  // imHead .. imRightLeg

  // "Status".
  QLabel* lbDefense = nullptr;
  QLabel* lbAccuracy = nullptr;
  QLabel* lbDamage = nullptr;
  QLabel* lbIni = nullptr;
  QLabel* lbCurrentHealth = nullptr;
  QLabel* lbHealth = nullptr;
  QLabel* lbCurrentStamina = nullptr;
  QLabel* lbGasTank = nullptr;
  QLabel* lbCurrentMoral = nullptr;
  QLabel* lbStaggered = nullptr;
  QLabel* lbPreparation = nullptr;
};

// Builds the panel of slot 0 or 1 inside a new group box.
void BuildFighterPanel(TFighterPanel& panel, int slot, QWidget* parent);

// The body part names of the picture files ("Head", "Chest", ...), by TBodyPart.
const char* BodyPartName(int part);

}  // namespace zvk::simulator

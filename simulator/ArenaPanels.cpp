// The arena in the window: its controls connected to the window's commands, and the fighter
// panels' refresh, which rewrites the controls from the two fighters and the bout and never writes
// back into them.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <array>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "ArenaPage.h"
#include "Bout.h"
#include "FightEngine.h"
#include "Fighter.h"
#include "Main.h"
#include "NamedLines.h"
#include "Numbers.h"
#include "PictureCache.h"
#include "ScaledPicture.h"
#include "Statistic.h"
#include "Text1252.h"
#include "TextContrast.h"

namespace zvk::simulator {

namespace {

QString Q(const std::string& text) {
  return ToQString(text);
}

// The mark of a strategy group that keeps the fight from beginning ($BBGGRR).
constexpr int kMarkRed = 0x0000B0;

// A $BBGGRR colour as a style sheet colour.
QString ColourName(int bbggrr) {
  // Takes the low byte as red, the next as green and the third as blue, so 0x112233 gives red
  // 0x33, green 0x22, blue 0x11 and the name "#332211"; any bits above the third byte are dropped
  // by the masks.
  return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF).name();
}

// Sets a label's text colour; the style sheet is rebuilt only when the colour changes, as the
// grades are redrawn after every exchange.
void SetTextColour(QLabel* label, int bbggrr) {
  const QString colour = ColourName(bbggrr);
  if (label->property("gradeColour").toString() == colour) return;
  label->setProperty("gradeColour", colour);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(colour));
}

}  // namespace

// Play and pause go straight to the engine, while the other buttons reach this window's handlers;
// each call adds one more connection per signal, so a second call would run every handler twice.
void TForm1::ConnectArenaPage() {
  ConnectFighterPanel(ArenaPage->Panels[0]);
  ConnectFighterPanel(ArenaPage->Panels[1]);
  connect(ArenaPage->btPlay, &QPushButton::clicked, this, [this] { Engine->btPlayClick(); });
  connect(ArenaPage->btPause, &QPushButton::clicked, this, [this] { Engine->btPauseClick(); });
  connect(ArenaPage->btSingleFight, &QPushButton::clicked, this, [this] { btSingleFightClick(); });
  connect(ArenaPage->btShowLateralPanel, &QToolButton::clicked, this,
          [this] { btShowLateralPanelClick(); });
  connect(ArenaPage->btStopSeries, &QPushButton::clicked, this, [this] { btStopSeriesClick(); });
  for (QAction* item : ArenaPage->FontItems) {
    // The point size is read from the action's data now and captured by value, so changing the
    // data later does not change the size applied; data that is not a number gives 0.
    const int size = item->data().toInt();
    connect(item, &QAction::triggered, this, [this, size] { Small1Click(size); });
  }
  ConnectPlayByPlayCommands();
  ConnectCardPlayButtons();
}

// Rewrites everything shown about the two slots from SlotFighter and the current bout: each
// panel's fighter block and strategy captions, the title "<name 1> vs <name 2>", then the
// counters, clock and bars.
void TForm1::UpdateFightersInfo() {
  for (int slot = 0; slot < 2; ++slot) {
    const TFighter& f = SlotFighter(slot);
    ArenaPage->Panels[static_cast<size_t>(slot)].ShowFighter(
        f, *AppUtils, Engine->MiscLine(mlRecordLabel), Organization()->IsChampion(f.Name));
    UpdateGeneralStrategy(slot);
  }
  ArenaPage->lbBoutTitle->setText(
      tr("%1 vs %2").arg(Q(SlotFighter(0).Name), Q(SlotFighter(1).Name)));
  // Every counter starts from the bout shown, not the one before it.
  UpdateInitiatives();
  UpdateClock();
  UpdateHPandStamina();
}

// Reads each fighter and writes labels and bars only, never the fighter; StyleComboChange also
// runs it once ApplyStyleAndTactics has recomputed the ratings.
void TForm1::UpdateHPandStamina() {
  LogLines.AddLogEntry("UpdateHPandStamina");
  for (int slot = 0; slot < 2; ++slot) {
    TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot)];
    TFighter& f = SlotFighter(slot);
    // The bars take whole numbers from 0 to 100: a health of 104.3 shows 100 and a negative one
    // shows 0, while the exact figure goes to lbCurrentHealth below.
    p.pbHP->setValue(std::clamp(RoundHalfEven(f.Health), 0, 100));
    p.pbStamina->setValue(std::clamp(RoundHalfEven(f.Stamina), 0, 100));
    p.lbDefense->setText(Q(FormatFloat("0.##", f.DefenseRating())));
    p.lbDamage->setText(Q(FormatFloat("0.##", f.DamageRating())));
    p.lbAccuracy->setText(Q(FormatFloat("0.##", f.AttackRating())));
    p.lbIni->setText(Q(FormatFloat("0.##", f.InitiativeRating())));
    // The engine's pain level is shown negated, so a level of 3 reads -3.
    p.lbHealth->setText(Q(IntToStr(-Engine->GetPainLevel(f))));
    // Applying the fighter's tiredness to 100 gives the share of full output left, written with up
    // to two decimals and a percent sign.
    p.lbGasTank->setText(Q(FormatFloat("0.##", Engine->ApplyTiredness(f, 100)) + "%"));
    p.lbCurrentHealth->setText(Q(FormatFloat("0.##", f.Health)));
    p.lbCurrentStamina->setText(Q(FormatFloat("0.##", f.Stamina)));
    p.lbCurrentMoral->setText(Q(FormatFloat("0.##", f.Moral)));
    p.lbStaggered->setText(Q(TApplicationUtils::YesNo(f.Rocked)));
  }
}

// The levels array must follow the body-part order BodyPartName and Body use, as one index picks
// the level, the file name and the picture widget together.
void TForm1::UpdateFightersInjuryImage() {
  LogLines.AddLogEntry("UpdateFightersInjuryImage");
  // Index 0 is the unhurt picture; every level from 4 up shares the last one.
  static const char* const suffixes[] = {"OK", "D1", "D2", "D3", "D4"};
  for (int slot = 0; slot < 2; ++slot) {
    TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot)];
    const TFighter& f = SlotFighter(slot);
    QString injuries;
    for (const std::string& text : f.InjuryTexts) {
      if (!injuries.isEmpty()) injuries += QLatin1Char('\n');
      injuries += Q(text);
    }
    // Setting the same text again would reset the box's cursor and scroll position, so it is
    // written only when the joined texts differ.
    if (p.mInjury->toPlainText() != injuries) p.mInjury->setPlainText(injuries);
    const int levels[kBodyPartCount] = {f.HeadInjury,     f.ChestInjury, f.LeftArmInjury,
                                        f.RightArmInjury, f.BackInjury,  f.LeftLegInjury,
                                        f.RightLegInjury};
    for (int part = 0; part < kBodyPartCount; ++part) {
      const int level = levels[part];
      // Any other level leaves the picture as it was.
      if (level < 0 || level > 99) continue;
      // Level 2 for a part gives "<UtilsDir>images/<part name>D2.png"; level 7 is held to index 4
      // and gives "<UtilsDir>images/<part name>D4.png".
      const std::string path = AppUtils->UtilsDir + "images/" + BodyPartName(part) +
                               suffixes[std::min(level, 4)] + ".png";
      const QPixmap picture = TPictureCache::Get(path);
      // insert reports true only the first time a path enters missingPictures_, so each missing
      // file is logged once however often the pictures are redrawn; the null picture is still
      // handed to the body part.
      if (picture.isNull() && missingPictures_.insert(path).second)
        LogLines.AddLogEntry("UpdateFightersInjuryImage", "Missing picture " + path);
      p.Body[static_cast<size_t>(part)]->SetPicture(picture);
    }
  }
}

// Each counted line is "<caption>: <thrown and landed>" and each damage line "<caption>: <dealt
// caption> x / <received caption> y", all read from the current bout's statistics of the panel's
// slot.
void TForm1::UpdateStatisticsInForm() {
  LogLines.AddLogEntry("UpdateStatisticsInForm");
  const auto misc = [this](int line) { return Engine->MiscLine(line); };
  const TBout& bout = *Engine->CurrentBout;
  for (int slot = 0; slot < 2; ++slot) {
    TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot)];
    const TStatistic& s = bout.Statistics[static_cast<size_t>(slot)];
    const auto counted = [&](QLabel* label, int line, int thrown, int landed) {
      label->setText(Q(misc(line) + ": " + FormatStatistic(thrown, landed)));
    };
    const auto damage = [&](QLabel* label, int line, double dealt, double received) {
      // Damage figures keep up to two decimals, so 12.5 dealt and 3 received read "12.5" and "3".
      label->setText(Q(misc(line) + ": " + misc(mlDamageDealt) + " " + FormatFloat("0.##", dealt) +
                       " / " + misc(mlDamageReceived) + " " + FormatFloat("0.##", received)));
    };
    counted(p.lbStatPunches, mlStatPunches, s.PunchesThrown, s.PunchesLanded);
    counted(p.lbStatKicks, mlStatKicks, s.KicksThrown, s.KicksLanded);
    counted(p.lbStatClinchStrikes, mlStatClinchStrikes, s.ClinchStrikesThrown,
            s.ClinchStrikesLanded);
    counted(p.lbStatTakedowns, mlStatTakedowns, s.TakedownAttempts, s.TakedownSuccesses);
    counted(p.lbStatGnP, mlStatGroundStrikes, s.GroundStrikesThrown, s.GroundStrikesLanded);
    counted(p.lbStatSubmissions, mlStatSubmissions, s.SubmissionAttempts, s.SubmissionSuccesses);
    damage(p.lbStatDamageCaused, mlDamageLabel, s.DamageDealt, s.DamageReceived);
    p.lbStatTimeGround->setText(
        Q(misc(mlStatGroundTime) + ": " + " " + IntToStr(s.GroundTime) + " s"));
    damage(p.lbDamageClinch, mlStatClinchDamage, s.ClinchDamageDealt, s.ClinchDamageReceived);
    damage(p.lbDamageGround, mlStatGroundDamage, s.GroundDamageDealt, s.GroundDamageReceived);
    counted(p.lbGrappling, mlStatClinchAttempts, s.ClinchAttempts, s.ClinchSuccesses);
  }
}

// Each bar shows one fighter's share of the two fighters' summed score, once for the whole fight
// and once for the current round; IntPercent takes the sum first and the slot's own score second,
// and the result is held to 0..100 for the bar.
void TForm1::UpdatePerformance() {
  LogLines.AddLogEntry("UpdatePerformance");
  TFighter& f0 = SlotFighter(0);
  TFighter& f1 = SlotFighter(1);
  const int round = Engine->CurrentBout->Round;
  const std::array<int, 2> fight = {f0.FightScore(), f1.FightScore()};
  const std::array<int, 2> inRound = {f0.RoundScore(round), f1.RoundScore(round)};
  // Sums of file values are taken wide before they become a total.
  const auto total = [](int a, int b) {
    // With a = INT32_MAX and b = 1 the long long sum is clamped back to INT32_MAX instead of
    // wrapping to a negative total.
    return static_cast<int>(
        std::clamp<long long>(static_cast<long long>(a) + b, INT32_MIN, INT32_MAX));
  };
  for (int slot = 0; slot < 2; ++slot) {
    TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot)];
    const size_t s = static_cast<size_t>(slot);
    p.qpFightPerformance->setValue(
        std::clamp(TApplicationUtils::IntPercent(total(fight[0], fight[1]), fight[s]), 0, 100));
    // A trace marker for the slot, written between its two bars.
    LogLines.AddLogEntry(slot == 0 ? "1" : "2");
    p.qpbRoundPerformance->setValue(std::clamp(
        TApplicationUtils::IntPercent(total(inRound[0], inRound[1]), inRound[s]), 0, 100));
  }
}

// Letters for both fighters are worked out before any label changes; the detailed grades are
// written only when moral is enabled, in four logged steps, and otherwise keep what they last
// showed, while the overall grade is written every time and the colours come last because they
// read GradesShown.
void TForm1::UpdateMoral() {
  LogLines.AddLogEntry("UpdateMoral");
  const std::array<std::array<std::string, MoralGradeCount>, 2> letters = {
      MoralGradeLetters(SlotFighter(0)), MoralGradeLetters(SlotFighter(1))};
  const auto show = [&](int slot, TMoralGrade grade) {
    TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot)];
    const std::string& letter = letters[static_cast<size_t>(slot)][grade];
    // GradesShown keeps the letter apart from the label so UpdateMoralColors colours by the letter
    // actually shown.
    p.GradesShown[grade] = letter;
    p.GradeLabels()[grade]->setText(Q(letter));
  };
  if (AppUtils->EnableMoral) {
    int step = 0;
    for (const auto& grades :
         {std::vector{mgFightingSpirit}, std::vector{mgPain},
          std::vector{mgPerformance, mgFearManagement}, std::vector{mgWinningStreak}}) {
      for (int slot = 0; slot < 2; ++slot)
        for (TMoralGrade grade : grades)
          show(slot, grade);
      LogLines.AddLogEntry(std::to_string(++step));
    }
  }
  LogLines.AddLogEntry("Moral 1 " + FormatFloat("0.00", SlotFighter(0).Moral));
  LogLines.AddLogEntry("Moral 2 " + FormatFloat("0.00", SlotFighter(1).Moral));
  for (int slot = 0; slot < 2; ++slot) {
    show(slot, mgOverall);
    LogLines.AddLogEntry(slot == 0 ? "Moral 1 Done" : "Moral 2 Done");
  }
  UpdateMoralColors();
}

// Colours every grade label of both panels from the grade, the letter last stored in GradesShown
// and the fighter's current moral; SetTextColour leaves labels whose colour is unchanged alone.
void TForm1::UpdateMoralColors() {
  for (int slot = 0; slot < 2; ++slot) {
    TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot)];
    for (int grade = 0; grade < MoralGradeCount; ++grade)
      SetTextColour(
          p.GradeLabels()[static_cast<size_t>(grade)],
          MoralGradeColour(static_cast<TMoralGrade>(grade),
                           p.GradesShown[static_cast<size_t>(grade)], SlotFighter(slot).Moral));
  }
}

// slot & 1 keeps the panel index at 0 or 1; a group is marked when its shares do not add up to
// exactly 100, so 70 + 10 + 10 + 5 = 95 is marked and 70 + 10 + 10 + 10 is not.
void TForm1::UpdateGeneralStrategy(int slot) {
  TFighterPanel& p = ArenaPage->Panels[static_cast<size_t>(slot & 1)];
  const TStrategy& s = SlotFighter(slot).Strategy;
  p.gpStriking->setTitle(Q(StrategyGroupCaption(s, sgStanding)));
  p.gpClinching->setTitle(Q(StrategyGroupCaption(s, sgClinch)));
  p.gpGround->setTitle(Q(StrategyGroupCaption(s, sgGround)));
  // A group that keeps the fight from beginning is marked where the user edits it.
  QGroupBox* const groups[StrategyGroupCount] = {p.gpStriking, p.gpClinching, p.gpGround};
  for (int group = 0; group < StrategyGroupCount; ++group)
    MarkStrategyGroup(groups[group],
                      StrategyGroupTotal(s, static_cast<TStrategyGroup>(group)) != 100);
}

// The mark colour is kept in the box's "strategyMark" property, empty when the group is complete,
// so a call that would set the same state returns without touching the style sheet or tooltip.
void TForm1::MarkStrategyGroup(QGroupBox* box, bool incomplete) {
  // A red that reads on the page under the skin: lightened on a dark one.
  const QColor page = box->palette().color(QPalette::Window);
  // Packs the window colour into $BBGGRR: the shifts bind tighter than |, so this is red | green
  // << 8 | blue << 16, the layout ColourName unpacks.
  const int background = page.red() | page.green() << 8 | page.blue() << 16;
  const QString mark = incomplete ? ColourName(ReadableColour(kMarkRed, background)) : QString();
  if (box->property("strategyMark").toString() == mark) return;
  box->setProperty("strategyMark", mark);
  box->setStyleSheet(
      incomplete ? QStringLiteral("QGroupBox::title { color: %1; font-weight: bold; }").arg(mark)
                 : QString());
  box->setToolTip(incomplete ? tr("This group must total 100 % before the fight can begin")
                             : QString());
}

void TForm1::UpdatePreparation() {
  for (int slot = 0; slot < 2; ++slot)
    ArenaPage->Panels[static_cast<size_t>(slot)].lbPreparation->setText(
        Q(Engine->State.PreparationText[static_cast<size_t>(slot)]));
}

// Shows both fighters' initiative counts as "first/second", for example "3/5".
void TForm1::UpdateInitiatives() {
  const TBout& bout = *Engine->CurrentBout;
  ArenaPage->Label8->setText(
      Q(IntToStr(bout.Statistics[0].Initiatives) + "/" + IntToStr(bout.Statistics[1].Initiatives)));
}

void TForm1::UpdateClock() {
  // With both names empty no bout is loaded, so the clock is blanked instead of showing the
  // engine's text; the label is written only when its text changes.
  const bool named = !SlotFighter(0).Name.empty() || !SlotFighter(1).Name.empty();
  const QString text = named ? Q(Engine->RoundClockText()) : QString();
  if (ArenaPage->lbClock->text() != text) ArenaPage->lbClock->setText(text);
}

// A replay series whose Current is 0 has not begun its replays, so 3 replays read "Replays: 3
// after this fight", then "Replays: bout 2 of 3"; a card reads "Card: bout 2 of 5". Range and
// value are set only on change, and Stop greys out once stopping is asked for.
void TForm1::UpdateSeriesProgress() {
  using TKind = TFightEngine::TSeriesKind;
  const TFightEngine::TSeriesProgress p = Engine->SeriesProgress();
  if (p.Kind == TKind::None) {
    ArenaPage->pnSeries->hide();
    return;
  }
  QString text;
  if (p.Kind == TKind::Replays)
    text = p.Current == 0 ? tr("Replays: %1 after this fight").arg(p.Total)
                          : tr("Replays: bout %1 of %2").arg(p.Current).arg(p.Total);
  else
    text = tr("Card: bout %1 of %2").arg(p.Current).arg(p.Total);
  if (p.Stopping) text += tr(", stopping after this bout");
  if (ArenaPage->lbSeries->text() != text) ArenaPage->lbSeries->setText(text);
  if (ArenaPage->pbSeries->maximum() != p.Total) ArenaPage->pbSeries->setRange(0, p.Total);
  if (ArenaPage->pbSeries->value() != p.Done) ArenaPage->pbSeries->setValue(p.Done);
  ArenaPage->btStopSeries->setEnabled(!p.Stopping);
  ArenaPage->pnSeries->show();
}

void TForm1::btStopSeriesClick() {
  // Refreshed at once so the label gains ", stopping after this bout" and Stop greys out without
  // waiting for the next bout.
  Engine->StopAfterThisBout();
  UpdateSeriesProgress();
}

void TForm1::btShowLateralPanelClick() {
  // shown is the new state: panel 0 being hidden means both are shown now, and panel 1 follows
  // panel 0 whatever its own state; the contract icon goes with shown panels, the expand icon with
  // hidden ones.
  const bool shown = ArenaPage->Panels[0].gpFighter->isHidden();
  ArenaPage->Panels[0].gpFighter->setVisible(shown);
  ArenaPage->Panels[1].gpFighter->setVisible(shown);
  ArenaPage->btShowLateralPanel->setIcon(
      QIcon(TPictureCache::Get(AppUtils->ImagesDir + (shown ? "application_side_contract.bmp"
                                                            : "application_side_expand.bmp"),
                               true)));
}

}  // namespace zvk::simulator

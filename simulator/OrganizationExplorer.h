// The organization explorer: every organization and stored event the simulator holds (model's
// TOrganizationList: loaded at start and on reloads, the changed ones saved), and what the
// "Organization Explorer" page is to show of the window's current organization. The explorer
// makes every text and picks every picture; it hands them to the page (IOrganizationPage), which
// shows them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "OrganizationList.h"

namespace zvk {
class TApplicationUtils;
class TFighterListUtils;
}  // namespace zvk

namespace zvk::simulator {

// One logo of the strip: the organization it picks and its picture (empty when the acronym
// cannot name a file); the page shows fallback where the picture is missing.
struct TLogoShown {
  std::string OrganizationName;
  std::string Picture;
};

// The strip: a logo for each organization that can fill the pools, in list order.
struct TLogoStripShown {
  std::vector<TLogoShown> Logos;
  std::string Fallback;  // the program's own logo
};

// The "Organization Information" and "Reputation" tabs.
struct TOrganizationShown {
  std::string Title;  // "Name (ACR)"
  std::string Chairman, President, Headquarters;
  std::string BestRep, WorstRep;
  std::string Hype;       // the world reputation
  int HypeColour = 0;     // $BBGGRR, readable on HypeChip
  bool HypeBold = false;  // the reputation band's weight
  int HypeChip = 0;       // $BBGGRR of the dark chip under the reputation
  std::string Budget;
  std::string FightersUnderContract;
  std::string FavouriteFighters;
  std::string Logo;                       // empty, or a missing picture: the one shown stays
  std::array<std::string, 7> RegionReps;  // regions 1..6 (entry 0 unused)
};

// The "Champions and Records" tab: per weight class 0..7 the champion and three contenders, and
// the organization's records.
struct TChampionsShown {
  std::array<std::string, kWeightClassCount> Champions;
  std::array<std::array<std::string, 3>, kWeightClassCount> Contenders;
};
struct TRecordsShown {
  std::string FastKO, FastSub, MoreDamageHit, MoreDamageFight, BestFight, WorstFight;
};

// The page as the explorer sees it: it shows what it is handed.
class IOrganizationPage {
 public:
  virtual ~IOrganizationPage() = default;
  // The strip rebuilt; a click on a logo calls pick with its organization's name.
  virtual void ShowLogoStrip(const TLogoStripShown& strip,
                             std::function<void(const std::string&)> pick) = 0;
  virtual void ShowOrganization(const TOrganizationShown& shown) = 0;
  // The events list, kept on its current event where one of the same name is still listed (a
  // reload makes new card objects).
  virtual void ShowEvents(std::vector<PFightCard> events) = 0;
  virtual void ShowChampions(const TChampionsShown& shown) = 0;
  virtual void ShowRecords(const TRecordsShown& shown) = 0;
};

// What the explorer shows and where: the page it fills, the window's current organization, the
// fighter pools, the utilities (folders, Misc lines) and how a logo picks an organization.
struct TOrganizationExplorerView {
  IOrganizationPage& Page;
  std::function<POrganization()> Organization;
  const TFighterListUtils& Lists;
  const TApplicationUtils& Utils;
  std::function<void(const std::string& name)> PickOrganization;
};

class TOrganizationExplorer : public TOrganizationList {
 public:
  TOrganizationExplorer(TOrganizationExplorerView view, std::string organizationsDir,
                        std::string eventsDir, TTraceLog* log = nullptr);

  // The logo strip: one logo for each organization that can fill the pools (more than two roster
  // names), in list order.
  void BuildLogoStrip();
  // Picks the organization of a logo by its name (the lists may have been reloaded since the
  // strip was built).
  void LogoClick(const std::string& organizationName);

  // The page filled from the window's current organization and the fighter pools.
  void ShowOrganization();
  // The events list of the current organization.
  void ShowEvents();
  void ShowChampions();
  void ShowRecords();

  // What the page is handed.
  TLogoStripShown LogoStrip() const;
  TOrganizationShown OrganizationShown() const;
  TChampionsShown ChampionsShown() const;
  TRecordsShown RecordsShown() const;

 private:
  TOrganizationExplorerView view_;
};

}  // namespace zvk::simulator

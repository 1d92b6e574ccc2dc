// The organization explorer: every organization and stored event the simulator holds (model's
// TOrganizationList: loaded at start and on reloads, the changed ones saved), and the filling of
// the "Organization Explorer" page of the main window from them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "OrganizationList.h"
#include "RowTableModel.h"
#include "ScaledPicture.h"

namespace zvk {
class TApplicationUtils;
class TFighterListUtils;
}  // namespace zvk

namespace zvk::simulator {

class TOrganizationExplorerPage;

// What the explorer shows and where: the page it fills, the window's current organization, the
// fighter pools, the utilities (folders, Misc lines) and how a logo picks an organization.
struct TOrganizationExplorerView {
  TOrganizationExplorerPage& Page;
  std::function<POrganization()> Organization;
  const TFighterListUtils& Lists;
  const TApplicationUtils& Utils;
  std::function<void(const std::string& name)> PickOrganization;
};

// The events list (cxEvents): the stored cards of one organization, one row each; numbers sort as
// numbers.
class TStoredEventsModel : public TRowTableModel<PFightCard> {
 public:
  enum TColumn { ecName, ecVenue, ecEntrance, ecPPV, ecHype, ecNotes, ecCount };

  explicit TStoredEventsModel(QObject* parent = nullptr);
  void SetEvents(std::vector<PFightCard> events) { SetRows(std::move(events)); }
  // The card of a row of this model (not of a sorted view), or null.
  PFightCard EventAt(int row) const;
};

// One organization's logo on the strip: grows while the pointer is on it, and a click picks the
// organization by its name.
class TOrganizationLogo : public TScaledPicture {
  Q_OBJECT

 public:
  static constexpr int kWidth = 60, kHeight = 55, kGrowth = 10;
  TOrganizationLogo(const std::string& organizationName, QWidget* parent = nullptr);
  const std::string& OrganizationName() const { return name_; }

 protected:
  void enterEvent(QEnterEvent* event) override;  // grows by kGrowth
  void leaveEvent(QEvent* event) override;       // back to kWidth x kHeight

 private:
  std::string name_;
};

class TOrganizationExplorer : public TOrganizationList {
 public:
  // The page's controls belong to the page; the lists to the explorer.
  TOrganizationExplorer(TOrganizationExplorerView view, std::string organizationsDir,
                        std::string eventsDir, TTraceLog* log = nullptr);

  // The logo strip: one logo for each organization that can fill the pools (more than two roster
  // names), in list order, ten to a row.
  void ClearLogoStrip();
  void BuildLogoStrip();
  // Picks the organization of a logo by its name (the lists may have been reloaded since the
  // strip was built).
  void LogoClick(const std::string& organizationName);

  // Fills the page from the window's current organization and the fighter pools.
  void ShowOrganization();
  // The events list of the current organization (kept on its current event where it still is).
  void ShowEvents();
  std::string FavouriteFightersText() const;
  void ShowChampions();
  // The three contender labels of one weight class 0..7.
  void ShowContenders(int weightClass);
  void ShowRecords();
  std::string RecordText(const TOrganizationRecord& record) const;

 private:
  TOrganizationExplorerView view_;
};

}  // namespace zvk::simulator

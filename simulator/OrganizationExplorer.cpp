// The organization explorer: what the "Organization Explorer" page shows of the current
// organization, made from it and the fighter pools, and handed to the page.
#include "OrganizationExplorer.h"

#include "ApplicationUtils.h"
#include "ChampionsAndRecords.h"
#include "FighterListUtils.h"
#include "Numbers.h"
#include "OrganizationTexts.h"
#include "Paths.h"
#include "TextContrast.h"

namespace zvk::simulator {

namespace {

// The dark chip under the world reputation ($BBGGRR).
constexpr int kHypeChip = 0x202020;

// An organization's logo in the organizations' Logos folder; empty when the acronym cannot name
// a file.
std::string LogoPath(const TApplicationUtils& utils, const std::string& acronym) {
  if (!IsSafeFileName(acronym)) return {};
  return JoinPath(utils.OrganizationsDir, "Logos/" + FileNameOf(acronym + ".jpg"));
}

}  // namespace

TOrganizationExplorer::TOrganizationExplorer(TOrganizationExplorerView view,
                                             std::string organizationsDir, std::string eventsDir,
                                             TTraceLog* log)
    : TOrganizationList(std::move(organizationsDir), std::move(eventsDir), log),
      view_(std::move(view)) {}

TLogoStripShown TOrganizationExplorer::LogoStrip() const {
  TLogoStripShown strip;
  strip.Fallback = view_.Utils.ImagesDir + "ZVK-logo.jpg";
  for (const POrganization& organization : Organizations)
    if (organization->FighterCount() >= 3)
      strip.Logos.push_back({organization->Name, LogoPath(view_.Utils, organization->Acronym)});
  return strip;
}

void TOrganizationExplorer::BuildLogoStrip() {
  view_.Page.ShowLogoStrip(LogoStrip(), [this](const std::string& name) { LogoClick(name); });
}

void TOrganizationExplorer::LogoClick(const std::string& organizationName) {
  view_.PickOrganization(organizationName);
}

TOrganizationShown TOrganizationExplorer::OrganizationShown() const {
  const TOrganization& org = *view_.Organization();
  TOrganizationShown s;
  s.Title = org.Name + " (" + org.Acronym + ")";
  s.Chairman = org.Chairman;
  s.President = org.President;
  s.Headquarters = org.Headquarters;
  s.BestRep = org.BestRegionText();
  s.WorstRep = org.WorstRegionText();
  const double hype = org.Hype();
  s.Hype = HypeText(hype);
  // The band colours sit on a dark chip that every skin leaves alone, so yellow and lime stay
  // readable on a light skin; the bands too dark for the chip (red, green, blue) are shown in the
  // first lighter shade of their hue that reads on it.
  const THypeColour colour = HypeColour(hype);
  s.HypeColour = ReadableColour(colour.Colour, kHypeChip);
  s.HypeBold = colour.Bold;
  s.HypeChip = kHypeChip;
  s.FavouriteFighters = FavouriteFightersText(view_.Lists.FavouriteFighters(org));
  s.Budget = BudgetText(org.Budget);
  s.FightersUnderContract = IntToStr(view_.Lists.FighterCount());
  s.Logo = LogoPath(view_.Utils, org.Acronym);
  for (size_t r = 1; r <= 6; ++r)
    s.RegionReps[r] = FormatFloat("0.00", ClampFinite(org.RegionHype[r]));
  return s;
}

TChampionsShown TOrganizationExplorer::ChampionsShown() const {
  const TOrganization& org = *view_.Organization();
  TChampionsShown s;
  for (int c = 0; c < kWeightClassCount; ++c) {
    const auto i = static_cast<size_t>(c);
    s.Champions[i] = ChampionText(org, c);
    s.Contenders[i] = Contenders(view_.Lists.RankedClass(c), org, c);
  }
  return s;
}

TRecordsShown TOrganizationExplorer::RecordsShown() const {
  const TOrganization& org = *view_.Organization();
  // The records' wording wants all eight champion lines; a short list written by hand shows the
  // missing titles vacant here rather than stopping the page half filled.
  TOrganization padded;
  const bool shortList = org.Champions.size() < static_cast<size_t>(kWeightClassCount);
  if (shortList) {
    padded = org;
    padded.Champions.resize(kWeightClassCount);
  }
  const TChampionsAndRecords texts(shortList ? padded : org, view_.Utils.Misc);
  return {texts.FastKO,          texts.FastSub,   texts.MoreDamHit,
          texts.MoreDamageFight, texts.BestFight, texts.WorstFight};
}

void TOrganizationExplorer::ShowOrganization() {
  view_.Page.ShowOrganization(OrganizationShown());
  ShowEvents();
  ShowChampions();
}

void TOrganizationExplorer::ShowEvents() {
  view_.Page.ShowEvents(EventsOf(view_.Organization()->Name));
}

void TOrganizationExplorer::ShowChampions() {
  view_.Page.ShowChampions(ChampionsShown());
  ShowRecords();
}

void TOrganizationExplorer::ShowRecords() {
  view_.Page.ShowRecords(RecordsShown());
}

}  // namespace zvk::simulator

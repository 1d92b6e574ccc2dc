// A stored card of a data root played again: its bout lines turned back into bouts of the
// fighters in the pools under their referees, as a new card of the card's organization. The
// stored-card test plays it over a copy of the shipped root with saving on; the benchmark plays it
// again and again without saving.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ApplicationUtils.h"
#include "Bout.h"
#include "FightCard.h"
#include "FighterListUtils.h"
#include "Organization.h"
#include "Paths.h"
#include "Referee.h"
#include "SplitStrings.h"

namespace zvk::test {

// Every organization of the organizations folder, in the listing's order.
inline std::vector<POrganization> LoadOrganizations(const TApplicationUtils& utils) {
  std::vector<POrganization> organizations;
  for (const std::string& name : TApplicationUtils::ListTxtNames(utils.OrganizationsDir)) {
    auto o = std::make_shared<TOrganization>();
    o->Load(utils.OrganizationsDir, TApplicationUtils::NameWithoutExt(name));
    organizations.push_back(o);
  }
  return organizations;
}

inline POrganization FindByName(const std::vector<POrganization>& organizations,
                                const std::string& name) {
  for (const POrganization& o : organizations)
    if (o->Name == name) return o;
  return nullptr;
}

inline PFighter FindInPools(const TFighterListUtils& pools, const std::string& name) {
  for (const TFighterList& list : pools.ClassLists)
    for (const PFighter& f : list)
      if (f->Name == name) return f;
  return nullptr;
}

// The stored card fileName of the events folder as a new card named newName of organization
// org: its bouts rebuilt from the bout lines (fighters from the pools, each referee read from his
// file), all on the main card, no hype changes yet. Throws std::runtime_error for a fighter that
// is not in the pools.
inline PFightCard ReplayOfStoredCard(const TApplicationUtils& utils, const TFighterListUtils& pools,
                                     const std::string& fileName, const POrganization& org,
                                     const std::string& newName) {
  auto card = std::make_shared<TFightCard>();
  card->LoadFromFile(utils.EventsDir + fileName);
  card->Organization = org;
  card->Name = newName;
  card->HypeChanges = {};
  card->Bouts = std::make_shared<TBoutList>();
  for (const std::string& line : card->BoutLines) {
    TStrings fields;
    SplitString(line, ';', fields);
    auto bout = std::make_shared<TBout>();
    bout->Fighter1 = FindInPools(pools, fields.at(0));
    bout->Fighter2 = FindInPools(pools, fields.at(1));
    if (!bout->Fighter1 || !bout->Fighter2)
      throw std::runtime_error("a fighter of the stored bout is not in the pools: " + line);
    bout->Referee->LoadFromFile(FindDataFile(utils.RefereesDir, fields.at(5) + ".txt"));
    bout->MainCard = true;
    card->Bouts->push_back(bout);
  }
  return card;
}

// An unplayed copy of an unplayed card with bouts of its own, so the card can be played again
// while the first stays as it was.
inline PFightCard FreshCopy(const TFightCard& card) {
  auto copy = std::make_shared<TFightCard>(card);
  copy->Bouts = std::make_shared<TBoutList>();
  if (card.Bouts)
    for (const PBout& b : *card.Bouts)
      copy->Bouts->push_back(std::make_shared<TBout>(*b));
  return copy;
}

}  // namespace zvk::test

// The generated fighters of the benchmarks' large roots: perClass fighters in every weight class,
// each with a three-fight history, written into the root of utils. Every second fighter is from
// Japan and the others from Portugal, every tenth is retired, so the grid's filters have work.
#pragma once

#include <string>

#include "ApplicationUtils.h"
#include "FighterListUtils.h"
#include "SplitStrings.h"

namespace zvk::bench {

// Names are the class name, nameStem and the fighter's number ("BW Fighter 7"). Returns the
// files written, each fighter file followed by its history.
inline TStrings WriteSyntheticFighters(const TApplicationUtils& utils, int perClass,
                                       const std::string& nameStem) {
  TStrings files;
  for (int c = 0; c < TFighterListUtils::ClassCount; ++c) {
    const std::string folder = utils.FightersDir + TFighterListUtils::ClassNames[c] + "/";
    for (int i = 0; i < perClass; ++i) {
      TFighter f;
      f.Name =
          std::string(TFighterListUtils::ClassNames[c]) + " " + nameStem + " " + std::to_string(i);
      f.Nickname = "The Bench";
      f.Country = i % 2 ? "Portugal" : "Japan";
      f.WeightClass = c;
      f.Retired = i % 10 == 0;
      f.Strength = 5 + i % 15;
      f.Punches = 8.5 + i % 7;
      for (int k = 0; k < 3; ++k) {
        TFightResult r;
        r.Fighter = f.Name;
        r.Opponent = "Opponent " + std::to_string(k);
        r.Event = "Bench Night " + std::to_string(k);
        r.Organization = "Bench League";
        r.Round = 1 + k;
        r.Time = "3:21";
        r.Method = "Decision";
        r.Result = (i + k) % 2;
        r.ResultType = fkDecision;
        r.RankingPoints = 2.5;
        r.ResultDesc = "Unanimous";
        r.FightScore = 40 + k;
        f.History.Fights.push_back(r);
      }
      f.SaveToFolder(folder);
      f.History.SaveToFile(f.HistoryPath(utils.RecordsDir));
      files.push_back(f.FilePath(folder));
      files.push_back(f.HistoryPath(utils.RecordsDir));
    }
  }
  return files;
}

}  // namespace zvk::bench

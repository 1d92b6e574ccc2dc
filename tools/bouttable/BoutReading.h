// Seeded bouts of a data root told for a reader: every play-by-play line beside the engine's
// state at the moment it was written (the clock, the position and who is on top, each fighter's
// health, stamina, cut, injuries and rocked state, a locked hold, who acted and the list, line
// and move record the text came from) and the result. A reader who has not seen the engine can
// then hold each line against what happened and list the lines that say what did not.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zvk::bouttable {

struct TReadingOptions {
  int Bouts = 30;
  std::uint64_t Seed = 1;
};

// One line of the play-by-play and what stood behind it.
struct TReadLine {
  std::string Text;    // the line as the play-by-play shows it
  std::string State;   // the clock, the position and both fighters
  std::string Source;  // who acted and where the text came from; empty for a fixed text
  std::string Record;  // the move record of a move's text, else empty
};

struct TReadBout {
  std::string FileName;  // "bout-07.txt"
  std::string Summary;   // one line for the index: class, organization, rounds, cast, result
  std::string Header;    // the cast, the rules and the legend
  std::vector<TReadLine> Lines;
  std::string Result;  // how it ended, the round scores, both fighters' condition at the end
  // Every line the engine wrote, for a check that the reading holds them all.
  std::vector<std::string> PlayByPlay;
};

// Plays the bouts: bout i of the weight class i modulo the classes (among those with two
// fighters or more), of organization i modulo the root's organizations, a third of them five
// rounds (the organization's rounds otherwise) and each round of the organization's length,
// under a referee of the organization's list, colour commentary on, the preferences' defaults
// otherwise. The pairs and the engine's dice follow from the seed, so the same root and seed
// give the same bouts. Throws as PlayBouts does.
std::vector<TReadBout> ReadBouts(const std::string& dataRoot, const TReadingOptions& options);

// A bout's file as a reader reads it.
std::string FormatReading(const TReadBout& bout);

// Writes every bout into the folder (made when missing) as its own file, and index.txt with one
// line per bout. Throws EFileError when a file cannot be written.
void WriteReadings(const std::vector<TReadBout>& bouts, const std::string& folder);

}  // namespace zvk::bouttable

// The files the simulator writes into the Custom folder (saved play-by-play, the played card's
// play-by-play, the card as text) and the removal of the saved records. Every file is written
// atomically; a name that cannot be a file name is refused before anything is written.
#pragma once

#include <ctime>
#include <string>

#include "FightCard.h"
#include "SplitStrings.h"

namespace zvk {

// title + " " + "dd-mm-yyyy hh-nn" + ".txt": the plain play-by-play of the arena ("A vs B") and
// of a viewer (its title).
std::string PBPFileName(const std::string& title, const std::tm& time);
// fighter1 + " vs " + fighter2 + " " + "dd-mm-yyyy hh-nn" + " With Format.txt" (a blank before
// the date, as the plain play-by-play has).
std::string FormattedPBPFileName(const std::string& fighter1, const std::string& fighter2,
                                 const std::tm& time);
// n + " " + fighter1 + " vs " + fighter2 + n + ".txt": one bout of the played card, n from 1.
std::string CardPBPFileName(int number, const std::string& fighter1, const std::string& fighter2);

// Why a card name cannot name its files in the Custom folder, or an empty text.
std::string CardNameProblem(const std::string& cardName);

// Files written for people to read (saved play-by-play, the card as text, a record) are UTF-8,
// the encoding every editor of the platform opens; the data files stay Windows-1252. The lines
// are the records' Windows-1252 texts.
std::string PeopleText(const TStrings& lines);
// Writes PeopleText(lines) to path (atomic, folders created), replacing it; EFileError on failure.
void SavePeopleText(const std::string& path, const TStrings& lines);

// The lines of a bout's file among the card's: its play-by-play without the blank lines and
// blanks at its start and end.
TStrings TrimmedPBP(const TStrings& lines);

// Every bout of the card into customDir + card name + "/", one file each (CardPBPFileName, UTF-8
// text for people), a bout not fought giving an empty file; the files are written as one set,
// replacing files of the same names. Returns the folder. Throws EFileError, writing nothing, when
// the card name or a bout's file name is refused. Callers say so for a card without bouts instead
// of calling this.
std::string SaveCardPBPs(const std::string& customDir, const TFightCard& card);
// The files of SaveCardPBPs that exist already (their paths), so the user is asked first.
TStrings CardPBPsThatExist(const std::string& customDir, const TFightCard& card);

// One TBout::SummaryText per bout, in list order.
TStrings CardSummaryLines(const TBoutList& bouts);

// The saved records "Delete Records" removes: the .txt files of the fighters' records folder
// (fight histories), of the organizations' Records folder and of the events folder (stored
// events), by name.
struct TSavedRecords {
  TStrings Histories;
  TStrings OrganizationRecords;
  TStrings StoredEvents;
  size_t Count() const {
    return Histories.size() + OrganizationRecords.size() + StoredEvents.size();
  }
  // "144 fight histories, 3 organization records files and 2 stored events"; the kinds without
  // a file are left out, and "nothing" stands for none at all.
  std::string Text() const;
};

TSavedRecords ListSavedRecords(const std::string& recordsDir, const std::string& organizationsDir,
                               const std::string& eventsDir);
// Deletes the files listed (what the user was told, not what a new listing would find) and
// returns those deleted; the path of each one that could not be deleted goes to failed.
TSavedRecords DeleteSavedRecords(const TSavedRecords& listed, const std::string& recordsDir,
                                 const std::string& organizationsDir, const std::string& eventsDir,
                                 TStrings& failed);
// The organizations' records folder ("Records/" of the organizations folder).
std::string OrganizationRecordsDir(const std::string& organizationsDir);

}  // namespace zvk

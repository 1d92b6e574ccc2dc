/*
 * Builds the names and contents of the program's custom text files and manages saved records.
 * Play-by-play files are named from fighters, titles and times. A card's play-by-plays go into a
 * folder named after the card, with each bout's text converted from Windows-1252 to UTF-8. The
 * saved-records functions list the .txt files of three folders, word their counts, and delete what
 * was listed, reporting the paths that could not be removed.
 */
#include "CustomFiles.h"

#include "ApplicationUtils.h"
#include "Errors.h"
#include "Numbers.h"
#include "Paths.h"
#include "TextFile.h"
#include "TextUtils.h"
#include "TraceLog.h"
#include "Windows1252.h"

namespace zvk {

std::string PBPFileName(const std::string& title, const std::tm& time) {
  return title + " " + FormatFileDateTime(time) + ".txt";
}

std::string FormattedPBPFileName(const std::string& fighter1, const std::string& fighter2,
                                 const std::tm& time) {
  return fighter1 + " vs " + fighter2 + " " + FormatFileDateTime(time) + " With Format.txt";
}

std::string CardPBPFileName(int number, const std::string& fighter1, const std::string& fighter2) {
  const std::string n = IntToStr(number);
  // The number appears twice: 3, "A" and "B" give "3 A vs B3.txt".
  return n + " " + fighter1 + " vs " + fighter2 + n + ".txt";
}

std::string CardNameProblem(const std::string& cardName) {
  // The longest file a card names is its workbook or page ("<name>.xlsx", "<name>.html").
  return FileNameProblem(cardName, cardName + ".xlsx");
}

namespace {

// A file name made of texts that are not checked on their own (fighters' names, a title): the
// whole name must still be one file of the folder.
void CheckComposedName(const std::string& fileName) {
  CheckFileName(fileName, fileName);
}

std::string BoutFighterName(const PFighter& fighter) {
  return fighter ? fighter->Name : std::string();
}

}  // namespace

std::string PeopleText(const TStrings& lines) {
  TStrings utf8;
  utf8.reserve(lines.size());
  for (const std::string& line : lines)
    utf8.push_back(Utf8FromWindows1252(line));
  return JoinLines(utf8);
}

void SavePeopleText(const std::string& path, const TStrings& lines) {
  WriteBytes(path, PeopleText(lines));
}

TStrings TrimmedPBP(const TStrings& lines) {
  // Trimming the joined text drops blank lines and spaces at the start and end of the whole text,
  // not of each line; a text that is all blank gives no lines.
  const std::string text = Trim(JoinLines(lines));
  return text.empty() ? TStrings() : SplitLines(text);
}

namespace {

// The files SaveCardPBPs writes, with their contents; EFileError for a refused name.
std::vector<TFileContents> CardPBPFiles(const std::string& customDir, const TFightCard& card,
                                        std::string& folder) {
  // Refused before any path is built, so nothing is written or listed for a bad card name.
  if (const std::string problem = CardNameProblem(card.Name); !problem.empty())
    throw EFileError(problem);
  folder = AsFolder(JoinPath(customDir, FileNameOf(card.Name)));
  std::vector<TFileContents> files;
  if (card.Bouts) {
    int number = 0;
    for (const PBout& bout : *card.Bouts) {
      // Counted before the null check, so the numbers follow card positions and a null bout leaves
      // a gap.
      ++number;
      if (!bout) continue;
      const std::string name =
          CardPBPFileName(number, BoutFighterName(bout->Fighter1), BoutFighterName(bout->Fighter2));
      // Fighters' names are not checked on their own; the composed name must pass as a whole.
      CheckComposedName(name);
      const TStrings lines = TrimmedPBP(bout->PBPLines);
      files.push_back(
          {JoinPath(folder, FileNameOf(name)), lines.empty() ? std::string() : PeopleText(lines)});
    }
  }
  return files;
}

}  // namespace

std::string SaveCardPBPs(const std::string& customDir, const TFightCard& card) {
  std::string folder;
  WriteFileSet(CardPBPFiles(customDir, card, folder));
  return folder;
}

TStrings CardPBPsThatExist(const std::string& customDir, const TFightCard& card) {
  std::string folder;
  TStrings existing;
  // Uses the same names SaveCardPBPs would write, so a caller can ask before overwriting them.
  for (const TFileContents& file : CardPBPFiles(customDir, card, folder))
    if (FileExists(file.Path)) existing.push_back(file.Path);
  return existing;
}

TStrings CardSummaryLines(const TBoutList& bouts) {
  TStrings lines;
  for (const PBout& bout : bouts)
    if (bout) lines.push_back(bout->SummaryText());
  return lines;
}

std::string OrganizationRecordsDir(const std::string& organizationsDir) {
  return AsFolder(JoinPath(organizationsDir, "Records"));
}

std::string TSavedRecords::Text() const {
  const auto kind = [](size_t n, const char* one, const char* many) {
    return IntToStr(static_cast<long long>(n)) + " " + (n == 1 ? one : many);
  };
  TStrings parts;
  if (!Histories.empty())
    parts.push_back(kind(Histories.size(), "fight history", "fight histories"));
  if (!OrganizationRecords.empty())
    parts.push_back(kind(OrganizationRecords.size(), "organization records file",
                         "organization records files"));
  if (!StoredEvents.empty())
    parts.push_back(kind(StoredEvents.size(), "stored event", "stored events"));
  if (parts.empty()) return "nothing";
  std::string text = parts[0];
  for (size_t i = 1; i < parts.size(); ++i)
    text += (i + 1 == parts.size() ? " and " : ", ") + parts[i];
  return text;
}

TSavedRecords ListSavedRecords(const std::string& recordsDir, const std::string& organizationsDir,
                               const std::string& eventsDir) {
  return {ListFolder(recordsDir, "txt"),
          ListFolder(OrganizationRecordsDir(organizationsDir), "txt"),
          ListFolder(eventsDir, "txt")};
}

TSavedRecords DeleteSavedRecords(const TSavedRecords& listed, const std::string& recordsDir,
                                 const std::string& organizationsDir, const std::string& eventsDir,
                                 TStrings& failed) {
  TSavedRecords deleted;
  const auto remove = [&failed](const TStrings& names, const std::string& folder, TStrings& done) {
    for (const std::string& name : names) {
      const std::string path = JoinPath(folder, name);
      // A name whose removal returns false while its file is gone lands in neither list.
      if (DeleteFileIfPresent(path))
        done.push_back(name);
      else if (FileExists(path))
        failed.push_back(path);
    }
  };
  remove(listed.Histories, recordsDir, deleted.Histories);
  remove(listed.OrganizationRecords, OrganizationRecordsDir(organizationsDir),
         deleted.OrganizationRecords);
  remove(listed.StoredEvents, eventsDir, deleted.StoredEvents);
  return deleted;
}

}  // namespace zvk

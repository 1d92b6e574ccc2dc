/*
 * Checks the grid exports against the files they write. It covers CellNumber's rule for which cell
 * texts count as numbers, the HTML page's escaping and table shape, and the workbook's typed
 * cells, cleaned sheet name, column widths and frozen header. Each test builds a small model, most
 * through FighterGrid, exports it into a TempDir and reads the bytes back. UnzipAll unpacks a
 * workbook and SheetCells turns it into a map from cell reference to text, with numbers marked by
 * '#' so they can be told from texts. Further tests cover failed exports, replaced files and their
 * permissions, export from a sorted view with hidden and moved columns, and check-box cells.
 */
#include "GridExport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <QFile>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>
#include <QTextTable>
#include <QXmlStreamReader>
#include <map>

#include "TempDir.h"
#include "TextFile.h"

namespace zvk {
namespace {

// The fighter grid in small: a header row, numbers, a text that looks like a number, markup.
std::unique_ptr<QStandardItemModel> FighterGrid() {
  // Zero rows and four columns: each appendRow adds one data row, so the header labels become
  // workbook row 1 and data starts at row 2.
  auto model = std::make_unique<QStandardItemModel>(0, 4);
  model->setHorizontalHeaderLabels({"Name", "Rank", "Weight", "Notes"});
  // Each cell feeds one check. The markup and ampersand test escaping, "145,5" a comma decimal,
  // "007" a leading zero that must stay text, the empty rank a cell left out, and the newline a
  // kept line break.
  const char* rows[][4] = {
      {"Jos\u00E9 <The Scorpion> & Co", "1", "145,5", "\"quoted\""},
      {"Rafael Damasceno", "12", "-3.25", "007"},
      {"Egor", "", "185", "Line one\nLine two"},
  };
  for (const auto& row : rows) {
    QList<QStandardItem*> items;
    for (const char* cell : row)
      items << new QStandardItem(QString::fromUtf8(cell));
    model->appendRow(items);
  }
  return model;
}

TEST(GridExportTest, CellNumbers) {
  // The table fixes the rule by example: a lone leading minus is allowed and "-0" counts; a comma
  // or dot needs digits on both sides; a leading zero passes only before a decimal mark; fifteen
  // digits pass but sixteen do not. A plus sign, blanks, exponents, grouped digits and words like
  // nan are text.
  struct Case {
    const char* text;
    bool number;
    double value;
  } cases[] = {
      {"0", true, 0},         {"12", true, 12},
      {"-3", true, -3},       {"145,5", true, 145.5},
      {"-3.25", true, -3.25}, {"0,75", true, 0.75},
      {"-0", true, 0},        {"123456789012345", true, 123456789012345.0},
      {"", false, 0},         {"-", false, 0},
      {"007", false, 0},      {"1.2.3", false, 0},
      {"1,", false, 0},       {",5", false, 0},
      {"+5", false, 0},       {" 5", false, 0},
      {"1e5", false, 0},      {"27-4-0", false, 0},
      {"1 000", false, 0},    {"1234567890123456", false, 0},
      {"nan", false, 0},      {"inf", false, 0},
  };
  for (const Case& c : cases) {
    // Starts at -99, so a success that never writes value fails the comparison below.
    double value = -99;
    EXPECT_EQ(CellNumber(QString::fromUtf8(c.text), &value), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(value, c.value) << c.text;
      // std::signbit catches a negative zero, which compares equal to 0 and would otherwise pass
      // the check above; "-0" must come back as plain zero.
      EXPECT_FALSE(std::signbit(value) && value == 0) << c.text;
    }
  }
}

TEST(GridExportTest, HtmlIsOneEscapedUtf8Table) {
  test::TempDir dir;
  auto model = FighterGrid();
  // The export must succeed for a path with a subfolder and a blank in the file name.
  const QString path = QString::fromStdString(dir.File("Custom/Fighter List.html"));
  ExportGridToHtml(*model, path, "Fighters <all>");

  const std::string bytes = ReadBytes(path.toStdString());
  EXPECT_NE(bytes.find("<meta charset=\"utf-8\">"), std::string::npos);
  // Checked on the raw bytes, before any parser could undo the escaping: the UTF-8 form of the
  // accented letter, and entities for the markup and ampersand.
  EXPECT_NE(bytes.find("Jos\xC3\xA9 &lt;The Scorpion&gt; &amp; Co"), std::string::npos);
  // No raw "<The" may appear anywhere, so the cell's markup never reaches the page unescaped.
  EXPECT_EQ(bytes.find("<The"), std::string::npos);
  // The title goes through the same escaping as cell text.
  EXPECT_NE(bytes.find("<title>Fighters &lt;all&gt;</title>"), std::string::npos);

  // A QTextDocument parse then checks the structure: the first table frame under the root must
  // hold the header row plus three data rows, in four columns.
  QTextDocument document;
  document.setHtml(QString::fromUtf8(bytes));
  QTextTable* table = nullptr;
  for (QTextFrame* frame : document.rootFrame()->childFrames())
    if ((table = qobject_cast<QTextTable*>(frame))) break;
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->rows(), 4);
  ASSERT_EQ(table->columns(), 4);
  // Reads a cell's text by selecting from its first to its last cursor position. QTextDocument
  // stores a break within a block as U+2028, so the newline must come through as a break inside
  // the cell rather than be dropped or turned into a blank.
  auto cell = [&](int r, int c) {
    QTextTableCell at = table->cellAt(r, c);
    QTextCursor cursor = at.firstCursorPosition();
    cursor.setPosition(at.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
  };
  EXPECT_EQ(cell(0, 0), "Name");
  EXPECT_EQ(cell(0, 3), "Notes");
  EXPECT_EQ(cell(1, 0), QString::fromUtf8("Jos\u00E9 <The Scorpion> & Co"));
  EXPECT_EQ(cell(1, 3), "\"quoted\"");
  EXPECT_EQ(cell(2, 2), "-3.25");
  EXPECT_EQ(cell(3, 3), QStringLiteral("Line one\u2028Line two"));  // kept as a line break
}

TEST(GridExportTest, PlaceholderLikeTextsStayAsTheyAre) {
  test::TempDir dir;
  QStandardItemModel model(1, 2);
  model.setHorizontalHeaderLabels({"%1", "%2"});
  model.setItem(0, 0, new QStandardItem("%1 %2"));
  model.setItem(0, 1, new QStandardItem("second"));
  const QString path = QString::fromStdString(dir.File("grid.html"));
  ExportGridToHtml(model, path, "%1");
  const std::string bytes = ReadBytes(path.toStdString());
  // Texts of the form %1 and %2 in cells, headers and title would change under any number
  // substitution. They must appear verbatim, with the cells written back to back and no whitespace
  // between them.
  EXPECT_NE(bytes.find("<td>%1 %2</td><td>second</td>"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("<th>%1</th><th>%2</th>"), std::string::npos);
}

// ---- Reading the workbook back: the zip's central directory and its deflated entries ----

uint32_t Le(const std::string& b, size_t at, int size) {
  // Little-endian: takes the highest byte first and shifts it up. For bytes 0x34 then 0x12 with
  // size 2, i=1 gives 0x12 and i=0 gives 0x1234. b.at throws std::out_of_range if a field runs
  // past the end.
  uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b.at(at + i));
  return v;
}

// Walks the zip's central directory, located through the end-of-central-directory record. rfind
// takes the last match because that record sits at the end of the file. With no such record the
// map comes back empty, so the lookups in the tests fail instead. Method 0 entries are copied as
// stored; every other method goes to inflate.
std::map<std::string, std::string> UnzipAll(const std::string& zip) {
  std::map<std::string, std::string> entries;
  size_t end = zip.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos) return entries;
  // In the end record, the two bytes at offset 10 give the total entry count and the four at 16
  // give the directory's offset from the start of the file.
  const uint32_t count = Le(zip, end + 10, 2);
  size_t at = Le(zip, end + 16, 4);
  for (uint32_t i = 0; i < count; ++i) {
    // Each central header starts with its signature; a mismatch means the walk has lost its place.
    EXPECT_EQ(Le(zip, at, 4), 0x02014b50u);
    // Fixed offsets in the central header: compression method, packed and unpacked sizes, the
    // three variable lengths, and the local header's offset. The name follows the 46 fixed bytes.
    const uint32_t method = Le(zip, at + 10, 2), packed = Le(zip, at + 20, 4),
                   size = Le(zip, at + 24, 4), nameLength = Le(zip, at + 28, 2),
                   extra = Le(zip, at + 30, 2), comment = Le(zip, at + 32, 2),
                   local = Le(zip, at + 42, 4);
    const std::string name = zip.substr(at + 46, nameLength);
    // Data starts after the local header's 30 fixed bytes plus its own name and extra lengths.
    // These are read from the local header because they need not match the central ones.
    const size_t data = local + 30 + Le(zip, local + 26, 2) + Le(zip, local + 28, 2);
    // Sized to the declared unpacked size, so inflate with Z_FINISH must fill exactly this buffer
    // and end the stream.
    std::string out(size, '\0');
    if (method == 0) {
      out = zip.substr(data, size);
    } else {
      z_stream z{};
      // Negative window bits tell zlib there is no zlib header or checksum around the data.
      inflateInit2(&z, -MAX_WBITS);  // raw deflate, as zip stores it
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + data));
      z.avail_in = packed;
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = size;
      EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END) << name;
      inflateEnd(&z);
    }
    entries[name] = out;
    // Next central header: the 46 fixed bytes plus the name, extra and comment lengths.
    at += 46 + nameLength + extra + comment;
  }
  return entries;
}

// The cells of the first sheet by reference ("A1"): shared strings resolved, numbers marked '#'.
std::map<QString, QString> SheetCells(const std::map<std::string, std::string>& zip) {
  // Shared strings are read first because sheet cells of type s refer to them by index. Each si
  // starts a new entry and every t inside it is appended, so a string stored in several runs comes
  // back whole.
  QStringList shared;
  if (zip.count("xl/sharedStrings.xml")) {
    QXmlStreamReader xml(QByteArray::fromStdString(zip.at("xl/sharedStrings.xml")));
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement() && xml.name() == u"si") shared << QString();
      if (xml.isStartElement() && xml.name() == u"t") shared.last() += xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  }
  std::map<QString, QString> cells;
  QXmlStreamReader xml(QByteArray::fromStdString(zip.at("xl/worksheets/sheet1.xml")));
  QString ref, type;
  // Remembers the r and t attributes of the latest c element, so a later v is stored under that
  // reference. Cells without a v never get an entry, which is how empty cells are checked.
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"c") {
      ref = xml.attributes().value("r").toString();
      type = xml.attributes().value("t").toString();
    } else if (xml.name() == u"v") {
      const QString v = xml.readElementText();
      // Type s resolves through the shared list; QStringList::value gives an empty string for an
      // index out of range. Every other type, numbers and booleans alike, becomes '#' plus the raw
      // value, so a v of 145.5 gives "#145.5".
      cells[ref] = type == "s" ? shared.value(v.toInt()) : "#" + v;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return cells;
}

TEST(GridExportTest, WorkbookHasTheHeaderRowAndTypedNumbers) {
  test::TempDir dir;
  auto model = FighterGrid();
  const QString path = QString::fromStdString(dir.File("Custom/Fighter List.xlsx"));
  ExportGridToXlsx(*model, path, "Fighter List");

  const auto zip = UnzipAll(ReadBytes(path.toStdString()));
  ASSERT_TRUE(zip.count("xl/worksheets/sheet1.xml"));
  // The sheet name given to the export appears in workbook.xml unchanged, blank included.
  EXPECT_NE(zip.at("xl/workbook.xml").find("name=\"Fighter List\""), std::string::npos);
  const auto cells = SheetCells(zip);
  // Data rows sit one row lower than in the model because of the header. The comma decimal "145,5"
  // comes out as the number 145.5, written with a dot.
  const std::pair<const char*, QString> expected[] = {
      {"A1", "Name"},
      {"B1", "Rank"},
      {"D1", "Notes"},
      {"A2", QString::fromUtf8("Jos\u00E9 <The Scorpion> & Co")},
      {"B2", "#1"},
      {"C2", "#145.5"},
      {"C3", "#-3.25"},
      {"D3", "007"},  // a code, not a number
      {"D4", "Line one\nLine two"},
  };
  for (const auto& [ref, value] : expected) {
    ASSERT_TRUE(cells.count(ref)) << ref;
    EXPECT_EQ(cells.at(ref), value) << ref;
  }
  EXPECT_FALSE(cells.count("B4"));  // an empty cell is left out

  const std::string& sheet = zip.at("xl/worksheets/sheet1.xml");
  // Column widths and the frozen pane are checked only as raw text in the sheet XML.
  EXPECT_NE(sheet.find("<cols>"), std::string::npos) << "column widths";
  EXPECT_NE(sheet.find("customWidth=\"1\""), std::string::npos);
  EXPECT_NE(sheet.find("state=\"frozen\""), std::string::npos) << "the header stays in view";
}

TEST(GridExportTest, WorkbookTakesAnyTextAndSheetName) {
  test::TempDir dir;
  QStandardItemModel model(1, 1);
  // Nor U+FFFE and U+FFFF, which XML has no place for either.
  model.setHorizontalHeaderLabels(
      {QStringLiteral("Bell\x07") + QChar(0xFFFE) + u's' + QChar(0xFFFF)});
  // 40000 characters exceed the 32767 a cell can hold, so A2 must come back cut to exactly that
  // length.
  model.setItem(0, 0, new QStandardItem(QString(40000, u'x')));
  const QString path = QString::fromStdString(dir.File("odd.xlsx"));
  // ':', '[', ']', '/' and '?' each become '_', and the name is cut to 31 characters: "Card_ _UFC
  // 1__Denver_ and a nam" is exactly 31.
  ExportGridToXlsx(model, path, "Card: [UFC 1]/Denver? and a name far too long for a sheet");
  const auto zip = UnzipAll(ReadBytes(path.toStdString()));
  const auto cells = SheetCells(zip);  // parses: no control character reached the XML
  // The bell and both noncharacters are dropped, leaving "Bells".
  EXPECT_EQ(cells.at("A1"), "Bells");
  EXPECT_EQ(cells.at("A2").size(), 32767);
  EXPECT_NE(zip.at("xl/workbook.xml").find("name=\"Card_ _UFC 1__Denver_ and a nam\""),
            std::string::npos)
      << zip.at("xl/workbook.xml");
}

TEST(GridExportTest, FailuresNameTheFileAndKeepTheOldOne) {
  test::TempDir dir;
  auto model = FighterGrid();
  WriteBytes(dir.File("old.html"), "old");
  WriteBytes(dir.File("old.xlsx"), "old");
  // A folder where the file's folder should be: nothing can be written.
  WriteBytes(dir.File("blocked"), "a file");
  struct Case {
    std::function<void(const QString&)> run;
    std::string path;
  } cases[] = {
      {[&](const QString& p) { ExportGridToHtml(*model, p, "t"); }, dir.File("blocked/x.html")},
      {[&](const QString& p) { ExportGridToXlsx(*model, p, "t"); }, dir.File("blocked/x.xlsx")},
      {[&](const QString& p) { ExportGridToHtml(*model, p, "t"); }, dir.Folder()},
      {[&](const QString& p) { ExportGridToXlsx(*model, p, "t"); }, dir.Folder()},
  };
  for (const Case& c : cases) {
    try {
      c.run(QString::fromStdString(c.path));
      // Reached only if the export returned normally.
      ADD_FAILURE() << "no error for " << c.path;
    } catch (const std::runtime_error& e) {
      // Only std::runtime_error is caught; any other exception escapes and fails the test. The
      // message must carry the "Cannot export to" wording.
      EXPECT_NE(std::string(e.what()).find("Cannot export to"), std::string::npos) << e.what();
    }
  }
  // The earlier files in the same folder must be unchanged. The folder must then hold only them
  // and "blocked", three entries in all.
  EXPECT_EQ(ReadBytes(dir.File("old.html")), "old");
  EXPECT_EQ(ReadBytes(dir.File("old.xlsx")), "old");
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Folder()), {}), 3);
}

TEST(GridExportTest, ExportsReplaceAnEarlierFile) {
  test::TempDir dir;
  auto model = FighterGrid();
  const QString html = QString::fromStdString(dir.File("list.html"));
  const QString xlsx = QString::fromStdString(dir.File("list.xlsx"));
  WriteBytes(html.toStdString(), "old");
  WriteBytes(xlsx.toStdString(), "old");
  ExportGridToHtml(*model, html, "t");
  ExportGridToXlsx(*model, xlsx, "t");
  EXPECT_NE(ReadBytes(html.toStdString()), "old");
  // A replaced workbook starts with the zip signature, so new content was written over the
  // three-byte text.
  EXPECT_EQ(ReadBytes(xlsx.toStdString()).substr(0, 2), "PK");
  // Just the two exported files: no temporary file stays beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Folder()), {}), 2);
  // A new workbook is readable as any new file is, not private like a temporary file.
  const QString fresh = QString::fromStdString(dir.File("fresh.xlsx"));
  const QString freshHtml = QString::fromStdString(dir.File("fresh.html"));
  ExportGridToXlsx(*model, fresh, "t");
  ExportGridToHtml(*model, freshHtml, "t");
  // Compared with a freshly written HTML page rather than fixed bits, so the check holds whatever
  // default permissions the process has.
  EXPECT_EQ(QFile::permissions(fresh), QFile::permissions(freshHtml));
}

// A grid exported from its view is what the user sees: rows as sorted, hidden columns left out,
// moved columns where they were moved to.
TEST(GridExportTest, AViewExportsWhatItShows) {
  test::TempDir dir;
  auto model = FighterGrid();
  QSortFilterProxyModel proxy;
  proxy.setSourceModel(model.get());
  QTableView view;
  view.setModel(&proxy);
  view.setSortingEnabled(true);
  view.sortByColumn(0, Qt::DescendingOrder);   // Rafael, José, Egor
  view.setColumnHidden(2, true);               // Weight
  view.horizontalHeader()->moveSection(3, 0);  // Notes first
  // ShownColumns gives model columns in shown order with the hidden one left out: Notes (3), Name
  // (0), Rank (1).
  EXPECT_EQ(ShownColumns(view), (std::vector<int>{3, 0, 1}));

  const QString xlsx = QString::fromStdString(dir.File("shown.xlsx"));
  ExportGridToXlsx(view, xlsx, "Shown");
  // Sheet columns are lettered by shown position, so Notes lands in A. B4, the third data row's
  // name, is last in descending name order.
  const auto cells = SheetCells(UnzipAll(ReadBytes(xlsx.toStdString())));
  const std::pair<const char*, QString> expected[] = {
      {"A1", "Notes"}, {"B1", "Name"}, {"C1", "Rank"}, {"A2", "007"}, {"B2", "Rafael Damasceno"},
      {"C2", "#12"},   {"B4", "Egor"},
  };
  for (const auto& [ref, value] : expected) {
    ASSERT_TRUE(cells.count(ref)) << ref;
    EXPECT_EQ(cells.at(ref), value) << ref;
  }
  EXPECT_FALSE(cells.count("D1"));  // the hidden column is not there

  const QString html = QString::fromStdString(dir.File("shown.html"));
  ExportGridToHtml(view, html, "Shown");
  const std::string page = ReadBytes(html.toStdString());
  // The header row comes out in shown order with adjacent th elements, and the hidden Weight
  // header appears nowhere.
  EXPECT_NE(page.find("<tr><th>Notes</th><th>Name</th><th>Rank</th></tr>"), std::string::npos);
  EXPECT_EQ(page.find("Weight"), std::string::npos);
  // Row order follows the view's sort, not the model's row order.
  EXPECT_LT(page.find("Rafael"), page.find("Egor"));
}

TEST(GridExportTest, CheckBoxCellsAreYesOrNoAndBooleans) {
  test::TempDir dir;
  QStandardItemModel model(2, 2);
  model.setHorizontalHeaderLabels({"Bout", "Main Event"});
  for (int r = 0; r < 2; ++r) {
    model.setItem(r, 0, new QStandardItem(r == 0 ? "A vs B" : "C vs D"));
    // A checkable item with no text: the check state alone decides the exported value.
    auto* check = new QStandardItem;
    check->setCheckable(true);
    check->setCheckState(r == 0 ? Qt::Checked : Qt::Unchecked);
    model.setItem(r, 1, check);
  }
  const QString html = QString::fromStdString(dir.File("card.html"));
  ExportGridToHtml(model, html, "card");
  const std::string page = ReadBytes(html.toStdString());
  // In HTML a checked box reads "Yes" and an unchecked one "No".
  EXPECT_NE(page.find("<td>A vs B</td><td>Yes</td>"), std::string::npos) << page;
  EXPECT_NE(page.find("<td>C vs D</td><td>No</td>"), std::string::npos);

  const QString xlsx = QString::fromStdString(dir.File("card.xlsx"));
  ExportGridToXlsx(model, xlsx, "card");
  const std::string sheet = UnzipAll(ReadBytes(xlsx.toStdString())).at("xl/worksheets/sheet1.xml");
  // In the workbook, check states become boolean cells with value 1 or 0 under the rows shifted by
  // the header.
  EXPECT_NE(sheet.find("<c r=\"B2\" t=\"b\"><v>1</v></c>"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("<c r=\"B3\" t=\"b\"><v>0</v></c>"), std::string::npos);
}

}  // namespace
}  // namespace zvk

// Build tool: makes the section database "TempDBData.qndb" from the text data of data/sections/.
// Usage: MakeSectionDb <data folder> <output file> [--partial]
// Every table of the schema is created with TEXT columns "Field1" ... "FieldN"; "Field1" is the row
// id as plain decimal text, in file order from 1. Without --partial every data file must exist;
// with it, missing files give empty tables (test fixtures). The file is written beside the output
// under a temporary name and renamed over it when complete.
#include "SectionDataFile.h"
#include "SectionFormulas.h"
#include "SectionSchema.h"

#include "String.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Row = std::vector<std::string>; // the values of "Field2" onwards
using Rows = std::vector<Row>;

const char* const kTimes = "\xC3\x97"; // the multiplication sign of the dimension texts

std::string Sig(double value, int digits)
{
  return SignificantText(value, digits);
}

// Appends the standard's way of printing rolled-section properties.
void AppendRolled(Row& row, const RolledProperties& p)
{
  // The order is fixed by the schema columns: area, weight, ix, iy, rx, ry, zx, zy. After the five
  // leading values of an H section they land in "Field7" to "Field14".
  for (const std::string& text : {Sig(p.area, 4), Sig(p.weight, 3), Sig(p.ix, 3), Sig(p.iy, 3), Sig(p.rx, 3),
                                  Sig(p.ry, 3), Sig(p.zx, 3), Sig(p.zy, 3)})
    row.push_back(text);
}

// Rows of name, dimension text (fields 1 and 2), fields 3 to 5 as written and the properties the
// formula computes from fields 1 to 5 (H sections: H, B, t1, t2, r; angles: A, B, t, r1, r2).
Rows Computed(const SectionDataFile& file, RolledProperties (*compute)(double, double, double, double, double))
{
  Rows rows;
  for (const SectionDataRow& r : file.rows)
  {
    // Seven fields: the name, five dimensions and a last text that is checked but not stored.
    CheckFieldCount(file, r, 7);
    TextField(file, r, 6);
    const RolledProperties p = compute(NumberField(file, r, 1), NumberField(file, r, 2), NumberField(file, r, 3),
                                       NumberField(file, r, 4), NumberField(file, r, 5));
    // The dimension text joins the raw field texts, not the parsed numbers, so 298 and 201 appear
    // as "298×201" exactly as typed.
    Row row = {TextField(file, r, 0), r.fields[1] + kTimes + r.fields[2], r.fields[3], r.fields[4], r.fields[5]};
    AppendRolled(row, p);
    rows.push_back(std::move(row));
  }
  return rows;
}

Rows RolledH(const SectionDataFile& file)
{
  return Computed(file, HSectionProperties);
}

Rows Angles(const SectionDataFile& file)
{
  return Computed(file, AngleProperties);
}

// I sections and channels: the standard's printed properties, or "calc" for rows computed as H.
Rows RolledTapered(const SectionDataFile& file)
{
  Rows rows;
  for (const SectionDataRow& r : file.rows)
  {
    CheckFieldCount(file, r, 16);
    TextField(file, r, 15);
    // Parsed only for the check; the results are dropped and the row keeps the original texts.
    // Field 6 is checked here too, although the computed branch does not pass it on.
    for (std::size_t i = 1; i <= 6; ++i)
      NumberField(file, r, i);
    Row row = {TextField(file, r, 0), r.fields[1] + kTimes + r.fields[2], r.fields[3], r.fields[4], r.fields[5],
               r.fields[6]};
    // The word in field 7 decides for the whole row: with "calc", fields 8 to 14 are never read.
    // Both branches append eight values, so the row has 14 either way.
    if (r.fields[7] == "calc")
      AppendRolled(row, HSectionProperties(NumberField(file, r, 1), NumberField(file, r, 2), NumberField(file, r, 3),
                                           NumberField(file, r, 4), NumberField(file, r, 5)));
    else
    {
      for (std::size_t i = 7; i <= 14; ++i)
      {
        // The check comes first, then the text is copied unrounded, so printed digits such as a
        // trailing zero survive.
        NumberField(file, r, i);
        row.push_back(r.fields[i]);
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

Rows Pipes(const SectionDataFile& file)
{
  Rows rows;
  for (const SectionDataRow& r : file.rows)
  {
    CheckFieldCount(file, r, 4);
    TextField(file, r, 3);
    const PipeProperties p = PipeSectionProperties(NumberField(file, r, 1), NumberField(file, r, 2));
    // Eight values for "Field2" to "Field9": name, the two dimensions as typed, then area, weight,
    // i, z and r.
    rows.push_back({TextField(file, r, 0), r.fields[1], r.fields[2], Sig(p.area, 4), Sig(p.weight, 3), Sig(p.i, 3),
                    Sig(p.z, 3), Sig(p.r, 3)});
  }
  return rows;
}

// Rows copied as written: the first `texts` fields are texts, the others numbers; the last field
// of each data row is its source and is not copied.
Rows AsWritten(const SectionDataFile& file, std::size_t count, std::size_t texts, std::vector<std::size_t> alsoTexts = {})
{
  Rows rows;
  for (const SectionDataRow& r : file.rows)
  {
    // One more than `count`, for the source field that ends the line.
    CheckFieldCount(file, r, count + 1);
    TextField(file, r, count);
    Row row;
    for (std::size_t i = 0; i < count; ++i)
    {
      // Positions in `alsoTexts` count data fields from 0, and data field i ends up in column
      // "Field(i + 2)" because the id takes "Field1". Position 13 is therefore "Field15".
      const bool text = i < texts || std::find(alsoTexts.begin(), alsoTexts.end(), i) != alsoTexts.end();
      if (text)
        TextField(file, r, i);
      else
        NumberField(file, r, i);
      row.push_back(r.fields[i]);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// A sheet pile as the box tables need it: its row id in the "SheetPile" table, its texts and the
// numbers passed to BoxWall.
struct PileRow
{
  int id = 0;
  std::string type, name;
  UPile pile;
};

std::map<std::string, PileRow> ReadPiles(const SectionDataFile& file)
{
  std::map<std::string, PileRow> piles;
  int id = 0;
  for (const SectionDataRow& r : file.rows)
  {
    CheckFieldCount(file, r, 14);
    PileRow p;
    // Must agree with the id Database::Table gives the same line in "SheetPile". Both count data
    // rows from 1 in file order, so skipping or sorting rows in only one place would make box
    // walls refer to the wrong pile.
    p.id = ++id;
    p.type = TextField(file, r, 0);
    p.name = TextField(file, r, 1);
    p.pile.b = NumberField(file, r, 2);
    p.pile.h = NumberField(file, r, 3);
    p.pile.area = NumberField(file, r, 5);
    p.pile.weight = NumberField(file, r, 7);
    p.pile.i = NumberField(file, r, 9);
    p.pile.iWall = NumberField(file, r, 10);
    // Keyed by type, because the box data names its piles that way. If a type occurs twice, the
    // later row replaces the earlier one.
    piles[p.type] = p;
  }
  return piles;
}

std::string Decimal(int n)
{
  CString text;
  text.Format("%d", n);
  return text.str();
}

// The box tables, keyed by the box kind of the data ("U_T2", "U_T3", "U_T4").
std::map<std::string, Rows> BoxTables(const SectionDataFile& boxes, const SectionDataFile& pileFile)
{
  const std::map<std::string, PileRow> piles = ReadPiles(pileFile);
  std::map<std::string, Rows> tables;
  for (const SectionDataRow& r : boxes.rows)
  {
    CheckFieldCount(boxes, r, 3);
    const std::string& kind = TextField(boxes, r, 0);
    const auto a = piles.find(TextField(boxes, r, 1));
    const auto b = piles.find(TextField(boxes, r, 2));
    if (a == piles.end() || b == piles.end())
      throw std::runtime_error(boxes.path + ": a pile type of line " + Decimal(r.line) + " is not in " + pileFile.path);
    const UPile& pa = a->second.pile;
    const UPile& pb = b->second.pile;
    // The wall lengths below are multiples of pa.b alone, which holds for both piles only when
    // their widths are equal.
    if (pa.b != pb.b)
      throw std::runtime_error(boxes.path + ": the piles of line " + Decimal(r.line) + " differ in width");
    const std::string nameA = a->second.name.substr(2); // without "U-"
    const std::string nameB = b->second.name.substr(2);
    // These ids become "Field2" and "Field3" and point at "Field1" of "SheetPile".
    Row row = {Decimal(a->second.id), Decimal(b->second.id)};
    BoxWallProperties w;
    if (kind == "U_T2")
    {
      // Four piles over two widths; the entries flagged true are the partner piles, whose share
      // shrinks in the weight columns. With equal piles and partners at half length, 2 + 2 × 0.5 =
      // 3 of 4 piles remain, or 3/4 of the full weight.
      w = BoxWall({{&pa, 1, false}, {&pb, -1, true}, {&pa, -1, false}, {&pb, 1, true}}, 2 * pa.b);
      CString h, width;
      // "%g" drops needless zeros: two piles of height 125 give "250".
      h.Format("%g", pa.h + pb.h);
      width.Format("%g", pa.b);
      for (const std::string& text : {a->second.type, b->second.type, h.str(), width.str()})
        row.push_back(text);
    }
    else if (kind == "U_T3")
    {
      // One partner pile for two main piles over the same two widths, so the result lies between
      // the plain wall and the full box.
      w = BoxWall({{&pa, 1, false}, {&pb, -1, true}, {&pa, -1, false}}, 2 * pa.b);
      row.push_back(a->second.type);
      row.push_back(b->second.type);
    }
    else if (kind == "U_T4")
    {
      // This kind stores a single type and uses only `pa` in the wall, so a differing second type
      // would be lost without notice.
      if (a->second.type != b->second.type)
        throw std::runtime_error(boxes.path + ": an alternate double box of line " + Decimal(r.line) +
                                 " has two pile types");
      w = BoxWall({{&pa, 1, false}, {&pa, -1, true}, {&pa, -1, false}, {&pa, 1, true}, {&pa, 1, false}, {&pa, -1, false}},
                  4 * pa.b);
      row.push_back(a->second.type);
    }
    else
      throw std::runtime_error(boxes.path + ": unknown box kind on line " + Decimal(r.line));
    row.push_back(Sig(w.areaWall, 4));
    row.push_back(Sig(w.iWall, 3));
    row.push_back(Sig(w.zWall, 3));
    for (double weight : w.weightRatio)
      row.push_back(Sig(weight, 3));
    // Gives titles such as "U_T2 400x125x13/400x125x13", or "U_T4 400x150x13.1" with a single
    // pile. This is the last value of the row, after the weights.
    row.push_back(kind + " " + nameA + (kind == "U_T4" ? std::string() : "/" + nameB));
    tables[kind].push_back(std::move(row));
  }
  return tables;
}

// Owns one SQLite connection and turns failures into exceptions. Copying is deleted because two
// owners would close the same handle.
class Database
{
public:
  explicit Database(const std::string& path)
  {
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      throw std::runtime_error(path + ": cannot be created");
  }
  ~Database() { sqlite3_close(m_db); }
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Exec(const std::string& sql)
  {
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    {
      // Copied before sqlite3_free, since SQLite owns the buffer and the exception needs the text
      // afterwards.
      const std::string text = message ? message : "unknown error";
      sqlite3_free(message);
      throw std::runtime_error("sqlite: " + text + " in: " + sql);
    }
  }

  void Table(const SectionTable& table, const Rows& rows)
  {
    // For three columns, `marks` becomes "?1, ?2, ?3", and `columns` lists "Field1" to "Field3" as
    // TEXT.
    std::string columns, marks;
    for (int n = 1; n <= table.columnCount; ++n)
    {
      columns += std::string(n > 1 ? ", " : "") + "\"Field" + Decimal(n) + "\" TEXT";
      marks += std::string(n > 1 ? ", " : "") + "?" + Decimal(n);
    }
    const std::string name = std::string("\"") + table.name + "\"";
    Exec("CREATE TABLE " + name + " (" + columns + ")");
    sqlite3_stmt* insert = nullptr;
    const std::string sql = "INSERT INTO " + name + " VALUES (" + marks + ")";
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
      throw std::runtime_error("sqlite: cannot prepare " + sql);
    int id = 0;
    for (const Row& row : rows)
    {
      // Rows start at "Field2", hence the + 1 for the id. Bindings outlive sqlite3_reset, so a
      // short row would otherwise repeat values of the row before it.
      if (static_cast<int>(row.size()) + 1 != table.columnCount)
      {
        // The statement has no owning object, so each throw must finalize it first; sqlite3_close
        // refuses to close while a statement is open.
        sqlite3_finalize(insert);
        throw std::runtime_error(std::string(table.name) + ": a row has the wrong number of fields");
      }
      const std::string idText = Decimal(++id);
      sqlite3_bind_text(insert, 1, idText.c_str(), -1, SQLITE_TRANSIENT);
      // Parameters count from 1 and the id holds the first, so row[0] goes to parameter 2.
      for (std::size_t i = 0; i < row.size(); ++i)
        sqlite3_bind_text(insert, static_cast<int>(i) + 2, row[i].c_str(), -1, SQLITE_TRANSIENT);
      const bool done = sqlite3_step(insert) == SQLITE_DONE;
      // Makes the statement ready for the next row; the outcome was saved in `done` beforehand.
      sqlite3_reset(insert);
      if (!done)
      {
        sqlite3_finalize(insert);
        throw std::runtime_error(std::string(table.name) + ": a row cannot be inserted");
      }
    }
    sqlite3_finalize(insert);
    // Lookups go by id or by name, so both columns get an index. SQLite index names are shared by
    // the whole database, hence the table name in front.
    Exec("CREATE INDEX \"" + std::string(table.name) + "_Field1\" ON " + name + " (\"Field1\")");
    Exec("CREATE INDEX \"" + std::string(table.name) + "_Name\" ON " + name + " (\"Field" + Decimal(table.nameColumn) +
         "\")");
  }

private:
  sqlite3* m_db = nullptr;
};

void Build(const fs::path& data, const fs::path& output, bool partial)
{
  auto read = [&](const char* name) -> std::optional<SectionDataFile> {
    const fs::path path = data / name;
    if (!fs::exists(path))
    {
      if (partial)
        return std::nullopt;
      throw std::runtime_error(path.string() + ": missing");
    }
    return ReadSectionDataFile(path.string());
  };
  // A file missing in partial mode yields no rows, and its table is still created, but empty.
  auto rows = [&](const char* name, const std::function<Rows(const SectionDataFile&)>& make) {
    const auto file = read(name);
    return file ? make(*file) : Rows();
  };

  std::map<std::string, Rows> tables;
  // The keys must equal the names in SectionTables(): the loop below looks rows up by name, and a
  // name not filled here gives an empty table.
  tables["HSteel"] = rows("hsteel.txt", RolledH);
  tables["HSteelPile"] = rows("hsteelpile.txt", RolledH);
  tables["ISteel"] = rows("isteel.txt", RolledTapered);
  tables["Channels"] = rows("channels.txt", RolledTapered);
  tables["EqualAngles"] = rows("equalangles.txt", Angles);
  tables["UnequalAngles"] = rows("unequalangles.txt", Angles);
  tables["SteelPile"] = rows("steelpile.txt", Pipes);
  tables["HighSteelPile"] = rows("highsteelpile.txt", Pipes);
  tables["PSSteelwire"] = rows("psstrand.txt", [](const SectionDataFile& f) { return AsWritten(f, 11, 4); });
  tables["SheetPile"] = rows("sheetpile.txt", [](const SectionDataFile& f) { return AsWritten(f, 13, 2); });
  tables["Bolt"] = rows("bolt.txt", [](const SectionDataFile& f) { return AsWritten(f, 17, 2); });
  tables["TieRod"] = rows("tierod.txt", [](const SectionDataFile& f) { return AsWritten(f, 19, 2, {13, 16, 17, 18}); });
  tables["Bokgong"] = rows("bokgong.txt", [](const SectionDataFile& f) { return AsWritten(f, 10, 2); });
  const auto boxes = read("sheetpile_box.txt");
  const auto piles = read("sheetpile.txt");
  if (boxes && piles)
  {
    // Not const, because operator[] adds empty rows for a box kind the data does not contain.
    auto box = BoxTables(*boxes, *piles);
    tables["SheetPile_AllBoxType"] = box["U_T2"];
    tables["SheetPile_AlternateBoxType"] = box["U_T3"];
    tables["SheetPile_AlternateDoubleBoxTyp"] = box["U_T4"];
  }

  CString suffix;
  suffix.Format(".%d.tmp", static_cast<int>(getpid()));
  // The process id keeps parallel runs apart, and staying in the output's folder lets the rename
  // work within one file system.
  const fs::path temporary = output.string() + suffix.str();
  fs::create_directories(output.parent_path());
  // A leftover file with the same name would already hold tables and make CREATE TABLE fail.
  fs::remove(temporary);
  try
  {
    {
      // The inner scope closes the connection before the file is renamed, or removed after an
      // exception.
      Database db(temporary.string());
      // One transaction for all tables saves a commit to disk for each inserted row.
      db.Exec("BEGIN");
      for (const SectionTable& table : SectionTables())
        db.Table(table, tables[table.name]);
      db.Exec("COMMIT");
    }
    // Reached only after the commit, so a failed build leaves an earlier output file as it was.
    fs::rename(temporary, output);
  }
  catch (...)
  {
    fs::remove(temporary);
    throw;
  }
}

} // namespace

int main(int argc, char** argv)
{
  // A fourth argument other than "--partial" leaves this false and ends in the usage text with
  // exit code 2; a failed build returns 1.
  const bool partial = argc == 4 && std::string(argv[3]) == "--partial";
  if (argc != 3 && !partial)
  {
    std::cerr << "usage: MakeSectionDb <data folder> <output file> [--partial]\n";
    return 2;
  }
  try
  {
    Build(argv[1], argv[2], partial);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeSectionDb: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

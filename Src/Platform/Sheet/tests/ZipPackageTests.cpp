// The package of a saved workbook: the zip archive written at close, its parts deflated on the
// output workers. Read back by Python's zipfile (an independent reader): every part is there in
// order with its bytes and checksum, and the bytes are the same whatever the number of workers. The
// pictures, compressed already, are stored.
#include "SheetTestFiles.h"

#include "Xlsx/XlsxWriter.h"
#include "Xlsx/ZipArchive.h"

#include "CoreLimit.h"
#include "Skedra/Skedra.h"
#include "ToolOutput.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>

using ksar::test::ReadAll;
using ksar::test::RunTool;
using ksar::test::TempDir;

namespace
{

// Each entry of the archive as "name method size", then "ok" when every entry reads back with the
// checksum its headers give, and the archive's comment.
const char* const kListEntries = R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
for i in z.infolist():
    print(i.filename, i.compress_type, i.file_size)
print('ok' if z.testzip() is None else 'bad', z.comment.decode())
)";

std::string Entries(const std::string& path)
{
  return RunTool("python3", {"-c", kListEntries, path});
}

// A workbook of three sheets, each with cells and four pictures; the first sheet's 3000 rows make a
// part far over the size the package deflates as soon as it is written (each row is some 40 bytes).
std::unique_ptr<CSheetWorkbook> PictureBook()
{
  auto book = std::make_unique<CSheetWorkbook>();
  book->GetContext().tCreated = ksar::test::kSheetTestTime;
  for (int s = 0; s < 3; ++s)
  {
    CString name;
    name.Format("sheet%d", s);
    CSheetData& sheet = *book->InsertSheet(s, name);
    for (int r = 0; r < (s == 0 ? 3000 : 40); ++r)
    {
      CSheetCell cell;
      cell.kind = ESheetCellKind::Number;
      cell.dValue = r * 1.5 + s;
      sheet.SetCell(r, 0, cell);
    }
    for (int i = 0; i < 4; ++i)
    {
      auto figure = std::make_shared<CSkedra>();
      figure->Rectangle(0, 0, 80 + 10 * i, 40);
      figure->Circle(40, 20, 5 + 3 * s + i);
      figure->TextOut(10, 30, name);
      sheet.AddPicture({"p", 50 + 10 * i, 0, 6 + i, 8, figure});
    }
  }
  return book;
}

} // namespace

// One core (one picture worker, the package deflated at its close on the saving thread) and all of
// them (four picture workers, the big parts deflated while the next are written) give one file.
TEST(ZipPackage, WorkbookIsTheSameByteForByteOnOneAndOnFourWorkers)
{
  const TempDir dir;
  std::unique_ptr<CSheetWorkbook> book = PictureBook();
  book->GetContext().nPictureWorkers = 1;
  {
    const ksar::test::CCoreLimit core(1);
    WriteXlsxWorkbook(*book, dir.File("one.xlsx").c_str());
  }
  book->GetContext().nPictureWorkers = 4;
  WriteXlsxWorkbook(*book, dir.File("four.xlsx").c_str());
  const std::string one = ReadAll(dir.File("one.xlsx"));
  ASSERT_FALSE(one.empty());
  EXPECT_TRUE(one == ReadAll(dir.File("four.xlsx")));
  const std::string entries = Entries(dir.File("four.xlsx"));
  EXPECT_NE(entries.find("xl/worksheets/sheet3.xml 8 "), std::string::npos) << entries;
  EXPECT_NE(entries.find("xl/media/image12.png 0 "), std::string::npos)
      << "a picture is stored as its PNG" << entries;
  EXPECT_EQ(entries.substr(entries.size() - 4), "ok \n") << entries;
}

// Text deflates; random bytes cannot shrink and are stored; an empty entry and one asked to be
// stored are stored. The text is 1000 x "abcd": 4000 bytes. One worker compresses them to the same
// bytes as three.
TEST(ZipPackage, EntriesAreDeflatedOrStoredAndReadBackInTheirOrder)
{
  std::vector<CZipEntry> entries(4);
  entries[0].strName = "text.xml";
  for (int i = 0; i < 1000; ++i)
    entries[0].data += "abcd";
  entries[1].strName = "noise.png";
  std::mt19937 random(7);
  for (int i = 0; i < 5000; ++i)
    entries[1].data.push_back(static_cast<char>(random() & 0xFF));
  entries[2].strName = "empty.rels";
  entries[3].strName = "stored.bin";
  entries[3].data = "stored as it is";
  entries[3].nLevel = 0;
  const std::string noise = entries[1].data;
  const auto compress = [](std::vector<CZipEntry>& all, int nWorkers)
  {
    CZipCompressor compressor(nWorkers);
    for (CZipEntry& e : all)
      compressor.Add(e);
    return compressor.Finish();
  };
  std::vector<CZipEntry> alone = entries;
  ASSERT_TRUE(compress(alone, 1));
  ASSERT_TRUE(compress(entries, 3));
  for (std::size_t i = 0; i < entries.size(); ++i)
  {
    EXPECT_EQ(entries[i].data, alone[i].data) << entries[i].strName;
    EXPECT_EQ(entries[i].nCrc, alone[i].nCrc) << entries[i].strName;
  }
  EXPECT_TRUE(entries[0].bDeflated);
  EXPECT_LT(entries[0].data.size(), 100u) << "a repeated text deflates to a few bytes";
  EXPECT_FALSE(entries[1].bDeflated);
  EXPECT_EQ(entries[1].data, noise);
  EXPECT_FALSE(entries[2].bDeflated);
  EXPECT_FALSE(entries[3].bDeflated);

  const TempDir dir;
  std::FILE* file = std::fopen(dir.File("a.zip").c_str(), "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(WriteZipArchive(entries, "note", file));
  std::fclose(file);
  EXPECT_EQ(Entries(dir.File("a.zip")),
            "text.xml 8 4000\nnoise.png 0 5000\nempty.rels 0 0\nstored.bin 0 15\nok note\n");
}

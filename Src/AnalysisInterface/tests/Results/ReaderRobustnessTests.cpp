// Corrupt-input tests of the result readers: empty, junk, truncated, oversized and hostile files
// give a clean status and sane results (finite values, bounded tables) for both programs, and the
// line reader keeps its bounds.
#include "ResultFixtureWriter.h"
#include "Fixtures/SolverTestSupport.h"
#include "Model/TDM_Manager.h"
#include "Results/ResultLimits.h"
#include "Results/ResultLineReader.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

namespace ksar::test
{
namespace
{

void ExpectFinite(const CDMatrix& table, const char* what)
{
  // A failed ASSERT leaves only this helper, not the calling test, so one bad value is reported
  // per table and the caller goes on.
  for (int r = 0; r < table.m_nRows; ++r)
    for (int c = 0; c < table.m_nCols; ++c)
      ASSERT_TRUE(std::isfinite(table(r, c))) << what << " (" << r << ", " << c << ")";
}

// What every read must leave behind, whatever the file held.
void ExpectSane(const CTDM_Manager& m)
{
  // Collected over all stages because m_bResult must be 1 exactly when at least one stage has
  // nodes. Stages with empty tables alone do not count as a result.
  bool anyNodes = false;
  ASSERT_LE(m.m_arrResultStep.GetSize(), MAX_RESULT_STAGES);
  for (INT_PTR s = 0; s < m.m_arrResultStep.GetSize(); ++s)
  {
    const CDMatrix& t = m.m_arrResultStep[s]->m_matResult;
    // A stage may be empty, but a table with rows must have the full column count, since later
    // queries index its columns.
    ASSERT_TRUE(t.m_nRows == 0 || t.m_nCols == CTDM_ResultStep::COLUMN_COUNT);
    ExpectFinite(t, "nodal table");
    anyNodes = anyNodes || t.m_nRows > 0;
  }
  EXPECT_EQ(m.m_bResult, anyNodes ? 1 : 0);
  ExpectFinite(m.m_matPileForce, "pile forces");
  ExpectFinite(m.m_matStrutForce, "strut forces");
  ExpectFinite(m.m_matAnchorForce, "anchor forces");
  // The 2 stands for the two columns before the first support.
  EXPECT_LE(m.m_matStrutForce.m_nCols, MAX_RESULT_SUPPORTS + 2);
  EXPECT_TRUE(std::isfinite(m.m_dSafetyFactor));
  for (INT_PTR i = 0; i < m.m_arrSettleDist.GetSize(); ++i)
    EXPECT_TRUE(std::isfinite(m.m_arrSettleDist[i]));
}

std::string ValidDavorListing()
{
  std::vector<DavorStage> stages(2);
  for (int s = 0; s < 2; ++s)
  {
    stages[static_cast<std::size_t>(s)].number = s + 1;
    stages[static_cast<std::size_t>(s)].title = "굴착";
    for (int i = 1; i <= 4; ++i)
    {
      NodeRow n;
      n.node = i;
      n.depth = i - 1;
      // Gives 0.5, 1.0, 1.5 and 2.0. DamagedFilesGiveACleanStatus looks up the first three as
      // printed text, so other values here would break its replacements.
      n.displacement = 0.5 * i;
      stages[static_cast<std::size_t>(s)].nodes.push_back(n);
    }
  }
  // Only the second stage carries the depth check and the settlement values, so the listing has
  // one stage with these parts and one without.
  stages[1].depthCheck = true;
  stages[1].active = 1;
  stages[1].passive = 2;
  stages[1].settleDist = {1, 2, 3, 4, 5, 6};
  stages[1].settleValue = {1, 2, 3, 4, 5, 6};
  return MakeDavorListing(stages);
}

std::string ValidDavorTotals()
{
  DavorTotals t;
  t.pile = {{1, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9}};
  // Two depths for the two stages of ValidDavorListing; the strut and anchor blocks below have two
  // rows each as well.
  t.stageDepth = {1, 2};
  t.strutBlocks = {{"2", {{1, 2}, {3, 4}}}};
  t.anchorBlocks = {{"1", {{5}, {6}}}};
  return MakeDavorTotals(t);
}

std::string ValidExcavListing()
{
  ExcavListing l;
  l.depths = {0, -1, -2};
  // Four equal tables. Each has three rows, one per depth above, and two values in a row, in step
  // with the two rows of reactions.
  l.kinds.assign(4, {{1, 2}, {3, 4}, {5, 6}});
  l.settleLines = {"  1.0  2.0"};
  l.supportDepths = {-1.0};
  l.reactions = {{1.5}, {2.5}};
  return MakeExcavListing(l);
}

std::string Junk(std::size_t size, unsigned seed)
{
  // The generator is started from the given seed and its sequence is fixed by the C++ standard, so
  // a failing case can be repeated with the same bytes.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes)
    c = static_cast<char>(random() & 0xFF);
  return bytes;
}

struct Files
{
  std::string listing;
  std::string totals;
};

TEST(ResultReaders, DamagedFilesGiveACleanStatus)
{
  const std::string davor = ValidDavorListing();
  std::string hostileNodes = davor;
  // Node values that overflow or are not numbers.
  const std::pair<const char*, const char*> replacements[] = {
      {"   0.500", "  1e999 "}, {"   1.000", "    nan "}, {"   1.500", "   -inf "}};
  for (const auto& [from, to] : replacements)
  {
    const std::size_t at = hostileNodes.find(from);
    // Without a match the replace below would throw; stopping here shows that the writer no longer
    // prints the expected text.
    ASSERT_NE(at, std::string::npos);
    hostileNodes.replace(at, 8, to);
  }
  std::string longLine = davor;
  // The 100000 digits go in as a line of their own after the first line, leaving the rest of the
  // listing unchanged.
  longLine.insert(longLine.find("\r\n") + 2, std::string(100000, '7') + "\r\n");
  std::string badCodePage = davor;
  // The heading text is 12 characters long, so the bytes go in 3 characters behind it and the step
  // number stays readable.
  badCodePage.insert(badCodePage.find("Step No.   1") + 15, "\xFF\x80\xC8");

  struct Case
  {
    const char* name;
    LONG solver;
    Files files;
  };
  const std::string excav = ValidExcavListing();
  // Several cases keep a proper heading in front of the damage, because purely random bytes would
  // hardly ever get the reader into a section. The last case cuts the listing before its maximum
  // line and goes on with stage numbers far too high and below zero.
  const Case cases[] = {
      {"DAVOR empty files", 0, {"", ""}},
      {"DAVOR junk", 0, {Junk(20000, 1), Junk(5000, 2)}},
      {"DAVOR junk with line ends",
       0,
       {Junk(20000, 3) + "\r\n Step No.   1  x\r\n   1  0.00  1e999\r\n", Junk(100, 4)}},
      {"DAVOR overflowing and not-a-number values", 0, {hostileNodes, ValidDavorTotals()}},
      {"DAVOR line of 100000 characters", 0, {longLine, ValidDavorTotals()}},
      {"DAVOR bytes that are no CP949 in a title", 0, {badCodePage, ValidDavorTotals()}},
      {"DAVOR summary headings of huge numbers",
       0,
       {davor, " Min and Max of Pile Force\r\n  1 1\r\nNote\r\n Strut Force\r\n Step 99999999999\r\n"
               " Step 1e9999\r\n Step        999\r\n  1  1.00 1e999 -1e999\r\nNote\r\n"}},
      {"EXCAV empty file", 1, {"", ""}},
      {"EXCAV junk", 1, {Junk(30000, 5), ""}},
      {"EXCAV junk after the section headings",
       1,
       {ToFileBytes(
            " 각 굴착 단계별 각 절점의 변위,전단력,모멘트및 반력 집계표\n   각 절점의 토압 집계표\n") +
            Junk(30000, 6),
        ""}},
      {"EXCAV row of ten thousand values",
       1,
       {ToFileBytes(" 각 굴착 단계별 각 절점의 변위,전단력,모멘트및 반력 집계표\n   각 절점의 모멘트 "
                    "집계표\n   1    0.00 ") +
            []
            {
              // Each value takes 8 characters, so this single row is 80000 characters long.
              std::string row;
              for (int i = 0; i < 10000; ++i)
                row += "   1.000";
              return row;
            }() +
            "\r\n   2   -1.00    1e999   nan\r\n",
        ""}},
      {"EXCAV reactions with absurd stage numbers",
       1,
       {excav.substr(0, excav.find("MAX.       ")) + "99999        1.00\r\n-5           1.00\r\n", ""}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Must exist before the read to catch what the read shows.
    CMessageRecorder messages;
    TempDir dir;
    WriteAll(dir.File("r.out"), c.files.listing);
    // ReadOutput is given only the path of the listing, so the summary has to lie beside it under
    // the same base name.
    if (c.solver == 0)
      WriteAll(dir.File("r.tot"), c.files.totals);
    CTDM_Manager m(c.solver);
    // One strut, while the strut block of ValidDavorTotals has two values in a row, so the reads
    // also meet a support count that does not fit the model.
    m.AddStrut(1, 0.01);
    m.ReadOutput(dir.File("r.out").c_str());
    ExpectSane(m);
    // However many lines are damaged, a read may show two messages at most.
    EXPECT_LE(messages.Count(), 2u);
  }
}

TEST(ResultReaders, FilesCutAtAnyByteGiveSaneResults)
{
  struct Case
  {
    const char* name;
    LONG solver;
    std::string listing;
    std::string totals;
  };
  const Case cases[] = {
      {"DAVOR listing", 0, ValidDavorListing(), ValidDavorTotals()},
      {"DAVOR summary", 0, ValidDavorListing(), ValidDavorTotals()},
      {"EXCAV listing", 1, ValidExcavListing(), ""},
  };
  CMessageRecorder messages;
  // One folder serves all cuts. Both files are written anew before each read, so an EXCAV case
  // finds an empty r.tot and not the summary of an earlier case.
  TempDir dir;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const bool cutSummary = std::string(c.name) == "DAVOR summary";
    const std::string& cut = cutSummary ? c.totals : c.listing;
    // Tries the sizes 0, 37, 74 and so on, starting with an empty file and stopping short of the
    // full one. As 37 is not tied to the line lengths, the cuts fall at varying places within a
    // line.
    for (std::size_t size = 0; size < cut.size(); size += 37)
    {
      SCOPED_TRACE(size);
      WriteAll(dir.File("r.out"), cutSummary ? c.listing : cut.substr(0, size));
      WriteAll(dir.File("r.tot"), cutSummary ? cut.substr(0, size) : c.totals);
      CTDM_Manager m(c.solver);
      m.ReadOutput(dir.File("r.out").c_str());
      ExpectSane(m);
      // A failed ASSERT in ExpectSane returns only from that helper; leaving here avoids repeating
      // the failure for every later cut.
      if (::testing::Test::HasFatalFailure())
        return;
    }
  }
}

TEST(ResultReaders, FilesThatCannotBeReadAsResults)
{
  struct Case
  {
    const char* name;
    // Takes the folder as an argument because each solver run has its own, which exists only
    // inside the loop.
    std::function<std::string(const TempDir&)> make; // returns the path to read
    TDMReadStatus listing;
  };
  const Case cases[] = {
      {"path of a folder", [](const TempDir& d) { return d.Path().string(); }, TDMReadStatus::MissingFile},
      {"file larger than any listing",
       [](const TempDir& d)
       {
         const std::string path = d.File("huge.out");
         WriteAll(path, "x");
         std::filesystem::resize_file(path, CResultLineReader::MAX_FILE_BYTES + 1);
         return path;
       },
       TDMReadStatus::Malformed},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Both programs must treat an unreadable listing alike.
    for (LONG solver : {0, 1})
    {
      CMessageRecorder messages;
      TempDir dir;
      CTDM_Manager m(solver);
      const std::string path = c.make(dir);
      m.ReadOutput(path.c_str());
      EXPECT_EQ(m.m_ReadReport.m_nListing, c.listing);
      EXPECT_EQ(m.m_bResult, 0);
      // A missing listing is passed over in silence, while one that is there but cannot be used is
      // reported once.
      EXPECT_EQ(messages.Count(), c.listing == TDMReadStatus::MissingFile ? 0u : 1u);

      // The quiet read of a worker finds the same and shows nothing.
      CMessageRecorder quiet;
      // A fresh manager, so nothing noted by the first read can make the second one agree.
      CTDM_Manager q(solver);
      EXPECT_EQ(q.ReadOutput(path.c_str(), FALSE), m.m_ReadReport.GetStatus());
      EXPECT_EQ(q.m_ReadReport.m_nListing, c.listing);
      EXPECT_EQ(quiet.Count(), 0u);
    }
  }
}

TEST(ResultReaders, LineReaderSplitsAndBoundsLines)
{
  CResultLineReader reader;
  // "\r\n" and "\n" end a line, but a lone "\r" does not: the text gives four lines, and the last
  // one runs on through "\rd". With MAX_LINE_BYTES + 12 bytes it is cut to the bound and counted
  // as the one cut line.
  ASSERT_TRUE(
      reader.SetText("a\r\nb\n\r\n" + std::string(CResultLineReader::MAX_LINE_BYTES + 10, 'c') + "\rd"));
  ASSERT_EQ(reader.GetLineCount(), 4);
  EXPECT_EQ(reader.GetLine(0), "a");
  EXPECT_EQ(reader.GetLine(1), "b");
  EXPECT_EQ(reader.GetLine(2), "");
  EXPECT_EQ(reader.GetLine(3).size(), CResultLineReader::MAX_LINE_BYTES);
  EXPECT_EQ(reader.GetCutLineCount(), 1);

  // The limit stops reading after two lines, and the refused read does not move the position. The
  // limit of 99 is lowered to the 4 lines there are, after which reading goes on with the third
  // line, the empty one.
  reader.SetLimit(2);
  std::string line;
  EXPECT_TRUE(reader.ReadString(line));
  EXPECT_TRUE(reader.ReadString(line));
  EXPECT_FALSE(reader.ReadString(line));
  reader.SetLimit(99);
  EXPECT_EQ(reader.GetLimit(), 4);
  EXPECT_TRUE(reader.ReadString(line));
  EXPECT_EQ(line, "");

  // One line end more than allowed refuses the whole text, and the four lines of the earlier text
  // are gone as well.
  EXPECT_FALSE(reader.SetText(std::string(CResultLineReader::MAX_LINES + 1, '\n')));
  EXPECT_EQ(reader.GetLineCount(), 0);
}

} // namespace
} // namespace ksar::test

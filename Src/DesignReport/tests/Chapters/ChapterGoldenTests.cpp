// The member chapters' written cells against their reviewed dumps, in both unit systems: every
// chapter of sections A and B as the report writes it, with its verdicts and its picture count.
#include "Chapters/ChapterRun.h"

#include "GoldenFile.h"

#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace ksar::test;

namespace
{

using Writer = std::function<void(COutDesignWriter&, CXLFormatText&, LONG nSide, const CString& strPart)>;

// One chapter to compare. The name also forms the golden file's name, so it must be unique. The
// section is held as a function, not an object, so its analysis runs when the test first asks for
// it and not while the static table is built.
struct CCase
{
  const char* name;
  CChapterRun& (*run)();
  Writer write;
};

// Turns a chapter into text that can be compared line by line: a cell at row 3, column 0 holding
// "A" becomes "3 0 A". The cells come in the map's order, by row and then column, so the dump does
// not depend on the order of writing. Verdicts follow, then the picture count, which is written
// even when it is 0.
std::string DumpCells(const CChapterCells& c)
{
  std::ostringstream out;
  for (const auto& [at, text] : c.cells)
    out << at.first << ' ' << at.second << ' ' << text << '\n';
  for (const CString& v : c.verdicts)
    out << "verdict " << v.GetString() << '\n';
  out << "pictures " << c.pictures << '\n';
  return out.str();
}

// The first wall-part key of the section's report, as the report's wall chapters take it.
CString FirstPartKey(CChapterRun& run)
{
  CStringArray arrKey;
  run.Calc().GetSortBitKeyArrayByOutput(arrKey);
  // A section without wall parts gives an empty key instead of reading past the array.
  return arrKey.GetSize() > 0 ? arrKey[0] : CString();
}

// Each entry adapts one chapter method to the common signature, with fixed chapter numbers so the
// headings stay the same between runs. Only "lagging" and "cip" use the wall-part key. The two
// wale entries differ just in the last flag. A new entry needs two golden files, one for each unit
// system.
const CCase kCases[] = {
    {"strut", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelStrut(&t, 0, n, 15, 1, 1, 0); }},
    {"wale-continuous", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelWale(&t, 0, n, 20, 1, 2, TRUE); }},
    {"wale-simple", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelWale(&t, 0, n, 20, 1, 2, FALSE); }},
    {"lagging", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString& k)
     { w.SetExcelLagging(&t, 0, n, 11, 1, 2, k); }},
    {"side-pile", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelSidePile(&t, 0, n, 12, 1, 1); }},
    {"deck-plate", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelDeckPlate(&t, 0, n, 10, 1, 1, 0); }},
    {"main-girder", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelMainGirder(&t, 0, n, 10, 1, 1, 0, FALSE); }},
    {"bearing-beam", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelBearingBeam(&t, 0, n, 10, 1, 1, 0); }},
    {"deck-middle-pile", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelDeckMidPile(&t, 0, n, 10, 1, 1, 0); }},
    {"strut-middle-pile", &CChapterRun::A,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelMidPile(&t, 0, n, 10, 1, 1, 0); }},
    {"cip", &CChapterRun::B,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString& k)
     { w.SetExcelCIP(&t, 0, n, 11, 1, 2, k); }},
    {"anchor", &CChapterRun::B,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelAnchor(&t, 0, n, 12, 1, 1); }},
    {"raker", &CChapterRun::B,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelRaker(&t, 0, n, 13, 1, 1, 0); }},
    {"raker-block", &CChapterRun::B,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelRakerBlock(&t, 0, n, 14, 1, 1, 0); }},
    {"tie-cable", &CChapterRun::B,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelTieCable(&t, 0, n, 12, 1, 1); }},
    {"rock-bolt", &CChapterRun::B,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelRockBolt(&t, 0, n, 12, 1, 1); }},
    {"soil-nail", &CChapterRun::B,
     [](COutDesignWriter& w, CXLFormatText& t, LONG n, const CString&)
     { w.SetExcelSoilNail(&t, 0, n, 12, 1, 1, 0); }},
};

} // namespace

TEST(ChapterGoldens, EveryMemberChapterWritesItsReviewedCellsInBothUnitSystems)
{
  // Each chapter is written twice: "strut" is compared with "strut-gravitational.cells" for unit
  // type 0 and with "strut-si.cells" for type 1.
  for (const CCase& c : kCases)
    for (const LONG nUnit : {0L, 1L})
    {
      const char* unit = nUnit == 1 ? "si" : "gravitational";
      SCOPED_TRACE(testing::Message() << c.name << " " << unit);
      CChapterRun& run = c.run();
      // This is the project root of a run shared by all cases of the same section, so the unit
      // change below acts on shared state.
      CKsarDataStd& root = *run.Run().m_std.m_pDataStd;
      const LONG nSaved = root.m_nUnitType;
      root.m_nUnitType = nUnit;
      // Called after each change of the unit type, here and on restoring, so that the root's unit
      // strings follow the number.
      root.SetStringUnitType();
      const CString strPart = FirstPartKey(run);
      // The lambda may capture locals by reference because Write calls it before returning.
      const CChapterCells cells =
          run.Write([&](COutDesignWriter& w, CXLFormatText& t) { c.write(w, t, run.Side(), strPart); });
      // The saved unit goes back before the results are checked, so the next case and other users
      // of the shared run find the root as it was.
      root.m_nUnitType = nSaved;
      root.SetStringUnitType();
      // These two checks stand apart from the golden comparison: an empty or non-finite chapter
      // fails even if its golden file holds the same content.
      EXPECT_FALSE(cells.cells.empty());
      EXPECT_FALSE(cells.HasNonFinite());
      const GoldenResult golden = CompareWithGolden(std::string(KSAR_TEST_DATA_DIR) + "/chapters",
                                                    std::string(c.name) + "-" + unit + ".cells", DumpCells(cells));
      // EXPECT rather than ASSERT lets the loop go on, so one run reports every chapter that
      // differs, each with its name and unit from the trace.
      EXPECT_TRUE(golden.bMatches) << golden.strMessage;
    }
}

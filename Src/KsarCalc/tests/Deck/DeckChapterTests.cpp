// The deck chapters of one section in one workbook: the girder's loads with its figures, the four
// bearing-beam writers with their parts and the four middle-pile writers; the layouts of their
// many-term formulas, the figure seams' calls, the rows kept for figures still to come, goldens of
// every cell and the saved workbook read back.

#include "CalcTolerance.h"
#include "ChapterCells.h"
#include "Deck/CalcArrayBearingBeam.h"
#include "Deck/InfluenceLineData.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/Report/DeckFigures.h"
#include "Fem/KsarSectionFem.h"
#include "Fixture/DeckRun.h"

#include "Canvas/DumpGolden.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Exceptions.h"
#include "GoldenFile.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Sections/DBMatBolt.h"
#include "Skedra/Skedra.h"
#include "TempDir.h"
#include "XlsxDump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

using namespace ksar::test;

namespace
{

// The example deck with its girders, the bearing-beam check of record 0 and a middle pile under
// the middle bearing beam, all run; the chapters written as the design report writes them.
struct CDeckChapters : CDeckRun
{
  CKsarCalcBearingBeam bearing;
  CKsarCalcBokgongMid pile;
  // One sheet is shared by all the writers below, so a search or cell dump covers whatever has
  // been written so far. Tests that count occurrences depend on which Write functions ran before
  // them.
  CChapterSheet sheet;

  // The order matters: bolt and middle pile are put in place first, then the girders, the bearing
  // beam and the pile are calculated. Writing is left to the caller, so a test can replace a
  // calculated field in between and see how the writers print it, without any recalculation.
  CDeckChapters(bool bSI, LONG nDirection) : CDeckRun(bSI, nDirection, 10.0, 2.0)
  {
    CDBMatBolt& bolt = *Bracket().m_pBolt;
    bolt.m_nID = 1;
    bolt.m_dDia = 20;
    bolt.m_dAllowShear = 150;
    CKsarLMidPile* pPile = AddMidPile(10, 1);
    RunGirders();
    Fill(bearing, 0);
    bearing.CalculateAll();
    // The driver is a member of the base, so it exists before the pile check and outlives it. The
    // pointer leads back into this very object, so a copy of the struct would still point at the
    // first one's driver.
    pile.m_pCalcStd = &calc;
    pile.m_nSection = fx.SideIndex();
    pile.m_strLinning = Deck().GetKey();
    pile.m_strMidPile = pPile->GetKey();
    pile.m_strBearing = Record().m_arrText2[1];
    // Both spans repeat the 10.0 passed to the base. The figure test relies on this when it
    // expects a span of 10000, and being equal they can't show which side a value was taken from.
    pile.m_dSpanLeft = 10.0;
    pile.m_dSpanRight = 10.0;
    pile.CalculateAll();
  }
  // Valid only after RunGirders has filled the array; the first girder stands for all of them in
  // these tests. The cast is unchecked, so element 0 must really be a CKsarCalcJuHyeung.
  CKsarCalcJuHyeung& Girder() { return *static_cast<CKsarCalcJuHyeung*>(calc.m_arrCalcJuHyeung[0]); }
  // The leading 4 and 2 become the heading numbers, as in "4.2.1" and "4.2.5". The bearing beam
  // and pile writers take their chapter and section the same way.
  void WriteGirder() { Girder().WriteCalcLoadJuHyeung(sheet.text.get(), 4, 2, 1, 0); }
  void WriteBearing()
  {
    CXLFormatText* p = sheet.text.get();
    bearing.WriteCalcJewonBearingBeam(p, 5, 1, 1, 0);
    bearing.WriteCalcReforceBearingBeam(p, 5, 2, 1, 0);
    bearing.WriteCalcReforceMaxCalcLiveLoad(p, 5, 3, 1, 0);
    // This call yields two sections: no call passes 5 as the section, yet the golden test expects
    // both 5.4.6 and 5.5.6, the bolt count of each part.
    bearing.WriteCalcArrayBearingBeam(p, 5, 4, 1, 0);
  }
  void WritePile()
  {
    CXLFormatText* p = sheet.text.get();
    pile.WriteCalcJewonBokgongMid(p, 6, 1, 1, 0);
    pile.WriteCalcLoadBokgongMid(p, 6, 2, 1, 0);
    pile.WriteCalcStressBokgongMid(p, 6, 3, 1, 0);
    pile.WriteCalcQuBokgongMid(p, 6, 4, 1, 0);
  }
  void WriteAll()
  {
    WriteGirder();
    WriteBearing();
    WritePile();
  }
  bool Contains(const char* sz) const
  {
    // Number cells are passed over, so only printed text can match, at any position within the
    // cell. FindStart has the same filter but accepts a match at position 0 only, which lets a
    // heading be found by its number.
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (cell.kind != ESheetCellKind::Number && cell.strText.Find(sz) >= 0)
        return true;
    return false;
  }
  // The cells whose text starts with the text.
  std::vector<std::pair<LONG, LONG>> FindStart(const char* sz) const
  {
    std::vector<std::pair<LONG, LONG>> out;
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (cell.kind != ESheetCellKind::Number && cell.strText.Find(sz) == 0)
        out.push_back(pos);
    return out;
  }
  // Per sheet row that holds any of the texts, how many it holds, top to bottom.
  std::vector<int> TermsPerRow(const std::vector<CString>& texts) const
  {
    // The map is keyed by row and therefore sorted, which gives the top-to-bottom order. Whole
    // cells are compared, so "N1" doesn't match "N10". Rows without a match leave no zero behind:
    // five terms laid out two, two, one give {2, 2, 1} whatever lies between the rows.
    std::map<LONG, int> rows;
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (std::find(texts.begin(), texts.end(), cell.strText) != texts.end())
        ++rows[pos.first];
    std::vector<int> out;
    for (const auto& [row, n] : rows)
      out.push_back(n);
    return out;
  }
};

// "T1" … "Tn".
CStringArray Terms(int n, const char* szPrefix = "T")
{
  // A count of 0 gives an empty array, which the case without adjacent-wheel terms uses.
  CStringArray out;
  for (int i = 1; i <= n; ++i)
  {
    CString t;
    t.Format("%s%d", szPrefix, i);
    out.Add(t);
  }
  return out;
}
std::vector<CString> Texts(const CStringArray& terms)
{
  std::vector<CString> out;
  for (INT_PTR i = 0; i < terms.GetSize(); ++i)
    out.push_back(terms[i]);
  return out;
}

} // namespace

TEST(DeckChapters, EveryCellMatchesTheReviewedDump)
{
  struct CCase
  {
    const char* szName;
    bool bSI;
    LONG nDirection;
    const char* szGolden;
  };
  // A failed ASSERT in the loop ends the whole test, so the cases after it don't run; a failed
  // EXPECT lets them go on.
  const CCase cases[] = {
      {"SI, trucks along the girders", true, 0, "chapters/deck-si-along.dump"},
      {"SI, trucks across the girders", true, 1, "chapters/deck-si-across.dump"},
      {"gravitational, trucks along the girders", false, 0, "chapters/deck-cgs-along.dump"}};
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckChapters ch(c.bSI, c.nDirection);
    // A non-empty reason from any of the three calculations stops here and is printed, which is
    // easier to read than a long golden difference.
    ASSERT_TRUE(ch.Girder().m_strReason.IsEmpty()) << ch.Girder().m_strReason.GetString();
    ASSERT_TRUE(ch.bearing.m_strReason.IsEmpty()) << ch.bearing.m_strReason.GetString();
    ASSERT_TRUE(ch.pile.m_strReason.IsEmpty()) << ch.pile.m_strReason.GetString();
    ch.WriteAll();
    ch.sheet.ExpectNoMarkup();
    for (const char* sz :
         {"4.2.1 고정하중", "4.2.5 설계 적용 단면적(고정하중 + 활하중)", "5.1.1 사용 강재",
          "5.3.3 주형보 최대 반력(P3)", "5.4.6 볼트갯수 산정", "5.5.6 볼트갯수 산정",
          "6.1.4 사용강재 :", "6.2.7 중간말뚝 최대 반력산정", "6.3.4 응력검토", "6.4.4 지지력 검토"})
      EXPECT_TRUE(ch.Contains(sz)) << sz;
    if (!c.bSI)
    {
      // The search sees text cells only, so a unit held in a number format would not be noticed
      // here.
      EXPECT_FALSE(ch.Contains("kN")) << "the gravitational chapters print their own units";
    }
    const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, c.szGolden, ch.sheet.DumpCells());
    EXPECT_TRUE(result.bMatches) << result.strMessage;
  }
}

TEST(DeckChapters, FigureSeamsGetTheirArguments)
{
  for (const LONG nDirection : {0, 1})
  {
    SCOPED_TRACE(nDirection == 0 ? "along" : "across");
    CDeckChapters ch(true, nDirection);
    std::vector<deck_figures::CFigureCall> log;
    // The log is a local vector whose address is handed to the drawing code. It must be taken back
    // before the vector goes out of scope, and no assertion stands between the two calls, so an
    // early return can't leave the address behind.
    deck_figures::SetTestLog(&log);
    ch.WriteAll();
    deck_figures::SetTestLog(nullptr);
    // A multiset keeps repeated names, so count gives the number of calls and not just their
    // presence.
    std::multiset<CString> names;
    for (const auto& call : log)
      names.insert(call.strName);
    const CKsarCalcJuHyeung& g = ch.Girder();
    // Returns the first call of that name. With trucks across the girders, where three lane cases
    // are drawn, the arguments checked below are those of the first one.
    const auto find = [&log](const char* sz)
    { return std::find_if(log.begin(), log.end(), [sz](const auto& call) { return call.strName == sz; }); };
    ASSERT_NE(find("DrawJuhyeungLoad"), log.end());
    // Compared exactly, since the length and width should reach the figure unscaled, unlike the
    // pile's figure, which gets its lengths multiplied by 1000.
    EXPECT_EQ(find("DrawJuhyeungLoad")->numbers,
              (std::vector<double>{g.m_dLength, g.m_dWd, double(nDirection)}));
    EXPECT_EQ(names.count("DrawJuhyeungLiveLoad"), nDirection == 0 ? 1u : 0u);
    EXPECT_EQ(names.count("DrawBearingBeamLoad"), 2u) << "one per part";
    EXPECT_EQ(names.count("DrawPieceBracket"), 2u);
    EXPECT_EQ(names.count("DrawBearingBeamMaxAxialLoad"), 1u);
    EXPECT_EQ(find("DrawBearingBeamMaxAxialLoad")->numbers, (std::vector<double>{2000, double(nDirection)}));
    EXPECT_EQ(names.count("DrawBokgongMidPile_LiveLoad"), nDirection == 0 ? 1u : 3u) << "one per lane case";
    EXPECT_EQ(names.count("DrawBokgongMidPile_MaxAxialLoad"), 1u);
    EXPECT_EQ(names.count("DrawDataBaseHSteel"), 1u);
    const auto& live = find("DrawBokgongMidPile_LiveLoad")->numbers;
    ASSERT_EQ(live.size(), 9u);
    // The 10 m span times 1000. The next two values split it at the gap, so live[1] + live[2]
    // again makes 10000.
    EXPECT_CALC_EQ(live[0], 10000.0);
    EXPECT_CALC_EQ(live[1], ch.pile.m_dGap * 1000);
    EXPECT_CALC_EQ(live[2], (10 - ch.pile.m_dGap) * 1000);
    EXPECT_EQ(live[8], double(nDirection));
  }
}

// The influence-line figures are drawn on the canvas alone and anchored where the chapter reached;
// the figures of the drawing library keep their rows, so the text after them does not move.
TEST(DeckChapters, InfluenceFiguresAnchoredAndOtherFiguresKeepTheirRows)
{
  CDeckChapters ch(true, 0);
  ch.WriteGirder();
  ch.sheet.ExpectNoMarkup();
  const auto& pictures = ch.sheet.Sheet().GetPictures();
  ASSERT_EQ(pictures.size(), 4u) << "the live-load and load figures, then the two influence figures";
  const auto heading = ch.FindStart("4.2.4 단면력 산정");
  ASSERT_EQ(heading.size(), 1u);
  // The first influence figure covers rows +1 to +8 below the heading and the second starts at
  // +10, so one row stays free between them.
  EXPECT_EQ(std::tuple(pictures[2].nRow, pictures[2].nCol, pictures[2].nRows),
            std::tuple(heading[0].first + 1, 4, 8));
  EXPECT_EQ(std::tuple(pictures[3].nRow, pictures[3].nCol, pictures[3].nRows),
            std::tuple(heading[0].first + 10, 1, 8));
  // The live-load figure of 12 rows stands between the blank line after the wheel loads and the
  // two blank lines before the adjacent-wheel heading.
  const auto rear = ch.sheet.Find("(후륜하중)"); // the wheel load, then the adjacent-wheel result
  const auto adjacent = ch.sheet.Find("인접 바퀴의 영향을 고려한 이동하중 계산");
  ASSERT_EQ(rear.size(), 2u);
  ASSERT_EQ(adjacent.size(), 1u);
  // Traced from the wheel load in row r: r+1 is blank, the figure takes r+2 to r+13, r+14 and r+15
  // are blank, and the heading stands at r+16, a difference of 16.
  EXPECT_EQ(adjacent[0].first - rear[0].first, 1 + 1 + 12 + 2);
  EXPECT_EQ(std::tuple(pictures[0].nRow, pictures[0].nRows), std::tuple(rear[0].first + 2, 12));
  EXPECT_EQ(pictures[1].nRows, 8) << "the girder's load figure";
}

TEST(DeckChapters, ManyTermFormulasLaidOutByTheirFamilies)
{
  struct CCase
  {
    const char* szName;
    int nFamily; // 0 adjacent wheels, 1 bearing P1, 2 pile Rb24
    int nTerms;
    std::vector<int> names;
  };
  const CCase cases[] = {
      {"five adjacent-wheel terms: two, two, one", 0, 5, {2, 2, 1}},
      {"four adjacent-wheel terms: two, two", 0, 4, {2, 2}},
      {"no adjacent-wheel terms: the result line alone", 0, 0, {}},
      {"five terms of P1: three, two", 1, 5, {3, 2}},
      {"seven terms of P1: three, three, one", 1, 7, {3, 3, 1}},
      {"one term of Rb24", 2, 1, {1}},
      {"two terms of Rb24", 2, 2, {2}},
      {"three terms of Rb24", 2, 3, {3}},
      {"four terms of Rb24: three, then one closing", 2, 4, {3, 1}},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.szName);
    CDeckChapters ch(true, 0);
    // Names start with N and values with V, so TermsPerRow can count the rows of either without
    // mixing them. The arrays are swapped after the calculation, which makes the number of terms
    // free to choose.
    const CStringArray names = Terms(c.nTerms, "N");
    if (c.nFamily == 0)
    {
      CKsarCalcJuHyeung& g = ch.Girder();
      g.m_sArrPfName.Copy(names);
      g.m_sArrPfValue.Copy(Terms(c.nTerms, "V"));
      ch.WriteGirder();
      const auto result = ch.sheet.Find("(전륜하중)");
      // The count is 2 for zero terms as well: an empty sum drops the term rows but keeps the
      // result line.
      EXPECT_EQ(result.size(), 2u) << "the wheel load line and the result line";
    }
    else if (c.nFamily == 1)
    {
      ch.bearing.m_sArrP1Name.Copy(names);
      ch.bearing.m_sArrP1Value.Copy(Terms(c.nTerms, "V"));
      ch.bearing.WriteCalcReforceMaxCalcLiveLoad(ch.sheet.text.get(), 5, 3, 1, 0);
      const std::vector<int> values = ch.TermsPerRow(Texts(Terms(c.nTerms, "V")));
      // Names run three to a line but values two, hence the rounding up: 5 terms need 3 value
      // lines, 7 need 4.
      EXPECT_EQ(values.size(), static_cast<std::size_t>((c.nTerms + 1) / 2)) << "value terms two to a line";
    }
    else
    {
      ch.pile.m_sArrLeft.Copy(names);
      ch.pile.WriteCalcLoadBokgongMid(ch.sheet.text.get(), 6, 2, 1, 0);
    }
    ch.sheet.ExpectNoMarkup();
    // The order of the counts is compared too, so a short line must come last: {1, 3} would fail
    // where {3, 1} is expected.
    EXPECT_EQ(ch.TermsPerRow(Texts(names)), c.names);
  }
}

TEST(DeckChapters, VerdictAndTextEdges)
{
  // The change is applied after the constructor has calculated everything, so it reaches the
  // printed text directly and no later calculation overwrites it.
  const auto write = [](CDeckChapters& ch, auto&& change)
  {
    change(ch);
    ch.WriteAll();
    ch.sheet.ExpectNoMarkup();
  };
  {
    SCOPED_TRACE("impact exactly 0.3 prints <=, 0.3001 prints >");
    CDeckChapters at(true, 0), above(true, 0);
    // Girder and pile each print their own impact comparison, so both fields are set and two signs
    // are expected. The limit itself belongs to the passing side.
    write(at, [](CDeckChapters& ch) { ch.Girder().m_dImpactCalc = ch.pile.m_dImpactCalc = 0.3; });
    write(above, [](CDeckChapters& ch) { ch.Girder().m_dImpactCalc = ch.pile.m_dImpactCalc = 0.3001; });
    EXPECT_EQ(at.sheet.Find("<=").size(), 2u);
    EXPECT_TRUE(at.sheet.Find(">").empty());
    EXPECT_EQ(above.sheet.Find(">").size(), 2u);
  }
  {
    SCOPED_TRACE("a combined value of exactly 1 passes; no bending allowable gives ∞");
    CDeckChapters one(true, 0), none(true, 0);
    write(one, [](CDeckChapters& ch) { ch.pile.m_dCombined = 1.0; });
    // A zero allowable can't serve as a divisor, so the writer prints ∞ for the ratio and the
    // verdict fails.
    write(none, [](CDeckChapters& ch) { ch.pile.m_dFba = 0; });
    one.sheet.ExpectVerdict("∴O.K");
    EXPECT_EQ(none.sheet.Find("∞").size(), 1u);
    none.sheet.ExpectVerdict("∴N.G");
  }
  {
    SCOPED_TRACE("Qa equal to R passes with ≥");
    CDeckChapters ch(true, 0);
    // Assigning one field to the other makes them equal to the last bit, so the inclusive
    // comparison is tested without any rounding.
    ch.pile.m_dQa = ch.pile.m_dPmax;
    ch.pile.WriteCalcQuBokgongMid(ch.sheet.text.get(), 6, 4, 1, 0);
    ch.sheet.ExpectVerdict("∴O.K!");
    EXPECT_EQ(ch.sheet.Find("≥").size(), 1u);
  }
  {
    SCOPED_TRACE("a name with a dollar sign is printed as it stands");
    CDeckChapters ch(true, 0);
    ch.bearing.m_pArrayLeft->m_strName = "A$B";
    ch.bearing.WriteCalcJewonBearingBeam(ch.sheet.text.get(), 5, 1, 1, 0);
    EXPECT_TRUE(ch.sheet.xl.GetDiagnostics().empty());
    EXPECT_EQ(ch.sheet.Find("A$B").size(), 1u);
  }
  {
    SCOPED_TRACE("no adjacent wheel within the spacing divides by (1)");
    CDeckChapters ch(true, 0);
    // With no terms the denominator still holds the 1, so the formula reads as a division by 1 and
    // not by an empty sum.
    ch.bearing.m_sArrReactTerm.RemoveAll();
    ch.bearing.WriteCalcReforceBearingBeam(ch.sheet.text.get(), 5, 2, 1, 0);
    EXPECT_EQ(ch.sheet.Find("(1)").size(), 1u);
  }
}

// The girder's influence-line figures of the 10 m span: every entity as reviewed once.
TEST(InfluenceFigures, MaximumMomentAndShearOfTheGirder)
{
  CDeckChapters ch(true, 0);
  const CKsarCalcJuHyeung& g = ch.Girder();
  CSkedra moment, shear;
  ch.calc.m_pSectionFem->DrawMaxMoment(&moment, g.m_dLength, g.m_pInfluence.get());
  ch.calc.m_pSectionFem->DrawMaxShear(&shear, g.m_dLength, g.m_pInfluence.get());
  ASSERT_GT(moment.GetObjCount(), 0);
  ASSERT_GT(shear.GetObjCount(), 0);
  ExpectDumpGolden("influence-moment-girder-10m", moment);
  ExpectDumpGolden("influence-shear-girder-10m", shear);
  CString strMmax;
  // The label is rebuilt from the calculated data, so it ties the figure to the girder's results
  // independently of the golden. The quotes belong to the searched text and pin down the whole
  // label.
  strMmax.Format("\"Mmax = %.3f\"", g.m_pInfluence->m_dMd + g.m_pInfluence->m_dMmaxLive);
  EXPECT_GE(DumpSkedra(moment).Find(strMmax), 0) << strMmax.GetString();

  // Both calls use the same canvas, one with a zero length and one without influence data, so a
  // count of 0 proves that neither drew anything.
  CSkedra none;
  ch.calc.m_pSectionFem->DrawMaxMoment(&none, 0, g.m_pInfluence.get());
  ch.calc.m_pSectionFem->DrawMaxShear(&none, g.m_dLength, nullptr);
  EXPECT_EQ(none.GetObjCount(), 0) << "no span or no data draws nothing";
}

// The saved workbook as a user opens it: verdict colours, a merged header, the number format of a
// three-decimal value and the influence-line pictures where the chapter put them.
TEST(DeckChapters, SavedWorkbookReadBackWithOpenpyxl)
{
  CDeckChapters ch(false, 0);
  ch.bearing.m_pArrayLeft->m_dBoltUse = 0; // a failing bolt count: both verdict colours appear
  ch.WriteAll();
  TempDir dir;
  // KSAR_CALC_OUT keeps the workbook for a look in a spreadsheet program.
  const char* szOut = std::getenv("KSAR_CALC_OUT");
  // Without the variable the workbook goes into the temporary directory. The path returned by
  // SaveAs, not this one, is what gets read back.
  const std::string target =
      szOut ? (std::filesystem::path(szOut) / "deck-chapters.xlsx").string() : dir.File("deck-chapters.xlsx");
  std::string path;
  try
  {
    path = ch.sheet.xl.SaveAs(CString(target.c_str())).GetString();
  }
  catch (const CException& e)
  {
    // Failing to save skips the test, since it concerns the surroundings and not the chapters. An
    // exception that isn't a CException still fails it.
    GTEST_SKIP() << "the workbook cannot be saved here: " << e.what();
  }
  const XlsxDump dump = DumpXlsx(path);
  if (dump.skipped)
    GTEST_SKIP() << dump.error;
  ASSERT_TRUE(dump.error.empty()) << dump.error;
  // Collects the distinct colours per verdict. One entry in each set means the verdict is coloured
  // alike everywhere, and the two entries must then differ from each other.
  std::map<std::string, std::set<std::string>> colours;
  bool bThreeDecimals = false;
  for (const XlsxRecord& r : dump.Find("cell"))
  {
    const std::string& v = r.at("value");
    if (v == "∴O.K!" || v == "∴N.G!")
      colours[v].insert(r.at("colour"));
    bThreeDecimals = bThreeDecimals || (r.at("type") == "n" && r.at("format") == "0.000");
  }
  // Must be fatal: looking up a missing verdict below would insert an empty set, and its begin()
  // must not be dereferenced.
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours["∴O.K!"].size(), 1u);
  EXPECT_EQ(colours["∴N.G!"].size(), 1u);
  EXPECT_NE(*colours["∴O.K!"].begin(), *colours["∴N.G!"].begin());
  EXPECT_TRUE(bThreeDecimals);
  EXPECT_FALSE(dump.Find("merge").empty());
  const auto pictures = dump.Find("picture");
  ASSERT_EQ(pictures.size(), ch.sheet.Sheet().GetPictures().size());
  // Adds up as 6 influence figures, 2 girder loads, 3 + 2 for the bearing beam and 2 + 1 for the
  // pile. This holds for trucks along the girders; across them the girder's live-load figure drops
  // out and the pile draws three lane cases instead of one.
  ASSERT_EQ(pictures.size(), 16u) << "moment and shear of the girder and of both bearing-beam parts, the "
                                     "girder's two load figures, the bearing beam's three and its two piece "
                                     "brackets, the middle pile's two and its section";
  CString strRow;
  // The dump's records hold text, so the row is formatted before it is compared.
  strRow.Format("%d", static_cast<int>(ch.sheet.Sheet().GetPictures()[0].nRow));
  EXPECT_EQ(pictures[0].at("row"), strRow.GetString());
}

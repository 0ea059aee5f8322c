// The earth-anchor, tie-cable, raker and raker-block chapters of one case written into one workbook:
// the text dump of every cell against its reviewed reference in both unit systems, no mark-up left,
// every verdict in the colour of its verdict, and the saved .xlsx read back with openpyxl.
#include "Support/SupportInputs.h"
#include "Support/SupportSection.h"

#include "ChapterCells.h"

#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcTieCable.h"

#include "Exceptions.h"
#include "GoldenFile.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Root/KsarDataStd.h"
#include "TempDir.h"
#include "XlsxDump.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>

using namespace ksar::test;

namespace
{

// The four checks of the case, computed in the unit system asked for.
struct CChapterCase
{
  explicit CChapterCase(bool bSI)
  {
    SetStrutOptions(s.Root(), bSI);
    s.Root().m_nStrandStressCase = 0;
    s.Root().m_nAnchorSafetyCase = 0;
    const double F = bSI ? 10 : 1;

    const std::array<CAnchorLevel, 3> levels = AnchorLevels(bSI);
    anchor.Calculate(s.Root(), levels.data(), 3, {AnchorLayer()});

    const std::array<CTieCableLevel, 2> ties = TieCableLevels(bSI);
    tie.Calculate(s.Root(), ties.data(), 2);

    SetH300(*rakerType.m_pBeam);
    raker.Calculate(s.Root(), rakerType, RakerInputs(bSI));

    // The block of RakerBlock with two more rakers.
    CRakerBlockInputs b = RakerBlock(1, 0, bSI);
    for (const auto& [dForce, dAngle] : {std::pair{30.0, 30.0}, {20.0, 30.0}})
    {
      b.arrForce.Add(dForce * F);
      b.arrAngle.Add(dAngle);
      b.arrCtc.Add(3);
      b.arrLevel.Add(b.arrForce.GetSize());
    }
    block.Calculate(s.Root(), b);
  }

  // Every writer of the four chapters in the report's order.
  void Write(CXLFormatText* t) const
  {
    anchor.WriteCalcJewonAnchor(t, 6, 1, 1, 0);
    anchor.WriteCalcAllowTension(t, 6, 1, 2, 0);
    anchor.WriteCalcGroundInfo(t, 6, 1, 3, 0);
    anchor.WriteCalcSetJewon(t, 6, 1, 4, 0);
    anchor.WriteCalcFreeLength(t, 6, 2, 1, 0);
    anchor.WriteCalcJackingForce(t, 6, 3, 1, 0);
    anchor.WriteCalcJackingForce_Prestree(t, 6, 3, 2, 0);
    anchor.WriteCalcJackingForce_Elongation(t, 6, 3, 3, 0);
    anchor.WriteCalcAnchorSettle(t, 6, 4, 1, 0);
    anchor.WriteCalcAnchorLengthSummary(t, 6, 5, 1, 0);
    anchor.WriteCalcAnchorSummary(t, 6, 6, 1, 0);
    anchor.WriteCalcAnchorAllowCheck(t, 6, 7, 1, 0);
    anchor.WriteCalcAnchorWireSu(t, 6, 8, 1, 0);
    tie.WriteCalcJewonTie(t, 7, 1, 1, 0);
    tie.WriteCalcAllowTie(t, 7, 2, 1, 0);
    tie.WriteCalcJackingForce(t, 7, 3, 1, 0);
    tie.WriteCalcJackingForce_Prestree(t, 7, 3, 2, 0);
    tie.WriteCalcJackingForce_Elongation(t, 7, 3, 3, 0);
    raker.WriteCalcJewonRaker(t, 8, 1, 1, 0);
    raker.WriteCalcSectionLoadRaker(t, 8, 2, 1, 0);
    raker.WriteCalcStressRaker(t, 8, 3, 1, 0);
    raker.WriteCalcAllowStressRaker(t, 8, 4, 1, 0);
    raker.WriteCalcAllowStressExamineRaker(t, 8, 5, 1, 0);
    block.WriteCalcJewonRakerPile(t, 9, 1, 1, 0);
    block.WriteCalcConditionSol_RakerPile(t, 9, 2, 1, 0);
    block.WriteCalcSafeFactor_RakerPile(t, 9, 3, 1, 0);
    block.WriteCalcRakerJewon_RakerPile(t, 9, 4, 1, 0);
    block.WriteCalcConW_RakerPile(t, 9, 5, 1, 0);
    block.WriteCalcPp_RakerPile(t, 9, 6, 1, 0);
    block.WriteCalcPa_RakerPile(t, 9, 7, 1, 0);
    block.WriteCalcPhmax_RakerPile(t, 9, 8, 1, 0);
    block.WriteCalcPvmax_RakerPile(t, 9, 9, 1, 0);
    block.WriteCalcPmax_RakerPile(t, 9, 10, 1, 0);
    t->AddText("$n");
    block.WriteCalcHwaldong_RakerPile(t, 9, 11, 1, 0);
    block.WriteCalcJewondo_RakerPile(t, 9, 12, 1, 0);
    block.WriteCalcGigi_RakerPile(t, 9, 13, 1, 0);
  }

  CSupportSection s;
  CKsarCalcAnchor anchor;
  CKsarCalcTieCable tie;
  CKsarDBRaker rakerType;
  CKsarCalcRaker raker;
  CKsarCalcRakerBlock block;
};

// A verdict cell (the slenderness note "(ℓ/r ≤ 100 ∴O.K)" is a text that decides nothing).
bool IsVerdict(const std::string& text)
{
  const bool bWord = text.find("O.K") != std::string::npos || text.find("N.G") != std::string::npos;
  return (bWord && text.rfind("∴", 0) == 0) || text == "O.K!" || text == "N.G!" || text == "O.K" ||
         text == "N.G";
}

TEST(SupportChapters, EveryCellMatchesTheReviewedDump)
{
  for (const bool bSI : {false, true})
  {
    SCOPED_TRACE(bSI ? "SI" : "CGS");
    CChapterCase k(bSI);
    CChapterSheet sheet;
    k.Write(sheet.text.get());
    sheet.ExpectNoMarkup();
    // Every verdict in the colour of its verdict.
    for (const auto& [pos, cell] : sheet.Sheet().GetCells())
      if (cell.kind != ESheetCellKind::Number && IsVerdict(cell.strText.GetString()))
      {
        const auto colour = sheet.Colour(pos);
        ASSERT_TRUE(colour.has_value()) << cell.strText.GetString();
        EXPECT_EQ(*colour, GetLegacyPaletteColour(cell.strText.Find("O.K") >= 0 ? 5 : 3))
            << cell.strText.GetString() << " at " << pos.first << "," << pos.second;
      }
    const GoldenResult result =
        CompareWithGolden(KSAR_TEST_DATA_DIR, bSI ? "chapters/support-si.dump" : "chapters/support-cgs.dump",
                          sheet.DumpCells());
    EXPECT_TRUE(result.bMatches) << result.strMessage;
  }
}

// The saved workbook as a user opens it: the verdicts are there, passing ones in one colour and
// failing ones in another, and no cell shows mark-up or NaN.
TEST(SupportChapters, SavedWorkbookReadBackWithOpenpyxl)
{
  CChapterCase k(false);
  CChapterSheet sheet;
  k.Write(sheet.text.get());
  TempDir dir;
  std::string path = dir.File("support-chapters-1.xlsx");
  if (const char* out = std::getenv("KSAR_CALC_OUT"); out && *out)
    path = (std::filesystem::path(out) / "support-chapters-1.xlsx").string();
  try
  {
    sheet.xl.SaveAs(CString(path.c_str()));
  }
  catch (const CException& e)
  {
    GTEST_SKIP() << "this build's workbook layer cannot save: " << e.what();
  }
  const XlsxDump dump = DumpXlsx(path);
  if (dump.skipped)
    GTEST_SKIP() << dump.error;
  ASSERT_TRUE(dump.error.empty()) << dump.error;
  std::map<std::string, std::string> colourOf; // "pass" / "fail" → colour
  int nVerdicts = 0;
  for (const XlsxRecord& r : dump.Find("cell", {}))
  {
    const std::string value = r.at("value");
    EXPECT_EQ(value.find('$'), std::string::npos) << value;
    EXPECT_EQ(value.find("nan"), std::string::npos) << value;
    if (!IsVerdict(value))
      continue;
    const bool bPass = value.find("O.K") != std::string::npos;
    ++nVerdicts;
    const std::string key = bPass ? "pass" : "fail";
    EXPECT_TRUE(!colourOf.count(key) || colourOf[key] == r.at("colour"))
        << value << " " << r.at("colour") << " at " << r.at("ref");
    colourOf[key] = r.at("colour");
  }
  EXPECT_GT(nVerdicts, 10);
  ASSERT_EQ(colourOf.size(), 2u);
  EXPECT_NE(colourOf["pass"], colourOf["fail"]);
}

} // namespace

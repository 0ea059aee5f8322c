// Every chapter of the six wall checks and the three ground checks for one case: the text dump of
// the cells against the reviewed references (gravitational and SI), and the saved workbook read
// back through openpyxl with its verdict colours, numeric cells and no mark-up. With
// KSAR_CALC_OUT set the workbook is kept there as wall-ground-chapters.xlsx.
#include "Ground/KsarCalcBoiling.h"
#include "Ground/KsarCalcHeaving.h"
#include "Ground/KsarCalcSettle.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcEarthWall.h"
#include "Wall/KsarCalcSCW.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSlurryWall.h"
#include "Wall/KsarCalcToryoPan.h"

#include "Driver/KsarCalcStd.h"
#include "Fixture/CalcSection.h"

#include "ChapterCells.h"
#include "GoldenFile.h"
#include "TempDir.h"
#include "XlsxDump.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Davor/StepDataDAVOR.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

using namespace ksar::test;

namespace
{

// The example section over two DAVOR stages (5 m, 10 m) whose largest earth pressure is 5 tonf/m²,
// moment 16 tonf·m and shear 12 tonf per metre (×10 in SI), with a settlement profile; every check
// is run on its bit and writes all its chapters, one after the other, into one sheet.
struct CAllChapters
{
  // Builds the whole case in one go: fills the model by hand in place of an engine run, then calls
  // Write. A constructed object therefore already holds the finished sheet, and the tests only
  // read it.
  explicit CAllChapters(LONG nUnit)
  {
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    fx.Root().m_dUserTimberBending = 105.0;
    CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    // Scales only the result columns 2, 5 and 6. Row depths, excavation depths and the settlement
    // profile stay the same numbers in both unit systems, as do the inputs that Write sets.
    const double f = nUnit ? 10.0 : 1.0;
    for (double dDepth : {5.0, 10.0})
    {
      // A stage and its result step are added in the same pass with the same excavation depth, so
      // the two arrays stay parallel.
      auto* pStage = new CStepData_DAVOR;
      pStage->m_dExcavation = dDepth;
      model.m_arrStepDAVOR.Add(pStage);
      auto* step = new CTDM_ResultStep;
      model.m_arrResultStep.Add(step);
      step->m_dExcavation = dDepth;
      // Columns that the loop below does not write stay 0.
      step->m_matResult.SetSize(21, CTDM_ResultStep::COLUMN_COUNT, 0.0);
      for (int r = 0; r <= 20; ++r)
      {
        step->m_matResult(r, 0) = r + 1;
        // 21 rows at 0.5 m run from depth 0 to 10 m, so the last row lies on the deepest
        // excavation. Another row count or step moves the peaks set below.
        step->m_matResult(r, 1) = 0.5 * r;
        // The pressure peak sits in row 4, at 2 m, and grows with the stage: 5.0 × 5 / 10 = 2.5 in
        // the first and 5.0 in the second, or 25 and 50 in SI. The other rows hold a small
        // constant, so the largest value over both stages comes from the 10 m stage.
        step->m_matResult(r, 2) = (r == 4 ? 5.0 * dDepth / 10 : 0.2) * f;
        step->m_matResult(r, 5) = (r == 10 ? 12.0 : 0.5) * f;
        // The background grows to 0.1 × 20 = 2.0 in the last row, well under the peak of 16 in row
        // 16 at 8 m. The maximum is thus at a known row in both stages.
        step->m_matResult(r, 6) = (r == 16 ? 16.0 : 0.1 * r) * f;
      }
    }
    const double dist[] = {0, 2, 4, 6, 8, 10}, settle[] = {30, 26, 20, 12, 5, 0};
    for (int i = 0; i < 6; ++i)
    {
      // Distance and value go in together; entry i of one array belongs to entry i of the other.
      model.m_arrSettleDist.Add(dist[i]);
      model.m_arrSettleValue.Add(settle[i]);
    }
    model.m_arrSettleText.Add("Settlement(mm)");
    // Set by hand because no engine output is read here.
    model.m_bResult = 1;
    // Must be known before Write, since Prepare copies it into the wall checks.
    strBit = fx.Site().GetRetainingWall(fx.Side().GetGUID())->GetBitKeyOfTopElev();
    Write();
  }

  // The catalogue's first wall type, shared by the six wall checks. Write changes it in place
  // between them, so a value stays in force until a later check overwrites it.
  CKsarDBRetainingWall& Record() { return *fx.Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0); }
  template <class Check> void Prepare(Check& check)
  {
    // The wall checks are default-constructed and get their driver and bit here, so this has to
    // come before CalculateAll. The ground checks need no such step: heaving and boiling take the
    // driver in their constructors.
    check.m_pCalcStd = &calc;
    check.m_strBitKey = strBit;
  }
  void Title(const char* szTitle)
  {
    sheet.text->GoPosition(-1, 0);
    // The $ codes are the formatter's mark-up. Both tests check that none of them is left in a
    // cell.
    sheet.text->AddFormatText("$h$a%s$n", szTitle);
  }

  // Runs the checks in a fixed order into one sheet. The order is part of the references: moving a
  // block shifts the cells after it and also changes which record values the later checks inherit.
  // In the blocks below a check is calculated first and then writes its chapters.
  void Write()
  {
    CXLFormatText* p = sheet.text.get();
    CKsarDBRetainingWall& record = Record();
    // Section dimensions are in millimetres, while the spacing and the wall thickness are in
    // metres.
    record.m_pBeam->m_dH = 300;
    record.m_pBeam->m_dB = 300;
    record.m_pBeam->m_dT1 = 10;
    record.m_dSpace = 2.0;

    Title("timber lagging");
    record.m_dThick = 0.15;
    CKsarCalcToryoPan lagging;
    Prepare(lagging);
    lagging.CalculateAll();
    lagging.WriteCalcAllowStress(p, 3, 1, 1, 1);
    lagging.WriteCalcDesignL(p, 3, 1, 3, 1);
    lagging.WriteCalcLoad(p, 3, 1, 4, 1);
    lagging.WriteCalcThick(p, 3, 1, 7, 1);
    lagging.WriteCalcStress(p, 3, 1, 9, 1);
    lagging.WriteCalcTable(p, 3, 1, 12, 3);

    Title("concrete earth wall");
    // The earth wall reuses the thickness 0.15 and the spacing 2.0 of the lagging.
    CKsarCalcEarthWall earth;
    Prepare(earth);
    earth.CalculateAll();
    earth.WriteCalcDesignL(p, 3, 2, 1, 1);
    earth.WriteCalcConc(p, 3, 2, 3, 1);
    earth.WriteCalcRebar(p, 3, 2, 5, 1);

    Title("CIP");
    record.m_dThick = 0.5;
    record.m_pCIP->m_nRebarType = 1;
    CKsarCalcCIP cip;
    Prepare(cip);
    cip.CalculateAll();
    cip.WriteCalcJewonCIP(p, 3, 3, 1, 1);
    cip.WriteCalcLoadCIP(p, 3, 3, 1, 1);
    cip.WriteCalcAllowStressCIP(p, 3, 4, 1, 1);
    cip.WriteCalcRebarCheckCIP(p, 3, 5, 1, 1);
    cip.WriteCalcStressCheckCIP(p, 3, 6, 1, 1);

    Title("soil-cement wall");
    record.m_dThick = 0.55;
    // From here on the spacing is 0.45 instead of 2.0; the sheet pile and diaphragm wall run with
    // it too.
    record.m_dSpace = 0.45;
    record.m_pStressBeam->m_dH = 300;
    record.m_pStressBeam->m_dB = 300;
    CKsarCalcSCW scw;
    Prepare(scw);
    scw.CalculateAll();
    scw.WriteCalcAxialLoadSCW(p, 3, 7, 1, 1);
    scw.WriteCalcShearSCW(p, 3, 7, 2, 1);

    Title("sheet pile");
    // The section values are written directly, so they have to agree with one another: 16800 over
    // the depth of 12.5 cm gives 1344, in line with the 1340 set as modulus.
    CDBMatSheetPile& pile = *record.m_pSheetPile;
    pile.m_strName = "U-400x125x13";
    pile.m_dB = 400;
    pile.m_dH = 125;
    pile.m_dT = 13;
    pile.m_dZWall = 1340;
    pile.m_dAreaWall = 191;
    pile.m_dIWall = 16800;
    CKsarCalcSheetPile sheetPile;
    Prepare(sheetPile);
    sheetPile.CalculateAll();
    sheetPile.WriteCalcJewonSheet(p, 3, 8, 1, 1);
    sheetPile.WriteCalcLoadSheet(p, 3, 8, 2, 1);
    sheetPile.WriteCalcAllowSheet(p, 3, 8, 3, 1);
    sheetPile.WriteCalcCheckAllowSheet(p, 3, 8, 5, 1);

    Title("diaphragm wall");
    record.m_dThick = 0.6;
    record.m_pSlurryWall->m_dFck = 240;
    record.m_pSlurryWall->m_dFy = 4000;
    record.m_pSlurryWall->m_dMainDia = 22;
    CKsarCalcSlurryWall slurry;
    Prepare(slurry);
    slurry.CalculateAll();
    slurry.WriteCalcJewon(p, 3, 9, 1, 1);
    slurry.WriteCalcRebarCheck(p, 3, 9, 2, 1);

    Title("heaving");
    // Makes one soil layer. The depth is that of the layer's lower edge below the ground, so a
    // list has to go downwards, as 3, 6, 16, 40 does.
    const auto layer = [](double dDepth, double dGamma, double dCohesion, double dPhi, BOOL bClay, BOOL bRock)
    {
      CHeavingLayer l;
      l.m_dDepth = dDepth;
      l.m_dGamma = dGamma;
      l.m_dCohesion = dCohesion;
      l.m_dPhi = dPhi;
      l.m_bClay = bClay;
      l.m_bRock = bRock;
      return l;
    };
    CHeavingCase data;
    // H 6 is less than B 20, the opposite of the deep cases further down. The toe depth is the
    // excavation plus the embedment, 6 + 6 = 12, and the clay starts right at the excavation
    // bottom.
    data.m_dH = 6;
    data.m_dB = 20;
    data.m_dEmbed = 6;
    data.m_dToe = 12;
    data.m_dSurcharge = 1.0;
    CKsarCalcHeaving heaving(&calc);
    heaving.CalculateFrom({layer(3, 1.8, 1.0, 28, FALSE, FALSE), layer(6, 1.8, 3.0, 30, FALSE, FALSE),
                           layer(16, 1.8, 3.0, 0, TRUE, FALSE), layer(40, 2.0, 10, 35, FALSE, TRUE)},
                          data);
    heaving.WriteCalcHeaving(p, 4, 1, 1);

    Title("boiling");
    CKsarCalcBoiling boiling(&calc);
    boiling.CalculateFrom(-2, -8, -14, 6, 1.0);
    boiling.WriteCalcBoiling(p, 4, 3, 1);

    Title("settlement");
    // This check belongs to calc, and its input is the settlement profile that the constructor put
    // into the model.
    calc.m_pCalcSettle->CalculateAll();
    calc.m_pCalcSettle->WriteCalcSettle(p, 4, 5, 1);

    // A deep excavation (H 12 ≥ B 10) over clay, Cu 3, γ 1.8, q 1, by Bjerrum-Eide: with the length
    // 30 m Nc = 5.14 × (1 + 0.2 × 10 / 30) = 5.483 and S.F = 3 × 5.483 / (1.8 × 12 + 1) = 0.728;
    // without the length the strip value 5.14 and S.F = 15.42 / 22.6 = 0.682.
    for (const BOOL bLength : {TRUE, FALSE})
    {
      Title(bLength ? "deep heaving, length 30 m" : "deep heaving, strip");
      CHeavingCase deep;
      deep.m_dH = 12;
      deep.m_dB = 10;
      deep.m_dEmbed = 6;
      deep.m_dToe = 18;
      deep.m_dSurcharge = 1.0;
      deep.m_bLength = bLength;
      // The strip case passes length 0, for which B / L has no value, so the flag and not the
      // number has to select the formula.
      deep.m_dLength = bLength ? 30 : 0;
      CKsarCalcHeaving bjerrum(&calc);
      bjerrum.CalculateFrom({layer(12, 1.8, 2.0, 0, FALSE, FALSE), layer(22, 1.8, 3.0, 0, TRUE, FALSE),
                             layer(42, 2.0, 10, 35, FALSE, TRUE)},
                            deep);
      // These expectations run on every construction, hence in both tests and both unit systems.
      // The expected numbers hold for both because the layers and loads here are not scaled.
      EXPECT_TRUE(bjerrum.IsDeep());
      EXPECT_NEAR(bjerrum.m_dNc, bLength ? 5.483 : 5.14, 0.0005);
      EXPECT_NEAR(bjerrum.GetSafetyBearing(), bLength ? 0.728 : 0.682, 0.0005);
      bjerrum.WriteCalcHeaving(p, 4, 7, 1);
    }
  }

  // Has to stay before calc: members are built in declaration order and calc's initialiser takes
  // the root, site and side index from it. Destruction runs in reverse, so calc goes while the
  // section it points to still exists.
  CCalcSection fx;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  CString strBit;
  CChapterSheet sheet;
};

// One line per cell in row order: its position, its kind, its text or number, its colour if any.
std::string DumpCells(const CChapterSheet& sheet)
{
  std::string out;
  for (const auto& [pos, cell] : sheet.Sheet().GetCells())
  {
    CString strLine;
    // Six fixed decimals, so 1.775 is dumped as 1.775000 and a smaller change does not show up in
    // the comparison.
    if (cell.kind == ESheetCellKind::Number)
      strLine.Format("R%d C%d number %.6f", static_cast<int>(pos.first), static_cast<int>(pos.second),
                     cell.dValue);
    else
      strLine.Format("R%d C%d text %s", static_cast<int>(pos.first), static_cast<int>(pos.second),
                     cell.strText.GetString());
    // A cell without a colour gets no suffix, so gaining or losing a colour changes the dump as
    // well.
    if (const auto colour = sheet.Colour(pos))
    {
      CString strColour;
      strColour.Format(" colour %06X", static_cast<unsigned>(*colour));
      strLine += strColour;
    }
    out += strLine.GetString();
    out += "\n";
  }
  return out;
}

TEST(CalcWallGroundChapters, Goldens)
{
  for (LONG unit : {0, 1})
  {
    // Placed before the construction so that failures raised inside Write also name the unit
    // system.
    SCOPED_TRACE(unit);
    CAllChapters all(unit);
    all.sheet.ExpectNoMarkup();
    const GoldenResult result = CompareWithGolden(
        KSAR_TEST_DATA_DIR, unit ? "wall-ground-chapters-si.dump" : "wall-ground-chapters-cgs.dump",
        DumpCells(all.sheet));
    EXPECT_TRUE(result.bMatches) << result.strMessage;
  }
}

// The palette colour as the workbook stores it, "RRGGBB".
std::string Hex(COLORREF colour)
{
  // A COLORREF keeps red in its lowest byte, so the bytes are written from low to high: 0x0000FF
  // becomes "FF0000".
  CString strHex;
  strHex.Format("%02X%02X%02X", static_cast<unsigned>(colour & 0xFF),
                static_cast<unsigned>((colour >> 8) & 0xFF), static_cast<unsigned>((colour >> 16) & 0xFF));
  return strHex.GetString();
}

// Checks the cells after a round trip through the saved file, for the gravitational case alone.
TEST(CalcWallGroundChapters, SavedWorkbookReadsBack)
{
  CAllChapters all(0);
  TempDir dir;
  std::string path = dir.File("wall-ground-chapters.xlsx");
  // An unset or empty variable leaves the file in the temporary directory.
  if (const char* out = std::getenv("KSAR_CALC_OUT"); out && *out)
    path = (std::filesystem::path(out) / "wall-ground-chapters.xlsx").string();
  try
  {
    all.sheet.xl.SaveAs(CString(path.c_str()));
  }
  catch (const CException& e)
  {
    // The macro also returns from the test, so nothing below reads a file that was not saved.
    GTEST_SKIP() << "this build's workbook layer cannot save: " << e.what();
  }
  const XlsxDump dump = DumpXlsx(path);
  // A reader that could not run skips the test; one that ran and reported an error fails it.
  if (dump.skipped)
    GTEST_SKIP() << dump.error;
  ASSERT_TRUE(dump.error.empty()) << dump.error;
  int nPass = 0, nFail = 0, nNumbers = 0;
  for (const XlsxRecord& cell : dump.Find("cell"))
  {
    const std::string& value = cell.at("value");
    EXPECT_EQ(value.find('$'), std::string::npos) << cell.at("ref") << " " << value;
    EXPECT_EQ(value.find("nan"), std::string::npos) << cell.at("ref");
    if (cell.at("type") == "n")
      ++nNumbers;
    // The whole value is compared, so a longer text that merely contains the verdict is neither
    // counted nor checked for colour.
    if (value == "∴O.K" || value == "O.K")
    {
      ++nPass;
      EXPECT_EQ(cell.at("colour"), Hex(GetLegacyPaletteColour(5))) << cell.at("ref");
    }
    if (value == "∴N.G" || value == "N.G")
    {
      ++nFail;
      EXPECT_EQ(cell.at("colour"), Hex(GetLegacyPaletteColour(3))) << cell.at("ref");
    }
  }
  // Lower bounds keep the loop from passing on an empty or nearly empty dump, and require that
  // both verdicts occur.
  EXPECT_GT(nPass, 10);
  EXPECT_GT(nFail, 0);
  EXPECT_GT(nNumbers, 200);
  // The numbers a reader compares are numbers, not texts: the lagging span and the CIP fca.
  EXPECT_FALSE(dump.Find("cell", {{"type", "n"}, {"value", "1.775"}}).empty());
  EXPECT_FALSE(dump.Find("cell", {{"type", "n"}, {"value", "126.0"}}).empty());
}

} // namespace

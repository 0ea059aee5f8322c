// The design conditions: the general items (wall parts, excavation depth) and the allowable-stress
// tables of steel, sheet piles, concrete, rebar, bolts and timber for the project's design code.
#include "Conditions/OutDesignCondWriter.h"

#include "Root/KsarOutDesignStd.h"

#include "Fem/SideMembers.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Sections/DBMatBeam.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Text/CommaText.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace
{
// clang-format off
const char* const kCodeName[4] = {"도로교 설계기준", "지하철 설계기준(2005)", "철도교 설계기준(일반)",
                                  "철도교 설계기준(철도하중 직접지지)"};
// clang-format on
constexpr LONG kSheetPileWall = 6;
// Both constants are values of m_nWallKind, the index that also picks the label in kPart: 0 is 토류판
// and 6 is SheetPile. Renumbering the wall kinds means changing these and kPart together.
constexpr LONG kTimberLagging = 0;
// Converted numbers are matched within this much of the exact replacement value.
constexpr double kReplaceTolerance = 1e-6;

// Header cells of one header row: each merged over headerRows rows and its width, then moved past.
void Header(CXLFormatText* pText, LONG nHeaderRows, std::initializer_list<std::pair<CString, LONG>> cells)
{
  // The merge call takes the extra rows and columns beyond the first cell, hence the minus ones. A
  // cell of width 7 merges 6 more columns and the cursor then moves on by 7.
  for (const auto& [text, width] : cells)
  {
    pText->AddMergeFormatText(nHeaderRows - 1, width - 1, "$c%s", text);
    pText->AddFormatText("$m+%02d", static_cast<int>(width));
  }
  // One line break for each header row, so that the next write lands below the merged header and
  // not inside it.
  pText->AddText(nHeaderRows > 1 ? "$n$n$h" : "$n$h");
}

// A label cell over several sheet rows, merged before its row is written.
void MergeLabel(CXLFormatText* pText, LONG nRows, LONG nColumns)
{
  // The rows under the label must still step over its columns. They do so with an empty cell such
  // as "$me6$m+07" that carries no text.
  pText->AddMergeText(nRows - 1, nColumns - 1, CString(), 9);
}

// A cell of the grade table: a text, or a number with no decimals.
struct CGradeCell
{
  CString strText;
  // Read only when bNumber is set. Otherwise strText is written, so a default cell is an empty
  // text.
  double dValue = 0;
  bool bNumber = false;
};

// A label of a grade-table band over its rows and columns; rows 0 passes over columns a label of
// an earlier band covers.
struct CGradeLabel
{
  CString strText;
  // May exceed the height of the band that declares it, when the label runs on into later bands.
  // Those bands must then give the same columns a label with 0 rows.
  LONG nRows;
  // The widths of a band's labels must add up to 4, the width of the table's first header cell, or
  // the grade cells slip out from under their headings.
  LONG nColumns;
};

// One band of the grade table, nRows rows high: its labels, then the four grades' cells, each five
// columns wide over the band's rows.
void GradeBand(CXLFormatText* pText, LONG nRows, std::initializer_list<CGradeLabel> labels,
               const std::array<CGradeCell, 4>& cells)
{
  pText->AddText("$h");
  for (const CGradeLabel& label : labels)
  {
    // A label with 0 rows merges nothing, but the cursor still moves past its columns.
    if (label.nRows > 0)
      pText->AddMergeFormatText(label.nRows - 1, label.nColumns - 1, "$c%s", label.strText);
    pText->AddFormatText("$m+%02d", static_cast<int>(label.nColumns));
  }
  for (const CGradeCell& cell : cells)
  {
    if (cell.bNumber)
      pText->AddMergeFormatText(nRows - 1, 4, "$c$f0%.0f", cell.dValue);
    else
      pText->AddMergeFormatText(nRows - 1, 4, "$c%s", cell.strText);
    pText->AddFormatText("$m+05");
  }
  // The cells above only moved the cursor sideways, so it now goes down by the full height of the
  // band. The next band relies on starting there.
  for (LONG i = 0; i < nRows; ++i)
    pText->AddText("$n");
  pText->AddText("$h");
}

// The format must hold exactly two %s, filled with a and then b. The default stacks the two texts
// on separate lines of one cell.
CString Joined(const char* a, const char* b, const char* szFormat = "%s\n%s")
{
  CString s;
  s.Format(CString(szFormat), a, b);
  return s;
}

// The value replaced by its rounded form when it is (within tolerance) one of the exact numbers.
double Replace(double dValue, std::initializer_list<std::pair<double, double>> table)
{
  // The tolerance is relative above 1 and absolute below it: 1820 is matched within 0.00182. It is
  // needed because products such as 1400 × 1.3, converted to the project's unit, need not come out
  // exact in floating point.
  for (const auto& [exact, rounded] : table)
    if (std::fabs(dValue - exact) <= kReplaceTolerance * std::fmax(1.0, std::fabs(exact)))
      return rounded;
  // An unlisted value passes through unchanged, so a new base stress or factor needs its own entry
  // to be rounded.
  return dValue;
}

// The result indexes kCodeName and kBolt, which have four entries each, so it must stay within 0
// to 3. A stored value such as 7 or -1 falls back to 2.
LONG DesignCode(const CKsarDataStd& root)
{
  return root.m_nDesignStandard >= 0 && root.m_nDesignStandard <= 3 ? root.m_nDesignStandard : 2;
}

// The wall of analysed side nAnaly of the current site, or null.
const CKsarRetainingWall* SideWall(const CKsarOutDesignStd& std, LONG nAnaly)
{
  // The side number leads to the side's soil info, and that info's GUID finds the wall. A non-null
  // result therefore implies a non-null site, which SetExcelGeneral relies on.
  const CKsarObj* pSite = std.GetTempObj();
  const CKsarAnalysisSoilInfo* pInfo = pSite ? pSite->GetAnalysisSoilInfoByAna(nAnaly) : nullptr;
  return pInfo ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
}
} // namespace

// Takes the figure for a nonzero m_nUnitType and multiplies it by ten for unit type 0: 1.3 becomes
// 13 and 1800000 becomes 18000000. The text is spliced into format strings, so it must not contain
// a percent sign.
CString COutDesignCondWriter::Coefficient(double dSI) const
{
  return GetStringPlainNumber(m_pStd->m_pDataStd->m_nUnitType ? dSI : dSI * 10.0);
}

// The tables keep their base stresses in kgf/cm² and convert here as they are written. Increase
// factors are applied before the conversion.
double COutDesignCondWriter::Stress(double dKgfCm2) const
{
  return m_pStd->m_pDataStd->GetValueUnitKg_Cm2(dKgfCm2, "kgf/cm²");
}

// Without a wall both lines are still written, with no parts and a depth of 0.00, whereas
// SetExcelAllowStress writes nothing in that case.
void COutDesignCondWriter::SetExcelGeneral(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                           LONG nCol) const
{
  const CKsarObj* pSite = m_pStd->GetTempObj();
  const CKsarRetainingWall* pWall = SideWall(*m_pStd, nAnaly);
  CString strParts;
  double dDepth = 0;
  if (pWall)
  {
    static const char* const kPart[7] = {"토류판 %s", "토류벽 %s",      "숏크리트 %s", "C.I.P %s",
                                         "S.C.W %s",  "slurry Wall %s", "SheetPile %s"};
    const CKsarAnalysisSoilInfo* pInfo = pSite->GetAnalysisSoilInfoByAna(nAnaly);
    const CKsarDBDataStd* pCatalogue = m_pStd->m_pDataStd->m_pDBDataStd;
    CKsarDBDefault* pDB = pCatalogue ? pCatalogue->m_pDBDefault.get() : nullptr;
    CStringArray arrKey;
    pWall->GetSortedBitKeyArray(arrKey);
    for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
    {
      const CKsarDBRetainingWall* pRecord = pWall->GetDBDataBit(arrKey[i]);
      if (!pRecord || pRecord->m_nWallKind < 0 || pRecord->m_nWallKind > 6)
        continue;
      // A rolled side pile is named by the section of the side's pile, the one the analysis has.
      CString strSection = pRecord->GetSidePileBeamSection();
      // The pile's name replaces the record's own section only for section kind 0 and when the
      // lookup succeeds. In every other case, a missing catalogue included, the record's section
      // stays.
      CDBMatBeam pile;
      if (pRecord->m_nSectionKind == 0 && pInfo && pDB &&
          GetSidePileSection(*pWall, *pInfo, *pRecord, *pDB, pile))
        strSection = pile.m_strName;
      CString strPart;
      strPart.Format(CString(kPart[pRecord->m_nWallKind]), strSection.str());
      if (!strParts.IsEmpty())
        strParts += ",";
      // The comma depends on the text gathered so far and not on the index, so skipped records
      // leave no stray separator.
      strParts += strPart;
    }
    // The depth the analysis digs to: its final excavation, not the wall's height.
    if (const CKsarSoilElasticAnalySis* pInput = pSite->GetSoilElasticAnalySis(nAnaly))
      dDepth = pInput->m_dDepthFinal * kMPerMm;
  }
  pText->GoPosition(-1, nCol);
  pText->AddFormatText("$h%d.%d.%d  흙 막 이 벽     : $m+07%s$n", static_cast<int>(nChapter),
                       static_cast<int>(nSub), 1, MarkupLiteral(strParts));
  pText->AddFormatText("$h%d.%d.%d  굴 착 깊 이     : $m+07 H = $f2%.2f m$n", static_cast<int>(nChapter),
                       static_cast<int>(nSub), 2, dDepth);
  pText->AddText("$n$n");
}

// Writes the factors first, then the tables in a fixed order: steel, sheet pile if used, concrete,
// rebar, bolts, and timber if used. Each table starts from the position set just before its call.
void COutDesignCondWriter::SetExcelAllowStress(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter,
                                               LONG nSub, LONG nCol) const
{
  const CKsarRetainingWall* pWall = SideWall(*m_pStd, nAnaly);
  if (!pWall)
    return;
  // The record at the top elevation decides the wall type for the whole section, so a sheet pile
  // or timber lagging lower down adds no table. Without a top record the type is -1, which matches
  // neither.
  const CKsarDBRetainingWall* pTop = pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev());
  const LONG nWallType = pTop ? pTop->m_nWallKind : -1;
  const CKsarDataStd& root = *m_pStd->m_pDataStd;
  const LONG nCode = DesignCode(root);
  const CString strUnit = root.GetStringUnitType("kgf/cm²");
  const int c = static_cast<int>(nChapter), s = static_cast<int>(nSub);
  // f raises tension and shear, fb raises bearing. The factors printed under (1) below are
  // separate literals and must be changed along with these two.
  const double f = nCode == 3 ? 1.3 : 1.5;
  const double fb = nCode == 3 ? 1.25 : 1.5;

  pText->GoPosition(-1, nCol);
  pText->AddFormatText("$h%d.%d.%d 허용응력 증가계수 $m+07$n", c, s, 1);
  pText->GoPosition(-1, nCol + 1);
  pText->AddFormatText("$h(1) 가설구조물의 경우 : $m+07%s$n", nCode == 3 ? "1.30~1.25" : "1.50");
  pText->AddFormatText("$h(2) 영구구조물의 경우 : $m+07%s$n$n", "시공도중 = 1.25, 시공완료후 = 1.00");

  pText->GoPosition(-1, nCol);
  pText->AddFormatText("$h%d.%d.%d 허용응력 감소계수 $m+07$n", c, s, 2);
  pText->GoPosition(-1, nCol + 1);
  // This line and the next are printed for the reader. The stresses further down are worked out
  // without either factor.
  pText->AddFormatText("$h(1) 신강재 사용시     : $m+07%s$n", "1.00");
  pText->AddFormatText("$h(2) 구강재 사용시     : $m+07%s$n$n", "0.90");

  pText->GoPosition(-1, nCol);
  pText->AddFormatText("$h%d.%d.%d 허용응력 $m+07$n", c, s, 3);
  pText->GoPosition(-1, nCol + 1);
  if (nCode == 0)
    pText->AddFormatText("$h(%d) 강재의 허용응력-%s$t$t$t$t(단위:%s)$n", 1, kCodeName[nCode], strUnit);
  else
    pText->AddFormatText("$h(%d) 강재의 허용응력-%s$t$t$t$r$r(단위:%s)$n", 1, kCodeName[nCode], strUnit);
  pText->GoPosition(-1, nCol - 1);
  WriteSteelTable(pText, nCode, f, fb);
  pText->AddText("$n$h");
  pText->AddText("$s+45");

  // Steel is always (1), so numbering goes on from 2. With a sheet pile wall concrete becomes (3),
  // otherwise it is (2). The sheet pile and timber tables never appear together, since both depend
  // on the same wall type.
  int nNumber = 2;
  if (nWallType == kSheetPileWall)
  {
    pText->GoPosition(-1, nCol + 3);
    pText->AddFormatText("$h(%d) 강널말뚝의 허용응력$t$t$t(단위:%s)$n", nNumber++, strUnit);
    pText->GoPosition(-1, nCol - 1);
    WriteSheetPileTable(pText);
  }
  pText->GoPosition(-1, nCol + 1);
  pText->AddFormatText("$h$n(%d) 콘크리트의 허용응력(%s)$n", nNumber++, strUnit);
  pText->GoPosition(-1, nCol + 3);
  pText->AddFormatText("$h%s$n$n", "fca = 0.40 × fck");

  pText->GoPosition(-1, nCol + 1);
  pText->AddFormatText("$h(%d) 철근의 허용응력$t$t$t$r$r(단위:%s)$n", nNumber++, strUnit);
  pText->GoPosition(-1, nCol);
  WriteRebarTable(pText);

  pText->GoPosition(-1, nCol + 1);
  pText->AddFormatText("$h(%d) 볼트의 허용응력$t$t$t$r$r(단위:%s)$n", nNumber++, strUnit);
  pText->GoPosition(-1, nCol);
  WriteBoltTable(pText, nCode);

  // The section comes last, so leaving it out does not shift any other number. For timber lagging
  // it is number (5).
  if (nWallType == kTimberLagging)
  {
    pText->AddText("$h$n");
    pText->GoPosition(-1, nCol + 1);
    pText->AddFormatText("$h(%d) 목재의 허용응력$t$t$t$r$r(단위:%s)$n", nNumber++, strUnit);
    pText->GoPosition(-1, nCol);
    WriteTimberTable(pText, nCode);
  }
}

void COutDesignCondWriter::WriteSteelTable(CXLFormatText* pText, LONG nCode, double f, double fb) const
{
  // Codes 0 and 2 get the four-grade table, which takes f alone. The rest of this method serves
  // codes 1 and 3, with a single steel grade.
  if (nCode == 0 || nCode == 2)
    return WriteGradeTable(pText, f);
  // The unraised bases are kept for the remark column, which shows how each result comes about,
  // for example 1400× 1.3 ≒ 1850.
  const double dBase = Stress(1400), dShearBase = Stress(800), dBearingBase = Stress(2100);
  // In kgf/cm², code 1 gives 2100, 1200 and 3150. Code 3 gives 1820, 1040 and 2625, which are then
  // rounded to 1850, 1050 and 2600.
  double T = Stress(1400 * f), S = Stress(800 * f), B = Stress(2100 * fb);
  if (nCode == 3)
  {
    // Each pair is listed at both unit scales, so the rounding works whichever unit the project
    // prints.
    T = Replace(T, {{182, 185}, {1820, 1850}});
    S = Replace(S, {{104, 105}, {1040, 1050}});
    B = Replace(B, {{262.5, 260}, {2625, 2600}});
  }
  pText->AddTable(nCode == 3 ? 19 : 16, 20, 2, 7);
  Header(pText, 2, {{"종  류", 7}, {Joined("일반구조용 압연강제", "SS400,SM400"), 8}, {"비 고", 6}});
  CString a, b, r;
  // Tension.
  if (nCode == 3)
    r.Format("%.0f× %.1f ≒ %.0f", dBase, f, T);
  else
    r.Format("%.0f× %.1f = %.0f", dBase, f, T);
  // Each cell merges N more columns with $meN and then moves N+1 on. The three steps of 7, 8 and 6
  // make up the table's 21 columns and must match the header widths.
  pText->AddFormatText("$h$c$me6%s$m+07$c$me7$f0%.0f$m+08$c$me5%s$m+06$n", "축방향인장\n(순 단 면)", T, r);
  // Compression over three rows.
  MergeLabel(pText, 3, 7);
  if (nCode == 3)
  {
    // Compression under code 3 uses 1.25 and not the 1.3 behind T, so it starts from 1750 kgf/cm²
    // while tension shows 1850.
    const double C3 = Stress(1400 * 1.25);
    a.Format("ℓ/r ≤ 9 일 경우 %0.f", C3);
    r.Format("%.0f× 1.25 = %.0f", dBase, C3);
    pText->AddFormatText("$h$c$me6%s$m+07$c$me7%s$m+08$c$me5%s$m+06$n", "축방향압축\n(총 단 면)", a, r);
    // In kgf/cm² this reads 1750-9.8(ℓ/r-9). It equals the first row's 1750 at ℓ/r = 9 and falls
    // to about 564 at 130.
    a.Format("9 ＜ ℓ/r ≤ 130 일 경우 \n %.0f-%s(ℓ/r-9)", C3, Coefficient(0.98).str());
    pText->AddFormatText("$h$c$me6$m+07$c$me7%s$m+08$c$me5$m+06$n", a);
    // The same factor of ten as in Coefficient, but picked by hand because this figure is
    // formatted by GetStringComma.
    a.Format(" ℓ/r ＞ 130 일 경우 \n %s/(ℓ/r)²",
             GetStringComma(m_pStd->m_pDataStd->m_nUnitType ? 905000 : 9050000).str());
    pText->AddFormatText("$h$c$me6$m+07$c$me7%s$m+08$c$me5$m+06$n", a);
  }
  else
  {
    a.Format("0 < ℓ/r ≤ 20 일 경우 %0.f", T);
    pText->AddFormatText("$h$c$me6%s$m+07$c$me7%s$m+08$c$me5%s$m+06$n", "축방향압축\n(총 단 면)", a,
                         "ℓ: 유효좌굴장(cm) \n r: 단면2차반경(cm)");
    // The line starts at T when ℓ/r = 20, so it joins the row above. With T = 2100 kgf/cm² it
    // reads 2100-13(ℓ/r-20) and reaches 1151 at 93.
    a.Format("20 ＜ ℓ/r ≤ 93 일 경우 \n %.0f-%s(ℓ/r-20)", T, Coefficient(1.3).str());
    pText->AddFormatText("$h$c$me6$m+07$c$me7%s$m+08$c$me5$m+06$n", a);
    a.Format(" ℓ/r ＞ 93 일 경우 \n %s/(6700 ＋ (ℓ/r)²)", Coefficient(1800000).str());
    pText->AddFormatText("$h$c$me6$m+07$c$me7%s$m+08$c$me5$m+06$n", a);
  }
  // Bending over three rows.
  MergeLabel(pText, 3, 3);
  if (nCode == 3)
  {
    r.Format("%.0f× %.1f ≒ %.0f", dBase, 1.3, T);
    pText->AddFormatText("$h$c$me2%s$m+03$c$me3%s$m+04$c$me7$f0%.0f$m+08$c$me5%s$m+06$n", "휨\n응\n력",
                         "인장연(순단면)", T, r);
    pText->AddFormatText(
        "$h$c$me2$m+03$c$me3%s$m+04$e$j$me7%s$m+08$e$j$me5%s$m+06$n", "압축연(총단면)",
        "·강축에 대한 힘\n·위의 세장비대신에 다음 등가세장비를 사용\n·(ℓ/r)e = F×ℓ/b\n·I형 단면 일 경우 :\n "
        "F = √(12+2β/α)\n·ㄷ형 단면 일 경우 :\n F = 1.1√(12+2β/α)  ",
        "ℓ: 플랜지의 고정점간\n  거리\n b:압축플랜지폭\nβ:복부판 높이와 플랜지 폭의 비 \n α:플랜지 두께와 "
        "복부판 두께의 비");
    pText->AddText("$n$n$n$n$n$h");
    a.Format("%0.f", S);
    r.Format("%.0f× %.1f ≒ %.0f", dShearBase, 1.3, S);
    pText->AddFormatText("$h$c$me6%s$m+07$c$me7%s$m+08$c$me5%s$m+06$n", "전단응력(총단면)", a, r);
    a.Format("%0.f", B);
    r.Format("%.0f× %.1f ≒ %.0f 강판과 강판", dBearingBase, 1.25, B);
    pText->AddFormatText("$h$c$me6%s$m+07$c$me7%s$m+08$c$me5%s$m+06$n", "지압응력", a, r);
  }
  else
  {
    pText->AddFormatText("$h$c$me2%s$m+03$c$me3%s$m+04$c$me7$f0%.0f$m+08$c$me5$m+06$n", "휨\n응\n력",
                         "인장연(순단면)", T);
    a.Format("ℓ/b ≤ 4.5 일 경우 %0.f", T);
    MergeLabel(pText, 2, 4);
    pText->AddFormatText("$h$c$me2$m+03$c$me3%s$m+04$c$me7%s$m+08$c$me5%s$m+06$n", "압축연(총단면)", a,
                         "Aw/Ac ≤ 2 인경우에 사용 \nℓ: 플랜지의 고정점간\n  거리\n b:압축플랜지폭");
    // With T = 2100 kgf/cm² this is 2100-36(ℓ/b-4.5): 2100 at 4.5, where it meets the row above,
    // and 1182 at 30.
    a.Format("4.5 ＜ ℓ/b ≤ 30 일 경우 \n %.0f-%s(ℓ/b-4.5)", T, Coefficient(3.6).str());
    pText->AddFormatText("$h$c$me2$m+03$c$me3$m+04$c$me7%s$m+08$c$me5$m+06$n", a);
    a.Format("%0.f", S);
    pText->AddFormatText("$h$c$me6%s$m+07$c$me7%s$m+08$c$me5$m+06$n", "전단응력(총단면)", a);
    a.Format("%0.f", B);
    pText->AddFormatText("$h$c$me6%s$m+07$c$me7%s$m+08$c$me5%s$m+06$n", "지압응력", a, "강판과 강판");
  }
  MergeLabel(pText, 2, 3);
  pText->AddFormatText("$h$c$me2%s$m+03$c$me3%s$m+04$c$me7%s$m+08$c$me5$m+06$n", "용접\n강도", "공장",
                       "모재의 100%");
  pText->AddFormatText("$h$c$me2$m+03$c$me3%s$m+04$c$me7%s$m+08$c$me5$m+06$n", "현장", "모재의 90%");
}

// Written as a stack of bands from top to bottom. Their order matters, because some labels span
// several bands and the ones below leave those columns free.
void COutDesignCondWriter::WriteGradeTable(CXLFormatText* pText, double f) const
{
  const double kTension[4] = {1400, 1900, 2100, 2600};
  const double kShear[4] = {800, 1100, 1200, 1500};
  double Tg[4], Sg[4], Bg[4];
  for (int g = 0; g < 4; ++g)
  {
    // With f = 1.5, tension becomes 2100, 2850, 3150 and 3900 kgf/cm², and shear becomes 1200,
    // 1650, 1800 and 2250.
    Tg[g] = Stress(kTension[g] * f);
    Sg[g] = Stress(kShear[g] * f);
    // Bearing starts from tension × f, so f enters twice: 1400 × 1.5 × 1.5 = 3150, the same as the
    // 2100 × 1.5 of the single-grade table. Changing f therefore moves bearing by its square.
    Bg[g] = Stress(kTension[g] * f * f);
  }
  // The size is given as the last row and column counted from zero: 22 rows, and 4 + 4 × 5 = 24
  // columns. A band added or made taller has to raise the first number.
  pText->AddTable(21, 23, 2, 4);
  Header(pText, 2,
         {{"종 류", 4},
          {"SS400,SM400\nSMA400", 5},
          {"SM490", 5},
          {"SM490Y,SM520\nSMA490", 5},
          {"SM570,SMA570", 5}});
  const auto numbers = [](const double* v)
  {
    std::array<CGradeCell, 4> cells;
    for (int g = 0; g < 4; ++g)
      cells[g] = {CString(), v[g], true};
    return cells;
  };
  // With values, each text is a format that must take exactly one double. With null, the texts are
  // copied as they stand, so they need no placeholder.
  const auto texts = [](const CString(&fmt)[4], const double* v)
  {
    std::array<CGradeCell, 4> cells;
    for (int g = 0; g < 4; ++g)
    {
      if (v)
        cells[g].strText.Format(fmt[g], v[g]);
      else
        cells[g].strText = fmt[g];
    }
    return cells;
  };
  // Each band has a sheet row for every line of its tallest cell: the chapter's rows keep one
  // height, so a cell of three lines spans three rows (22 rows with the header, as the table).
  GradeBand(pText, 2, {{"축방향인장\n(순 단 면)", 2, 4}}, numbers(Tg));
  const CString kComp1[4] = {"0 ＜ ℓ/r ≤ 20 \n %.0f", "0 ＜ ℓ/r ≤ 15 \n %.0f", "0 ＜ ℓ/r ≤ 14 \n %.0f",
                             "0 ＜ ℓ/r ≤ 18 \n %.0f"};
  // The label's 7 rows cover this band and the two after it, 2 + 2 + 3, one band for each
  // slenderness range.
  GradeBand(pText, 2, {{"축방향압축\n(총 단 면)", 7, 4}}, texts(kComp1, Tg));
  // The coefficients are joined in first, and the one %.0f left is filled with the grade's Tg. For
  // SM490 in kgf/cm² this gives 2850-20(ℓ/r-15).
  const CString kComp2[4] = {"20 ＜ ℓ/r ≤ 93 \n %.0f-" + Coefficient(1.3) + "(ℓ/r-20)",
                             "15 ＜ ℓ/r ≤ 80 \n %.0f-" + Coefficient(2.0) + "(ℓ/r-15)",
                             "14 ＜ ℓ/r ≤ 76 \n %.0f-" + Coefficient(2.3) + "(ℓ/r-14)",
                             "18 ＜ ℓ/r ≤ 67 \n %.0f-" + Coefficient(3.3) + "(ℓ/r-18)"};
  GradeBand(pText, 2, {{CString(), 0, 4}}, texts(kComp2, Tg));
  const CString strC = Coefficient(1800000);
  const CString kComp3[4] = {
      "93 ＜ ℓ/r \n " + strC + "/(6700 ＋\n (ℓ/r)²)", "80 ＜ ℓ/r \n " + strC + "/(5000 ＋\n (ℓ/r)²)",
      "76 ＜ ℓ/r \n " + strC + "/(4500 ＋\n (ℓ/r)²)", "67 ＜ ℓ/r \n " + strC + "/(3500 ＋\n (ℓ/r)²)"};
  GradeBand(pText, 3, {{CString(), 0, 4}}, texts(kComp3, nullptr));
  // The bending label covers three bands of 2 rows. Its width of 1 and the 3 of the label beside
  // it fill the 4 label columns.
  GradeBand(pText, 2, {{"휨\n압\n축\n응\n력", 6, 1}, {"인장연\n(순단면)", 2, 3}}, numbers(Tg));
  const CString kBend1[4] = {"ℓ/b ≤ 4.5 \n %.0f", "ℓ/b ≤ 4.0 \n %.0f", "ℓ/b ≤ 3.5 \n %.0f",
                             "ℓ/b ≤ 5.0 \n %.0f"};
  // The compression label is 4 rows high and reaches into the next band, which is why that band
  // skips all 4 columns at once.
  GradeBand(pText, 2, {{CString(), 0, 1}, {"압축연\n(총단면)", 4, 3}}, texts(kBend1, Tg));
  const CString kBend2[4] = {"4.5 ＜ ℓ/b ≤ 30 \n %.0f-" + Coefficient(3.6) + "(ℓ/b-4.5)",
                             "4.0 ＜ ℓ/b ≤ 30 \n %.0f-" + Coefficient(5.7) + "(ℓ/b-4.0)",
                             "3.5 ＜ ℓ/b ≤ 27 \n %.0f-" + Coefficient(6.6) + "(ℓ/b-3.5)",
                             "5.0 ＜ ℓ/b ≤ 25 \n %.0f-" + Coefficient(9.9) + "(ℓ/b-5.0)"};
  GradeBand(pText, 2, {{CString(), 0, 4}}, texts(kBend2, Tg));
  GradeBand(pText, 2, {{"전단응력\n(총 단 면)", 2, 4}}, numbers(Sg));
  GradeBand(pText, 1, {{"지압응력", 1, 4}}, numbers(Bg));
  const CString kFactory[4] = {"모재의 100%", "모재의 100%", "모재의 100%", "모재의 100%"};
  const CString kSite[4] = {"모재의 90%", "모재의 90%", "모재의 90%", "모재의 90%"};
  // The weld label spans this one-row band and the next, so the next band skips its first two
  // columns.
  GradeBand(pText, 1, {{"용접\n강도", 2, 2}, {"공 장", 1, 2}}, texts(kFactory, nullptr));
  GradeBand(pText, 1, {{CString(), 0, 2}, {"현 장", 1, 2}}, texts(kSite, nullptr));
}

// The factor is fixed at 1.5 and does not depend on the design code. In kgf/cm², bending comes to
// 1800 × 1.5 = 2700 and shear to 1000 × 1.5 = 1500.
void COutDesignCondWriter::WriteSheetPileTable(CXLFormatText* pText) const
{
  constexpr double kFactor = 1.5;
  constexpr double kBendingBase = 1800.0; // kgf/cm², SY30
  constexpr double kShearBase = 1000.0;   // kgf/cm²
  pText->AddTable(3, 20, 1, 7);
  Header(pText, 1, {{"종  류", 7}, {Joined("강 널 말 뚝", "SY30", "%s (%s)"), 8}, {"비 고", 6}});
  // The base and the raised value are converted separately, so both sides of the printed equation
  // are in the project's unit, for example 1800× 1.5 = 2700.
  const auto remark = [&](double dBase)
  {
    CString r;
    r.Format("%.0f× %.1f = %.0f", Stress(dBase), kFactor, Stress(dBase * kFactor));
    return r;
  };
  // The bending label covers the tension and compression rows. The second row passes an empty text
  // for the same columns.
  MergeLabel(pText, 2, 3);
  pText->AddFormatText("$h$c$me2%s$m+03$c$me3%s$m+04$c$me7$f0%.0f$m+08$c$me5%s$m+06$n", "휨응력", "인 장",
                       Stress(kBendingBase * kFactor), remark(kBendingBase));
  pText->AddFormatText("$h$c$me2%s$m+03$c$me3%s$m+04$c$me7$f0%.0f$m+08$c$me5%s$m+06$n", "", "압 축",
                       Stress(kBendingBase * kFactor), remark(kBendingBase));
  pText->AddFormatText("$h$c$me6%s$m+07$c$me7$f0%.0f$m+08$c$me5%s$m+06$n", "전 단 응 력",
                       Stress(kShearBase * kFactor), remark(kShearBase));
  pText->AddText("$n$h");
}

// The allowable stress is 0.4 of the yield strength with no increase factor: 3000 gives 1200 and
// 4000 gives 1600 kgf/cm².
void COutDesignCondWriter::WriteRebarTable(CXLFormatText* pText) const
{
  pText->AddTable(2, 20, 1, 7);
  Header(pText, 1, {{"철근의 종류", 7}, {"항복점강도(fy)", 7}, {"허용응력(fca)", 7}});
  for (const auto& [name, fy] : {std::pair<const char*, double>{"SD30", 3000}, {"SD40", 4000}})
    pText->AddFormatText("$h$c$me6%s$m+07$c$me6$f0%.0f$m+07$c$me6$f0%.0f$m+07$n", name, Stress(fy),
                         Stress(0.4 * fy));
  pText->AddText("$n$h");
}

// nCode picks a row of kBolt and must be 0 to 3, as DesignCode ensures. Within a row the order is
// ordinary shear, high-strength shear, ordinary bearing, high-strength bearing, which differs from
// the order in which they are written.
void COutDesignCondWriter::WriteBoltTable(CXLFormatText* pText, LONG nCode) const
{
  // clang-format off
  static const double kBolt[4][4] = {{1350, 2250, 3150, 3600}, {1350, 1500, 3150, 3600},
                                     {1350, 1500, 3150, 3600}, {1170, 1300, 2730, 3120}};
  // clang-format on
  const double* v = kBolt[nCode];
  // The stresses are converted but not raised, because the increase is already in the figures:
  // 1350 / 1.5 and 1170 / 1.3 both give 900.
  pText->AddTable(4, 20, 1, 10);
  Header(pText, 1, {{"볼트의 종류", 4}, {"응력의 종류", 6}, {"허용응력", 6}, {"비 고", 5}});
  MergeLabel(pText, 2, 4);
  pText->AddFormatText("$h$c$me3%s$m+04$c$me5%s$m+06$c$me5$f0%.0f$m+06$c$me4%s$m+05$n", "보 통 볼 트",
                       "전 단", Stress(v[0]), "SS400 기준");
  pText->AddFormatText("$h$c$me3$m+04$c$me5%s$m+06$c$me5$f0%.0f$m+06$c$me4$m+05$n", "지 압", Stress(v[2]));
  MergeLabel(pText, 2, 4);
  pText->AddFormatText("$h$c$me3%s$m+04$c$me5%s$m+06$c$me5$f0%.0f$m+06$c$me4%s$m+05$n", "고장력 볼트",
                       "전 단", Stress(v[1]), "F8T 기준");
  // The cell holds either a sentence or a number, so it is made up as text first. Under code 3 the
  // sentence replaces v[3], which is then not printed.
  CString strBearing;
  if (nCode == 3)
    strBearing = "검산하지 않아도 좋다";
  else
    strBearing.Format("%0.f", Stress(v[3]));
  pText->AddFormatText("$h$c$me3$m+04$c$me5%s$m+06$c$me5%s$m+06$c$me4%s$m+05$n", "지 압", strBearing, "");
}

// The figures already include the increase, as 117 / 1.3 and 135 / 1.5 both give 90. No factor
// must be applied to them again.
void COutDesignCondWriter::WriteTimberTable(CXLFormatText* pText, LONG nCode) const
{
  struct Species
  {
    const char* szName;
    double dBending[2], dShear[2]; // code 3, other codes
  };
  // clang-format off
  static const Species kSpecies[4] = {
      {"소나무,해송,낙엽송,노송나무,솔송나무,미송", {117, 135}, {9.1, 10.5}},
      {"삼나무,가문비나무,미삼나무,전나무",         {91, 105},  {6.5, 7.5}},
      {"참나무",                                  {169, 195}, {18.2, 21}},
      {"밤나무,느티나무,졸참나무,너도밤나무",       {130, 150}, {13, 15}}};
  // clang-format on
  const int k = nCode == 3 ? 0 : 1;
  // Six rows and 22 columns, again given less one: two header rows and four species, with 14
  // columns of names and two stress columns of 4 each.
  pText->AddTable(5, 21, 2, 14);
  // The header is written by hand because it has two levels. The species heading spans both rows,
  // while the stress heading covers 8 columns of the first row with bending and shear beneath it.
  pText->AddMergeFormatText(1, 13, "$c%s", "목재의 종류");
  pText->AddText("$m+09$m+05");
  pText->AddMergeFormatText(0, 7, "$c%s", "허용응력");
  pText->AddText("$n");
  pText->AddText("$h$m+09$m+05");
  pText->AddMergeFormatText(0, 3, "$c%s", "휨");
  pText->AddText("$m+04");
  pText->AddMergeFormatText(0, 3, "$c%s", "전단");
  pText->AddText("$n$h");
  for (int i = 0; i < 4; ++i)
  {
    // The species come in pairs: entries 0 and 1 stand under 침엽수, 2 and 3 under 활엽수. Reordering or
    // adding to kSpecies means changing this grouping too.
    if (i % 2 == 0)
    {
      MergeLabel(pText, 2, 3);
      pText->AddMergeFormatText(1, 2, "$c%s", i == 0 ? "침엽수" : "활엽수");
    }
    // The group label takes 3 columns and the name 11, passed below as 9 + 2, so the stresses
    // begin at the header's column 14.
    pText->AddText("$m+03");
    pText->AddMergeFormatText(0, 10, "%s", kSpecies[i].szName);
    pText->AddText("$m+09$m+02");
    // Three decimals are needed because the shear values are small: 9.1 and 10.5 kgf/cm² would
    // lose much of their difference as whole numbers, the more so in a larger unit.
    pText->AddFormatText("$c$me3$c$f3%.3f$m+04$me3$c$f3%.3f$m+04$n", Stress(kSpecies[i].dBending[k]),
                         Stress(kSpecies[i].dShear[k]));
    pText->AddText("$h");
  }
}

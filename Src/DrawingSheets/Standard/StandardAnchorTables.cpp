// The standard sheet's anchor entries, the anchor length tally and the anchor material table.
#include "Standard/StandardAnchorTables.h"

#include "Member/SmartContainers.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Root/KsarDataStd.h"
#include "Shared/SectionAnchorForces.h"
#include "Shared/SheetTable.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Standard/KsarPagePyojun.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/StrandTension.h"
#include "Table/GridSkedraEx.h"
#include "Text/Rounding.h"
#include "Units/ForceUnits.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace
{
// The grouting note in DrawAnchorMaterialTable spells this diameter out as the text 0.105, so a
// change here must be made there too, or the printed formula no longer gives the printed volume.
constexpr double kBoreDiameterM = 0.105;

// "%.0f" and "%g" of a value.
CString Whole(double value)
{
  CString text;
  text.Format("%.0f", value);
  return text;
}
CString Shortest(double value)
{
  CString text;
  // Trailing zeros drop out, so 130.50 shows as 130.5, but only six significant digits are kept
  // and a value of a million or more turns to exponent form.
  text.Format("%g", value);
  return text;
}
} // namespace

// Elastic stretch as force times length over strand count, area and modulus. The force is first
// brought to newtons from kN or tonf, so that with mm and mm² the result comes out in mm.
double AnchorElongationMm(double dJackForce, BOOL bSI, double dFreeMm, double dStrands, double dAreaMm2)
{
  const double dForceN = dJackForce * (bSI ? kNPerKN : kNPerTonf);
  const double dDenominator = dStrands * dAreaMm2 * kStrandEpSi;
  // The negated comparison also catches a NaN denominator, which a plain test for <= 0 would let
  // through. A type without strands or area therefore gives 0 and not a division by zero.
  if (!(dDenominator > 0.0) || !std::isfinite(dForceN) || !std::isfinite(dFreeMm))
    return 0.0;
  return dForceN * dFreeMm / dDenominator;
}

// Walks the support levels in order and folds anchors of equal type and lengths into one entry per
// level. Lengths are stored in mm and leave here in m. With bForces the section checks run first,
// because each entry then picks its level's largest forces out of their results.
std::vector<CStandardAnchorEntry> GatherAnchorData(const CKsarOutDrawStd& set, LONG nSite, BOOL bForces)
{
  std::vector<CStandardAnchorEntry> entries;
  const CKsarObj* pSite = set.m_pDataStd ? set.m_pDataStd->GetTempObj(nSite) : nullptr;
  if (!pSite)
    return entries;
  // One check per design section, its forces kept by level.
  std::vector<CSectionAnchorForce> forces;
  if (bForces)
    for (LONG c = 0; c < pSite->GetDesignSecSize(); ++c)
      for (const CSectionAnchorForce& f : CollectSectionAnchorForces(set, nSite, c, set.m_anchorCheckRun))
        forces.push_back(f);

  std::vector<const CKsarSppStep*> levels;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
    levels.push_back(&step);
  // Sorted by step number, since the map's own order need not follow it; levels with equal numbers
  // keep their map order.
  std::stable_sort(levels.begin(), levels.end(),
                   [](const CKsarSppStep* a, const CKsarSppStep* b) { return a->GetStep() < b->GetStep(); });
  const BOOL bSI = set.m_pDataStd->IsSI();
  for (const CKsarSppStep* pStep : levels)
  {
    // The groups list runs parallel to the entries added from this index on. If level 2 starts at
    // entry 3, a match at groups position 1 raises the count of entry 4. Both lists must therefore
    // grow together, one push each per new group.
    const std::size_t nFirst = entries.size();
    std::vector<std::tuple<LONG, double, double, double>> groups; // type and lengths of each entry
    for (const CKsarEarthAnchor& anchor : SmartItems<const CKsarEarthAnchor>(pStep->m_mapEarthAnchor))
    {
      const CKsarRetainingWall* pWall = pSite->GetRetainingWall(anchor.GetKeyDataRWall());
      if (!pWall || !pWall->IsAnchor())
        continue;
      // The constant replaces a stored 0 before the key is built, so an anchor with 0 and one with
      // the constant written out fall into the same group.
      const double dExtra = anchor.GetLenExtra() == 0.0 ? kAnchorExtraLength : anchor.GetLenExtra();
      // Lengths are compared exactly, in the stored mm; the smallest difference opens a new entry
      // on the level.
      const auto key = std::make_tuple(anchor.GetIdxDB(), anchor.GetLenFree(), anchor.GetLenBond(), dExtra);
      const auto it = std::find(groups.begin(), groups.end(), key);
      if (it != groups.end())
      {
        entries[nFirst + static_cast<std::size_t>(it - groups.begin())].dCount += 1.0;
        continue;
      }
      groups.push_back(key);
      CStandardAnchorEntry entry;
      entry.nLevel = pStep->GetStep() + 1;
      entry.dFree = anchor.GetLenFree() * kMPerMm;
      entry.dBond = anchor.GetLenBond() * kMPerMm;
      entry.dExtra = dExtra * kMPerMm;
      entry.dCount = 1.0;
      // Without a type record the strand count and diameter stay 0, and so does the elongation
      // further down.
      if (const CKsarDBAnchor* pType = anchor.GetDBEarthAnchor())
      {
        // The stored value is an index that begins at two strands: index 0 gives 2, index 2 gives
        // 4.
        entry.dStrands = static_cast<double>(pType->m_nStrandIdx + 2);
        entry.dStrandDia = anchor.GetAnchorDia();
        entry.dStrandCount = entry.dStrands;
      }
      if (bForces)
      {
        // Forces are matched by level key alone, so all groups of a level get the same maxima.
        // Axial and jacking force are maximised separately by magnitude and may come from
        // different design sections.
        for (const CSectionAnchorForce& f : forces)
          if (f.strStepKey == pStep->GetKey())
          {
            entry.dAxialForce = std::max(entry.dAxialForce, std::fabs(f.dAxialForce));
            entry.dJackForce = std::max(entry.dJackForce, std::fabs(f.dJackForce));
          }
        const CKsarDBAnchor* pType = anchor.GetDBEarthAnchor();
        // Has to follow the loop over the forces, as it uses the final jacking force. The free
        // length is passed in mm straight from the anchor, not from the entry, which already holds
        // metres.
        entry.dElongation = pType ? AnchorElongationMm(entry.dJackForce, bSI, anchor.GetLenFree(), entry.dStrands,
                                                       pType->m_pWire->m_dArea)
                                  : 0.0;
      }
      entries.push_back(entry);
    }
  }
  return entries;
}

std::vector<CStandardStrand> MergeAnchorStrands(const std::vector<CStandardAnchorEntry>& entries)
{
  std::vector<CStandardStrand> strands;
  for (const CStandardAnchorEntry& e : entries)
  {
    // Exact equality is enough because the sizes are taken over from the records and not computed.
    // Ten anchors of one size on level 1 and six on level 3 become one strand row of 16.
    const auto it = std::find_if(strands.begin(), strands.end(), [&](const CStandardStrand& s)
                                 { return s.dDia == e.dStrandDia && s.dStrands == e.dStrandCount; });
    if (it != strands.end())
      it->dCount += e.dCount;
    else
      strands.push_back({e.dStrandDia, e.dStrandCount, e.dCount});
  }
  return strands;
}

void CKsarPagePyojun::DrawAnchorLengthTally(CSkedra* pDom)
{
  CKsarOutDrawStd& set = *GetSet();
  // Asking for forces runs the anchor check of each design section, which the material table
  // avoids by passing FALSE.
  const std::vector<CStandardAnchorEntry> entries = GatherAnchorData(set, m_nTemp, TRUE);
  const int n = static_cast<int>(entries.size());
  const double s = pDom->GetScaleDim();
  const CString unit = set.m_pDataStd->IsSI() ? "kN" : "tf";
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  // One heading row, n entry rows and a total row at index n + 1; with no entries the heading and
  // a total of zeros remain.
  grid.SetRowCount(n + 2);
  grid.SetColumnCount(12);
  for (int r = 0; r < n + 2; ++r)
    grid.SetRowHeight(r, 8.0 * s);
  // The single heights and widths set here and below override the uniform ones, so they must come
  // after the loops.
  grid.SetRowHeight(0, 12.0 * s);
  for (int c = 0; c < 12; ++c)
    grid.SetColumnWidth(c, 25.0 * s);
  grid.SetColumnWidth(0, 30.0 * s);
  grid.SetColumnWidth(10, 20.0 * s);
  grid.SetColumnWidth(4, 10.0 * s);
  const CString heads[12] = {"Anchor\nNo.",       "자 유 장\nm",     "정 착 장\nm",     "여 유 장\nm",
                             "E A",               "자 유 장 계\nm",  "정 착 장 계\nm",  "여 유 장 계\nm",
                             "설 계 축 력\n" + unit, "JACKING\nFORCE(" + unit + ")", "STRAND\n수", "늘 음 량"};
  for (int c = 0; c < 12; ++c)
    grid.SetTextMatrix(0, c, heads[c], 9);
  double dCount = 0, dFree = 0, dBond = 0, dExtra = 0;
  for (int r = 1; r <= n; ++r)
  {
    const CStandardAnchorEntry& e = entries[static_cast<std::size_t>(r - 1)];
    CString level;
    level.Format("%d단", static_cast<int>(e.nLevel));
    grid.SetTextMatrix(r, 0, level, 9);
    grid.SetTextMatrix(r, 1, FormatFixed3(e.dFree), 9);
    grid.SetTextMatrix(r, 2, FormatFixed3(e.dBond), 9);
    grid.SetTextMatrix(r, 3, FormatFixed3(e.dExtra), 9);
    grid.SetTextMatrix(r, 4, Whole(e.dCount), 9);
    // Lengths times the count: 12 anchors of 8.5 m free length show 102.000.
    grid.SetTextMatrix(r, 5, FormatFixed3(e.dCount * e.dFree), 9);
    grid.SetTextMatrix(r, 6, FormatFixed3(e.dCount * e.dBond), 9);
    grid.SetTextMatrix(r, 7, FormatFixed3(e.dCount * e.dExtra), 9);
    grid.SetTextMatrix(r, 8, FormatFixed3(e.dAxialForce), 9);
    grid.SetTextMatrix(r, 9, FormatFixed3(e.dJackForce), 9);
    grid.SetTextMatrix(r, 10, Whole(e.dStrands), 9);
    grid.SetTextMatrix(r, 11, FormatFixed3(e.dElongation), 9);
    // The totals add the unrounded products, so they can differ in the last digit from a sum of
    // the printed rows.
    dCount += e.dCount;
    dFree += e.dCount * e.dFree;
    dBond += e.dCount * e.dBond;
    dExtra += e.dCount * e.dExtra;
  }
  // The label spans columns 0 to 3, as lengths of single anchors have no meaningful sum. The
  // force, strand and elongation columns of this row stay empty for the same reason.
  grid.SetMergeCol(n + 1, 0, 3, 1);
  grid.SetTextMatrix(n + 1, 0, "합 계", 9);
  grid.SetTextMatrix(n + 1, 4, Whole(dCount), 9);
  grid.SetTextMatrix(n + 1, 5, FormatFixed3(dFree), 9);
  grid.SetTextMatrix(n + 1, 6, FormatFixed3(dBond), 9);
  grid.SetTextMatrix(n + 1, 7, FormatFixed3(dExtra), 9);
  FinishGrid(grid, *pDom);
}

void CKsarPagePyojun::DrawAnchorMaterialTable(CSkedra* pDom)
{
  CKsarOutDrawStd& set = *GetSet();
  const std::vector<CStandardAnchorEntry> entries = GatherAnchorData(set, m_nTemp, FALSE);
  const std::vector<CStandardStrand> strands = MergeAnchorStrands(entries);
  const int k = static_cast<int>(strands.size());
  // N is the number of anchors, F their total free length and X their total bond length, both in
  // m.
  double N = 0, F = 0, X = 0;
  for (const CStandardAnchorEntry& e : entries)
  {
    N += e.dCount;
    F += e.dCount * e.dFree;
    X += e.dCount * e.dBond;
  }
  // Adds a fixed 1.5 m per anchor, not the entries' extra length. With N = 10, F = 80 and X = 50
  // this gives 15 + 50 + 80 = 145.
  const double P = RoundHalfUp(1.5 * N + X + F, 3);
  // Uses the already rounded P, the same value the note prints. Continuing the example, (150 + 160
  // + 145) = 455 m times the bore area of about 0.008659 m² gives 3.940 m³.
  const double V = RoundHalfUp((3.0 * X + 2.0 * F + P) * std::numbers::pi / 4.0 * kBoreDiameterM * kBoreDiameterM, 3);
  const double s = pDom->GetScaleDim();
  CGridSkedraEx grid(pDom);
  StartGrid(grid, *pDom);
  // Heading, drilling, k strand rows, grouting and assembly. With k = 2 the strands take rows 2
  // and 3, grouting row 4 and assembly row 5.
  grid.SetRowCount(k + 4);
  grid.SetColumnCount(5);
  for (int r = 0; r < k + 4; ++r)
    grid.SetRowHeight(r, 10.0 * s);
  const double widths[5] = {50, 50, 10, 20, 80};
  for (int c = 0; c < 5; ++c)
    grid.SetColumnWidth(c, widths[c] * s);
  auto row = [&grid](int r, const CString& a, const CString& b, const CString& c, const CString& d, const CString& e)
  {
    const CString texts[5] = {a, b, c, d, e};
    for (int col = 0; col < 5; ++col)
      grid.SetTextMatrix(r, col, texts[col], 9);
  };
  row(0, "공 종", "규 격", "단 위", "수 량", "비고");
  CString note;
  note.Format("%g+%g", F, X);
  row(1, "어스앙카 천공", "토사(크롤라드릴)", "M", Shortest(F + X), note);
  for (int j = 0; j < k; ++j)
  {
    const CStandardStrand& strand = strands[static_cast<std::size_t>(j)];
    CString strSize;
    strSize.Format("φ%gX%g", strand.dDia, strand.dStrands);
    note.Format("%g+(1.5X%.0f공)=%gm", F + X, N, P);
    // The work name stands only in the first strand row; further sizes leave it blank and read as
    // its continuation.
    row(2 + j, j == 0 ? "PC연선 제작설치" : "", strSize, "공", Whole(strand.dCount), note);
  }
  note.Format("π/4X0.105²X(%g+%gX2+%gX3)=%.3fm³", P, F, X, V);
  row(k + 2, "GROUTING", "EARTH-ANCHOR", "공", Whole(N), note);
  row(k + 3, "P.C콘 조립및인장", "", "공", Whole(N), "");
  FinishGrid(grid, *pDom);
}

// The deck quantity table of the deck plan: the plates of every deck, then the bearing beams, deck
// middle piles and girder bracing of all decks with their lengths and weights.
#include "Set/KsarOutDrawStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLMidPile.h"
#include "Member/SmartContainers.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Shared/SheetTable.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Units/ForceUnits.h"
#include "Values/Vector.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// One summary row: whether any member was visited, the last member's section, the sums.
struct SMemberRow
{
  bool bAny = false;
  const CDBMatBeam* pLast = nullptr;
  double dLength = 0.0;
  double dWeight = 0.0; // kgf (N in SI)
};

// Adds a member: its section is remembered, its 3-D length counted when both ends exist.
void AddMember(SMemberRow& row, const CKsarSmartData& member, const CDBMatBeam* pSection, double dUnit)
{
  row.bAny = true;
  row.pLast = pSection;
  CVector a, b;
  if (!member.GetBeamPosStt(a) || !member.GetBeamPosEnd(b))
    return;
  const double dLength = (b - a).GetLength();
  if (!std::isfinite(dLength))
    return;
  row.dLength += dLength;
  if (pSection && std::isfinite(pSection->m_dWeight))
    row.dWeight += dLength * pSection->m_dWeight * dUnit;
}
} // namespace

LONG CKsarOutDrawStd::DrawBokgongPlanTable(CSkedra* pDom, LONG nTemp, LONG, LONG /*nRows*/, CDPoint origin,
                                           int bShade, CString strTitle, CBasicConcInfo*, LONG)
{
  if (nTemp == -1)
    return -1;
  const CKsarObj* pSite = GetSite(nTemp);
  if (!pDom || !pSite)
    return -1;
  const CKsarDBDefault* pCatalogue = m_pDBDataStd ? m_pDBDataStd->m_pDBDefault.get() : nullptr;
  const bool bSI = m_pDataStd->IsSI() != FALSE;
  const double dUnit = bSI ? kNPerKgf : 1.0;
  const double dTotalUnit = bSI ? kKNPerN : kTonfPerKgf;

  struct SRow
  {
    CString text[7];
  };
  std::vector<SRow> rows;
  SMemberRow bearing, piles, bracing;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(pSite->m_mapLinning))
  {
    SRow row;
    row.text[0] = deck.GetLinningName();
    const CKsarDBBokgong* pPlate = pCatalogue ? pCatalogue->GetBokgong(deck.GetIdxBokgong()) : nullptr;
    const CKsarDBMainGirder* pGirder =
        pCatalogue ? pCatalogue->GetJuhyeung(deck.GetIdxMainGirder()) : nullptr;
    if (pPlate)
    {
      const double dPlates = static_cast<double>(deck.GetLinningBoardSize());
      const double dArea = pPlate->m_dDim[3], dWeight = pPlate->m_dDim[4] * dUnit;
      row.text[1] = pPlate->m_strName;
      row.text[3] = FormatFixed3(dArea);
      row.text[4] = FormatFixed3(dWeight);
      row.text[5] = FormatFixed3(dPlates * dArea);
      row.text[6] = FormatFixed3(dWeight * dPlates * dTotalUnit);
    }
    if (pGirder)
      row.text[2] = pGirder->m_pBeam->m_strName;
    rows.push_back(row);
    for (const CKsarBearingBeam& m : SmartItems<const CKsarBearingBeam>(deck.GetMapBearing()))
      AddMember(bearing, m, m.GetBeam(), dUnit);
    for (const CKsarLMidPile& m : SmartItems<const CKsarLMidPile>(deck.GetMapMidPile()))
      AddMember(piles, m, m.GetDBMatBeam(), dUnit);
    for (const CKsarGirderBracing& m : SmartItems<const CKsarGirderBracing>(deck.GetMapGirderBracing()))
      AddMember(bracing, m, m.GetBeam(), dUnit);
  }
  for (const auto& [pName, pSum] :
       {std::pair{"주형받침보", &bearing}, std::pair{"중간파일", &piles}, std::pair{"브레이싱", &bracing}})
  {
    if (!pSum->bAny)
      continue;
    SRow row;
    row.text[0] = pName;
    row.text[1] = row.text[3] = "-";
    if (pSum->pLast)
    {
      row.text[2] = pSum->pLast->m_strName;
      row.text[4] = FormatFixed3(pSum->pLast->m_dWeight * dUnit);
    }
    row.text[5] = FormatFixed3(pSum->dLength);
    row.text[6] = FormatFixed3(pSum->dWeight * dTotalUnit);
    rows.push_back(row);
  }

  const LONG r = static_cast<LONG>(rows.size()) + 1;
  CSheetTable table(*this, *pDom, m_nTableScale, origin);
  CGridSkedraEx& grid = table.Grid();
  table.SetColumns({25, 40, 40, 30, 30, 30, 30});
  // A longer request is cut to the entries and one empty row, a shorter one grows to them, so the
  // grid always has the entries' rows plus one.
  grid.SetRowCount(static_cast<int>(r + 1));
  grid.SetMargin(5.0);
  if (bSI)
    table.SetHeader({"구   분", "Type", "강종", "복개면적\n(㎡)", "개당중량\n(N/ea or N/m)",
                     "면적 or 길이\n(㎡ or m)", "총중량\n(KN)"});
  else
    table.SetHeader({"구   분", "Type", "강종", "복개면적\n(㎡)", "개당중량\n(Kgf/ea or Kgf/m)",
                     "면적 or 길이\n(㎡ or m)", "총중량\n(tonf)"});
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    for (int c = 0; c < 7; ++c)
      grid.SetTextMatrix(i + 1, c, rows[static_cast<std::size_t>(i)].text[c]);
  table.SetRowHeights(6.0, 12.0);
  table.Finish(bShade, strTitle);
  return r;
}

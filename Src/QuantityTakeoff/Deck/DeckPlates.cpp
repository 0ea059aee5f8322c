// CKsarOutBMObj::MakeBMBokgong: the deck plates of the lining boards and the user-defined deck areas
// of every deck in use.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Deck/KsarLinning.h"
#include "Deck/KsarUserDefLinning.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Units/LengthUnits.h"

#include <cmath>

double CKsarOutBMObj::GetUserDeckArea(const CVectorArray& outline)
{
  // Shoelace rule in millimetres, closed from the last point back to the first.
  double dSum = 0.0;
  const INT_PTR n = outline.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CVector& a = outline[i];
    const CVector& b = outline[(i + 1) % n];
    dSum += (a.x * kMmPerM) * (b.y * kMmPerM) - (b.x * kMmPerM) * (a.y * kMmPerM);
  }
  return std::fabs(dSum / 2.0) * kM2PerMm2;
}

void CKsarOutBMObj::MakeBMBokgong()
{
  const CKsarDBDefault* pDB = m_pTempObj ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pDB)
    return;
  CBMDataTempList& list = m_arrBMData[kDeck];
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    const CKsarDBBokgong* pPlate = pDB->GetBokgong(deck.GetIdxBokgong());
    if (!deck.IsUse() || !pPlate)
      continue;
    CBMDataTemp plate = bm::NewRecord(55);
    plate.m_strSize[0] = pPlate->m_strName;
    plate.m_strSection.Format("%gx%gx%g", pPlate->m_dDim[1], pPlate->m_dDim[0], pPlate->m_dDim[2]);
    plate.m_nUnitCode = 1;
    plate.m_strUnit = "㎡";
    const double dArea = pPlate->m_dDim[3];
    // Plate records carry no calculation formula.
    const auto add = [&list](const CBMDataTemp& r, double d)
    {
      const INT_PTR n = list.GetSize();
      bm::AddMeasured(list, r, bm::LengthText(d), d);
      if (list.GetSize() > n)
        list.GetAt(n)->m_strCalcFormula.Empty();
    };
    for (INT_PTR i = 0; i < deck.GetLinningBoardSize(); ++i)
      add(plate, dArea);
    // Each user area is numbered in map order, so that several areas stay apart when merged.
    int nArea = 0;
    for (CKsarUserDefLinning& area : SmartItems<CKsarUserDefLinning>(deck.GetMapUserDefLinning()))
    {
      const double d = GetUserDeckArea(area.GetPolygon());
      CBMDataTemp r = plate;
      r.m_strSize[0].Format("사용자 정의복공%d", ++nArea);
      r.m_strSection = r.m_strSize[0];
      add(r, d);
    }
  }
}

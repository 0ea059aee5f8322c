// CKsarOutBMObj::MakeBMJuhyeungBracingMid and MakeBMJuhyeungBracing: one place per girder bracing of
// every deck in use with main girders.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Sections/DBMatBeam.h"

#include "Arrays/VectorArray.h"
#include "Solvers/Tolerance.h"
#include "Text/Rounding.h"

void CKsarOutBMObj::MakeBMJuhyeungBracingMid()
{
  AddGirderBracing(63);
}

void CKsarOutBMObj::MakeBMJuhyeungBracing()
{
  AddGirderBracing(60);
}

void CKsarOutBMObj::AddGirderBracing(LONG nCode)
{
  const CKsarDBDefault* pDB = m_pTempObj ? GetDBDefaultOfTemp(m_pTempObj) : nullptr;
  if (!pDB)
    return;
  CBMDataTempList& list = m_arrBMData[kDeck];
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(m_pTempObj->m_mapLinning))
  {
    if (!deck.IsUse() || deck.GetMainGirderSize() == 0)
      continue;
    CVectorArray entries;
    m_pTempObj->GetJuHyeungBracingData(deck.GetKey(), entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
    {
      // (length, girder value, catalogue index)
      const CVector& entry = entries[i];
      if (!CompareValue(entry.y, 0.0, ">", 0.00001))
        continue;
      const CKsarDBBracing* pType = pDB->GetBokBracing(TruncToInt(entry.z));
      if (!pType || !pType->m_pSection5)
        continue;
      // One place per bracing; its length goes into the size text, not into the quantity.
      CBMDataTemp r = bm::NewRecord(nCode);
      r.m_strSize[0] = pType->m_pSection5->m_strName;
      r.m_strSize[1].Format("L=%.3fm", entry.x);
      r.m_nUnitCode = 3;
      r.m_strUnit = "개소";
      bm::AddCounted(list, r, 1);
    }
  }
}

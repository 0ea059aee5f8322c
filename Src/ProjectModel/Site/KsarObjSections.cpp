// The site's design sections (keyed), legacy analysis sections (in order), earthwork sections and
// groutings: lookups, additions and removals.
#include "Site/KsarObj.h"

#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Member/SmartContainers.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/OwnedList.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarTMidPile.h"
#include "Units/LengthUnits.h"

#include "Model/TDM_Manager.h"
#include "ObjectContainers.h"
#include "VxEntityObj.h"

#include <algorithm>
#include <memory>

CKsarMapSoilAnalysis* CKsarObj::GetDesingSec(const CString& strKey) const
{
  return GetSmartData<CKsarMapSoilAnalysis>(m_mapDesignSec, strKey);
}

namespace
{
// The i-th member of the class in map order (members of another class skipped), or null.
template <class T>
T* GetSmartDataAt(const CMapStringToPtr& map, LONG i)
{
  // Counts only members of class T, so an index is a position among those and not among all map
  // entries. A negative or too large index runs through the map and gives null.
  LONG n = 0;
  for (T& data : SmartItems<T>(map))
    if (n++ == i)
      return &data;
  return nullptr;
}

// The design section and side-record index of analysed side n, found by counting the side records
// with the analysis flag set over the design sections in order.
struct AnalysedSide
{
  // Null here, together with the index of -1, means that no such side was found; callers test this
  // pointer before using the result.
  CKsarMapSoilAnalysis* pSection = nullptr;
  LONG nIndex = -1;
};

AnalysedSide FindAnalysedSide(const CKsarObj& site, LONG n)
{
  if (n < 0)
    return {};
  // Starts at -1 so that the first flagged record becomes side 0. If section 0 has flags 1, 0, 1
  // and section 1 has 0, 1, then side 2 is record 1 of section 1.
  LONG nCount = -1;
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
  {
    CKsarMapSoilAnalysis* pSection = site.GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    if (!pDanmyun)
      continue;
    for (INT_PTR k = 0; k < pDanmyun->GetAnalysisSoilInfoSize(); ++k)
    {
      const CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(static_cast<LONG>(k));
      // The count must stay behind the flag test: it goes up only for flagged records, while k
      // still counts all of them.
      if (pInfo && pInfo->m_bAnalysis && ++nCount == n)
        return {pSection, static_cast<LONG>(k)};
    }
  }
  return {};
}
} // namespace

CKsarMapSoilAnalysis* CKsarObj::GetDesingSec(LONG i) const
{
  return GetSmartDataAt<CKsarMapSoilAnalysis>(m_mapDesignSec, i);
}

// Gives the index under which GetDesingSec returns this very object, comparing pointers and not
// keys; -1 when it is null or not in the map.
LONG CKsarObj::GetIdxAnalysis(const CKsarMapSoilAnalysis* pSection) const
{
  if (!pSection)
    return -1;
  for (LONG i = 0; i < GetDesignSecSize(); ++i)
    if (GetDesingSec(i) == pSection)
      return i;
  return -1;
}

// The new section carries the same GUID that it is filed under. Key and site are set before the
// move, because pNew is empty afterwards.
CKsarMapSoilAnalysis* CKsarObj::AddDesignSec()
{
  auto pNew = std::make_unique<CKsarMapSoilAnalysis>();
  const CString strKey = CVxEntityObj::CreateGUID();
  pNew->SetKeyDataEarthWork(strKey);
  pNew->SetTempObj(this);
  return SetSmartData(m_mapDesignSec, strKey, std::move(pNew));
}

void CKsarObj::RemoveDesignSec(const CString& strKey)
{
  MapRemove<CKsarMapSoilAnalysis, CKsarSmartData>(m_mapDesignSec, strKey);
}

// With bAll set the key is ignored and the whole map is cleared. Without it, an empty key does
// nothing.
void CKsarObj::DeleteDesingSec(BOOL bAll, const CString& strKey)
{
  if (bAll)
    DeleteSmartMap<CKsarMapSoilAnalysis>(m_mapDesignSec);
  else if (!strKey.IsEmpty())
    RemoveDesignSec(strKey);
}

// A negative count is ignored and leaves the list as it is.
void CKsarObj::MakeAnalysis(LONG n)
{
  if (n < 0)
    return;
  ResizeObArray<CKsarSoilAnalysis>(m_arrAnalysis, n);
}

CKsarSoilAnalysis* CKsarObj::AddAnalysis(LONG nPos)
{
  CKsarSoilAnalysis* p = AddOwnedAt<CKsarSoilAnalysis>(m_arrAnalysis, nPos);
  p->SetTempObj(this);
  return p;
}

CKsarSoilAnalysis* CKsarObj::GetAnalysis(LONG i) const
{
  return GetOwnedAt<CKsarSoilAnalysis>(m_arrAnalysis, i);
}

void CKsarObj::RemoveAnalysis(LONG i)
{
  RemoveOwnedAt(m_arrAnalysis, i);
}

CKsarGrouting* CKsarObj::GetGrouting(const CString& strKey) const
{
  return GetSmartData<CKsarGrouting>(m_mapGrouting, strKey);
}

CKsarGrouting* CKsarObj::GetGroutingAtGroup(LONG /*nUnused*/) const
{
  return nullptr;
}

CKsarGrouting* CKsarObj::AddGrouting()
{
  auto pNew = std::make_unique<CKsarGrouting>();
  pNew->SetTempObj(this);
  // The grouting brings its own key, which has to be read before the pointer is moved into the
  // map.
  const CString strKey = pNew->GetKey();
  return SetSmartData(m_mapGrouting, strKey, std::move(pNew));
}

void CKsarObj::RemoveGrouting(const CString& strKey)
{
  MapRemove<CKsarGrouting, CKsarSmartData>(m_mapGrouting, strKey);
}

CKsarTogongDanmyun* CKsarObj::GetTogongDanmyun(const CString& strKey) const
{
  return GetSmartData<CKsarTogongDanmyun>(m_mapTogongDanmyun, strKey);
}

// The index is a position in map order, so it may name another section after one is added or
// removed; the key does not shift.
CKsarTogongDanmyun* CKsarObj::GetTogongDanmyun(LONG i) const
{
  return GetSmartDataAt<CKsarTogongDanmyun>(m_mapTogongDanmyun, i);
}

CKsarTogongDanmyun* CKsarObj::AddTogongDanmyun()
{
  auto pNew = std::make_unique<CKsarTogongDanmyun>();
  const CString strKey = CVxEntityObj::CreateGUID();
  pNew->SetKeyDataEarthWork(strKey);
  pNew->SetTempObj(this);
  return SetSmartData(m_mapTogongDanmyun, strKey, std::move(pNew));
}

void CKsarObj::RemoveTogongDanmyun(const CString& strKey)
{
  MapRemove<CKsarTogongDanmyun, CKsarSmartData>(m_mapTogongDanmyun, strKey);
}

// n runs over the flagged side records of all design sections, not over the records of one. A side
// that was found always has a cross-section record, so GetDanmyun needs no further test here.
CKsarAnalysisSoilInfo* CKsarObj::GetAnalysisSoilInfoByAna(LONG n) const
{
  const AnalysedSide side = FindAnalysedSide(*this, n);
  return side.pSection ? side.pSection->GetDanmyun()->GetAnalysisSoilInfo(side.nIndex) : nullptr;
}

LONG CKsarObj::GetAnalysisSoilInfoIndex(LONG n) const
{
  return FindAnalysedSide(*this, n).nIndex;
}

// May rebuild the model lists of any design section, not only of the one holding side n, and does
// so even when n then turns out not to exist and null is returned.
CTDM_Manager* CKsarObj::GetSoilTDMManager(LONG n, BOOL bConstruction)
{
  // Sections whose model list of the asked kind is short get it rebuilt (the construction-stage
  // list with its own routine, so the asked list is the one that grows). Both lists hold one model
  // per elastic-analysis input, so a list of that length is never rebuilt (its results stay).
  for (LONG i = 0; i < GetDesignSecSize(); ++i)
  {
    CKsarMapSoilAnalysis* pSection = GetDesingSec(i);
    if (!pSection)
      continue;
    const INT_PTR nSides = pSection->GetElasticAnalySisSize();
    if (bConstruction && pSection->GetConTDMSize() < nSides)
      pSection->MakeConTDM();
    else if (!bConstruction && pSection->GetTDMSize() < nSides)
      pSection->MakeTDM();
  }
  const AnalysedSide side = FindAnalysedSide(*this, n);
  if (!side.pSection)
    return nullptr;
  // nIndex is the position among all side records of the section, flagged or not, so the model
  // lists must keep the order of those records. The elastic-analysis inputs are read with the same
  // index.
  return bConstruction ? side.pSection->GetConTDM(side.nIndex) : side.pSection->GetTDM(side.nIndex);
}

CKsarSoilElasticAnalySis* CKsarObj::GetSoilElasticAnalySis(LONG n) const
{
  const AnalysedSide side = FindAnalysedSide(*this, n);
  return side.pSection ? side.pSection->GetElasticAnalySis(side.nIndex) : nullptr;
}

// Null when the side does not exist, and also when its section holds no input at that index.
CKsarMapSoilAnalysis* CKsarObj::GetAnalysisByElas(LONG n) const
{
  // The section that holds the input of analysed side n.
  const AnalysedSide side = FindAnalysedSide(*this, n);
  return side.pSection && side.pSection->GetElasticAnalySis(side.nIndex) ? side.pSection : nullptr;
}

// Returns nothing; it writes the missing top and bottom levels into the section's middle-pile
// record.
void CKsarObj::GetDanmyeonBearingBeamPoint(LONG nSec)
{
  const CKsarMapSoilAnalysis* pSection = GetDesingSec(nSec);
  CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pDanmyun)
    return;
  CKsarDanmyunMidPile& mid = pDanmyun->GetMidPile();
  // The three arrays are read in parallel, so the shortest one sets the limit and surplus items in
  // the others are left alone.
  const INT_PTR n = std::min({mid.m_arrIndex.GetSize(), mid.m_arrValue4.GetSize(), mid.m_arrValue5.GetSize()});
  for (INT_PTR i = 0; i < n; ++i)
  {
    // Only a row with both levels at zero is filled. A level already present is kept, and a
    // repeated call does not change rows filled earlier.
    if (mid.m_arrValue4[i] != 0.0 || mid.m_arrValue5[i] != 0.0)
      continue;
    LONG nAt = 0;
    for (const CKsarTMidPile& pile : SmartItems<const CKsarTMidPile>(m_mapTMidPile))
    {
      CVector s, e;
      // The counter must come first in the test so that it moves on for each pile; m_arrIndex
      // holds a position in map order. When the pile has no end points, the row stays at zero.
      if (nAt++ == static_cast<LONG>(mid.m_arrIndex[i]) && ksar::support::GetBeamEnds(&pile, s, e))
      {
        // The higher end goes to m_arrValue4 and the lower to m_arrValue5, whichever way the pile
        // was drawn. Ends at -3 m and 12.5 m give 12500 and -3000.
        mid.m_arrValue4[i] = std::max(s.z, e.z) * kMmPerM;
        mid.m_arrValue5[i] = std::min(s.z, e.z) * kMmPerM;
        break;
      }
    }
  }
}

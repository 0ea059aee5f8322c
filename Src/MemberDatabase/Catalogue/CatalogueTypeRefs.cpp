// The catalogue's own references between its lists: one walk over every stored index field of
// the catalogue's records that names an entry of another list, behind the count, shift and range
// answers of the reference guard.
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// The index of the first retaining-wall type of that name; -1 for none.
LONG SoilWallIndexOf(const CKsarDBDefault& db, const CString& strName)
{
  for (LONG i = 0; i < db.GetSoilWallSize(); ++i)
    if (db.GetRetainingWall(i, 0)->m_strName == strName)
      return i;
  return -1;
}

// Calls visit(LONG&) on every stored index of the catalogue's records into the list.
template <class Visit> void ForEachTypeRef(const CKsarDBDefault& catalogue, ECatalogueList list, Visit visit)
{
  auto& db = const_cast<CKsarDBDefault&>(catalogue);
  switch (list)
  {
  case ECatalogueList::Hwata:
    for (LONG i = 0; i < db.GetStrutSize(); ++i)
    {
      visit(db.GetStrut(i)->m_nHwataIndex);
      visit(db.GetStrut(i)->m_pBracket->m_nHwataIndex);
    }
    break;
  case ECatalogueList::Plate:
    for (LONG i = 0; i < db.GetStrutSize(); ++i)
    {
      CKsarDBStrut* strut = db.GetStrut(i);
      visit(strut->m_nPlateIndex);
      visit(strut->m_pBracket->m_nPlateIndex);
      for (LONG k = 0; k < strut->GetHwataSize(); ++k)
        visit(strut->GetHwata(k)->m_nPlateIndex);
    }
    for (LONG i = 0; i < db.GetHwataSize(); ++i)
      visit(db.GetHwata(i)->m_nPlateIndex);
    break;
  case ECatalogueList::PlateTie:
    // -1: the form has no plate.
    for (LONG i = 0; i < db.GetTieRodSize(); ++i)
      for (LONG* pIndex : {&db.GetTieRod(i)->m_nPlateHIdx, &db.GetTieRod(i)->m_nPlateCIdx})
        if (*pIndex >= 0)
          visit(*pIndex);
    break;
  case ECatalogueList::PlateRockBolt:
    for (LONG i = 0; i < db.GetRockBoltSize(); ++i)
      visit(db.GetRockBolt(i)->m_nPlateIndex);
    break;
  case ECatalogueList::PlateSoilNail:
    for (LONG i = 0; i < db.GetSoilNailSize(); ++i)
      visit(db.GetSoilNail(i)->m_nPlateIndex);
    break;
  case ECatalogueList::PlateRaker:
    for (LONG i = 0; i < db.GetRakerSize(); ++i)
      visit(db.GetRaker(i)->m_nPlateIndex);
    break;
  case ECatalogueList::SoilWall:
    // The mixed walls' plan wall by index, their components by name: a name is a use of the type it
    // names but stays as it is when the list is renumbered.
    for (LONG i = 0; i < db.GetSoilWallMixSize(); ++i)
    {
      CKsarDBMixSoilWallDB* pMix = db.GetSoilWallMix(i);
      visit(pMix->m_nPlanWallIndex);
      for (LONG k = 0; k < pMix->GetSoilWallSize(); ++k)
        if (LONG nNamed = SoilWallIndexOf(db, pMix->GetRetainingWall(k)->m_strName); nNamed >= 0)
          visit(nNamed);
    }
    break;
  default:
    break;
  }
}
} // namespace

LONG CKsarDBDefault::CountTypeRefs(ECatalogueList list, LONG nIndex) const
{
  LONG n = 0;
  ForEachTypeRef(*this, list, [&](LONG& ref) { n += ref == nIndex ? 1 : 0; });
  return n;
}

void CKsarDBDefault::ShiftTypeRefs(ECatalogueList list, LONG nFrom, LONG nDelta)
{
  ForEachTypeRef(*this, list,
                 [&](LONG& ref)
                 {
                   if (ref >= nFrom)
                     ref += nDelta;
                 });
}

LONG CKsarDBDefault::MaxTypeRefUsed(ECatalogueList list) const
{
  LONG nMax = -1;
  ForEachTypeRef(*this, list, [&](LONG& ref) { nMax = std::max(nMax, ref); });
  return nMax;
}

LONG CKsarDBDefault::CountTypeRefsOutOfRange(ECatalogueList list, LONG nListSize) const
{
  LONG n = 0;
  ForEachTypeRef(*this, list, [&](LONG& ref) { n += ref < 0 || ref >= nListSize ? 1 : 0; });
  return n;
}

void CKsarDBDefault::RenameTypeRefs(ECatalogueList list, const CString& strOld, const CString& strNew)
{
  if (list != ECatalogueList::SoilWall || strOld == strNew)
    return;
  for (LONG i = 0; i < GetSoilWallMixSize(); ++i)
  {
    CKsarDBMixSoilWallDB* pMix = GetSoilWallMix(i);
    for (LONG k = 0; k < pMix->GetSoilWallSize(); ++k)
      if (CString& strName = pMix->GetRetainingWall(k)->m_strName; strName == strOld)
        strName = strNew;
  }
  for (LONG i = 0; i < GetGroutingSize(); ++i)
  {
    CKsarDBGrouting* pGrouting = GetGrouting(i);
    if (pGrouting->IsExistRetWallInfo(strOld))
      pGrouting->SetChangeRetWallInfo(strOld, strNew);
    if (pGrouting->m_strSoilWall == strOld)
      pGrouting->m_strSoilWall = strNew;
  }
}

void CKsarDBDefault::DropTypeRefs(ECatalogueList list, const CString& strName)
{
  if (list != ECatalogueList::SoilWall)
    return;
  const CString strFirst = GetSoilWallSize() > 0 ? GetRetainingWall(0, 0)->m_strName : CString();
  for (LONG i = 0; i < GetGroutingSize(); ++i)
  {
    CKsarDBGrouting* pGrouting = GetGrouting(i);
    for (CMapStringToString* pMap :
         {&pGrouting->m_mapRowType, &pGrouting->m_mapOffsetType, &pGrouting->m_mapShape,
          &pGrouting->m_mapSpan, &pGrouting->m_mapOffset, &pGrouting->m_mapOffset1, &pGrouting->m_mapDia})
      pMap->RemoveKey(strName);
    if (pGrouting->m_strSoilWall == strName)
      pGrouting->m_strSoilWall = strFirst;
  }
}

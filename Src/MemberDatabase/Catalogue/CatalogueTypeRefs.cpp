// The catalogue's own references between its lists: one walk over every stored index field of
// the catalogue's records that names an entry of another list, behind the count, shift and range
// answers of the reference guard.
#include "Catalogue/KsarDBDefault.h"

#include <algorithm>
#include <initializer_list>

namespace
{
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

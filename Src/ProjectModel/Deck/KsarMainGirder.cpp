// The main girder: copy, stream and its catalogue type.
#include "Deck/KsarMainGirder.h"

#include "Deck/DeckStream.h"
#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"

// The wall-crossing flag and count lie outside m_d and so keep the target's own values.
CKsarMainGirder& CKsarMainGirder::operator=(const CKsarMainGirder& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarMainGirder::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarMainGirder::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarMainGirder>(pSrc);
}

void CKsarMainGirder::Serialize(CArchive& ar)
{
  // One lambda serves reading and writing, so the order of its calls is the file layout and must
  // not change. It differs from the declaration order: the number goes before the point list.
  SerializeMember(
      ar, *this, m_d, 1, "CKsarMainGirder",
      [](CArchive& a, CData& f, int v)
      {
        IoAll(a, f.m_strKeyLinning, f.m_bTakeOff);
        IoXy(a, f.m_ptStt);
        IoXy(a, f.m_ptEnd);
        IoAll(a, f.m_nIdxBokgong, f.m_nIdxDB);
        for (CDPoint& pt : f.m_ptValue7)
          IoXy(a, pt);
        IoAll(a, f.m_dValue8, f.m_vStt, f.m_vEnd, f.m_nNumber);
        f.m_arrValue11.Serialize(a);
        // Records of version 0 end before the stiffener fields, so these are read only from
        // version 1 on.
        if (v > 0)
          IoAll(a, f.m_bStiffner, f.m_nStiffnerCount);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

// Looked up afresh on each call, so a new index takes effect at once.
CKsarDBMainGirder* CKsarMainGirder::GetDBData() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetJuhyeung(m_d.m_nIdxDB) : nullptr;
}

// The catalogue entry keeps ownership of the section; callers must not delete the pointer.
CDBMatBeam* CKsarMainGirder::GetBeam() const
{
  const CKsarDBMainGirder* p = GetDBData();
  return p ? p->m_pBeam.get() : nullptr;
}

CString CKsarMainGirder::GetStrBeamType() const
{
  const CDBMatBeam* p = GetBeam();
  return p ? p->m_strName : CString();
}

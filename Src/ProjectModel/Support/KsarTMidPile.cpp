// The strut middle pile: stream (with its two retired bracket records), copy and catalogue type.
#include "Support/KsarTMidPile.h"

#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBMidPile.h"

namespace
{
constexpr int kTMidPileVersion = 3;
} // namespace

void CKsarTMidPile::IoData(CArchive& ar, CData& d, int nVersion)
{
  Io(ar, d.m_nIdxDB);
  IoDiscardTexts(ar, 3);
  IoDiscardDoubles(ar, 6);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd, d.m_nTypeCross, d.m_dDist, d.m_dUnderDepth, d.m_dProtrusionHeight);
  // Two retired bracket records: written from a new bracket without key (so storing the same pile
  // twice gives the same bytes), read into a scratch one and dropped.
  for (int i = 0; i < 2; ++i)
  {
    CKsarPeaceBracket_TMidPile bracket;
    bracket.SetKey(CString());
    bracket.Serialize(ar);
  }
  if (nVersion > 0)
    IoAll(ar, d.m_strKeyGeo, d.m_dGroundTopEL);
  if (nVersion > 1)
    Io(ar, d.m_dValue10);
  if (nVersion > 2)
    Io(ar, d.m_nValue11);
}

void CKsarTMidPile::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kTMidPileVersion, "CKsarTMidPile", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarTMidPile& CKsarTMidPile::operator=(const CKsarTMidPile& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarTMidPile::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarTMidPile::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarTMidPile>(pSrc);
}

CKsarDBMidPile* CKsarTMidPile::GetDBMidPile() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetTMidPile(m_d.m_nIdxDB) : nullptr;
}

void CKsarTMidPile::SetDBMidPile(const CKsarDBMidPile* pRecord)
{
  AssignCatalogueEntry(GetDBMidPile(), pRecord);
}

CDBMatBeam* CKsarTMidPile::GetDBMatBeam() const
{
  const CKsarDBMidPile* p = GetDBMidPile();
  return p ? p->m_pBeam.get() : nullptr;
}

CString CKsarTMidPile::GetStrBeamType() const
{
  const CDBMatBeam* p = GetDBMatBeam();
  return p ? p->m_strName : CString();
}

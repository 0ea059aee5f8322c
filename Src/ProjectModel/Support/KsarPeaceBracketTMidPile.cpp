// The piece bracket on a middle pile: stream, copy and catalogue type.
#include "Support/KsarPeaceBracketTMidPile.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Sections/DBMatBeam.h"

namespace
{
constexpr int kPeaceBracketVersion = 1;
} // namespace

void CKsarPeaceBracket_TMidPile::IoData(CArchive& ar, CData& d, int nVersion)
{
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
  CDBMatBeam section;
  section.Serialize(ar);
  if (nVersion > 0)
    Io(ar, d.m_nIdxDB);
}

void CKsarPeaceBracket_TMidPile::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kPeaceBracketVersion, "CKsarPeaceBracket_TMidPile", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarPeaceBracket_TMidPile& CKsarPeaceBracket_TMidPile::operator=(const CKsarPeaceBracket_TMidPile& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarPeaceBracket_TMidPile::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarPeaceBracket_TMidPile::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarPeaceBracket_TMidPile>(pSrc);
}

CKsarDBPieceBracket* CKsarPeaceBracket_TMidPile::GetDBPeaceBracket() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetPieceBracket(m_d.m_nIdxDB) : nullptr;
}

void CKsarPeaceBracket_TMidPile::SetDBPeaceBracket(const CKsarDBPieceBracket* pRecord)
{
  AssignCatalogueEntry(GetDBPeaceBracket(), pRecord);
}

CDBMatBeam* CKsarPeaceBracket_TMidPile::GetMatBeam() const
{
  const CKsarDBPieceBracket* p = GetDBPeaceBracket();
  return p ? p->m_pBeam.get() : nullptr;
}

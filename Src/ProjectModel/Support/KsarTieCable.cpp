// The tie cable: stream, copy, wall tests and its tie-rod type.
#include "Support/KsarTieCable.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"
#include "Support/WaleLookup.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"

namespace
{
// The only stored layout so far, so IoData ignores the version it is handed; a field added later
// needs a higher number here and a version test there.
constexpr int kTieCableVersion = 0;
} // namespace

void CKsarTieCable::IoData(CArchive& ar, CData& d, int /*nVersion*/)
{
  // The same calls serve storing and loading, so the order here is the file layout, whatever the
  // order of the fields in CData.
  IoAll(ar, d.m_nUse, d.m_dDistWall1, d.m_dDistWall2, d.m_dValue, d.m_dSpaceOverride, d.m_nIdxDB, d.m_dLength,
        d.m_strName);
  // These five slots keep their place in the stream; without them a load would take the positions
  // from the wrong bytes.
  IoDiscardTexts(ar, 5);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
}

void CKsarTieCable::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kTieCableVersion, "CKsarTieCable", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    // The station lies outside CData, so replacing m_d on load leaves it as it
                    // was.
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarTieCable& CKsarTieCable::operator=(const CKsarTieCable& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarTieCable::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarTieCable::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarTieCable>(pSrc);
}

void CKsarTieCable::SetDistance(double dWall1, double dWall2)
{
  m_d.m_dDistWall1 = dWall1;
  m_d.m_dDistWall2 = dWall2;
}

CString CKsarTieCable::GetKeyDataRWall1() const
{
  // The wall key is not kept in the cable: it is looked up through the wale on each call, so it
  // follows a wale that changes walls.
  return GetKeyRWallOfWale(GetTempObj(), GetKeyDataWale1());
}

CString CKsarTieCable::GetKeyDataRWall2() const
{
  return GetKeyRWallOfWale(GetTempObj(), GetKeyDataWale2());
}

BOOL CKsarTieCable::IsUseRWall(const CString& strKey) const
{
  return strKey.IsEmpty() || strKey == GetKeyDataRWall1() || strKey == GetKeyDataRWall2();
}

BOOL CKsarTieCable::IsUseRWall(const CString& strKey1, const CString& strKey2) const
{
  // Tested before equality, so two empty keys give TRUE rather than FALSE.
  if (strKey1.IsEmpty() || strKey2.IsEmpty())
    return TRUE;
  if (strKey1 == strKey2)
    return FALSE;
  const CString strWall1 = GetKeyDataRWall1();
  const CString strWall2 = GetKeyDataRWall2();
  // The order of the keys does not matter: a cable between walls A and B matches (A, B) and (B,
  // A), but not (A, C).
  return (strWall1 == strKey1 && strWall2 == strKey2) || (strWall1 == strKey2 && strWall2 == strKey1);
}

double CKsarTieCable::GetDistance(const CString& strKey) const
{
  // Wall 1 is tested first, so its distance wins when both wales stand on the same wall. A result
  // of -1 means the distance was not set, while 0 also stands for a key that matches neither wall.
  if (strKey == GetKeyDataRWall1())
    return m_d.m_dDistWall1;
  if (strKey == GetKeyDataRWall2())
    return m_d.m_dDistWall2;
  return 0.0;
}

CKsarDBTieRod* CKsarTieCable::GetDBTieCable() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetTieRod(m_d.m_nIdxDB) : nullptr;
}

void CKsarTieCable::SetDBTieCable(const CKsarDBTieRod* pRecord)
{
  AssignCatalogueEntry(GetDBTieCable(), pRecord);
}

CDBMatBeam* CKsarTieCable::GetDBMatBeam() const
{
  const CKsarDBTieRod* p = GetDBTieCable();
  // The catalogue record keeps the section; the caller only borrows the pointer.
  return p ? p->m_pWaleH.get() : nullptr;
}

CDBMatPlate* CKsarTieCable::GetDBMatPlate() const
{
  const CKsarDBTieRod* p = GetDBTieCable();
  return p ? p->m_pPlateH.get() : nullptr;
}

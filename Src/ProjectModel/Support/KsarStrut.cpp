// The strut: stream, copy, wall tests through its wales and the jack data of its catalogue type.
#include "Support/KsarStrut.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"
#include "Support/WaleLookup.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBStrut.h"

namespace
{
// Version 1 adds the knee-brace points at the end of the strut's stream; a further field needs a
// higher number and its own version test in IoData.
constexpr int kStrutVersion = 1;
} // namespace

void CKsarStrut::IoData(CArchive& ar, CData& d, int nVersion)
{
  // Arguments follow the stream order, which existing data depends on. The discarded text and
  // integer further down keep later fields at their places.
  IoAll(ar, d.m_nUse, d.m_dDistWall1, d.m_dDistWall2, d.m_dTakeOff, d.m_dSpaceOverride, d.m_dValue1,
        d.m_dValue2, d.m_nIdxDB, d.m_dLength, d.m_strName);
  IoDiscardText(ar);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd, d.m_nPosJack);
  IoDiscardInt(ar);
  Io(ar, d.m_dStation);
  // All eight points are streamed in index order, whether or not the strut's type has a knee
  // brace. Version 0 streams end at the station.
  if (nVersion > 0)
    for (CVector& v : d.m_vBracket)
      Io(ar, v);
}

void CKsarStrut::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kStrutVersion, "CKsarStrut", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarStrut& CKsarStrut::operator=(const CKsarStrut& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarStrut::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarStrut::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarStrut>(pSrc);
}

void CKsarStrut::SetDistance(double dWall1, double dWall2)
{
  m_d.m_dDistWall1 = dWall1;
  m_d.m_dDistWall2 = dWall2;
}

CVector CKsarStrut::GetPositionBracket(int i) const
{
  const CKsarDBStrut* pDB = GetDBStrut();
  // The order of the tests matters: pDB is checked before m_bBracket is read through it, and the
  // index before the array is accessed. Index 8, for example, gives the zero vector.
  if (i < 0 || i >= 8 || !pDB || !pDB->m_bBracket)
    return CVector();
  return m_d.m_vBracket[i];
}

void CKsarStrut::SetPositionBracket(int i, const CVector& v)
{
  // The point is stored without asking the type, so it can be set before a type with a knee brace
  // is chosen; GetPositionBracket hides it until then. An index outside 0 to 7 is ignored.
  if (i >= 0 && i < 8)
    m_d.m_vBracket[i] = v;
}

CString CKsarStrut::GetKeyDataRWall1() const
{
  // The wall is not stored in the strut. It is resolved in two steps, from the strut's entity to
  // the wale key and from there to the wall key, so it follows changes to the wale.
  return GetKeyRWallOfWale(GetTempObj(), GetKeyDataWale1());
}

CString CKsarStrut::GetKeyDataRWall2() const
{
  return GetKeyRWallOfWale(GetTempObj(), GetKeyDataWale2());
}

BOOL CKsarStrut::IsUseRWall(const CString& strKey) const
{
  return strKey == GetKeyDataRWall1() || strKey == GetKeyDataRWall2();
}

BOOL CKsarStrut::IsUseRWall(const CString& strKey1, const CString& strKey2) const
{
  // Equal keys are refused first, so a strut with both ends on wall A gives FALSE for (A, A). For
  // a strut from A to B, both (A, B) and (B, A) give TRUE.
  if (strKey1 == strKey2)
    return FALSE;
  const CString strWall1 = GetKeyDataRWall1();
  const CString strWall2 = GetKeyDataRWall2();
  return (strWall1 == strKey1 && strWall2 == strKey2) || (strWall1 == strKey2 && strWall2 == strKey1);
}

double CKsarStrut::GetDistance(const CString& strKey) const
{
  // Wall 1 is tested first, so its value wins when both wales lie on the same wall. A result of 0
  // may also be a stored distance, not only an unknown key.
  if (strKey == GetKeyDataRWall1())
    return m_d.m_dDistWall1;
  if (strKey == GetKeyDataRWall2())
    return m_d.m_dDistWall2;
  return 0.0;
}

CKsarDBStrut* CKsarStrut::GetDBStrut() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetStrut(m_d.m_nIdxDB) : nullptr;
}

void CKsarStrut::SetDBStrut(const CKsarDBStrut* pRecord)
{
  // Overwrites the entry behind m_nIdxDB, so other struts with the same index see the change too.
  // The index itself is unchanged.
  AssignCatalogueEntry(GetDBStrut(), pRecord);
}

CKsarDBHwata* CKsarStrut::GetDBHwata() const
{
  const CKsarDBStrut* pStrut = GetDBStrut();
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  // Two lookups in one catalogue: the strut's index finds its type, and the type's m_nHwataIndex
  // finds the record returned here.
  return pStrut && pDB ? pDB->GetHwata(pStrut->m_nHwataIndex) : nullptr;
}

CDBMatBeam* CKsarStrut::GetDBMatBeam() const
{
  const CKsarDBStrut* p = GetDBStrut();
  return p ? p->GetBeam(0) : nullptr;
}

CDBMatOBeam* CKsarStrut::GetDBMatOBeam() const
{
  const CKsarDBStrut* p = GetDBStrut();
  return p ? p->m_pPipe.get() : nullptr;
}

CDBMatPlate* CKsarStrut::GetDBMatPlate() const
{
  const CKsarDBStrut* p = GetDBStrut();
  return p ? p->m_pEndPlate.get() : nullptr;
}

LONG CKsarStrut::GetBeamType() const
{
  const CKsarDBStrut* p = GetDBStrut();
  // -1 keeps a missing type apart from 0, which is a valid member kind.
  return p ? p->m_bPipe : -1;
}

BOOL CKsarStrut::IsSingleStrut() const
{
  const CKsarDBStrut* p = GetDBStrut();
  // A missing type counts as single, which also makes GetStrutType return 0.
  return !p || p->m_nStrutType == 0;
}

BOOL CKsarStrut::IsSingleWale() const
{
  const CKsarDBStrut* p = GetDBStrut();
  return !p || p->m_nStiffType == 0;
}

double CKsarStrut::GetDistJack() const
{
  const CKsarDBStrut* p = GetDBStrut();
  return p ? p->m_dJackPosition : 0.0;
}

double CKsarStrut::GetLenJack() const
{
  const CKsarDBStrut* p = GetDBStrut();
  return p ? p->m_dJackLength : 0.0;
}

double CKsarStrut::GetJackWeight(double& dLenJack) const
{
  // clang-format off
  static constexpr double kCapacity[2][3] = {{50.0, 100.0, 150.0},   // screw jack
                                             {100.0, 150.0, 200.0}}; // preload jack
  // clang-format on
  const CKsarDBStrut* p = GetDBStrut();
  // The length is set before the code checks, so a type with an unknown jack code still reports
  // its length alongside capacity 0.
  dLenJack = p ? p->m_dJackLength : 0.0;
  // Both codes index kCapacity directly, so they must be in range first. Kind 1 with capacity
  // index 2 gives 200, kind 0 with index 1 gives 100, and kind 2 gives 0.
  if (!p || p->m_nJackType < 0 || p->m_nJackType > 1 || p->m_nJackCapacityIndex < 0 ||
      p->m_nJackCapacityIndex > 2)
    return 0.0;
  return kCapacity[p->m_nJackType][p->m_nJackCapacityIndex];
}

BOOL CKsarStrut::IsJack() const
{
  const CKsarDBStrut* p = GetDBStrut();
  if (!p)
    return FALSE;
  // Measured between the stored end points, not taken from m_dLength, so the ends must be set
  // before asking. With a minimum of 5 m, a 4 m strut gets no jack, while one of exactly 5 m
  // passes on to the type's own answer.
  const double dLen = (m_d.m_vPosEnd - m_d.m_vPosStt).GetLength();
  if (p->m_dJackMinLength > dLen)
    return FALSE;
  return p->IsCreateJack();
}

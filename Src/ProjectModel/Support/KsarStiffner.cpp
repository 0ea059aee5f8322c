// The strut stiffeners and the strut bracing: streams, copies and their catalogue types.
#include "Support/KsarStiffner.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"
#include "Support/StiffenerSection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBStiffener.h"

namespace
{
// Stream versions of the three member types. Each is passed to SerializeMember and comes back as
// nVersion in that type's IoData. Appending a field means raising the constant and gating the new
// field on the higher version, because streams of the lower version do not contain it.
constexpr int kHStiffnerVersion = 1;
constexpr int kVStiffnerVersion = 0;
constexpr int kStrutBracingVersion = 1;
} // namespace

// ---- CKsarHStiffner --------------------------------------------------------------------------------

void CKsarHStiffner::IoData(CArchive& ar, CData& d, int nVersion)
{
  // The argument order is the stream layout, not the declaration order in CData. Swapping two
  // arguments would make existing streams load into the wrong fields.
  IoAll(ar, d.m_nValue1, d.m_dValue2, d.m_nValue3, d.m_nValue4, d.m_nIdxDB, d.m_nStiffType);
  IoDiscardDoubles(ar, 2);
  // The discarded slots hold a place in the stream and have no field in CData. Dropping one would
  // shift every value read after it.
  IoDiscardTexts(ar, 3);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
  IoDiscardDoubles(ar, 2 + 6);
  // A version 0 stream ends before this flag, so reading it unconditionally would run past the
  // member's own data.
  if (nVersion > 0)
    Io(ar, d.m_bBottomAtStrut);
}

void CKsarHStiffner::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kHStiffnerVersion, "CKsarHStiffner", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    // Base part and own data are taken over together here, so the member gets both
                    // from the same stream record.
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarHStiffner& CKsarHStiffner::operator=(const CKsarHStiffner& src)
{
  if (&src == this)
    return *this;
  // The base part has to be copied explicitly, since a user-written operator= does not do it.
  // Copying m_d as a whole picks up new CData fields automatically, whereas IoData must be
  // extended by hand.
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarHStiffner::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarHStiffner::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarHStiffner>(pSrc);
}

CKsarDBStiffener* CKsarHStiffner::GetDBStiffner() const
{
  // The type is looked up by index on each call and no pointer is kept, so a changed index or
  // catalogue takes effect at once. Callers must handle null.
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetStrutStiffHor(m_d.m_nIdxDB) : nullptr;
}

void CKsarHStiffner::SetDBStiffner(const CKsarDBStiffener* pRecord)
{
  // Targets the entry that m_nIdxDB currently selects and leaves the index alone. To move the
  // stiffener to another type, use SetIdxDB instead.
  AssignCatalogueEntry(GetDBStiffner(), pRecord);
}

CDBMatBeam* CKsarHStiffner::GetDBMatBeam() const
{
  return GetStiffenerSection(GetDBStiffner(), EStiffenerGroup::First);
}

CString CKsarHStiffner::GetStrType() const
{
  // Answers from the catalogue flag, not from m_nStiffType, which is a separate stored copy
  // refreshed by SetDBMatBeam.
  return GetStiffenerSizeText(GetDBStiffner(), EStiffenerGroup::First);
}

void CKsarHStiffner::SetDBMatBeam(const CString& /*strSection*/)
{
  // A set flag stores 1, a clear one 0. Without a type the previous m_nStiffType stays.
  if (const CKsarDBStiffener* p = GetDBStiffner())
    m_d.m_nStiffType = GetStiffenerSizeFlag(p, EStiffenerGroup::First) ? 1 : 0;
}

// ---- CKsarVStiffner --------------------------------------------------------------------------------

void CKsarVStiffner::IoData(CArchive& ar, CData& d, int /*nVersion*/)
{
  // The four m_dValue elements are streamed one by one between the integers, so their index order
  // is part of the format.
  IoAll(ar, d.m_nUse, d.m_nIdxDB, d.m_nValue3, d.m_dValue[0], d.m_dValue[1], d.m_dValue[2], d.m_dValue[3],
        d.m_nValue8, d.m_nValue9, d.m_strName);
  IoDiscardText(ar);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
  IoDiscardDoubles(ar, 6);
}

void CKsarVStiffner::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kVStiffnerVersion, "CKsarVStiffner", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarVStiffner& CKsarVStiffner::operator=(const CKsarVStiffner& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarVStiffner::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarVStiffner::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarVStiffner>(pSrc);
}

CKsarDBStiffener* CKsarVStiffner::GetDBStiffner() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  // The index refers to the vertical table here. The same number in a CKsarHStiffner selects an
  // entry of the horizontal table.
  return pDB ? pDB->GetStrutStiffVer(m_d.m_nIdxDB) : nullptr;
}

void CKsarVStiffner::SetDBStiffner(const CKsarDBStiffener* pRecord)
{
  AssignCatalogueEntry(GetDBStiffner(), pRecord);
}

CDBMatBeam* CKsarVStiffner::GetDBMatBeam() const
{
  // Section and size text must both ask for the second group, otherwise the text could describe a
  // different section than the one returned.
  return GetStiffenerSection(GetDBStiffner(), EStiffenerGroup::Second);
}

CString CKsarVStiffner::GetStrType() const
{
  return GetStiffenerSizeText(GetDBStiffner(), EStiffenerGroup::Second);
}

// ---- CKsarStrutBracing -----------------------------------------------------------------------------

void CKsarStrutBracing::IoData(CArchive& ar, CData& d, int nVersion)
{
  // m_strName is left out of this list, while operator= does copy it with the rest of m_d.
  IoAll(ar, d.m_nValue1, d.m_nIdxDB, d.m_nType, d.m_dValue2, d.m_dValue3);
  IoDiscardText(ar);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
  IoDiscardDoubles(ar, 6);
  if (nVersion > 0)
    Io(ar, d.m_bBottomAtStrut);
}

void CKsarStrutBracing::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kStrutBracingVersion, "CKsarStrutBracing", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarStrutBracing& CKsarStrutBracing::operator=(const CKsarStrutBracing& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarStrutBracing::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarStrutBracing::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarStrutBracing>(pSrc);
}

CKsarDBBracing* CKsarStrutBracing::GetDBBracing() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetStrutBracing(m_d.m_nIdxDB) : nullptr;
}

void CKsarStrutBracing::SetDBBracing(const CKsarDBBracing* pRecord)
{
  AssignCatalogueEntry(GetDBBracing(), pRecord);
}

CDBMatBeam* CKsarStrutBracing::GetDBMatBeam() const
{
  const CKsarDBBracing* p = GetDBBracing();
  // The record keeps ownership of the section; callers get a plain pointer they must not delete.
  return p ? p->m_pSection1.get() : nullptr;
}

// The deck middle pile and the legacy stiffener record: copies, streams and catalogue reads.
#include "Deck/KsarLMidPile.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"

// Copies, streams and resolves the sections of two member records that keep their data in m_d. The
// pile's assignment takes nearly the whole struct, while the stiffener record's takes only the
// deck key. Loaded data arrives in a separate struct and is moved into the member after its base
// part. Sections are found through the temp object's catalogue at each call, and the stiffener can
// go on to the section database when its entry has no dimensions.
CKsarLMidPile& CKsarLMidPile::operator=(const CKsarLMidPile& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // These three values belong to the target, so they are set aside before the whole struct is
  // overwritten and put back afterwards. If the target holds 4 in m_nValue20 and the source 9, the
  // target still holds 4. A field newly added to CData is copied unless it gets the same
  // treatment.
  const CVector vSttDef = m_d.m_vPosSttDef;
  const CVector vEndDef = m_d.m_vPosEndDef;
  const int nValue20 = m_d.m_nValue20;
  m_d = src.m_d;
  m_d.m_vPosSttDef = vSttDef;
  m_d.m_vPosEndDef = vEndDef;
  m_d.m_nValue20 = nValue20;
  return *this;
}

void CKsarLMidPile::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarLMidPile::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarLMidPile>(pSrc);
}

void CKsarLMidPile::Serialize(CArchive& ar)
{
  SerializeMember(
      ar, *this, m_d, 3, "CKsarLMidPile",
      [](CArchive& a, CData& f, int v)
      {
        // The check inputs are not stored as one block: some belong to the version 0 layout,
        // interleaved with the pile's own fields, and the rest follow at version 3. Regrouping
        // these calls by struct would change the record.
        CheckInputs& c = f.m_check;
        IoAll(a, f.m_nValue8, f.m_nIdxDB, f.m_nValue10, f.m_dDist, f.m_dUnderDepth, f.m_dProtrusion,
              f.m_dPlanX, f.m_dPlanY);
        IoAll(a, f.m_nValue14, f.m_dValue15, f.m_nValue16, f.m_nIdxBearing, f.m_nValue18);
        // The right span is stored before the left one.
        IoAll(a, c.m_dLoadFactor, c.m_dSpanRight, c.m_dSpanLeft);
        IoAll(a, c.m_bRecommendSpan, c.m_nGroundKind, c.m_bSkinFriction, f.m_nValue19, f.m_nValue20,
              f.m_dValue42);
        IoAll(a, f.m_vPosSttDef, f.m_vPosEndDef, f.m_nIndex, f.m_vPosStt, f.m_nLayoutType, f.m_nSide);
        IoAll(a, f.m_strValue7, f.m_strKeyLinning, f.m_nValue46, f.m_nValue47, f.m_vPosEnd, f.m_nTypeCross);
        // The tests build on each other: a version 2 record has the geology key, the ground level
        // and value 27, but none of the later check inputs. Anything new goes after the last block
        // with a higher version.
        if (v > 0)
          IoAll(a, f.m_strKeyGeo, f.m_dGroundTopEL);
        if (v > 1)
          Io(a, f.m_nValue27);
        if (v > 2)
        {
          IoAll(a, c.m_dSpacePile, c.m_dBucklingStrong, c.m_dBucklingWeak, c.m_dAxialOther, c.m_dUltimate,
                c.m_dRockStrength, c.m_bReport);
          // The section streams itself and closes the record, after the plain values of the same
          // version.
          c.m_MatBeamCheck.Serialize(a);
        }
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBMidPile* CKsarLMidPile::GetDBData() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetLMidPile(m_d.m_nIdxDB) : nullptr;
}

CDBMatBeam* CKsarLMidPile::GetDBMatBeam() const
{
  const CKsarDBMidPile* p = GetDBData();
  return p ? p->m_pBeam.get() : nullptr;
}

CString CKsarLMidPile::GetStrBeamType() const
{
  const CDBMatBeam* p = GetDBMatBeam();
  return p ? p->m_strName : CString();
}

CKsarLMidPileStiffner& CKsarLMidPileStiffner::operator=(const CKsarLMidPileStiffner& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // Index, size kind and end points are left as the target has them, unlike in the pile's
  // assignment.
  m_d.m_strKeyLinning = src.m_d.m_strKeyLinning;
  return *this;
}

void CKsarLMidPileStiffner::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarLMidPileStiffner::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarLMidPileStiffner>(pSrc);
}

void CKsarLMidPileStiffner::Serialize(CArchive& ar)
{
  SerializeMember(
      ar, *this, m_d, 0, "CKsarLMidPileStiffner",
      [](CArchive& a, CData& f, int /*v*/)
      {
        IoAll(a, f.m_nValue2, f.m_nValue3, f.m_nIdxDB, f.m_nSize, f.m_nValue6, f.m_nValue7);
        IoAll(a, f.m_dValue8, f.m_dValue9, f.m_dValue10, f.m_nValue11, f.m_vStt, f.m_vEnd, f.m_nValue14);
        IoAll(a, f.m_strValue15, f.m_strKeyLinning);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

namespace
{
// The section-database table that holds sections of a section type (H, I, angles, channel, H pile);
// -1 for a type without a table.
LONG LookupTableOfType(LONG nType)
{
  // clang-format off
  switch (nType)
  {
  // Only H has the same number on both sides. Type 1 goes to table 4, types 2 to 4 move down by
  // one, and type 6 goes to table 5; type 5 has no table and falls to the default.
  case 0: return 0; // H
  case 1: return 4; // I
  case 2: return 1; // equal angle
  case 3: return 2; // unequal angle
  case 4: return 3; // channel
  case 6: return 5; // H pile
  default: return -1;
  }
  // clang-format on
}
} // namespace

const CDBMatBeam* CKsarLMidPileStiffner::GetDBMatBeam() const
{
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  if (!pDB)
    return nullptr;
  // The record's own index counts only for size kind 1. With kind 2 and index 7, entry 1 is still
  // the one read.
  const CKsarDBStiffener* pEntry =
      m_d.m_nSize == 1 ? pDB->GetMidPileStiffner(m_d.m_nIdxDB) : pDB->GetMidPileStiffner(1);
  const CDBMatBeam* pSection =
      pEntry ? (m_d.m_nSize == 1 ? pEntry->m_pHorBig.get() : pEntry->m_pHorSmall.get()) : nullptr;
  // The name is also the key for the database lookup below, so an unnamed section ends the search
  // here.
  if (!pSection || pSection->m_strName.IsEmpty())
    return nullptr;
  // An entry without dimensions is read from the section database; the entry itself stays as it is.
  if (m_d.m_nSize == 1 && pSection->m_dH == 0.0)
    if (const CDBMatBeam* pLookup =
            pDB->SetCalcData(LookupTableOfType(pSection->m_nType), pSection->m_strName))
      return pLookup;
  // Reached for a section that has its height, for the small section, which is not looked up, and
  // when the lookup finds nothing; in that last case H is still 0.
  return pSection;
}

CString CKsarLMidPileStiffner::GetStrType() const
{
  return m_d.m_nSize == 1 ? CString("대형") : CString("소형");
}

CString CKsarLMidPileStiffner::GetStrBeamType() const
{
  const CDBMatBeam* p = GetDBMatBeam();
  return p ? p->m_strName : CString();
}

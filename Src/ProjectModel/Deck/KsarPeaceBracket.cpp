// The deck's piece brackets: copies, streams and their catalogue type.
#include "Deck/KsarPeaceBracket.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"

namespace
{
// Shared by both bracket classes, so a bearing-beam bracket and a middle-pile bracket of the same
// site with the same index get the same catalogue entry.
CKsarDBPieceBracket* PieceBracketOf(const CKsarSmartData& member, LONG nIndex)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(member.GetTempObj());
  return pDB ? pDB->GetPieceBracket(nIndex) : nullptr;
}

// The steel-section record every bracket record carries: written from a default section, read
// and dropped.
void IoDroppedSection(CArchive& ar)
{
  // The section has to pass through the archive in both directions, although its values are not
  // kept. Leaving it out would shift whatever follows, such as the catalogue index of a
  // bearing-beam bracket.
  CDBMatBeam section;
  section.Serialize(ar);
}
} // namespace

CKsarPeaceBracket_BearingBeam&
CKsarPeaceBracket_BearingBeam::operator=(const CKsarPeaceBracket_BearingBeam& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarPeaceBracket_BearingBeam::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarPeaceBracket_BearingBeam::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarPeaceBracket_BearingBeam>(pSrc);
}

void CKsarPeaceBracket_BearingBeam::Serialize(CArchive& ar)
{
  // The lambda fixes the field order for reading and writing alike. New fields belong at the end
  // behind a higher version number, as the catalogue index shows.
  SerializeMember(
      ar, *this, m_d, 1, "CKsarPeaceBracket_BearingBeam",
      [](CArchive& a, CData& f, int v)
      {
        // This slot and the three further down have no field in CData, but they must stay so that
        // the fields after them are read from the right place.
        IoDiscardInt(a);
        IoAll(a, f.m_vStt, f.m_vEnd);
        IoDiscardDoubles(a, 1);
        IoDiscardInt(a);
        IoDiscardInt(a);
        Io(a, f.m_strKeyLinning);
        IoDroppedSection(a);
        // A version 0 record has no index, so f keeps the value it already holds.
        if (v > 0)
          Io(a, f.m_nIdxDB);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBPieceBracket* CKsarPeaceBracket_BearingBeam::GetDBPeaceBracket() const
{
  return PieceBracketOf(*this, m_d.m_nIdxDB);
}

void CKsarPeaceBracket_BearingBeam::SetDBPeaceBracket(const CKsarDBPieceBracket* pRecord)
{
  // Changes the catalogue entry at the current index, not the bracket, whose index stays as it is.
  // To give the bracket another type, use SetIdxDB.
  AssignCatalogueEntry(GetDBPeaceBracket(), pRecord);
}

CDBMatBeam* CKsarPeaceBracket_BearingBeam::GetMatBeam() const
{
  // Two steps can fail, a missing entry and an entry without a section; both give null.
  const CKsarDBPieceBracket* p = GetDBPeaceBracket();
  return p ? p->m_pBeam.get() : nullptr;
}

CKsarPeaceBracket_LMidPile& CKsarPeaceBracket_LMidPile::operator=(const CKsarPeaceBracket_LMidPile& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarPeaceBracket_LMidPile::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarPeaceBracket_LMidPile::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarPeaceBracket_LMidPile>(pSrc);
}

void CKsarPeaceBracket_LMidPile::Serialize(CArchive& ar)
{
  // This layout is still at version 0 and already holds the catalogue index, so no version test is
  // needed.
  SerializeMember(
      ar, *this, m_d, 0, "CKsarPeaceBracket_LMidPile",
      [](CArchive& a, CData& f, int /*v*/)
      {
        // The values numbered 5 to 7 are kept in CData and not discarded, so a loaded bracket
        // writes them back unchanged.
        IoAll(a, f.m_nValue5, f.m_vStt, f.m_vEnd, f.m_dValue6, f.m_nIdxDB, f.m_nValue7, f.m_strKeyLinning);
        IoDroppedSection(a);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBPieceBracket* CKsarPeaceBracket_LMidPile::GetDBPeaceBracket() const
{
  return PieceBracketOf(*this, m_d.m_nIdxDB);
}

void CKsarPeaceBracket_LMidPile::SetDBPeaceBracket(const CKsarDBPieceBracket* pRecord)
{
  // The entry is shared, so the change also shows in bearing-beam brackets of the same site that
  // use this index.
  AssignCatalogueEntry(GetDBPeaceBracket(), pRecord);
}

CDBMatBeam* CKsarPeaceBracket_LMidPile::GetMatBeam() const
{
  const CKsarDBPieceBracket* p = GetDBPeaceBracket();
  return p ? p->m_pBeam.get() : nullptr;
}

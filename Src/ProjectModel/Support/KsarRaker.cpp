// The raker and its base: streams, copies, their catalogue types and the raker's section geometry.
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"
#include "Section/RakerInclination.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"

namespace
{
// Layout number handed to SerializeMember. IoData reads the reference vectors just for a number
// above 0, so a field added later needs a higher number here and its own gate after the existing
// ones.
constexpr int kRakerVersion = 1;
constexpr int kRakerBaseVersion = 1;

// The raker, its base and its pile pieces share this lookup, each passing its own index. The
// catalogue is reached through the member's temp object; without a catalogue the result is null.
CKsarDBRakerPile* RakerPileAt(const CKsarSmartData& member, LONG nIdx)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(member.GetTempObj());
  return pDB ? pDB->GetRakerPile(nIdx) : nullptr;
}

// Null passes straight through, so a failed lookup can be chained without a check in between. The
// record's smart pointer keeps ownership of the beam; callers must not delete it.
CDBMatBeam* BeamOf(const CKsarDBRakerPile* p)
{
  return p ? p->m_pBeam.get() : nullptr;
}
} // namespace

// ---- CKsarRaker ------------------------------------------------------------------------------------

void CKsarRaker::IoData(CArchive& ar, CData& d, int nVersion)
{
  // The argument order is the stored order, and the same call serves both store and load.
  // Reordering it would misread existing streams.
  IoAll(ar, d.m_nUse, d.m_nIdxDB, d.m_nIdxBaseDB, d.m_dDist, d.m_dBaseWidth, d.m_nFlag, d.m_dTakeOff,
        d.m_dTakeOffBase, d.m_nValue, d.m_dValue1, d.m_dValue2);
  // Two text slots of the layout that have no field in CData. They must stay between the values
  // and the points, or everything after them would be read from the wrong place.
  IoDiscardTexts(ar, 2);
  IoAll(ar, d.m_vPosStt, d.m_vPosEnd, d.m_vBaseOrigin);
  // A version 0 record ends before these two vectors; reading them anyway would consume the data
  // that follows.
  if (nVersion > 0)
    IoAll(ar, d.m_vNorRef, d.m_vRef);
}

// On load the callback receives the base part and a separate CData, so m_d is replaced as a whole
// and not field by field.
void CKsarRaker::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kRakerVersion, "CKsarRaker", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarRaker& CKsarRaker::operator=(const CKsarRaker& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // A field added to CData is copied here without further change; one declared outside it would
  // need its own line.
  m_d = src.m_d;
  return *this;
}

void CKsarRaker::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarRaker::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarRaker>(pSrc);
}

// Only the index is stored, so the record is looked up afresh on each call and follows a later
// SetIdxDB or SetTempObj.
CKsarDBRaker* CKsarRaker::GetDBRaker() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetRaker(m_d.m_nIdxDB) : nullptr;
}

// The raker's own index does not change: this edits the current type, whereas SetIdxDB selects
// another one.
void CKsarRaker::SetDBRaker(const CKsarDBRaker* pRecord)
{
  AssignCatalogueEntry(GetDBRaker(), pRecord);
}

CDBMatBeam* CKsarRaker::GetDBMatBeam() const
{
  const CKsarDBRaker* p = GetDBRaker();
  return p ? p->m_pBeam.get() : nullptr;
}

CDBMatPlate* CKsarRaker::GetDBMatPlate() const
{
  const CKsarDBRaker* p = GetDBRaker();
  return p ? p->m_pPlate.get() : nullptr;
}

// Uses the base index in the raker-pile table. With m_nIdxDB 2 and m_nIdxBaseDB 5, this reads
// raker pile 5 while GetDBMatBeam reads raker 2.
CDBMatBeam* CKsarRaker::GetDBMatBeamBase() const
{
  return BeamOf(RakerPileAt(*this, m_d.m_nIdxBaseDB));
}

// ---- CKsarRakerBase --------------------------------------------------------------------------------

void CKsarRakerBase::IoData(CArchive& ar, CData& d, int nVersion)
{
  IoAll(ar, d.m_nIdxDB, d.m_strName);
  // One text and three doubles are placeholders in the layout; they keep the version 1 positions
  // at their place in the stream.
  IoDiscardText(ar);
  IoDiscardDoubles(ar, 3);
  if (nVersion > 0)
    IoAll(ar, d.m_vPosStt, d.m_vPosEnd);
}

void CKsarRakerBase::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kRakerBaseVersion, "CKsarRakerBase", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarRakerBase& CKsarRakerBase::operator=(const CKsarRakerBase& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // The one-setup flag lies outside CData, which is why neither this copy nor the stream carries
  // it.
  m_d = src.m_d;
  return *this;
}

void CKsarRakerBase::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarRakerBase::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarRakerBase>(pSrc);
}

CKsarDBRakerPile* CKsarRakerBase::GetDBRakerBase() const
{
  return RakerPileAt(*this, m_d.m_nIdxDB);
}

void CKsarRakerBase::SetDBRakerBase(const CKsarDBRakerPile* pRecord)
{
  AssignCatalogueEntry(GetDBRakerBase(), pRecord);
}

CDBMatBeam* CKsarRakerBase::GetDBMatBeamBase() const
{
  return BeamOf(GetDBRakerBase());
}

// ---- raker piles -----------------------------------------------------------------------------------

CKsarDBRakerPile* CKsarRakerPilePiece::GetDBRakerPile() const
{
  return RakerPileAt(*this, GetIdxDB());
}

CDBMatBeam* CKsarRakerPilePiece::GetDBMatBeam() const
{
  return BeamOf(GetDBRakerPile());
}

void CKsarRakerPilePiece::SetDBRakerPile(const CKsarDBRakerPile* pRecord)
{
  AssignCatalogueEntry(GetDBRakerPile(), pRecord);
}

// The index and points are private to the point-pair class, so the copy goes through
// AssignPointPair; the piece classes add no data of their own.
CKsarRakerPileHor& CKsarRakerPileHor::operator=(const CKsarRakerPileHor& src)
{
  AssignPointPair(src);
  return *this;
}

void CKsarRakerPileHor::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarRakerPileHor::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarRakerPileHor>(pSrc);
}

CKsarRakerPileVer& CKsarRakerPileVer::operator=(const CKsarRakerPileVer& src)
{
  AssignPointPair(src);
  return *this;
}

void CKsarRakerPileVer::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarRakerPileVer::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarRakerPileVer>(pSrc);
}

// The leading :: is required: the member of the same name hides the free function, and the call
// would not compile without it.
double CKsarRaker::GetRakerAngAndLen(LONG nAna, const CString& strStepKey, const CDPoint& pt, int bLength) const
{
  return ::GetRakerAngAndLen(*this, nAna, strStepKey, pt, bLength);
}

double CKsarRaker::GetRakerHorOrVerLength(LONG nAna, const CString& strStepKey, const CDPoint& pt,
                                          int bVertical) const
{
  return ::GetRakerHorOrVerLength(*this, nAna, strStepKey, pt, bVertical);
}

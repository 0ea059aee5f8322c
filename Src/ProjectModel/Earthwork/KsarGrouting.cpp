// The grouting zone: copies, the outline and the stream, all over one list of stored items.
#include "Earthwork/KsarGrouting.h"

#include "Member/ArchiveIo.h"
#include "Member/StoredItems.h"

#include <memory>

namespace
{
// Copies, stores and loads a zone by walking the single item list in ForEachStoredItem with
// different visitors. A field added there is therefore covered by assignment, writing, reading and
// take-over alike. The piece outlines stay outside that list: the zone owns them through raw
// pointers, and DeletePieces frees them on destruction and after a load.
constexpr LONG kGroutingVersion = 3;
} // namespace

CKsarGrouting::~CKsarGrouting()
{
  DeletePieces();
}

void CKsarGrouting::DeletePieces()
{
  for (INT_PTR i = 0; i < m_arrPieceByStratum.GetSize(); ++i)
    delete m_arrPieceByStratum[i]; // CVectorArray outlines, deleted through CObject
  m_arrPieceByStratum.RemoveAll();
}

CKsarGrouting& CKsarGrouting::operator=(const CKsarGrouting& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // The current version number opens every version gate, so the copy includes all the fields.
  ForEachStoredItem(kGroutingVersion, CopyStoredFields{}, *this, src);
  return *this;
}

void CKsarGrouting::CopyForModify(CKsarSmartData* pSrc)
{
  if (auto* p = dynamic_cast<CKsarGrouting*>(pSrc))
    *this = *p;
}

CKsarSmartData* CKsarGrouting::CreateSmartData(CKsarSmartData* pSrc)
{
  auto p = std::make_unique<CKsarGrouting>();
  // A pSrc of another type leaves the new zone at its initial values.
  p->CopyForModify(pSrc);
  return p.release();
}

void CKsarGrouting::GetBoundary(CVectorArray& out) const
{
  out.RemoveAll();
  out += m_arrUpper;
  // Upper A, B and lower C, D give A, B, D, C; the edge from C back to A is implied.
  for (INT_PTR i = m_arrLower.GetSize(); i-- > 0;)
    out.Add(m_arrLower[i]);
}

// Version ledger:
// 0  type, zone boundaries, row-1 columns and the retired lists
// 1  m_dProtrusionWater, m_dUnderDepthStone
// 2  m_bDirRetWallStt
// 3  m_nAddLeft, m_nAddRight
template <class Visit, class... Zone>
void CKsarGrouting::ForEachStoredItem(LONG nVersion, Visit&& visit, Zone&... z)
{
  const auto fields = StoredFields(visit, z...);
  using C = CKsarGrouting;
  // The order of these calls is the stream layout, so moving one makes existing records
  // unreadable.
  fields(&C::m_nIdxDB);
  // A retired item still occupies its place in the record; dropping the visit would shift
  // everything after it.
  visit(RetiredItem<double>{});
  visit(RetiredItem<double>{});
  fields(&C::m_strDBNameRWallBit, &C::m_dElevUpperStt, &C::m_dElevUpperEnd, &C::m_dElevLowerStt,
         &C::m_dElevLowerEnd);
  // The gated fields sit in mid-record: a version-1 record has the two depths and then goes
  // straight on to the boundaries.
  if (nVersion > 0)
    fields(&C::m_dProtrusionWater, &C::m_dUnderDepthStone);
  if (nVersion > 1)
    fields(&C::m_bDirRetWallStt);
  if (nVersion > 2)
    fields(&C::m_nAddLeft, &C::m_nAddRight);
  fields(&C::m_arrUpper, &C::m_arrLower);
  visit(RetiredItem<int>{});
  visit(RetiredItem<CDPointArray>{});
  visit(RetiredItem<CDPointArray>{});
  visit(RetiredItem<CDoubleArray>{});
  visit(RetiredItem<CDoubleArray>{});
  fields(&C::m_arrSpanRow1);
  for (int i = 0; i < 4; ++i)
    visit(RetiredItem<CDoubleArray>{});
  visit(RetiredItem<CDPointArray>{});
  visit(RetiredItem<CDPointArray>{});
  visit(RetiredItem<CDoubleArray>{});
  visit(RetiredItem<CDoubleArray>{});
  visit(RetiredItem<CStringArray>{});
  visit(RetiredItem<CStringArray>{});
  visit(RetiredItem<CDoubleArray>{});
}

void CKsarGrouting::Serialize(CArchive& ar)
{
  const bool bStore = ar.IsStoring();
  std::unique_ptr<CKsarGrouting> pLoaded = bStore ? nullptr : std::make_unique<CKsarGrouting>();
  CKsarGrouting& t = bStore ? *this : *pLoaded;
  t.CKsarSmartData::Serialize(ar);
  int nVersion = kGroutingVersion;
  Io(ar, nVersion);
  if (!bStore)
    CheckStoredVersion(ar, nVersion, kGroutingVersion, "CKsarGrouting");
  ForEachStoredItem(nVersion, StreamStoredItems{ar}, t);
  if (bStore)
    return;
  TakeStoredBase(*pLoaded);
  // Walking with the current version, not the one read, also resets fields the old record lacked
  // to their initial values.
  ForEachStoredItem(kGroutingVersion, TakeOverStoredItems{}, *this, *pLoaded);
  // The pieces follow from the zone and the strata; a loaded zone has none until they are worked out.
  DeletePieces();
}

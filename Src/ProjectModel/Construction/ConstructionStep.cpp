// The construction step: its two lists, copy and stream.
#include "Construction/ConstructionStep.h"

#include "Construction/ConstructionRecords.h"
#include "Member/ArchiveIo.h"
#include "Section/OwnedList.h"

#include "ObjectContainers.h"

namespace
{
// Keeps a construction step as an owner of two pointer lists, its orders and its stands, and
// streams it together with them. Adding, reading and removing go through the owned-list helpers,
// with the element type given at each call because CObArray holds plain CObject pointers. Loading
// fills a separate step first, then moves its fields and pointers into this one, so that each
// entry has one owner at the end.
constexpr LONG kStepVersion = 0;
// Smallest stored order and stand records.
constexpr std::size_t kOrderBytes = 4 + 5 * 4 + 1 + 4;
// The sum is 86 bytes: version 4, two integers 8, eight doubles 64, from-section flag 4, one byte
// for each of two empty strings, source number 4. The in-use flag is left out because version 0
// stands lack it.
constexpr std::size_t kStandBytes = 4 + 2 * 4 + 8 * 8 + 4 + 1 + 1 + 4;
} // namespace

CConstructionStep::~CConstructionStep()
{
  DeleteObArrayEntries<CConstructionOrder>(m_arrOrder);
  DeleteObArrayEntries<CConstructionStand>(m_arrStand);
}

CConstructionStep& CConstructionStep::operator=(const CConstructionStep& src)
{
  if (&src == this)
    return *this;
  m_nStep = src.m_nStep;
  CopyObArray<CConstructionOrder>(m_arrOrder, src.m_arrOrder);
  CopyObArray<CConstructionStand>(m_arrStand, src.m_arrStand);
  return *this;
}

CConstructionOrder* CConstructionStep::AddOrder(LONG nPos)
{
  return AddOwnedAt<CConstructionOrder>(m_arrOrder, nPos);
}

CConstructionOrder* CConstructionStep::GetOrder(LONG nIndex) const
{
  return GetOwnedAt<CConstructionOrder>(m_arrOrder, nIndex);
}

void CConstructionStep::RemoveOrder(LONG nIndex)
{
  RemoveOwnedAt(m_arrOrder, nIndex);
}

CConstructionStand* CConstructionStep::AddStand(LONG nPos)
{
  return AddOwnedAt<CConstructionStand>(m_arrStand, nPos);
}

CConstructionStand* CConstructionStep::GetStand(LONG nIndex) const
{
  return GetOwnedAt<CConstructionStand>(m_arrStand, nIndex);
}

void CConstructionStep::RemoveStand(LONG nIndex)
{
  RemoveOwnedAt(m_arrStand, nIndex);
}

void CConstructionStep::Serialize(CArchive& ar)
{
  int nVersion = kStepVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kStepVersion, "CConstructionStep");
  CConstructionStep loaded;
  CConstructionStep& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nStep, t.m_nStructure, t.m_dValue1, t.m_dValue2, t.m_nStepType, t.m_nFlag1, t.m_nFlag2);
  SerializeObArray<CConstructionOrder>(ar, t.m_arrOrder, kOrderBytes);
  SerializeObArray<CConstructionStand>(ar, t.m_arrStand, kStandBytes);
  if (ar.IsStoring())
    return;
  // The fields are taken one by one because operator= carries over only the step number and the
  // lists; the structure switch, values, kind and flags would be lost.
  m_nStep = loaded.m_nStep;
  m_nStructure = loaded.m_nStructure;
  m_dValue1 = loaded.m_dValue1;
  m_dValue2 = loaded.m_dValue2;
  m_nStepType = loaded.m_nStepType;
  m_nFlag1 = loaded.m_nFlag1;
  m_nFlag2 = loaded.m_nFlag2;
  DeleteObArrayEntries<CConstructionOrder>(m_arrOrder);
  DeleteObArrayEntries<CConstructionStand>(m_arrStand);
  m_arrOrder.Append(loaded.m_arrOrder);
  m_arrStand.Append(loaded.m_arrStand);
  // Both steps hold the same pointers at this point. Emptying the lists of loaded without deleting
  // the entries keeps its destructor from freeing what this step now owns.
  loaded.m_arrOrder.RemoveAll();
  loaded.m_arrStand.RemoveAll();
}

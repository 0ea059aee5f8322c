// Boring logs and their layers: copies and streams.
#include "BoringData.h"

#include "Archive.h"
#include "ObjectContainers.h"

#include <utility>

namespace
{
// Streams single layers and whole boring logs and manages the layers a log owns through raw
// pointers. Copying a log duplicates its layers, while loading fills a temporary log and then
// hands its layer pointers over. Each layer must belong to exactly one log, because the destructor
// deletes whatever the array still holds.
constexpr LONG kBoringDataVersion = 0;
constexpr LONG kBoringDataExVersion = 0;
// Smallest stored layer: three ints and seven doubles.
constexpr std::size_t kBoringDataBytes = 3 * 4 + 7 * 8;
} // namespace

void CBoringData::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kBoringDataVersion) << m_nType << m_nNValue << m_nSoilCode << m_dDepth << m_dFrictionAngle;
    for (double d : m_dSoilValue)
      ar << d;
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kBoringDataVersion, "CBoringData");
  // A layer is read straight into its own fields; the log gets its all-or-nothing loading from the
  // temporary that holds the layers.
  ar >> m_nType >> m_nNValue >> m_nSoilCode >> m_dDepth >> m_dFrictionAngle;
  for (double& d : m_dSoilValue)
    ar >> d;
}

CBoringDataEx::CBoringDataEx() = default;

CBoringDataEx::CBoringDataEx(const CBoringDataEx& src) : CObject()
{
  *this = src;
}

CBoringDataEx& CBoringDataEx::operator=(const CBoringDataEx& src)
{
  // Without this check the copy helper would get the same array as source and target.
  if (&src == this)
    return *this;
  m_strName = src.m_strName;
  m_dELTop = src.m_dELTop;
  m_dStation = src.m_dStation;
  m_bWater = src.m_bWater;
  m_dELWater = src.m_dELWater;
  CopyObArray<CBoringData>(m_arrBoring, src.m_arrBoring);
  return *this;
}

CBoringDataEx::~CBoringDataEx()
{
  RemoveAllBoring();
}

void CBoringDataEx::RemoveAllBoring()
{
  DeleteObArrayEntries<CBoringData>(m_arrBoring);
}

// The log keeps ownership, so the pointer is dead after RemoveAllBoring, a load or the log's
// destruction.
CBoringData* CBoringDataEx::GetBoringByIndex(INT_PTR i) const
{
  if (i < 0 || i >= m_arrBoring.GetSize())
    return nullptr;
  return static_cast<CBoringData*>(m_arrBoring[i]);
}

void CBoringDataEx::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kBoringDataExVersion) << m_strName << m_dELTop << m_dStation << m_bWater << m_dELWater;
    SerializeObArray<CBoringData>(ar, m_arrBoring, kBoringDataBytes);
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kBoringDataExVersion, "CBoringDataEx");
  CBoringDataEx loaded;
  ar >> loaded.m_strName >> loaded.m_dELTop >> loaded.m_dStation >> loaded.m_bWater >> loaded.m_dELWater;
  SerializeObArray<CBoringData>(ar, loaded.m_arrBoring, kBoringDataBytes);
  m_strName = std::move(loaded.m_strName);
  m_dELTop = loaded.m_dELTop;
  m_dStation = loaded.m_dStation;
  m_bWater = loaded.m_bWater;
  m_dELWater = loaded.m_dELWater;
  // The old layers are deleted before the new pointers come in; the other way round would delete
  // the new ones as well.
  RemoveAllBoring();
  m_arrBoring.Append(loaded.m_arrBoring);
  // Empties the array without deleting the layers, which now belong to this log; otherwise the
  // destructor of the temporary would delete them too.
  loaded.m_arrBoring.RemoveAll();
}

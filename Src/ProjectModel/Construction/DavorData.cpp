// Streams of the stored wall-analysis summary.
#include "Construction/DavorData.h"

#include "Member/ArchiveIo.h"
#include "Member/SmartContainers.h"

#include "ObjectContainers.h"

#include <utility>

namespace
{
// Streams the wall-analysis summary and the three kinds of record in it, each with its own version
// number in front. The records share IoValues, which takes the number of values from the array
// type, while the summary reads into a second object and swaps the contents.
constexpr LONG kDavorDataVersion = 0;

void IoVersion(CArchive& ar, const char* className)
{
  int nVersion = kDavorDataVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kDavorDataVersion, className);
}

// The values and, for struts and anchors, the number: read into copies, kept only when all were read.
template <std::size_t N>
void IoValues(CArchive& ar, double (&dValue)[N], LONG* pNumber)
{
  // Storing uses the same path: the copies start from the members, are written, and go back
  // unchanged. A null pNumber means the record has no number in the stream, as for the wall.
  double dRead[N];
  LONG nRead = pNumber ? *pNumber : 0;
  for (std::size_t i = 0; i < N; ++i)
  {
    dRead[i] = dValue[i];
    Io(ar, dRead[i]);
  }
  if (pNumber)
    Io(ar, nRead);
  for (std::size_t i = 0; i < N; ++i)
    dValue[i] = dRead[i];
  if (pNumber)
    *pNumber = nRead;
}
} // namespace

void CDavorDataReWall::Serialize(CArchive& ar)
{
  IoVersion(ar, "CDavorDataReWall");
  IoValues(ar, m_dValue, nullptr);
}

void CDavorDataStrut::Serialize(CArchive& ar)
{
  IoVersion(ar, "CDavorDataStrut");
  IoValues(ar, m_dValue, &m_nNumber);
}

void CDavorDataAnchor::Serialize(CArchive& ar)
{
  IoVersion(ar, "CDavorDataAnchor");
  IoValues(ar, m_dValue, &m_nNumber);
}

// The wall record is created here because Serialize dereferences it without a test, also in the
// freshly built summary it loads into.
CDavorDataSummary::CDavorDataSummary() : m_pReWall(std::make_unique<CDavorDataReWall>()) {}

CDavorDataSummary::~CDavorDataSummary()
{
  DeleteObArrayEntries<CDavorDataStrut>(m_arrStrut);
  DeleteObArrayEntries<CDavorDataAnchor>(m_arrAnchor);
}

void CDavorDataSummary::Serialize(CArchive& ar)
{
  // Version, values and number: 64 bytes for a strut and 72 for an anchor. Both sums must follow
  // kValues.
  constexpr std::size_t kStrutBytes = 4 + 7 * 8 + 4;
  constexpr std::size_t kAnchorBytes = 4 + 8 * 8 + 4;
  IoVersion(ar, "CDavorDataSummary");
  CDavorDataSummary loaded;
  CDavorDataSummary& t = ar.IsStoring() ? *this : loaded;
  t.m_pReWall->Serialize(ar);
  SerializeObArray<CDavorDataStrut>(ar, t.m_arrStrut, kStrutBytes);
  SerializeObArray<CDavorDataAnchor>(ar, t.m_arrAnchor, kAnchorBytes);
  if (ar.IsStoring())
    return;
  // After the swaps loaded holds the previous records and frees them when it goes out of scope, so
  // pointers taken from the summary before a load are no longer valid.
  std::swap(m_pReWall, loaded.m_pReWall);
  SwapOwnedPointers(m_arrStrut, loaded.m_arrStrut);
  SwapOwnedPointers(m_arrAnchor, loaded.m_arrAnchor);
}

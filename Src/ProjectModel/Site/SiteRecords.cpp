// The small site records: page default states with the page-code translation, grouting kinds and
// polygons.
#include "Site/SiteRecords.h"

#include "Archive.h"

namespace
{
// Streams two small records behind a version number and copies point lists in and out of a
// polygon. Loading reads into locals and sets the members last, so an exception from a read or the
// version check leaves the record unchanged. Page codes are translated on loading only; storing
// writes the member as it stands.
constexpr LONG kInputDlgRecommendVersion = 0;
constexpr LONG kTypeGroutingVersion = 0;

// An old page code and its current one. The old codes lie in 10001..10145 and the current ones in
// 13001..13031, so translating a code twice gives the same result as once.
struct PageCode
{
  LONG from;
  LONG to;
};

// clang-format off
constexpr PageCode kPageCodes[] = {
  {10001, 13001}, {10002, 13002}, {10003, 13003}, {10004, 13004}, {10005, 13005}, {10007, 13006},
  {10008, 13007}, {10009, 13008}, {10010, 13009}, {10011, 13010}, {10012, 13011}, {10013, 13012},
  {10014, 13013}, {10015, 13014}, {10016, 13015}, {10018, 13019}, {10019, 13020}, {10020, 13021},
  {10021, 13022}, {10022, 13023}, {10023, 13024}, {10024, 13025}, {10025, 13026}, {10026, 13027},
  {10027, 13028}, {10028, 13029}, {10029, 13030}, {10046, 13031}, {10143, 13016}, {10144, 13018},
  {10145, 13017},
};
// clang-format on
} // namespace

LONG CInputDlgRecommend::TranslatePageCode(LONG nType)
{
  // The distance between the codes varies (10005 gives 13005, 10007 gives 13006), hence the
  // search. 10006 has no entry and comes back unchanged.
  for (const PageCode& c : kPageCodes)
    if (c.from == nType)
      return c.to;
  return nType;
}

void CInputDlgRecommend::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kInputDlgRecommendVersion) << static_cast<int>(m_nType) << static_cast<int>(m_dwState);
    return;
  }
  int nVersion = 0;
  int nType = 0;
  int nState = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kInputDlgRecommendVersion, "CInputDlgRecommend");
  ar >> nType >> nState;
  // Keeps the number found in the archive; storing ignores it and writes the constant.
  m_nVersion = nVersion;
  m_nType = TranslatePageCode(nType);
  m_dwState = static_cast<DWORD>(nState);
}

void CTypeGrouting::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kTypeGroutingVersion) << static_cast<int>(m_nType);
    return;
  }
  int nVersion = 0;
  int nType = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kTypeGroutingVersion, "CTypeGrouting");
  ar >> nType;
  m_nType = nType;
}

CPolygon::CPolygon(const CPolygon& src) : CObject()
{
  SetPointArray(src.m_arrPoint);
}

CPolygon& CPolygon::operator=(const CPolygon& src)
{
  if (&src != this)
    SetPointArray(src.m_arrPoint);
  return *this;
}

void CPolygon::SetPointArray(const CDPointArray& pts)
{
  // For the polygon's own array, RemoveAll would empty the source before it is copied.
  if (&pts == &m_arrPoint)
    return;
  m_arrPoint.RemoveAll();
  for (INT_PTR i = 0; i < pts.GetSize(); ++i)
    m_arrPoint.Add(pts.GetAt(i));
}

void CPolygon::GetPointArray(CDPointArray& pts) const
{
  if (&pts == &m_arrPoint)
    return;
  pts.RemoveAll();
  for (INT_PTR i = 0; i < m_arrPoint.GetSize(); ++i)
    pts.Add(m_arrPoint.GetAt(i));
}

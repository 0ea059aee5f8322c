// The concrete base data: the authored deformed-bar table and the stream.
#include "BasicConcInfo.h"

#include "Archive.h"

#include <iterator>

namespace
{
// Fills the bar table from a fixed list, looks areas up in it and streams the whole record.
// Loading builds a separate object field by field in the order of storing and moves it into this
// one as the last step, so a read that throws leaves the present data untouched.
constexpr LONG kBasicConcInfoVersion = 1;

struct RebarSeed
{
  const char* name;
  double dia;
  double area;
};

// Nominal diameters and areas of the standard deformed bars.
// clang-format off
constexpr RebarSeed kDeformedBars[] = {
  {"D10",  9.53,   71.33}, {"D13", 12.7,  126.7}, {"D16", 15.9,  198.6}, {"D19", 19.1,  286.5},
  {"D22", 22.2,  387.1},   {"D25", 25.4,  506.7}, {"D29", 28.6,  642.4}, {"D32", 31.8,  794.2},
  {"D35", 34.9,  956.6},   {"D38", 38.1, 1140.0}, {"D41", 41.3, 1340.0}, {"D51", 50.8, 2027.0},
};
// clang-format on
// Smallest stored bar row: an empty name (one byte) and two doubles.
constexpr std::size_t kRebarRowBytes = 1 + 2 * 8;
} // namespace

CBasicConcInfo::CBasicConcInfo(int nType)
{
  if (nType != 1)
    return;
  for (const RebarSeed& s : kDeformedBars)
    m_arrRebar.push_back(CRebarRow{CString(s.name), s.dia, s.area});
}

// The diameter is compared exactly with the stored nominal value: 9.53 finds the D10 row, while 10
// finds nothing and gives 0.
double CBasicConcInfo::GetAreaRebar(double dDia) const
{
  for (const CRebarRow& row : m_arrRebar)
    if (row.m_dDia == dDia)
      return row.m_dArea;
  return 0.0;
}

void CBasicConcInfo::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The cast makes the stored type match the int that loading reads back.
    ar << static_cast<int>(kBasicConcInfoVersion) << m_dFck << m_dFy << m_dEc << m_dEs << m_dCover;
    ar << static_cast<int>(m_arrRebar.size());
    for (const CRebarRow& row : m_arrRebar)
      ar << row.m_strName << row.m_dDia << row.m_dArea;
    for (double dWeight : m_dUnitWeight)
      ar << dWeight;
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kBasicConcInfoVersion, "CBasicConcInfo");
  // Type 0 starts with an empty table; with type 1 the rows read below would be appended after the
  // twelve standard ones.
  CBasicConcInfo loaded(0);
  ar >> loaded.m_dFck >> loaded.m_dFy >> loaded.m_dEc >> loaded.m_dEs >> loaded.m_dCover;
  const LONG n = ar.ReadObjectCount(kRebarRowBytes);
  for (LONG i = 0; i < n; ++i)
  {
    CRebarRow row;
    ar >> row.m_strName >> row.m_dDia >> row.m_dArea;
    loaded.m_arrRebar.push_back(std::move(row));
  }
  if (nVersion >= 1)
    for (double& dWeight : loaded.m_dUnitWeight)
      ar >> dWeight;
  *this = std::move(loaded);
}

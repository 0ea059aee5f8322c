// The anchor length row: construction, arithmetic, copy and stream.
#include "Support/KsarAnchor.h"

#include "Ground/GroundClassNames.h"
#include "Member/ArchiveIo.h"

#include "Archive.h"

#include <algorithm>

namespace
{
constexpr int kAnchorVersion = 0;
} // namespace

// The names must be added after Init, which empties the list.
CKsarAnchor::CKsarAnchor()
{
  Init();
  AddLengthTableGroundNames(m_arrName);
}

CKsarAnchor::~CKsarAnchor()
{
  Init();
}

// This clears the ground names too and does not refill them; only the constructor does that.
void CKsarAnchor::Init()
{
  m_arrName.RemoveAll();
  std::fill(std::begin(m_dLength), std::end(m_dLength), 0.0);
  m_nIndexRWall = 0;
  m_nSppStep = 0;
}

CKsarAnchor& CKsarAnchor::operator=(const CKsarAnchor& src)
{
  if (&src == this)
    return *this;
  m_arrName.Copy(src.m_arrName);
  std::copy(std::begin(src.m_dLength), std::end(src.m_dLength), m_dLength);
  m_nIndexRWall = src.m_nIndexRWall;
  m_nSppStep = src.m_nSppStep;
  return *this;
}

// Only the lengths are summed, index by index. The names, wall index and step of the left row
// stay, so both rows should list their grounds in the same order.
CKsarAnchor& CKsarAnchor::operator+=(const CKsarAnchor& other)
{
  if (&other != this)
    for (int i = 0; i < kLengths; ++i)
      m_dLength[i] += other.m_dLength[i];
  return *this;
}

void CKsarAnchor::Serialize(CArchive& ar)
{
  int nVersion = kAnchorVersion;
  Io(ar, nVersion);
  if (ar.IsStoring())
  {
    m_arrName.Serialize(ar);
    for (double& d : m_dLength)
      Io(ar, d);
    IoAll(ar, m_nIndexRWall, m_nSppStep);
    return;
  }
  CheckStoredVersion(ar, nVersion, kAnchorVersion, "CKsarAnchor");
  // The row is read into locals and copied to the members at the end, so an exception during
  // reading leaves the object as it was. The reading order must match the storing branch: names,
  // lengths, wall index, step.
  CStringArray arrName;
  double dLength[kLengths];
  int nIndexRWall = 0;
  int nSppStep = 0;
  arrName.Serialize(ar);
  for (double& d : dLength)
    Io(ar, d);
  IoAll(ar, nIndexRWall, nSppStep);
  m_arrName.Copy(arrName);
  std::copy(std::begin(dLength), std::end(dLength), m_dLength);
  m_nIndexRWall = nIndexRWall;
  m_nSppStep = nSppStep;
}

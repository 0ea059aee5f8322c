// The side-pile length row: construction, arithmetic, copy and stream.
#include "Site/KsarPile.h"

#include "Ground/GroundClassNames.h"
#include "Member/ArchiveIo.h"

#include <utility>

namespace
{
// Holds one table row whose numbers can be added up, and streams it in three layouts. CopyNumbers
// is the shared step of the copy constructor, assignment and loading; the constructor and
// Serialize add the names and the position, which assignment leaves out.
constexpr LONG kKsarPileVersion = 2;
} // namespace

CKsarPile::CKsarPile()
{
  // Init empties the name list, so the names must be added after it. Calling Init alone later
  // leaves the row without names.
  Init();
  AddLengthTableGroundNames(m_arrSoilName);
}

CKsarPile::CKsarPile(const CKsarPile& src) : CObject()
{
  m_arrSoilName.Copy(src.m_arrSoilName);
  m_vPosition = src.m_vPosition;
  CopyNumbers(src);
}

CKsarPile::~CKsarPile() = default;

void CKsarPile::Init()
{
  m_arrSoilName.RemoveAll();
  m_dStation = m_dElevGround = m_dElevDig = 0.0;
  for (double& d : m_dLength)
    d = 0.0;
  m_dPileLength = m_dCount = m_dPileLengthTotal = m_dBuried = 0.0;
  m_strKeyRWall.Empty();
  m_strKeyPile.Empty();
}

void CKsarPile::CopyNumbers(const CKsarPile& src)
{
  m_dStation = src.m_dStation;
  m_dElevGround = src.m_dElevGround;
  m_dElevDig = src.m_dElevDig;
  for (int i = 0; i < kLengths; ++i)
    m_dLength[i] = src.m_dLength[i];
  m_dPileLength = src.m_dPileLength;
  m_dCount = src.m_dCount;
  m_dPileLengthTotal = src.m_dPileLengthTotal;
  m_dBuried = src.m_dBuried;
  m_strKeyRWall = src.m_strKeyRWall;
  m_strKeyPile = src.m_strKeyPile;
}

CKsarPile& CKsarPile::operator=(const CKsarPile& src)
{
  if (&src != this)
    CopyNumbers(src);
  return *this;
}

CKsarPile& CKsarPile::operator+=(const CKsarPile& src)
{
  if (&src == this)
    return *this;
  // Station and levels are summed like the lengths, so in a total row they are plain sums: ground
  // levels 10 and 12 give 22.
  m_dStation += src.m_dStation;
  m_dElevGround += src.m_dElevGround;
  m_dElevDig += src.m_dElevDig;
  for (int i = 0; i < kLengths; ++i)
    m_dLength[i] += src.m_dLength[i];
  m_dPileLength += src.m_dPileLength;
  m_dCount += src.m_dCount;
  m_dPileLengthTotal += src.m_dPileLengthTotal;
  m_dBuried += src.m_dBuried;
  return *this;
}

void CKsarPile::Serialize(CArchive& ar)
{
  int nVersion = kKsarPileVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kKsarPileVersion, "CKsarPile");
  // Starting from a copy of this row lets a version 0 record keep the present keys and position,
  // and a version 1 record the present position.
  CKsarPile loaded(*this);
  CKsarPile& t = ar.IsStoring() ? *this : loaded;
  t.m_arrSoilName.Serialize(ar);
  IoAll(ar, t.m_dStation, t.m_dElevGround, t.m_dElevDig);
  for (double& d : t.m_dLength)
    Io(ar, d);
  IoAll(ar, t.m_dPileLength, t.m_dCount, t.m_dPileLengthTotal, t.m_dBuried);
  // When storing, nVersion is the current 2, so both later blocks are written.
  if (nVersion > 0)
    IoAll(ar, t.m_strKeyRWall, t.m_strKeyPile);
  if (nVersion > 1)
    IoAll(ar, t.m_vPosition.x, t.m_vPosition.y, t.m_vPosition.z);
  if (ar.IsStoring())
    return;
  // Assigning the whole row would drop the names and position just read, so they are taken over
  // separately.
  m_arrSoilName.Copy(loaded.m_arrSoilName);
  m_vPosition = loaded.m_vPosition;
  CopyNumbers(loaded);
}

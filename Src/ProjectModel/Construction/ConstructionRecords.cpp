// Streams and copies of the construction-stage records.
#include "Construction/ConstructionRecords.h"

#include "Member/ArchiveIo.h"

#include <utility>

namespace
{
// Reads and writes the construction-stage records through one Serialize pattern for both
// directions. IoVersion handles the version number first, then a reference t picks the object that
// IoAll works on: the record itself when storing, a default-constructed one when loading. The
// loaded object is assigned to the record only at the end, so a read that throws leaves the old
// values in place. The order of the arguments to IoAll is the order of the fields in the stored
// file.
constexpr LONG kSlabVersion = 1;
constexpr LONG kWallVersion = 1;
constexpr LONG kStandVersion = 1;
constexpr LONG kPlainVersion = 0; // order, step data, water and back-fill records

// Writes the version, or reads it and rejects a newer one; returns the stored version.
int IoVersion(CArchive& ar, LONG nCurrent, const char* className)
{
  // Storing writes nCurrent unchanged; loading overwrites it with the file's number, which the
  // callers then use to decide which later fields are present.
  int nVersion = nCurrent;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, nCurrent, className);
  return nVersion;
}

} // namespace

void CConstructionSlab::Serialize(CArchive& ar)
{
  const int nVersion = IoVersion(ar, kSlabVersion, "CConstructionSlab");
  CConstructionSlab loaded;
  CConstructionSlab& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_dDepth, t.m_dThick, t.m_dLength, t.m_dDisplacement);
  // Storing always passes this test, since nVersion is then 1. A version 0 record ends before the
  // level, which keeps its default 0.0. A further field has to follow here under a raised version.
  if (nVersion > 0)
    Io(ar, t.m_dLevel);
  if (ar.IsLoading())
    *this = loaded;
}

void CConstructionWall::Serialize(CArchive& ar)
{
  const int nVersion = IoVersion(ar, kWallVersion, "CConstructionWall");
  CConstructionWall loaded;
  CConstructionWall& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_dDepthTop, t.m_dDepthBottom, t.m_dThick, t.m_dMomentPlastic);
  if (nVersion > 0)
    IoAll(ar, t.m_dLevelTop, t.m_dLevelBottom);
  if (ar.IsLoading())
    *this = loaded;
}

CConstructionStand& CConstructionStand::operator=(const CConstructionStand& src)
{
  if (&src == this)
    return *this;
  m_nType = src.m_nType;
  m_nIndexMember = src.m_nIndexMember;
  m_dDepth = src.m_dDepth;
  m_dArea = src.m_dArea;
  m_dLength = src.m_dLength;
  m_dSpacing = src.m_dSpacing;
  m_dStressInit = src.m_dStressInit;
  m_dLossRate = src.m_dLossRate;
  m_dDisplacement = src.m_dDisplacement;
  m_dAngle = src.m_dAngle;
  m_nFromSection = src.m_nFromSection;
  m_nUse = src.m_nUse;
  return *this;
}

void CConstructionStand::Serialize(CArchive& ar)
{
  const int nVersion = IoVersion(ar, kStandVersion, "CConstructionStand");
  CConstructionStand loaded;
  CConstructionStand& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nType, t.m_nIndexMember, t.m_dDepth, t.m_dArea, t.m_dLength, t.m_dSpacing, t.m_dStressInit,
           t.m_dLossRate, t.m_dDisplacement, t.m_dAngle, t.m_nFromSection, t.m_strType, t.m_strKeySource,
           t.m_nNumberSource);
  if (nVersion > 0)
    Io(ar, t.m_nUse);
  if (ar.IsStoring())
    return;
  *this = loaded;
  // The assignment above skips these three fields, so they are taken over separately; without
  // these lines a loaded stand would keep its previous type text and source.
  m_strType = std::move(loaded.m_strType);
  m_strKeySource = std::move(loaded.m_strKeySource);
  m_nNumberSource = loaded.m_nNumberSource;
}

void CConstructionOrder::Serialize(CArchive& ar)
{
  // The returned version is not needed, because version 0 is the only layout of this record.
  IoVersion(ar, kPlainVersion, "CConstructionOrder");
  CConstructionOrder loaded;
  CConstructionOrder& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nNumber, t.m_nValue, t.m_nType, t.m_nIndex, t.m_nRemove, t.m_strName, t.m_nIndexCopy);
  if (ar.IsLoading())
    *this = loaded;
}

void CConstructionStepData::Serialize(CArchive& ar)
{
  IoVersion(ar, kPlainVersion, "CConstructionStepData");
  CConstructionStepData loaded;
  CConstructionStepData& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_strName, t.m_nType, t.m_nIndex, t.m_nRemove, t.m_nOrdinal);
  if (ar.IsLoading())
    *this = loaded;
}

void CConstructionWater::Serialize(CArchive& ar)
{
  IoVersion(ar, kPlainVersion, "CConstructionWater");
  CConstructionWater loaded;
  CConstructionWater& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_nStep, t.m_dLevelBack, t.m_dLevelExcav, t.m_dUnitWeight, t.m_dY1, t.m_dY2, t.m_dY3, t.m_dP1,
           t.m_dP2, t.m_dP3);
  if (ar.IsLoading())
    *this = loaded;
}

void CConstructionHapWall::Serialize(CArchive& ar)
{
  IoVersion(ar, kPlainVersion, "CConstructionHapWall");
  CConstructionHapWall loaded;
  CConstructionHapWall& t = ar.IsStoring() ? *this : loaded;
  // The merged flag is stored last although it is declared before the width; the stream follows
  // this call, not the class.
  IoAll(ar, t.m_nStep, t.m_dWidth, t.m_dElastic, t.m_nHap);
  if (ar.IsLoading())
    *this = loaded;
}

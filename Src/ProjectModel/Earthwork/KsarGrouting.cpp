// The grouting zone: copies, the outline and the stream.
#include "Earthwork/KsarGrouting.h"

#include "Member/ArchiveIo.h"

#include <memory>

namespace
{
constexpr LONG kGroutingVersion = 3;

// Retired lists, written empty and read and dropped.
template <class T>
void IoDiscardList(CArchive& ar)
{
  T arr;
  arr.Serialize(ar);
}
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

void CKsarGrouting::CopyStored(const CKsarGrouting& src)
{
  m_bDirRetWallStt = src.m_bDirRetWallStt;
  m_nIdxDB = src.m_nIdxDB;
  m_nAddLeft = src.m_nAddLeft;
  m_nAddRight = src.m_nAddRight;
  m_dProtrusionWater = src.m_dProtrusionWater;
  m_dUnderDepthStone = src.m_dUnderDepthStone;
  m_strDBNameRWallBit = src.m_strDBNameRWallBit;
  m_arrSpanRow1 = src.m_arrSpanRow1;
  m_arrUpper = src.m_arrUpper;
  m_arrLower = src.m_arrLower;
  m_dElevUpperStt = src.m_dElevUpperStt;
  m_dElevUpperEnd = src.m_dElevUpperEnd;
  m_dElevLowerStt = src.m_dElevLowerStt;
  m_dElevLowerEnd = src.m_dElevLowerEnd;
}

CKsarGrouting& CKsarGrouting::operator=(const CKsarGrouting& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  CopyStored(src);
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
  p->CopyForModify(pSrc);
  return p.release();
}

void CKsarGrouting::GetBoundary(CVectorArray& out) const
{
  out.RemoveAll();
  out += m_arrUpper;
  for (INT_PTR i = m_arrLower.GetSize(); i-- > 0;)
    out.Add(m_arrLower[i]);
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
  Io(ar, t.m_nIdxDB);
  for (int i = 0; i < 2; ++i)
  {
    double d = 0.0; // retired values, written 0
    Io(ar, d);
  }
  IoAll(ar, t.m_strDBNameRWallBit, t.m_dElevUpperStt, t.m_dElevUpperEnd, t.m_dElevLowerStt, t.m_dElevLowerEnd);
  if (nVersion > 0)
    IoAll(ar, t.m_dProtrusionWater, t.m_dUnderDepthStone);
  if (nVersion > 1)
    Io(ar, t.m_bDirRetWallStt);
  if (nVersion > 2)
    IoAll(ar, t.m_nAddLeft, t.m_nAddRight);
  t.m_arrUpper.Serialize(ar);
  t.m_arrLower.Serialize(ar);
  IoDiscardInt(ar);
  IoDiscardList<CDPointArray>(ar);
  IoDiscardList<CDPointArray>(ar);
  IoDiscardList<CDoubleArray>(ar);
  IoDiscardList<CDoubleArray>(ar);
  t.m_arrSpanRow1.Serialize(ar);
  for (int i = 0; i < 4; ++i)
    IoDiscardList<CDoubleArray>(ar);
  IoDiscardList<CDPointArray>(ar);
  IoDiscardList<CDPointArray>(ar);
  IoDiscardList<CDoubleArray>(ar);
  IoDiscardList<CDoubleArray>(ar);
  IoDiscardList<CStringArray>(ar);
  IoDiscardList<CStringArray>(ar);
  IoDiscardList<CDoubleArray>(ar);
  if (bStore)
    return;
  TakeStoredBase(*pLoaded);
  CopyStored(*pLoaded);
  // The pieces follow from the zone and the strata; a loaded zone has none until they are worked out.
  DeletePieces();
}

// The quick-input record: checks, support levels, kind texts and its stream.
#include "Root/KsarEasyBaseTempConst.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGroundInfo.h"

#include "Archive.h"
#include "BoringData.h"
#include "BoringSoilValues.h"
#include "ObjectContainers.h"

#include <iterator>
#include <utility>

namespace
{
// Sizes, checks, names and streams the quick-input values of a site. The kind number m_nTempType
// steers several steps: it picks the support type of new levels in MakeLayer and the rules that
// IsDataCheck applies. The geological column is made on demand by GetGeoColSec, while the const
// methods treat a missing column as one without layers. Loading fills a second record and moves
// the results over after the last read.
constexpr LONG kEasyBaseVersion = 2;
// In both tables the position of a text is the number that the record holds and streams, so
// reordering or inserting entries changes the meaning of stored records.
const char* const kTempTypes[] = {"일면가시설", "양면가시설", "교각가시설"};
const char* const kStandTypes[] = {"버팀보", "어스앵커", "레이커", "록볼트"};

template <std::size_t N>
LONG IndexOfText(const char* const (&texts)[N], const CString& strText)
{
  for (std::size_t i = 0; i < N; ++i)
    if (strText == texts[i])
      return static_cast<LONG>(i);
  return 0;
}
} // namespace

CKsarEasyBaseTempConst::CKsarEasyBaseTempConst(CKsarObj* pTempObj)
    : m_pTempObj(pTempObj), m_pGeoColSec(std::make_unique<CKsarGeologicColSec>())
{
}

CKsarEasyBaseTempConst::~CKsarEasyBaseTempConst()
{
  // The array holds plain pointers and frees nothing itself, so the boring records are deleted
  // here; the column goes with its unique_ptr.
  DeleteObArrayEntries<CKsarGroundInfo>(m_arrBoring);
}

CKsarEasyBaseTempConst& CKsarEasyBaseTempConst::operator=(const CKsarEasyBaseTempConst& src)
{
  if (&src == this)
    return *this;
  m_nTempType = src.m_nTempType;
  m_nTypeRetWall = src.m_nTypeRetWall;
  m_dFootingThick = src.m_dFootingThick;
  m_dDepth = src.m_dDepth;
  m_dLength = src.m_dLength;
  m_dWidth = src.m_dWidth;
  m_dELTop = src.m_dELTop;
  m_bWater = src.m_bWater;
  m_dDepthWater = src.m_dDepthWater;
  m_xyArrSppStep = src.m_xyArrSppStep;
  // A source without a column leaves the present one unchanged. An existing column is overwritten
  // in place, so pointers from GetGeoColSec stay valid.
  if (src.m_pGeoColSec)
    *GetGeoColSec() = *src.m_pGeoColSec;
  return *this;
}

CKsarGeologicColSec* CKsarEasyBaseTempConst::GetGeoColSec()
{
  if (!m_pGeoColSec)
    m_pGeoColSec = std::make_unique<CKsarGeologicColSec>();
  return m_pGeoColSec.get();
}

LONG CKsarEasyBaseTempConst::GetBoringSize() const
{
  return m_pGeoColSec ? m_pGeoColSec->GetSizeBoring() : 0;
}

void CKsarEasyBaseTempConst::MakeBoring(LONG n)
{
  GetGeoColSec()->MakeBoring(n);
}

CKsarGroundInfo* CKsarEasyBaseTempConst::GetGroundInfo(INT_PTR nIndex) const
{
  // Layers and boring records are counted separately, so an index must lie inside both.
  if (nIndex < 0 || nIndex >= GetBoringSize() || nIndex >= m_arrBoring.GetSize())
    return nullptr;
  return static_cast<CKsarGroundInfo*>(m_arrBoring[nIndex]);
}

void CKsarEasyBaseTempConst::MakeLayer(LONG n)
{
  if (n < 0)
    return;
  // Surplus levels go from the tail: with 5 levels and n = 3, RemoveAt(3, 2) keeps 0 to 2. Kept
  // levels hold their spacing and type even if m_nTempType has changed since.
  if (m_xyArrSppStep.GetSize() > n)
    m_xyArrSppStep.RemoveAt(n, m_xyArrSppStep.GetSize() - n);
  const double dType = m_nTempType == 0 ? 1.0 : 0.0;
  while (m_xyArrSppStep.GetSize() < n)
    m_xyArrSppStep.Add(CDPoint(2.5, dType));
}

CString CKsarEasyBaseTempConst::GetTempType() const
{
  return m_nTempType >= 0 && m_nTempType < static_cast<LONG>(std::size(kTempTypes)) ? CString(kTempTypes[m_nTempType])
                                                                                     : CString();
}

LONG CKsarEasyBaseTempConst::GetTempType(const CString& strType)
{
  return IndexOfText(kTempTypes, strType);
}

CString CKsarEasyBaseTempConst::GetStandType(LONG nLevel) const
{
  if (nLevel < 0 || nLevel >= m_xyArrSppStep.GetSize())
    return CString();
  return GetStandTypeText(static_cast<LONG>(m_xyArrSppStep.GetAt(nLevel).y));
}

CString CKsarEasyBaseTempConst::GetStandTypeText(LONG nType)
{
  return nType >= 0 && nType < static_cast<LONG>(std::size(kStandTypes)) ? CString(kStandTypes[nType]) : CString();
}

LONG CKsarEasyBaseTempConst::GetStandType(const CString& strType)
{
  return IndexOfText(kStandTypes, strType);
}

BOOL CKsarEasyBaseTempConst::IsDataCheck(CString& strMessage) const
{
  // The tests read !(x > 0) rather than x <= 0 so that a NaN is refused as well.
  if (!(m_dDepth > 0))
  {
    strMessage = "굴착깊이 데이터를 0보다 큰값을 입력해 주십시오";
    return FALSE;
  }
  if (!(m_dLength > 0))
  {
    strMessage = "굴착길이 데이터를 0보다 큰값을 입력해 주십시오";
    return FALSE;
  }
  if (m_nTempType > 0 && !(m_dWidth > 0))
  {
    strMessage = "굴착폭 데이터를 0보다 큰값을 입력해 주십시오";
    return FALSE;
  }
  if (m_nTempType == 2)
  {
    if (!(m_dFootingThick > 0) || m_dDepth < m_dFootingThick)
    {
      strMessage = "교각 기초두께를 옳바르게 입력해 주십시오.";
      return FALSE;
    }
  }
  else
  {
    // Spacings may fill the depth exactly: with a depth of 10.0, four levels of 2.5 pass, while a
    // fifth makes 12.5 and fails. A pier site skips this sum.
    double dSum = 0.0;
    for (INT_PTR i = 0; i < m_xyArrSppStep.GetSize(); ++i)
      dSum += m_xyArrSppStep.GetAt(i).x;
    if (dSum > m_dDepth)
    {
      strMessage = "지보단수간격이 굴착깊이를 초과하였습니다";
      return FALSE;
    }
  }
  if (m_pGeoColSec)
  {
    const CBoringDataEx* pBoring = m_pGeoColSec->GetBoringDataEx();
    for (LONG i = 0; i < m_pGeoColSec->GetSizeBoring(); ++i)
    {
      const CBoringData* pLayer = pBoring->GetBoringByIndex(i);
      // A layer without an entry in m_dArrGammaSub counts as 0.0 and so fails the test below.
      const double dGamma =
          i < m_pGeoColSec->m_dArrGammaSub.GetSize() ? m_pGeoColSec->m_dArrGammaSub.GetAt(i) : 0.0;
      // Every value the layer grid shows but the cohesion must be positive: rt, r', φ and Ks.
      if (!pLayer || !(dGamma > 0) || !(BoringSoilValue(*pLayer, EBoringSoilValue::GammaT) > 0) ||
          !(pLayer->m_dFrictionAngle > 0) || !(BoringSoilValue(*pLayer, EBoringSoilValue::Ks) > 0))
      {
        strMessage = "지반정보에서 c값을 제외한 데이터에 0이하의 값을 입력하면 안됩니다";
        return FALSE;
      }
    }
  }
  return TRUE;
}

void CKsarEasyBaseTempConst::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kEasyBaseVersion) << static_cast<int>(m_nTempType) << static_cast<int>(m_nTypeRetWall);
    ar << m_dDepth << m_dLength << m_dWidth << m_dELTop << static_cast<int>(m_bWater) << m_dDepthWater
       << m_dFootingThick;
    // Fills the place of the text that loading reads and drops from version 2 on.
    ar << CString();
    ar << static_cast<int>(m_xyArrSppStep.GetSize());
    for (INT_PTR i = 0; i < m_xyArrSppStep.GetSize(); ++i)
      ar << m_xyArrSppStep.GetAt(i).x << m_xyArrSppStep.GetAt(i).y;
    ar << static_cast<int>(0);
    // Creates the column if absent, because loading expects one in every record from version 1 on.
    GetGeoColSec()->Serialize(ar);
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kEasyBaseVersion, "CKsarEasyBaseTempConst");
  CKsarEasyBaseTempConst loaded(m_pTempObj);
  loaded = *this;
  int nTempType = 0;
  int nTypeRetWall = 0;
  int nWater = 0;
  ar >> nTempType >> nTypeRetWall;
  ar >> loaded.m_dDepth >> loaded.m_dLength >> loaded.m_dWidth >> loaded.m_dELTop >> nWater >> loaded.m_dDepthWater >>
      loaded.m_dFootingThick;
  loaded.m_nTempType = nTempType;
  loaded.m_nTypeRetWall = nTypeRetWall;
  loaded.m_bWater = nWater;
  if (nVersion > 1)
  {
    CString strReserved;
    ar >> strReserved;
  }
  const LONG nLevels = ar.ReadObjectCount(16);
  // The second record began as a copy of this one; without clearing, the levels read would be
  // added behind the present ones.
  loaded.m_xyArrSppStep.RemoveAll();
  for (LONG i = 0; i < nLevels; ++i)
  {
    CDPoint xy;
    ar >> xy.x >> xy.y;
    loaded.m_xyArrSppStep.Add(xy);
  }
  int nReserved = 0;
  ar >> nReserved;
  if (nVersion > 0)
    loaded.GetGeoColSec()->Serialize(ar);
  // A version-0 record leaves the column as it was.
  if (nVersion > 0)
    std::swap(m_pGeoColSec, loaded.m_pGeoColSec);
  // The archive is no longer read from here on, so a failing read cannot leave these fields half
  // replaced. m_strText and m_arrBoring keep their values.
  m_nTempType = loaded.m_nTempType;
  m_nTypeRetWall = loaded.m_nTypeRetWall;
  m_dFootingThick = loaded.m_dFootingThick;
  m_dDepth = loaded.m_dDepth;
  m_dLength = loaded.m_dLength;
  m_dWidth = loaded.m_dWidth;
  m_dELTop = loaded.m_dELTop;
  m_bWater = loaded.m_bWater;
  m_dDepthWater = loaded.m_dDepthWater;
  m_xyArrSppStep = std::move(loaded.m_xyArrSppStep);
}

// CKsarOutDrawingOptionStd: the record list kept in step with the sites, and the root's defaults.
#include "Model/KsarOutDrawingOptionStd.h"

#include "Model/OutDrawingOptionData.h"

#include "ObjectContainers.h"
#include "Root/KsarDataStd.h"
#include "WinApp.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr LPCTSTR kSampleBorder = "\\Sample Files\\RtvBLKA1-A.dgk";
}

CKsarOutDrawingOptionStd::CKsarOutDrawingOptionStd()
{
  DefaultDrawingOptionCommon();
  DefaultDrawingOptionDetail_Total();
}

CKsarOutDrawingOptionStd::CKsarOutDrawingOptionStd(CopyTag, const CKsarOutDrawingOptionStd& src)
    : CObject(src), m_nActivePage(src.m_nActivePage), m_dwCommon(src.m_dwCommon), m_nTypeEL(src.m_nTypeEL),
      m_nOutStd(src.m_nOutStd), m_strZorazFile(src.m_strZorazFile), m_strXRefFile(src.m_strXRefFile),
      m_strDrawNumPrefix(src.m_strDrawNumPrefix), m_arrZorazTag(src.m_arrZorazTag),
      m_arrZorazValue(src.m_arrZorazValue), m_nCommonSpare(src.m_nCommonSpare),
      m_bDetailPerStructure(src.m_bDetailPerStructure), m_bDrawByMember(src.m_bDrawByMember),
      m_bAddStrutBolt(src.m_bAddStrutBolt), m_dwDetailTotal(src.m_dwDetailTotal), m_pDataStd(src.m_pDataStd)
{
  std::copy(std::begin(src.m_dScaleTotal), std::end(src.m_dScaleTotal), std::begin(m_dScaleTotal));
  CopyObArray<COutDrawingOptionData>(m_arrDrawingOption, src.m_arrDrawingOption);
}

CKsarOutDrawingOptionStd::~CKsarOutDrawingOptionStd()
{
  DeleteObArrayEntries<COutDrawingOptionData>(m_arrDrawingOption);
}

void CKsarOutDrawingOptionStd::Swap(CKsarOutDrawingOptionStd& other) noexcept
{
  using std::swap;
  swap(m_arrDrawingOption, other.m_arrDrawingOption);
  swap(m_nActivePage, other.m_nActivePage);
  swap(m_dwCommon, other.m_dwCommon);
  swap(m_nTypeEL, other.m_nTypeEL);
  swap(m_nOutStd, other.m_nOutStd);
  swap(m_strZorazFile, other.m_strZorazFile);
  swap(m_strXRefFile, other.m_strXRefFile);
  swap(m_strDrawNumPrefix, other.m_strDrawNumPrefix);
  swap(m_arrZorazTag, other.m_arrZorazTag);
  swap(m_arrZorazValue, other.m_arrZorazValue);
  swap(m_nCommonSpare, other.m_nCommonSpare);
  swap(m_bDetailPerStructure, other.m_bDetailPerStructure);
  swap(m_bDrawByMember, other.m_bDrawByMember);
  swap(m_bAddStrutBolt, other.m_bAddStrutBolt);
  swap(m_dwDetailTotal, other.m_dwDetailTotal);
  swap(m_dScaleTotal, other.m_dScaleTotal);
}

void CKsarOutDrawingOptionStd::MakeDrawingOption(LONG /*nFlag*/)
{
  if (!m_pDataStd)
    return;
  const auto nSites = static_cast<LONG>(m_pDataStd->GetTempObjSize());
  if (nSites != GetDrawingOptionSize())
    ResizeOutDrawingOptionData(nSites, m_arrDrawingOption, 0);
  SetTempObj();
}

void CKsarOutDrawingOptionStd::SetTempObj()
{
  if (!m_pDataStd)
    return;
  for (LONG i = 0; i < static_cast<LONG>(m_pDataStd->GetTempObjSize()); ++i)
  {
    CKsarObj* pSite = m_pDataStd->GetTempObj(i);
    COutDrawingOptionData* pRecord = GetDrawingOption(i);
    if (pSite && pRecord)
      pRecord->m_pTempObj = pSite;
  }
}

COutDrawingOptionData* CKsarOutDrawingOptionStd::GetDrawingOption(LONG nStructure)
{
  if (nStructure < 0)
    return nullptr;
  if (nStructure >= GetDrawingOptionSize())
    MakeDrawingOption(-1);
  if (nStructure >= GetDrawingOptionSize())
    return nullptr;
  return static_cast<COutDrawingOptionData*>(m_arrDrawingOption[nStructure]);
}

void CKsarOutDrawingOptionStd::DefaultDrawingOptionCommon()
{
  m_dwCommon = 0;
  CWinApp* pApp = AfxGetApp();
  m_strZorazFile = pApp ? pApp->GetProfileString("Afx Directory", "Fixed Directory", "") : CString();
  m_strZorazFile += kSampleBorder;
  m_arrZorazTag.RemoveAll();
  m_arrZorazValue.RemoveAll();
  m_strXRefFile.Empty();
  m_strDrawNumPrefix.Empty();
  m_nTypeEL = 0;
  m_nCommonSpare = 0;
  m_bDetailPerStructure = 1;
  m_bDrawByMember = 1;
  m_bAddStrutBolt = 0;
  m_nOutStd = 0;
}

void CKsarOutDrawingOptionStd::DefaultDrawingOptionDetail_Total()
{
  m_dwDetailTotal = 0xFFFFFFFF;
  std::fill(std::begin(m_dScaleTotal), std::end(m_dScaleTotal), 20.0);
  m_dScaleTotal[7] = 10.0; // rock bolt
  m_dScaleTotal[8] = 10.0; // soil nail
}

LONG ResizeOutDrawingOptionData(LONG n, CObArray& arrRecords, int /*nFlag*/)
{
  if (n < 0)
    return 0;
  const LONG d = n - static_cast<LONG>(arrRecords.GetSize());
  ResizeObArray<COutDrawingOptionData>(arrRecords, n);
  return d;
}

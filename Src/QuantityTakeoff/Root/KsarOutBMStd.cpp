// CKsarOutBMStd: the site objects and their flags, the project lists, the computation of the
// project and its progress.
#include "Root/KsarOutBMStd.h"

#include "Base/QnBaseBMStd.h"
#include "Report/KsarOutBMDlg.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "MessageBus.h"
#include "VxHostProgressBar.h"
#include "Units/PercentUnits.h"

#include <algorithm>
#include <memory>

namespace
{

const char* const kProgressText = "수량 산출중.....";

int FlagAt(const CLongArray& flags, LONG nIndex)
{
  if (nIndex < 0)
    return 0;
  if (nIndex >= flags.GetSize())
    return 1;
  return flags[nIndex] != 0 ? 1 : 0;
}

} // namespace

CKsarOutBMStd::CKsarOutBMStd() : m_pQnBaseBM(std::make_unique<CQnBaseBMStd>())
{
  CreateVxProgressBar();
}

CKsarOutBMStd::~CKsarOutBMStd()
{
  // The dialog's nodes point into the lists: it goes first.
  delete m_pOutBMDlg;
  m_pOutBMDlg = nullptr;
  RemoveAllData();
}

CKsarOutBMDlg* CKsarOutBMStd::CreateOutBMDlg(CWnd* pParent)
{
  if (!m_pOutBMDlg)
  {
    m_pOutBMDlg = new CKsarOutBMDlg(pParent);
    m_pOutBMDlg->SetOutBMStd(this);
    m_pOutBMDlg->SetQnBaseBM(m_pQnBaseBM.get());
  }
  return m_pOutBMDlg;
}

void CKsarOutBMStd::MakeTmpOutBMObj()
{
  InitTmpOutBMObj();
  if (!m_pDataStd)
    return;
  m_nArrCalcBM.RemoveAll();
  for (INT_PTR i = 0; i < m_pDataStd->GetTempObjSize(); ++i)
  {
    CKsarObj* pTempObj = m_pDataStd->GetTempObj(i);
    if (!pTempObj)
      continue;
    auto pObj = std::make_unique<CKsarOutBMObj>(pTempObj);
    pObj->SetOutBMStd(this);
    pObj->SetQnBaseBM(m_pQnBaseBM.get());
    pObj->SetSortedSoilKey();
    m_pArrTempOutBMObj.Add(pObj.get());
    pObj.release();
    m_nArrCalcBM.Add(1);
    if (i >= m_nArrCalcGeoBM.GetSize())
      m_nArrCalcGeoBM.Add(0);
  }
}

CKsarOutBMObj* CKsarOutBMStd::GetTempOutBMObj(LONG nIndex) const
{
  if (nIndex < 0 || nIndex >= m_pArrTempOutBMObj.GetSize())
    return nullptr;
  return m_pArrTempOutBMObj.GetAt(nIndex);
}

CUserBMRecords& CKsarOutBMStd::GetUserBM(LONG nSite)
{
  const auto n = static_cast<std::size_t>(std::max<LONG>(nSite, 0));
  if (m_arrUserBM.size() <= n)
    m_arrUserBM.resize(n + 1);
  return m_arrUserBM[n];
}

const CUserBMRecords* CKsarOutBMStd::FindUserBM(LONG nSite) const
{
  if (nSite < 0 || static_cast<std::size_t>(nSite) >= m_arrUserBM.size() ||
      m_arrUserBM[static_cast<std::size_t>(nSite)].IsEmpty())
    return nullptr;
  return &m_arrUserBM[static_cast<std::size_t>(nSite)];
}

LONG CKsarOutBMStd::GetIdxTmpOutBMObj(const CKsarOutBMObj* pObj) const
{
  if (!pObj)
    return -1;
  for (INT_PTR i = 0; i < m_pArrTempOutBMObj.GetSize(); ++i)
    if (m_pArrTempOutBMObj.GetAt(i) == pObj)
      return static_cast<LONG>(i);
  return -1;
}

void CKsarOutBMStd::InitTmpOutBMObj()
{
  m_pArrTempOutBMObj.DeleteAll();
}

void CKsarOutBMStd::ClearBM()
{
  for (CBMDataList& list : m_arrBMDataStd)
    list.DeleteAll();
  for (CBMSumStringList& list : m_arrBMSumString)
    list.DeleteAll();
}

void CKsarOutBMStd::RemoveAllData()
{
  ClearBM();
  InitTmpOutBMObj();
}

int CKsarOutBMStd::CheckCalcBM(LONG nIndex) const
{
  return FlagAt(m_nArrCalcBM, nIndex);
}

int CKsarOutBMStd::CheckCalcGeoBM(LONG nIndex) const
{
  return FlagAt(m_nArrCalcGeoBM, nIndex);
}

void CKsarOutBMStd::MergeBMStd()
{
  ClearBM();
  if (!m_pDataStd)
    return;
  CQnBaseBMStd base;
  for (INT_PTR i = 0; i < m_pArrTempOutBMObj.GetSize(); ++i)
  {
    const CKsarOutBMObj* pObj = m_pArrTempOutBMObj.GetAt(i);
    if (!pObj)
      continue;
    for (int k = 0; k < kLists; ++k)
      base.MergeBMList(m_arrBMDataStd[k], *pObj->GetMergedList(k), 1, 0, 0, 0);
  }
}

void CKsarOutBMStd::MakeBMStringStd()
{
  if (!m_pDataStd)
    return;
  CQnBaseBMStd base;
  int nStart = 1;
  for (INT_PTR i = 0; i < m_pArrTempOutBMObj.GetSize(); ++i)
  {
    const CKsarOutBMObj* pObj = m_pArrTempOutBMObj.GetAt(i);
    if (!pObj)
      continue;
    for (int k = 0; k < kLists; ++k)
      base.MakeBMSumString(m_arrBMSumString[k], *pObj->GetMergedList(k), 1, nStart, 0, 0);
    nStart = 0;
  }
  for (int k = 0; k < kLists; ++k)
    base.MakeBMSumString(m_arrBMSumString[k], m_arrBMDataStd[k], 1, nStart, 0, 0);
}

int CKsarOutBMStd::ComputeAll(int nKeep)
{
  if (!m_pDataStd)
    return 0;
  RequireUiThread("CKsarOutBMStd::ComputeAll");
  CreateVxProgressBar();
  m_pProgressBar->Start(kProgressText);
  // The bar ends with the computation, also when a builder throws.
  struct StopBar
  {
    CVxHostProgressBar* p;
    ~StopBar() { p->Stop(); }
  } stop{m_pProgressBar.get()};
  const LONG nSize = static_cast<LONG>(GetTempOutBMSize());
  SetSizeCreate(nSize);
  SetIdxProgress(1);
  for (LONG i = 0; i < nSize; ++i)
  {
    CKsarOutBMObj* pObj = GetTempOutBMObj(i);
    if (!pObj)
      continue;
    pObj->SetIdxTempObj(i);
    if (i >= m_nArrCalcGeoBM.GetSize())
      m_nArrCalcGeoBM.Add(0);
    if (!CheckCalcBM(i))
      pObj->ClearBM(0);
    else if (nKeep)
      pObj->ClearBM(1);
    else
      pObj->CalculateBM();
    pObj->MergeBMStd();
    pObj->MakeBMStringStd();
    SetPosPgsBar();
  }
  MergeBMStd();
  MakeBMStringStd();
  SetPosPgsBar();
  return 1;
}

void CKsarOutBMStd::CreateVxProgressBar()
{
  if (!m_pProgressBar)
    m_pProgressBar = std::make_unique<CVxHostProgressBar>();
}

void CKsarOutBMStd::SetPosPgsBar()
{
  if (!m_pProgressBar)
    return;
  const double dMax = static_cast<double>(kStepsPerSite) * m_nSizeCreate + 1.0;
  const double dPercent = std::clamp(kPercentPerShare * m_nIdxProgress / dMax, 0.0, kPercentPerShare);
  m_pProgressBar->SetPos(static_cast<LONG>(dPercent), kProgressText);
  ++m_nIdxProgress;
}

CBMSumStringList* CKsarOutBMStd::GetPtrBMSumString(LONG nKind)
{
  const int g = CKsarOutBMObj::GetGroupOfGroutingKind(nKind);
  return g < 0 ? nullptr : &m_arrBMSumString[g + 1];
}

// The input state of the project file: saved menu id, two flags, the pages' used flags by IDD,
// the setup-notice flag, the input-tree texts and the pages that show their detail.
#include "KsarInputStd.h"

#include "KsarInputBaseDlg.h"

#include "Archive.h"
#include "Exceptions.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
constexpr int kInputStateVersion = 2;
constexpr std::size_t kBytesPerPagePair = 8;
constexpr std::size_t kBytesPerPageId = 4;
} // namespace

// clang-format off
// 2  IDDs of the pages that show their detail ("상세입력 보기")
// 1  setup-notice flag
// 0  saved menu id, comment-bar flag, support-detail flag, (IDD, used flag) pairs, input-tree texts
// clang-format on
void CKsarInputStd::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kInputStateVersion;
    ar << m_nSaveMenuID;
    ar << static_cast<int>(m_bCommentBar);
    ar << static_cast<int>(m_bSupportDetailExpanded);
    ar << static_cast<int>(m_arrDlg.size());
    for (const CKsarInputBaseDlg* pPage : m_arrDlg)
      ar << pPage->GetIDD() << static_cast<int>(pPage->IsUsedFlag());
    ar << static_cast<int>(m_bWarningMsgSetup);
    m_arrInputTreeItemStr.Serialize(ar);
    std::vector<UINT> detailed;
    for (const CKsarInputBaseDlg* pPage : m_arrDlg)
      if (pPage->IsShowDetail())
        detailed.push_back(pPage->GetIDD());
    ar << static_cast<int>(detailed.size());
    for (UINT nIDD : detailed)
      ar << nIDD;
    return;
  }

  int nVersion = 0;
  ar >> nVersion;
  if (nVersion < 0 || nVersion > kInputStateVersion)
  {
    CString strDetail;
    strDetail.Format(
        "입력 상태의 버전 %d은(는) 이 프로그램에서 읽을 수 없습니다 (읽을 수 있는 버전: %d 이하)", nVersion,
        kInputStateVersion);
    ar.ThrowError(CArchiveException::badSchema, strDetail);
  }
  UINT nSaveMenuID = 0;
  int nCommentBar = 0;
  int nExpanded = 0;
  ar >> nSaveMenuID >> nCommentBar >> nExpanded;
  const LONG nPairs = ar.ReadObjectCount(kBytesPerPagePair);
  std::vector<std::pair<UINT, int>> pairs(static_cast<std::size_t>(nPairs));
  for (auto& [nIDD, nUsed] : pairs)
    ar >> nIDD >> nUsed;
  int nNotice = m_bWarningMsgSetup;
  if (nVersion > 0)
    ar >> nNotice;
  CStringArray texts;
  texts.Serialize(ar);
  std::vector<UINT> detailed;
  if (nVersion > 1)
  {
    detailed.resize(static_cast<std::size_t>(ar.ReadObjectCount(kBytesPerPageId)));
    for (UINT& nIDD : detailed)
      ar >> nIDD;
  }

  // Everything was read: take it over.
  m_nSaveMenuID = nSaveMenuID;
  m_bCommentBar = nCommentBar ? TRUE : FALSE;
  m_bSupportDetailExpanded = nExpanded ? TRUE : FALSE;
  for (const auto& [nIDD, nUsed] : pairs)
    if (CKsarInputBaseDlg* pPage = GetDialogByIDD(nIDD))
      pPage->SetUsedFlag(nUsed ? TRUE : FALSE);
  m_bWarningMsgSetup = nNotice ? TRUE : FALSE;
  m_arrInputTreeItemStr.Copy(texts);
  // A page not listed keeps the state a new manager gives it (some pages always show their detail).
  for (CKsarInputBaseDlg* pPage : m_arrDlg)
    if (std::find(detailed.begin(), detailed.end(), pPage->GetIDD()) != detailed.end())
      pPage->SetShowDetail(TRUE);
  if (m_nSaveMenuID >= kInputMenuFirst && m_nSaveMenuID <= kInputMenuLast)
    m_nCurrentInputMenuID = m_nSaveMenuID;
  else if (m_nSaveMenuID >= kSetupMenuFirst && m_nSaveMenuID <= kSetupMenuLast)
    m_nCurrentSetUpMenuID = m_nSaveMenuID;
  OpenWorkflowPages();
}

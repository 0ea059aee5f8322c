// The option sheet: its pages, the controls under them, the option files and the entry point.
#include "Sheet/OptionSheet.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionFile.h"
#include "Pages/OptionIds.h"
#include "Sheet/OptionSheetContext.h"

#include "Dialog/FileDialog.h"
#include "Resources/Font.h"
#include "Exceptions.h"
#include "MessageBox.h"
#include "Root/KsarDataStd.h"
#include "Screen/FontDescription.h"
#include "Site/KsarObj.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// clang-format off
// The controls under the pages, relative to the client bottom B.
constexpr int kComboLeft = 7, kComboRight = 247, kComboTop = 25, kComboDrop = 500;
constexpr int kButtonTop = 27, kButtonBottom = 3, kButtonWidth = 60, kButtonGap = 2;
constexpr int kFirstButtonLeft = 255;
constexpr int kRowGap = 6;   // between the last of them and the sheet's OK button
constexpr int kComboGap = 2; // between the page area and the combo
// clang-format on

// The structures the combo lists: the index of every site the project has.
std::vector<int> ListedStructures(const COptionSheetContext* pContext)
{
  std::vector<int> listed;
  const CKsarDataStd* pData = pContext ? pContext->pDataStd : nullptr;
  for (INT_PTR i = 0; pData && i < pData->GetTempObjSize(); ++i)
    if (pData->GetTempObj(i))
      listed.push_back(static_cast<int>(i));
  return listed;
}
} // namespace

const CMessageMap* COptionSheet::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<COptionSheet>(CPropertySheet::GetThisMessageMap())
                                     .OnBnClicked(IDC_OPTION_SAVE, &COptionSheet::OnOptionSave)
                                     .OnBnClicked(IDC_OPTION_LOAD, &COptionSheet::OnOptionLoad)
                                     .Build();
  return &map;
}

COptionSheet::COptionSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage)
{
  for (int i = 0; i < kPageCount; ++i)
    AddPage(GetOptionPage(i));
  m_psh.dwFlags = (m_psh.dwFlags | PSH_NOAPPLYNOW) & ~PSH_HASHELP;
}

COptionSheet::COptionSheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CPropertySheet(nIDCaption, pParentWnd, iSelectPage), m_bInitialized(1)
{
}

COptionBase* COptionSheet::GetOptionPage(int nPage)
{
  COptionBase* const pages[kPageCount] = {&m_pageCommon,      &m_pageGeneral, &m_pageDanmyeon, &m_pageDetail,
                                          &m_pageDetailTotal, &m_pageSteel,   &m_pagePyojun};
  return nPage >= 0 && nPage < kPageCount ? pages[nPage] : nullptr;
}

void COptionSheet::SetContext(COptionSheetContext* pContext)
{
  m_pContext = pContext;
  for (int i = 0; i < kPageCount; ++i)
    GetOptionPage(i)->SetContext(pContext);
}

BOOL COptionSheet::OnInitDialog()
{
  // The structure index is checked before the first page is made, so that page starts on the
  // entry the combo shows.
  const std::vector<int> listed = ListedStructures(m_pContext);
  if (m_pContext &&
      (m_pContext->currentStructure < 0 || m_pContext->currentStructure >= static_cast<int>(listed.size())))
    m_pContext->currentStructure = 0;
  CPropertySheet::OnInitDialog();
  m_bInitialized = 1;

  // "굴림" 12 as the half-width font, at normal weight: the toolkit draws the thin weight of the
  // half-width description as a light face that is hard to read.
  const CFontDescription half = CreateFontHalfWidth("굴림", 12);
  const CFontDescription font =
      CreateFontByFace(half.m_strFaceName, half.m_nHeight, half.m_nWidth, FW_NORMAL);
  m_font.CreateFontIndirect(&font);
  CRect client;
  GetClientRect(&client);
  const int b = client.bottom;
  // The row below the pages: the buttons level with OK and Cancel, kept left of OK (moved left
  // and the combo shortened where they would reach it), and the combo's closed box from just
  // below the page area, so a box taller than the buttons still fits above the sheet's edge.
  CRect ok(client.right, b - kButtonTop, client.right, b - kButtonBottom);
  for (const CPropertySheetButton& button : GetLayout().buttons)
    if (button.nID == IDOK)
      ok = button.rect;
  const int lastRight = kFirstButtonLeft + 3 * kButtonWidth + 2 * kButtonGap;
  const int shift = std::max(0, lastRight + kRowGap - ok.left);
  const int comboTop = std::min(b - kComboTop, GetLayout().rcPage.bottom + kComboGap);
  m_comboStructure.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST,
                          CRect(kComboLeft, comboTop, kComboRight - shift, b + kComboDrop), this,
                          IDC_OPTION_STRUCTURE);
  m_comboStructure.SetFont(&m_font);
  InitComboCtrl();
  const struct
  {
    CButton& button;
    LPCTSTR caption;
    UINT nID;
  } buttons[] = {{m_btnSave, "저장", IDC_OPTION_SAVE},
                 {m_btnLoad, "불러오기", IDC_OPTION_LOAD},
                 {m_btnDefault, "기본값", IDC_OPTION_DEFAULT}};
  int left = kFirstButtonLeft - shift;
  for (const auto& entry : buttons)
  {
    entry.button.Create(entry.caption, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                        CRect(left, ok.top, left + kButtonWidth, ok.bottom), this, entry.nID);
    entry.button.SetFont(&m_font);
    left += kButtonWidth + kButtonGap;
  }
  if (m_pContext)
  {
    const auto found = std::find(listed.begin(), listed.end(), m_pContext->currentStructure);
    m_comboStructure.SetCurSel(found == listed.end() ? 0 : static_cast<int>(found - listed.begin()));
  }
  return TRUE;
}

void COptionSheet::InitComboCtrl()
{
  m_comboStructure.ResetContent();
  const CKsarDataStd* pData = m_pContext ? m_pContext->pDataStd : nullptr;
  for (int i : ListedStructures(m_pContext))
  {
    CString entry;
    entry.Format("가시설%2d : %s", i + 1, pData->GetTempObj(i)->GetName().GetString());
    m_comboStructure.SetItemData(m_comboStructure.AddString(entry), static_cast<DWORD_PTR>(i));
  }
  m_comboStructure.SetCurSel(0);
  const CKsarOutDrawingOptionStd* pRoot = m_pContext ? m_pContext->pOptionStd : nullptr;
  m_comboStructure.ShowWindow(pRoot && pRoot->m_nActivePage == CDrawingOptionCommon::kPageIndex ? SW_HIDE
                                                                                                : SW_SHOW);
}

BOOL COptionSheet::PreTranslateMessage(MSG* pMsg)
{
  return IsOptionSheetKey(pMsg) ? FALSE : CPropertySheet::PreTranslateMessage(pMsg);
}

BOOL COptionSheet::IsDialogMessage(LPMSG lpMsg)
{
  return IsOptionSheetKey(lpMsg) ? FALSE : CPropertySheet::IsDialogMessage(lpMsg);
}

void COptionSheet::OnOK()
{
  CPropertySheet::OnOK();
  if (m_pContext && IsEnded() && GetModalResult() == IDOK)
    NotifyOptionsChanged(*m_pContext);
}

void COptionSheet::OnOptionSave()
{
  if (!m_pContext || !m_pContext->pOptionStd)
    return;
  CFileDialog dialog(FALSE, kOptionFileExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     kOptionFileFilter, this);
  dialog.m_ofn.lpstrTitle = "도면 옵션 저장";
  if (dialog.DoModal() != IDOK)
    return;
  const CString path = dialog.GetPathName();
  try
  {
    SaveOptionFile(path, *m_pContext->pOptionStd);
  }
  catch (const CException& e)
  {
    CString message;
    message.Format("옵션 파일을 저장할 수 없습니다: %s", path.GetString());
    AfxMessageBox(message + "\n" + e.GetMessageText(), MB_OK | MB_ICONERROR);
  }
}

void COptionSheet::OnOptionLoad()
{
  if (!m_pContext || !m_pContext->pOptionStd)
    return;
  CFileDialog dialog(TRUE, kOptionFileExtension, nullptr, OFN_HIDEREADONLY, kOptionFileFilter, this);
  dialog.m_ofn.lpstrTitle = "도면 옵션 불러오기";
  if (dialog.DoModal() != IDOK)
    return;
  const CString path = dialog.GetPathName();
  CString error;
  if (!LoadOptionFile(path, *m_pContext->pOptionStd, error))
  {
    CString message;
    message.Format("옵션 파일을 읽을 수 없습니다: %s (%s)", path.GetString(), error.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONERROR);
    return;
  }
  // The border takes the names that were read; the pages' unapplied entries are dropped.
  InitializeOptionBorder(*m_pContext);
  NotifyOptionsChanged(*m_pContext);
  EndDialog(0);
}

BOOL RunOptionSheet(COptionSheetContext& context, CWnd* pParentWnd)
{
  if (!context.pOptionStd)
    return FALSE;
  context.pOptionStd->MakeDrawingOption(-1);
  const LONG nPage = std::clamp<LONG>(context.pOptionStd->m_nActivePage, 0, COptionSheet::kPageCount - 1);
  COptionSheet sheet(kOptionSheetCaption, pParentWnd, static_cast<UINT>(nPage));
  sheet.SetContext(&context);
  return sheet.DoModal() == IDOK;
}

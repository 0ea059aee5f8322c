// The option pages' shared moments and their tree and grid helpers.
#include "Pages/OptionBase.h"

#include "Pages/OptionIds.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "Sheet/OptionSheetContext.h"

#include "Controls/ComboBox.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridCtrl.h"
#include "Resources/ResourceTable.h"
#include "Root/KsarDataStd.h"
#include "Window/MessageMap.h"
#include "Window/Messages.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
const COptionItem* FindItem(std::span<const COptionItem> items, LPCTSTR key)
{
  const auto found = std::find_if(items.begin(), items.end(),
                                  [key](const COptionItem& item) { return CString(item.m_szKey) == key; });
  return found == items.end() ? nullptr : &*found;
}
} // namespace

void RegisterOptionTemplate(UINT nIDD, LPCTSTR caption, int cx,
                            std::initializer_list<COptionControlPlace> controls)
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = caption;
  t.size = CSize(cx, 325);
  t.strFontFace = "굴림";
  t.nFontPoints = 9;
  t.dwStyle = WS_CHILD;
  for (const COptionControlPlace& place : controls)
  {
    CDialogItem item;
    item.nID = place.nID;
    item.kind = place.kind;
    item.rect = CRect(place.x, place.y, place.x + place.cx, place.y + place.cy);
    t.items.push_back(item);
  }
  CResourceTable::Get().RegisterDialogTemplate(t);
}

bool IsOptionSheetKey(const MSG* pMsg)
{
  return pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE);
}

const CMessageMap* COptionBase::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<COptionBase>(CPropertyPage::GetThisMessageMap())
                                     .OnBnClicked(IDC_OPTION_DEFAULT, &COptionBase::OnDefaultCommand)
                                     .OnCbnSelChange(IDC_OPTION_STRUCTURE, &COptionBase::OnStructureCommand)
                                     .Build();
  return &map;
}

COptionBase::COptionBase(UINT nIDTemplate, int nPageIndex)
    : CPropertyPage(nIDTemplate), m_nPageIndex(nPageIndex)
{
}

CKsarOutDrawingOptionStd* COptionBase::GetOptionStd() const
{
  return m_pContext ? m_pContext->pOptionStd : nullptr;
}

COutDrawingOptionData* COptionBase::GetRecord() const
{
  CKsarOutDrawingOptionStd* pRoot = GetOptionStd();
  return pRoot ? pRoot->GetDrawingOption(m_nStructure) : nullptr;
}

CKsarObj* COptionBase::GetSite() const
{
  const CKsarDataStd* pData = m_pContext ? m_pContext->pDataStd : nullptr;
  return pData && m_nStructure >= 0 && m_nStructure < pData->GetTempObjSize()
             ? pData->GetTempObj(m_nStructure)
             : nullptr;
}

void COptionBase::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_OPTION_TREE, m_treeOption);
}

BOOL COptionBase::OnInitDialog()
{
  CPropertyPage::OnInitDialog();
  if (UsesStructureCombo() && m_pContext)
    m_nStructure = m_pContext->currentStructure;
  OnStructureChanged();
  InitTree();
  InitGrid();
  return TRUE;
}

BOOL COptionBase::OnSetActive()
{
  CWnd* pCombo = GetParent() ? GetParent()->GetDlgItem(IDC_OPTION_STRUCTURE) : nullptr;
  if (pCombo && UsesStructureCombo())
    pCombo->ShowWindow(SW_SHOW);
  if (CKsarOutDrawingOptionStd* pRoot = GetOptionStd())
    pRoot->m_nActivePage = m_nPageIndex;
  return CPropertyPage::OnSetActive();
}

BOOL COptionBase::OnKillActive()
{
  return CheckEntries() && CPropertyPage::OnKillActive();
}

BOOL COptionBase::IsDialogMessage(LPMSG lpMsg)
{
  return IsOptionSheetKey(lpMsg) ? FALSE : CPropertyPage::IsDialogMessage(lpMsg);
}

void COptionBase::OnOK()
{
  SetDataSave();
}

void COptionBase::Refill()
{
  m_treeOption.DeleteAllItems();
  InitTree();
  InitGrid();
}

void COptionBase::OnDefaultCommand()
{
  OnDefault();
  Refill();
}

void COptionBase::OnStructureCommand()
{
  auto* pCombo =
      GetParent() ? dynamic_cast<CComboBox*>(GetParent()->GetDlgItem(IDC_OPTION_STRUCTURE)) : nullptr;
  if (!pCombo || pCombo->GetCurSel() < 0)
    return;
  const int nNew = static_cast<int>(pCombo->GetItemData(pCombo->GetCurSel()));
  if (!CheckEntries())
  {
    // A refused entry keeps the structure shown so far, in the combo too.
    for (int i = 0; i < pCombo->GetCount(); ++i)
      if (static_cast<int>(pCombo->GetItemData(i)) == m_nStructure)
        pCombo->SetCurSel(i);
    return;
  }
  SetDataSave();
  m_nStructure = nNew;
  OnStructureChanged();
  Refill();
}

void COptionBase::BeginTree()
{
  m_treeOption.SetBkColor(kOptionBackground);
  m_options.BeginTransaction();
}

void COptionBase::AddGroup(LPCTSTR text)
{
  m_options.AddGroup(text, IDB_OPTION_GROUP);
}

void COptionBase::AddCheck(LPCTSTR key, LPCTSTR text, BOOL bOn)
{
  m_options.AddItem(key, text, bOn ? -1 : 0, IDB_OPTION_CHECK_ON, IDB_OPTION_CHECK_OFF);
}

void COptionBase::AddRadio(LPCTSTR key, LPCTSTR text, int value, int current)
{
  m_options.AddItem(key, text, current, IDB_OPTION_RADIO_ON, IDB_OPTION_RADIO_OFF, value);
}

void COptionBase::AddFlagChecks(std::span<const COptionItem> items, DWORD dwFlags,
                                std::span<const LPCTSTR> keys)
{
  const auto add = [&](const COptionItem& item)
  { AddCheck(item.m_szKey, item.m_szText, (dwFlags & item.m_dwBit) != 0); };
  if (keys.empty())
    std::for_each(items.begin(), items.end(), add);
  for (LPCTSTR key : keys)
    if (const COptionItem* pItem = FindItem(items, key))
      add(*pItem);
}

void COptionBase::EndTree()
{
  m_treeOption.Initialize(&m_options, nullptr);
}

DWORD COptionBase::TickedFlags(std::span<const COptionItem> items) const
{
  return BuildOptionFlags(items, [this](LPCTSTR key) { return IsTicked(key); });
}

void COptionBase::SetupGrid(CGridCtrl& grid, int nRows, int nCols, BOOL bHeading)
{
  grid.SetGridDefault(nRows, nCols, 1, 1);
  grid.SetTextBkColor(kOptionBackground);
  for (int r = 0; r < nRows; ++r)
    grid.SetRowHeight(r, kOptionRowHeight);
  if (bHeading && nCols >= 2)
  {
    grid.AddCell(0, 0, "설정 항목");
    grid.AddCell(0, 1, "설정 값");
  }
}

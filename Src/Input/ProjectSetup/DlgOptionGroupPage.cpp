// The group pages of the option sheet: the template both share, the tree of groups, the tick grid
// and the add, delete and rename buttons.
#include "ProjectSetup/DlgOptionGroupPage.h"

#include "KsarInputStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"

#include "Dialog/DataExchange.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Tree/TreeTypes.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr int kGridColumns = 5;
constexpr int kColumnWidth = 60;
constexpr UINT kCellFormat = 2;
constexpr int kRootImage = 1;
constexpr int kGroupImage = 0;

const COptionGroupTexts kLayerTexts = {
    "지보그룹", "지보 그룹명", "평면 그룹",
    "입력된 지보단수 데이터가 없습니다.지보단수를 먼저 설치하시기 바랍니다.", "지보그룹 추가",
    "선택하신 지보그룹을 삭제 하시겠습니까", "지보그룹 삭제", 1};
const COptionGroupTexts kProfileTexts = {
    "종단면도", "종단 그룹명", "종단 그룹",
    "입력된 그룹 데이터가 없습니다.그룹를 먼저 추가하시기 바랍니다.", "종단그룹 추가",
    "선택하신 종단그룹을 삭제 하시겠습니까", "종단그룹 삭제", 2};
// clang-format on

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption = "")
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  return item;
}

void RegisterTemplate(UINT nIDD, const COptionGroupTexts& texts)
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = texts.pszCaption;
  t.size = {280, 160};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  const int cx = t.size.cx - 2 * kTemplateMargin;
  const int cxTree = 80;
  int y = kTemplateMargin;
  CDialogItem combo = Item(IDC_OPTION_SITE, DialogItemKind::ComboBox);
  combo.rect = CRect(kTemplateMargin, y, kTemplateMargin + cx, y + 100);
  layout.Place(combo, combo.rect);
  y += kTemplateRowHeight + kTemplateGap;
  const int yTreeBottom = t.size.cy - kTemplateMargin - 2 * (kTemplateRowHeight + kTemplateGap);
  layout.Place(Item(IDC_OPTION_TREE, DialogItemKind::Tree),
               CRect(kTemplateMargin, y, kTemplateMargin + cxTree, yTreeBottom));
  const int xGrid = kTemplateMargin + cxTree + kTemplateGap;
  layout.Place(Item(IDC_OPTION_GRID, DialogItemKind::Grid),
               CRect(xGrid, y, kTemplateMargin + cx, t.size.cy - kTemplateMargin));
  y = yTreeBottom + kTemplateGap;
  layout.Place(Item(IDC_STATIC, DialogItemKind::StaticLeft, "그룹명"),
               CRect(kTemplateMargin, y + 2, kTemplateMargin + 24, y + 2 + kTemplateLabelHeight));
  layout.Place(Item(IDC_OPTION_NAME, DialogItemKind::Edit),
               CRect(kTemplateMargin + 26, y, kTemplateMargin + cxTree, y + kTemplateRowHeight));
  y += kTemplateRowHeight + kTemplateGap;
  const int cxButton = (cxTree - 2 * 2) / 3;
  const struct
  {
    UINT nID;
    const char* caption;
  } buttons[] = {{IDC_OPTION_ADD, "추 가"}, {IDC_OPTION_DELETE, "삭 제"}, {IDC_OPTION_RENAME, "변경"}};
  int x = kTemplateMargin;
  for (const auto& b : buttons)
  {
    layout.Place(Item(b.nID, DialogItemKind::PushButton, b.caption),
                 CRect(x, y, x + cxButton, y + kTemplateRowHeight));
    x += cxButton + 2;
  }
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgOptionGroupPage::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CDlgOptionGroupPage>(CPropertyPage::GetThisMessageMap())
          .OnBnClicked(IDC_OPTION_ADD, &CDlgOptionGroupPage::OnAdd)
          .OnBnClicked(IDC_OPTION_DELETE, &CDlgOptionGroupPage::OnDelete)
          .OnBnClicked(IDC_OPTION_RENAME, &CDlgOptionGroupPage::OnRename)
          .OnCbnSelChange(IDC_OPTION_SITE, &CDlgOptionGroupPage::OnSelChangeSite)
          .OnNotify(TVN_SELCHANGED, IDC_OPTION_TREE, &CDlgOptionGroupPage::OnTreeSelChanged)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_OPTION_GRID, &CDlgOptionGroupPage::OnGridChanged)
          .Build();
  return &map;
}

CDlgOptionGroupPage::CDlgOptionGroupPage(UINT nIDD, const COptionGroupTexts& texts)
    : CPropertyPage(nIDD), m_texts(texts)
{
  RegisterTemplate(nIDD, texts);
}

void CDlgOptionGroupPage::DoDataExchange(CDataExchange* pDX)
{
  CPropertyPage::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_OPTION_SITE, m_cbSite);
  DDX_Control(pDX, IDC_OPTION_TREE, m_Tree);
  DDX_GridControl(pDX, IDC_OPTION_GRID, m_Grid);
  DDX_Text(pDX, IDC_OPTION_NAME, m_strGroup);
}

BOOL CDlgOptionGroupPage::OnInitDialog()
{
  CPropertyPage::OnInitDialog();
  if (m_pInputStd)
    m_pInputStd->SetTempCombo(&m_cbSite);
  RebuildTree();
  return TRUE;
}

BOOL CDlgOptionGroupPage::OnSetActive()
{
  if (m_pInputStd)
    m_pInputStd->m_nOptionSheetPage = m_texts.nPageIndex;
  return CPropertyPage::OnSetActive();
}

CKsarObj* CDlgOptionGroupPage::GetSelectedSite() const
{
  if (!m_pInputStd || !m_pInputStd->GetDataStd() || !m_cbSite.GetSafeHwnd())
    return nullptr;
  const int nSel = m_cbSite.GetCurSel();
  if (nSel < 0 || nSel >= m_pInputStd->GetDataStd()->GetTempObjSize())
    return nullptr;
  return m_pInputStd->GetDataStd()->GetTempObj(nSel);
}

HTREEITEM CDlgOptionGroupPage::GetSelectedGroupItem() const
{
  const HTREEITEM hItem = m_Tree.GetSelectedItem();
  return hItem && m_Tree.GetParentItem(hItem) ? hItem : nullptr;
}

void CDlgOptionGroupPage::RebuildTree()
{
  m_bBuilding = true;
  m_Tree.DeleteAllItems();
  m_strGroup.Empty();
  if (const CKsarObj* pSite = GetSelectedSite())
  {
    const HTREEITEM hRoot = m_Tree.InsertItem(m_texts.pszRoot, kRootImage, kRootImage);
    HTREEITEM hFirst = nullptr;
    for (LONG i = 0; i < GetGroupSize(*pSite); ++i)
    {
      const HTREEITEM hItem =
          m_Tree.InsertItem(GetGroup(*pSite, i)->m_strName, kGroupImage, kGroupImage, hRoot);
      if (!hFirst)
        hFirst = hItem;
    }
    m_Tree.Expand(hRoot, TVE_EXPAND);
    if (hFirst)
    {
      m_Tree.SelectItem(hFirst);
      m_strGroup = m_Tree.GetItemText(hFirst);
    }
  }
  m_bBuilding = false;
  UpdateData(FALSE);
  BuildGrid();
}

void CDlgOptionGroupPage::BuildGrid()
{
  const CKsarObj* pSite = GetSelectedSite();
  m_Grid.ResetAttrib();
  if (!pSite || GetGroupSize(*pSite) == 0)
  {
    m_Grid.SetGridDefault(0, 0, 0, 0);
    m_Grid.Invalidate();
    return;
  }
  CStringArray members;
  GetMemberTexts(*pSite, members);
  const int n = static_cast<int>(members.GetSize());
  const int nCols = std::min(n, kGridColumns);
  const int nRows = GetGridRows(n);
  m_Grid.SetGridDefault(nRows, nCols, 0, 0);
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidth);
  for (int k = 0; k < nRows * nCols; ++k)
  {
    const int r = k / nCols;
    const int c = k % nCols;
    if (k < n)
    {
      m_Grid.SetCellType(r, c, GRID_TYPE_CHECK);
      m_Grid.SetCheckLabel(r, c, members[k]);
      m_Grid.SetItemFormat(r, c, kCellFormat);
    }
    else
    {
      m_Grid.SetItemState(r, c, GVIS_READONLY);
      m_Grid.SetItemBkColour(r, c, GRID_CLR_READONLY);
    }
  }
  if (const CKsarOptionSelection* pGroup = FindGroup(*pSite, m_strGroup))
  {
    const int nValues = std::min(n, static_cast<int>(pGroup->m_arrLayer.GetSize()));
    for (int k = 0; k < nValues; ++k)
      m_Grid.SetCheck(k / nCols, k % nCols, pGroup->m_arrLayer[k] != 0.0);
  }
  m_Grid.Invalidate();
}

void CDlgOptionGroupPage::StoreGrid()
{
  if (!GetSafeHwnd())
    return;
  UpdateData(TRUE);
  const CKsarObj* pSite = GetSelectedSite();
  CKsarOptionSelection* pGroup = pSite ? FindGroup(*pSite, m_strGroup) : nullptr;
  if (!pGroup)
    return;
  CStringArray members;
  GetMemberTexts(*pSite, members);
  const int n = static_cast<int>(members.GetSize());
  // A group made before members were added holds fewer values than there are tick cells; it
  // grows so that no tick is lost.
  if (pGroup->m_arrLayer.GetSize() < n)
    pGroup->SetLayer(n);
  const int nCols = std::min(n, kGridColumns);
  for (int k = 0; k < n; ++k)
    pGroup->m_arrLayer[k] = m_Grid.GetCheck(k / nCols, k % nCols) ? 1.0 : 0.0;
  GetStoredGroupName() = pGroup->m_strName;
}

void CDlgOptionGroupPage::OnGridChanged(NMHDR*, LRESULT* pResult)
{
  SetModified(TRUE);
  StoreGrid();
  if (pResult)
    *pResult = 0;
}

void CDlgOptionGroupPage::OnSelChangeSite()
{
  RebuildTree();
}

void CDlgOptionGroupPage::OnTreeSelChanged(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  if (m_bBuilding)
    return;
  if (const HTREEITEM hItem = GetSelectedGroupItem())
  {
    m_strGroup = m_Tree.GetItemText(hItem);
    UpdateData(FALSE);
    BuildGrid();
  }
}

void CDlgOptionGroupPage::OnAdd()
{
  CKsarObj* pSite = GetSelectedSite();
  if (!pSite)
    return;
  if (!CanAddGroup(*pSite))
  {
    MessageBox(m_texts.pszCannotAdd, m_texts.pszAddCaption, MB_OK);
    return;
  }
  m_bBuilding = true;
  HTREEITEM hRoot = m_Tree.GetRootItem();
  if (!hRoot)
    hRoot = m_Tree.InsertItem(m_texts.pszRoot, kRootImage, kRootImage);
  const auto isTaken = [&](const CString& strName)
  {
    for (HTREEITEM h = m_Tree.GetChildItem(hRoot); h; h = m_Tree.GetNextSiblingItem(h))
      if (m_Tree.GetItemText(h) == strName)
        return true;
    return false;
  };
  CString strName;
  for (int nNumber = static_cast<int>(m_Tree.GetCount());; ++nNumber)
  {
    strName.Format("%s%2d", m_texts.pszNewName, nNumber);
    if (!isTaken(strName))
      break;
  }
  AddGroup(*pSite, strName);
  const HTREEITEM hItem = m_Tree.InsertItem(strName, kGroupImage, kGroupImage, hRoot);
  m_Tree.Expand(hRoot, TVE_EXPAND);
  m_Tree.SelectItem(hItem);
  m_bBuilding = false;
  m_strGroup = strName;
  UpdateData(FALSE);
  BuildGrid();
}

void CDlgOptionGroupPage::OnDelete()
{
  const HTREEITEM hSelected = m_Tree.GetSelectedItem();
  CKsarObj* pSite = GetSelectedSite();
  if (!hSelected || !pSite)
    return;
  if (MessageBox(m_texts.pszDeleteQuestion, m_texts.pszDeleteCaption, MB_YESNO) != IDYES)
    return;
  m_bBuilding = true;
  if (!m_Tree.GetParentItem(hSelected))
  {
    for (HTREEITEM h = m_Tree.GetChildItem(hSelected); h; h = m_Tree.GetNextSiblingItem(h))
      RemoveGroup(*pSite, m_Tree.GetItemText(h));
    m_Tree.DeleteAllItems();
  }
  else
  {
    // The group the user selected and was asked about, whatever the name edit holds.
    RemoveGroup(*pSite, m_Tree.GetItemText(hSelected));
    m_Tree.DeleteItem(hSelected);
  }
  m_bBuilding = false;
  const HTREEITEM hNow = GetSelectedGroupItem();
  m_strGroup = hNow ? m_Tree.GetItemText(hNow) : CString();
  UpdateData(FALSE);
  BuildGrid();
}

void CDlgOptionGroupPage::OnRename()
{
  const HTREEITEM hItem = GetSelectedGroupItem();
  const CKsarObj* pSite = GetSelectedSite();
  if (!hItem || !pSite)
    return;
  CKsarOptionSelection* pGroup = FindGroup(*pSite, m_Tree.GetItemText(hItem));
  if (!pGroup || !UpdateData(TRUE))
    return;
  pGroup->m_strName = m_strGroup;
  m_Tree.SetItemText(hItem, m_strGroup);
}

// ---- support groups ---------------------------------------------------------------------------

CDlgOptionLayer::CDlgOptionLayer() : CDlgOptionGroupPage(IDD, kLayerTexts) {}

LONG CDlgOptionLayer::GetGroupSize(const CKsarObj& site) const
{
  return static_cast<LONG>(site.GetOptLayerSize());
}

CKsarOptionSelection* CDlgOptionLayer::GetGroup(const CKsarObj& site, LONG i) const
{
  return site.GetOptLayer(i);
}

CKsarOptionSelection* CDlgOptionLayer::FindGroup(const CKsarObj& site, const CString& strName) const
{
  return site.GetOptLayer(strName);
}

void CDlgOptionLayer::AddGroup(CKsarObj& site, const CString& strName) const
{
  site.AddOptLayer(-1, strName);
}

void CDlgOptionLayer::RemoveGroup(CKsarObj& site, const CString& strName) const
{
  site.RemoveOptLayer(strName);
}

void CDlgOptionLayer::GetMemberTexts(const CKsarObj& site, CStringArray& texts) const
{
  for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
  {
    CString text;
    text.Format("%d단", static_cast<int>(i + 1));
    texts.Add(text);
  }
}

BOOL CDlgOptionLayer::CanAddGroup(const CKsarObj& site) const
{
  return site.GetSizeDataSppStep() > 0;
}

CString& CDlgOptionLayer::GetStoredGroupName() const
{
  return m_pInputStd->GetDataStd()->m_strLayerOptionName;
}

// ---- profile groups ---------------------------------------------------------------------------

CDlgOptionProfile::CDlgOptionProfile() : CDlgOptionGroupPage(IDD, kProfileTexts) {}

LONG CDlgOptionProfile::GetGroupSize(const CKsarObj& site) const
{
  LONG n = 0;
  while (site.GetOptProfile(n))
    ++n;
  return n;
}

CKsarOptionSelection* CDlgOptionProfile::GetGroup(const CKsarObj& site, LONG i) const
{
  return site.GetOptProfile(i);
}

CKsarOptionSelection* CDlgOptionProfile::FindGroup(const CKsarObj& site, const CString& strName) const
{
  return site.GetOptProfile(strName);
}

void CDlgOptionProfile::AddGroup(CKsarObj& site, const CString& strName) const
{
  site.AddOptProfile(-1, strName);
}

void CDlgOptionProfile::RemoveGroup(CKsarObj& site, const CString& strName) const
{
  site.RemoveOptProfile(strName);
}

void CDlgOptionProfile::GetMemberTexts(const CKsarObj& site, CStringArray& texts) const
{
  CStringArray keys;
  site.GetSoilGroup_Sort(-1, &texts, &keys);
}

BOOL CDlgOptionProfile::CanAddGroup(const CKsarObj& site) const
{
  CStringArray names;
  return site.GetSoilGroup_Sort(-1, &names, nullptr) && names.GetSize() > 0;
}

CString& CDlgOptionProfile::GetStoredGroupName() const
{
  return m_pInputStd->GetDataStd()->m_strProfileOptionName;
}

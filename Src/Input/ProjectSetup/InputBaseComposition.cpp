// The site list page: its template, the list of sites and the add, delete, move and rename of sites.
#include "ProjectSetup/InputBaseComposition.h"
#include "ProjectSetup/DlgBoringPattern.h"
#include "ProjectSetup/DlgGroundConstRef.h"

#include "ProjectSetup/SiteCopy.h"
#include "ProjectSetup/TemplateItem.h"
#include "KsarInputStd.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"
#include "VxLtTreeCopy.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace
{
// clang-format off
const CSize kPageSize{495, 190};
constexpr int kWizardLeft = 200;      // dialog units: the wizard grids' left edge
constexpr int kWizardTypeHeight = 26; // the type grid's two rows
constexpr int kWizardLevelHeight = 38; // the level grid's three rows
constexpr int kRowHeight = 20;
// The three columns take 50 + 250 + 450 = 750 when the list has the page to itself, and 50 + 100 +
// 190 = 340 when the wizard grids stand beside it.
constexpr int kNumberWidth = 50;
constexpr int kNameWidth = 250;
constexpr int kDescriptionWidth = 450;
constexpr int kWizardNameWidth = 100;
constexpr int kWizardDescriptionWidth = 190;
constexpr int kRefButtonWidth = 90;
constexpr COLORREF kEditableColour = RGB(225, 250, 250);
constexpr UINT kMsgSiteListChanged = 42318; // to the main window; wParam 7: a site was deleted
constexpr WPARAM kSiteDeleted = 7;
// clang-format on

void RegisterTemplate()
{
  // The template is laid out from the outside in: the check box and reference button form the top
  // row, the six buttons sit on the bottom edge, and the grids fill the band between nGridTop and
  // nGridBottom. Changing a row or button height therefore moves the grids with it.
  CDialogTemplate t;
  t.nIDD = CInputBaseComposition::IDD;
  t.strCaption = "가시설 구성";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nBottom = layout.GetAreaBottom();
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nGridTop = kTemplateMargin + kTemplateRowHeight + kTemplateGap;
  const int nGridBottom = nBottom - kTemplateButtonHeight - kTemplateGap;
  layout.Place(TemplateItem(IDC_COMPOSITION_WIZARD, DialogItemKind::AutoCheckBox,
                            "간편 입력 위자드 ( 일면 가시설 / 양면 가시설 / 교각 가시설 )"),
               CRect(kTemplateMargin, kTemplateMargin, nRight - kRefButtonWidth - kTemplateGap,
                     kTemplateMargin + kTemplateRowHeight));
  layout.Place(
      TemplateItem(IDC_COMPOSITION_GROUND_REF, DialogItemKind::PushButton, "지반정수 참고문헌 보기"),
      CRect(nRight - kRefButtonWidth, kTemplateMargin, nRight, kTemplateMargin + kTemplateRowHeight));
  // The list to the left; with the wizard on, the type grid and the level grid to its right.
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nGridTop, kWizardLeft - 1, nGridBottom));
  // The three wizard grids are stacked: the type and level grids have fixed heights, and the layer
  // grid gets whatever is left above nGridBottom. Making either of the upper two taller shrinks
  // the layer grid.
  const int nTypeBottom = nGridTop + kWizardTypeHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID2, DialogItemKind::Grid),
               CRect(kWizardLeft, nGridTop, nRight, nTypeBottom));
  const int nLevelBottom = nTypeBottom + kTemplateGap + kWizardLevelHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID3, DialogItemKind::Grid),
               CRect(kWizardLeft, nTypeBottom + kTemplateGap, nRight, nLevelBottom));
  layout.Place(TemplateItem(IDC_COMPOSITION_LAYERS, DialogItemKind::Grid),
               CRect(kWizardLeft, nLevelBottom + kTemplateGap, nRight, nGridBottom));
  // The order of this table is the order of the buttons from left to right.
  const struct
  {
    UINT nID;
    const char* pszCaption;
  } buttons[] = {{IDC_COMPOSITION_UP, "위로 이동 ▲"},     {IDC_COMPOSITION_DOWN, "아래로 이동 ▼"},
                 {IDC_COMPOSITION_ADD, "가시설 추가"},    {IDC_COMPOSITION_COPY, "가시설 복사"},
                 {IDC_COMPOSITION_DELETE, "가시설 삭제"}, {IDC_COMPOSITION_ERASE, "가시설 객체 삭제"}};
  int nLeft = kTemplateMargin;
  const int nTop = nBottom - kTemplateButtonHeight;
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption),
                 CRect(nLeft, nTop, nLeft + kTemplateButtonWidth + 10, nTop + kTemplateButtonHeight));
    // The step repeats the button width used in the rectangle above, 10 units over the standard
    // one, plus the gap; the two must change together or the buttons overlap.
    nLeft += kTemplateButtonWidth + 10 + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CInputBaseComposition::GetThisMessageMap()
{
  // The map is a function static, built on the first call and shared by all instances. It is
  // chained to the base dialog's map. The three wizard grids share one click handler but have a
  // change handler each, because each edits a different part of the record.
  static const CMessageMap map =
      CMessageMapBuilder<CInputBaseComposition>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_COMPOSITION_ADD, &CInputBaseComposition::OnButtonAdd)
          .OnBnClicked(IDC_COMPOSITION_COPY, &CInputBaseComposition::OnButtonCopy)
          .OnBnClicked(IDC_COMPOSITION_DELETE, &CInputBaseComposition::OnButtonDelete)
          .OnBnClicked(IDC_COMPOSITION_ERASE, &CInputBaseComposition::OnButtonErase)
          .OnBnClicked(IDC_COMPOSITION_UP, &CInputBaseComposition::OnButtonUp)
          .OnBnClicked(IDC_COMPOSITION_DOWN, &CInputBaseComposition::OnButtonDown)
          .OnBnClicked(IDC_COMPOSITION_WIZARD, &CInputBaseComposition::OnCheckWizard)
          .OnBnClicked(IDC_COMPOSITION_GROUND_REF, &CInputBaseComposition::OnButtonGroundConstRef)
          .OnSize(&CInputBaseComposition::OnSize)
          .OnNotify(GVN_ROWCHANGED, IDC_INPUT_GRID, &CInputBaseComposition::OnGridRowChanged)
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID2, &CInputBaseComposition::OnWizardGridClick)
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID3, &CInputBaseComposition::OnWizardGridClick)
          .OnNotify(GVN_CELLCLICK, IDC_COMPOSITION_LAYERS, &CInputBaseComposition::OnWizardGridClick)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID2, &CInputBaseComposition::OnTypeGridChanged)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_INPUT_GRID3, &CInputBaseComposition::OnLevelGridChanged)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_COMPOSITION_LAYERS, &CInputBaseComposition::OnLayerGridChanged)
          .Build();
  return &map;
}

CInputBaseComposition::CInputBaseComposition() : CKsarInputBaseDlg(IDD)
{
  // The base constructor is given only the id, so the template has to be in the resource table
  // before the dialog window is created from that id.
  RegisterTemplate();
}

CString CInputBaseComposition::DeleteQuestion(const CString& strName)
{
  // The second line of the text warns that the undo history is lost; OnButtonDelete clears it once
  // the site is gone.
  CString s;
  s.Format("%s 를 삭제 하시겠습니까?\r\n\r\n(모든 실행취소 정보도 초기화 됩니다)", strName.GetString());
  return s;
}

CString CInputBaseComposition::EraseQuestion(const CString& strName)
{
  // The text names the common objects, such as the ground surfaces, because EraseSiteObjects also
  // takes the layers that do not belong to this one site.
  CString s;
  s.Format("%s 의 3D 객체(흙막이벽 포함)와 지반면 등 공통 객체를 모두 삭제하시겠습니까?", strName.GetString());
  return s;
}

INT_PTR CInputBaseComposition::GetSiteCount() const
{
  const CKsarDataStd* pData = GetDataStd();
  // Without project data the count is 0, so the row checks built on it refuse every row and the
  // list shows just its header.
  return pData ? pData->GetTempObjSize() : 0;
}

void CInputBaseComposition::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_COMPOSITION_UP, m_btnUp);
  DDX_Control(pDX, IDC_COMPOSITION_DOWN, m_btnDown);
  DDX_Control(pDX, IDC_COMPOSITION_DELETE, m_btnDelete);
  DDX_Control(pDX, IDC_COMPOSITION_ADD, m_btnAdd);
  DDX_Control(pDX, IDC_COMPOSITION_COPY, m_btnCopy);
  DDX_Control(pDX, IDC_COMPOSITION_ERASE, m_btnErase);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_INPUT_GRID2, m_GridType);
  DDX_GridControl(pDX, IDC_INPUT_GRID3, m_GridLevel);
  DDX_GridControl(pDX, IDC_COMPOSITION_LAYERS, m_GridLayer);
}

void CInputBaseComposition::OnPreInitDialog()
{
  // The two anchors tie the top-left and the bottom-right corner of a control. The list grows in
  // height only, the type and level grids in width only, and the layer grid in both directions.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDC_INPUT_GRID2, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_INPUT_GRID3, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_COMPOSITION_LAYERS, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_COMPOSITION_GROUND_REF, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID : {IDC_COMPOSITION_UP, IDC_COMPOSITION_DOWN, IDC_COMPOSITION_ADD, IDC_COMPOSITION_COPY,
                   IDC_COMPOSITION_DELETE, IDC_COMPOSITION_ERASE})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  // The switch is read before ShowWizard and LoadPage, since the column widths and the wizard
  // grids depend on it. Without project data it stays at 0, the wizard off.
  if (const CKsarDataStd* pData = GetDataStd())
    m_nWizard = pData->m_nEasyInputWizard ? 1 : 0;
  CheckDlgButton(IDC_COMPOSITION_WIZARD, static_cast<UINT>(m_nWizard));
  ShowWizard();
  LoadPage();
}

void CInputBaseComposition::SetGridData()
{
  // Row 0 is the header, so site i of the data stands in row i + 1. Every conversion between rows
  // and sites on this page relies on that offset.
  const int nRows = static_cast<int>(GetSiteCount()) + 1;
  m_Grid.SetGridDefault(nRows, 3, 1, 1);
  m_Grid.AddCell(0, 0, "NO.");
  m_Grid.AddCell(0, 1, "가시설명");
  m_Grid.AddCell(0, 2, "설    명");
  for (int r = 1; r < nRows; ++r)
  {
    CString strNo;
    strNo.Format("%2d", r);
    m_Grid.AddCell(r, 0, strNo);
    m_Grid.AddCell(r, 1, CString());
    m_Grid.AddCell(r, 2, CString());
  }
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  m_Grid.SetColumnWidth(0, kNumberWidth);
  m_Grid.SetColumnWidth(1, IsWizard() ? kWizardNameWidth : kNameWidth);
  m_Grid.SetColumnWidth(2, IsWizard() ? kWizardDescriptionWidth : kDescriptionWidth);
  m_Grid.SetTextBkColor(kEditableColour);
  m_Grid.Invalidate();
  // The wizard grids are rebuilt with the list, so that each reload of the list also shows the
  // record of the site that is current by then.
  SetWizardGrids();
}

void CInputBaseComposition::SetDataInit()
{
  // The grid must have its rows before any text is set; this call sizes it from the same site
  // count that the loop below runs over.
  SetGridData();
  const CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  for (INT_PTR i = 0; i < pData->GetTempObjSize(); ++i)
  {
    const CKsarObj* pSite = pData->GetTempObj(i);
    m_Grid.SetTextMatrix(static_cast<int>(i) + 1, 1, pSite->GetName());
    m_Grid.SetTextMatrix(static_cast<int>(i) + 1, 2, pSite->GetDescription());
  }
}

void CInputBaseComposition::SetDataSave()
{
  CKsarDataStd* pData = GetDataStd();
  if (pData)
  {
    // The smaller of the two counts is used, so a grid that has not been rebuilt since the list
    // changed is neither read past its end nor written to sites that do not exist.
    const INT_PTR nSites = std::min<INT_PTR>(pData->GetTempObjSize(), m_Grid.GetRowCount() - 1);
    // Every text is checked before any is stored, so a refused one leaves all sites as they were.
    for (int r = 1; r <= nSites; ++r)
      for (int c = 1; c <= 2; ++c)
        if (const CString strMessage = UnstorableTextMessage(m_Grid.GetTextMatrix(r, c));
            !strMessage.IsEmpty())
        {
          // Returning here also skips the base SetDataSave at the end, so a refused text stops the
          // whole save.
          RefuseCellEntry(m_Grid, r, c, strMessage);
          return;
        }
    for (INT_PTR i = 0; i < nSites; ++i)
    {
      CKsarObj* pSite = pData->GetTempObj(i);
      // The old name is kept before SetName replaces it, because the rename message needs both.
      // The comparison asks the site for its name again, so the message goes out only when the
      // stored name really changed.
      const CString strOld = pSite->GetName();
      pSite->SetName(m_Grid.GetTextMatrix(static_cast<int>(i) + 1, 1));
      // The drawing set keeps the site's user drawings and block offsets under its name.
      if (pSite->GetName() != strOld)
        ::SendMessage(GetMainWindow(), RegisterWindowMessage(kRegMsgSiteRenamed), 0, 0,
                      CSiteRenamed{strOld, pSite->GetName()});
      pSite->SetDescription(m_Grid.GetTextMatrix(static_cast<int>(i) + 1, 2));
      if (CVxLtEntityItem* pItem = pSite->GetLtItem())
        pItem->SetLtName(pSite->GetName());
    }
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputBaseComposition::SetDataDefault()
{
  // A page already marked as used adds nothing, so a project whose sites were all deleted does not
  // get a new one by reopening the page.
  if (IsUsedFlag())
    return;
  AddSite();
  // Without a window there are no grids to fill, but the site has still been added to the data.
  if (GetSafeHwnd())
    LoadPage();
}

void CInputBaseComposition::OnCellChangedData(NMHDR*, LRESULT*)
{
  SaveIfLoaded();
}

void CInputBaseComposition::AddSite()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData)
    return;
  CKsarObj* pSite = pData->AddTempObj();
  // The site is added even without a command manager; it then gets no tree item here. With one,
  // the tree item is created under the root before SetAllTempPointer runs, and InitTmpObj closes
  // the change in either case, as in OnButtonCopy.
  if (CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr)
  {
    pSite->CreateLtObj(pManage->GetRootItem());
    pManage->SetAllTempPointer();
  }
  pData->InitTmpObj();
}

void CInputBaseComposition::OnButtonAdd()
{
  AddSite();
  LoadPage();
}

void CInputBaseComposition::OnButtonCopy()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData || GetSiteCount() == 0)
    return;
  const int nRow = m_Grid.GetFocusCell().row;
  // Row 0 is the header and a missing focus gives no valid row either; both end in the request to
  // select a site.
  if (nRow < 1 || nRow > GetSiteCount())
  {
    AfxMessageBox(kSelectToCopy, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CKsarObj* pSource = pData->GetTempObj(nRow - 1);
  CKsarObj* pCopy = pData->AddTempObj();
  if (!pSource || !pCopy)
    return;
  *pCopy = *pSource;
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // The members were assigned above; the tree is copied separately. CopyLtTree has to run before
  // SetLtPointerByTemp, which needs the new items to exist under the root.
  if (pManage && pSource->GetLtItem())
  {
    CopyLtTree(*pSource->GetLtItem(), pManage->GetRootItem());
    pCopy->SetLtPointerByTemp(pSource);
  }
  // The name is set after the member assignment so that the suffix is not overwritten: a site "A"
  // gives "A - 복사". The tree item follows once the copy has its own pointers.
  pCopy->SetName(pSource->GetName() + kCopySuffix);
  if (CVxLtEntityItem* pItem = pCopy->GetLtItem())
    pItem->SetLtName(pCopy->GetName());
  if (pManage)
  {
    // The links are renewed before the redraw below, since drawing earlier would still use the
    // members taken over from the source.
    RelinkCopiedSite(*pCopy, *pManage);
    // The copied smart entities are drawn again from their new members.
    if (CVxLtEntityItem* pItem = pCopy->GetLtItem())
    {
      CPtrList entities;
      pItem->GetListEntitiesBelow(entities);
      for (POSITION pos = entities.GetHeadPosition(); pos;)
        if (auto* pEtt = static_cast<CVxEntityObj*>(entities.GetNext(pos)); pEtt->IsSmartObject())
          pEtt->RecreateCallList(-1);
    }
    pManage->SetAllTempPointer();
  }
  pData->InitTmpObj();
  LoadPage();
}

void CInputBaseComposition::OnGridRowChanged(NMHDR*, LRESULT*)
{
  const int nRow = m_Grid.GetFocusCell().row;
  // Focus on the header, or outside the list, leaves the current site as it was; the wizard grids
  // and the view are refreshed for that site all the same.
  if (m_pStd && nRow >= 1 && nRow <= GetSiteCount())
    m_pStd->m_nCurTempObj = nRow - 1;
  SetWizardGrids();
  DrawInputSkedraView(TRUE);
}

void CInputBaseComposition::Move(int nStep)
{
  CKsarDataStd* pData = GetDataStd();
  const CCellID focus = m_Grid.GetFocusCell();
  if (!pData || focus.row < 1)
  {
    AfxMessageBox(kSelectToMove, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const int nOther = focus.row + nStep;
  // Moving the first site up or the last one down does nothing, without a message.
  if (nOther < 1 || nOther > GetSiteCount())
    return;
  // Rows become indexes by taking off 1: moving row 3 up gives nOther = 2 and swaps sites 2 and 1.
  pData->SwapTmpObj(focus.row - 1, nOther - 1);
  LoadPage();
  // Reloading rebuilds the grid, so the focus is set afterwards. It follows the moved site, which
  // lets repeated clicks carry the same site further.
  m_Grid.SetFocusCell(nOther, focus.col);
}

BOOL CInputBaseComposition::SelectEntitiesBelow(const std::vector<CVxLtEntityItem*>& items)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return FALSE;
  // The selected entities are gathered before any is deselected, so the walk over m_mapSelected
  // does not depend on what SetSelection does to that map.
  std::vector<CVxLtEntityItem*> selected;
  POSITION pos = pManage->m_mapSelected.GetStartPosition();
  while (pos)
  {
    CString strKey;
    void* pValue = nullptr;
    pManage->m_mapSelected.GetNextAssoc(pos, strKey, pValue);
    // The map holds untyped pointers. The cast goes to the entity type first, and the compiler
    // then converts to the item base; casting straight to the base could give a wrong address.
    selected.push_back(static_cast<CVxEntityObj*>(pValue));
  }
  for (CVxLtEntityItem* pItem : selected)
    pItem->SetSelection(FALSE);
  std::function<void(CVxLtEntityItem*)> mark = [&](CVxLtEntityItem* pItem)
  {
    // The item passed in is not marked itself, only what lies below it. Children without an entity
    // are not selected, but their own children are still visited.
    for (CVxLtEntityItem* pChild = pItem->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
    {
      if (pChild->GetEntity())
        pChild->SetSelection(TRUE);
      mark(pChild);
    }
  };
  for (CVxLtEntityItem* pItem : items)
    if (pItem)
      mark(pItem);
  // TRUE means that the selection was set, not that it holds anything; with no entities below the
  // items it is simply empty, which EraseSiteEntities checks for.
  return TRUE;
}

void CInputBaseComposition::EraseSiteEntities(CKsarObj& site)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  // SelectEntitiesBelow returns FALSE without a command manager, so passing this test also
  // guarantees that pManage can be used below.
  if (!site.GetLtItem() || !SelectEntitiesBelow({site.GetLtItem()}))
    return;
  // No undo may reach back before the deletion: the steps recorded so far go.
  pManage->ResetCmdHistory(TRUE, TRUE);
  if (!pManage->m_mapSelected.IsEmpty())
    pManage->StartAction(kCmdActionErase, "Erase", 0);
}

int CInputBaseComposition::GetChosenSiteRow() const
{
  // The focused row, else the first row of the selection (a row picked by its header).
  const auto isSiteRow = [this](int nRow) { return nRow >= 1 && nRow <= GetSiteCount(); };
  // With the focus on a site row, the selection is not looked at. With the focus on row 0 and rows
  // 3 to 5 selected, the result is 3.
  if (const int nFocus = m_Grid.GetFocusCell().row; isSiteRow(nFocus))
    return nFocus;
  const CCellRange selected = m_Grid.GetSelectedRange();
  return selected.IsValid() && isSiteRow(selected.minRow) ? selected.minRow : 0;
}

void CInputBaseComposition::OnButtonErase()
{
  CKsarDataStd* pData = GetDataStd();
  // The common layers are reached through m_pOrbentStd, so without it nothing is asked or erased.
  if (!pData || !pData->m_pOrbentStd || GetSiteCount() == 0)
    return;
  const int nRow = GetChosenSiteRow();
  if (nRow < 1)
  {
    AfxMessageBox(kSelectToDelete, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CKsarObj* pSite = pData->GetTempObj(nRow - 1);
  // No is the default button, and anything but Yes leaves the objects standing.
  if (AfxMessageBox(EraseQuestion(pSite->GetName()), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
    return;
  // The site stays in the list with its name and description; only its objects go. OnButtonDelete
  // is the path that removes the site itself.
  EraseSiteObjects(*pSite);
  LoadPage();
}

void CInputBaseComposition::EraseSiteObjects(CKsarObj& site)
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData || !pData->m_pOrbentStd)
    return;
  // The site's entities and those of the common layers (ground surfaces, geology, lines ...), all
  // in one request: the shell erases exactly the entities it names, so a request for the walls
  // alone would leave the rest standing.
  std::vector<CVxLtEntityItem*> items = {site.GetLtItem()};
  // The site's item and the fixed layers may be null here; the loop that collects the keys skips
  // such entries.
  for (int i = 0; i < kOrbentFixedLtCount; ++i)
    items.push_back(pData->m_pOrbentStd->GetFixedLt(static_cast<OrbentFixedLt>(i)));
  // The site's own group items stay (emptied): the site files what is made later under them.
  std::set<const CVxLtEntityItem*> groups;
  // These pointers are only compared with the children met on the walk, so null entries in the set
  // do no harm.
  for (int i = 0; i < CKsarObj::kLtItems; ++i)
    groups.insert(site.GetLtItemAt(i));
  CDeleteEntitiesPayload request;
  request.m_strUndoCaption = "Erase";
  std::function<void(const CVxLtEntityItem*)> collect = [&](const CVxLtEntityItem* pItem)
  {
    for (const CVxLtEntityItem* pChild = pItem->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
    {
      // A group item's own key is left out, but the walk still goes down into it, so everything
      // filed under the group is requested while the group remains.
      if (const CVxEntityObj* pEtt = pChild->GetEntity(); pEtt && !groups.count(pChild))
        request.m_arrKeyEtt.Add(pEtt->GetKey());
      collect(pChild);
    }
  };
  for (const CVxLtEntityItem* pItem : items)
    if (pItem)
      collect(pItem);
  // SendMessage returns only after the receiver has handled the request, so the wall list read
  // next shows what the erase has left. With no keys collected, no request is sent.
  if (request.m_arrKeyEtt.GetSize() > 0)
    ::SendMessage(::GetMainWindow(), WM_KSAR_DELETE_3D_ENTITIES, 0, 0, request);
  // Walls the erase did not take (without an entity) leave with their own request.
  CStringArray walls;
  site.GetArrKeyRetWall(walls);
  if (walls.GetSize() > 0)
    site.RemoveRetainingWall(walls);
  // The wall-line points belong to the walls: without walls they name nothing.
  if (site.GetRetainingWallSize() == 0)
  {
    site.m_arrIPUpper.RemoveAll();
    site.m_arrIPLower.RemoveAll();
  }
}

void CInputBaseComposition::OnButtonDelete()
{
  CKsarDataStd* pData = GetDataStd();
  if (!pData || GetSiteCount() == 0)
    return;
  const int nRow = GetChosenSiteRow();
  if (nRow < 1)
  {
    AfxMessageBox(kSelectToDelete, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CKsarObj* pSite = pData->GetTempObj(nRow - 1);
  if (ShowMessageBox(DeleteQuestion(pSite->GetName()), kDeleteCaption, MB_YESNO | MB_ICONQUESTION) == IDNO)
    return;
  // The order matters: the entities are erased while the site and its tree item still exist, then
  // the detached item is deleted, and only then is the site taken off the list. Nothing below uses
  // pSite again.
  EraseSiteEntities(*pSite);
  // The site's own group items go with it: nothing refers to them any more.
  if (CVxLtEntityItem* pItem = pSite->GetLtItem(); pItem && pItem->GetParentItem())
    delete pItem->GetParentItem()->ReleaseLtEtt(pItem);
  pData->RemoveTempObj(nRow - 1);
  ::SendMessage(::GetMainWindow(), kMsgSiteListChanged, kSiteDeleted, 0);
  // Nor may the erase step itself be undone once the site is gone.
  if (CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr)
    pManage->ClearCmdHistory();
  // The count is already one lower here, hence the + 1: deleting row 3 of 3 leaves 2 sites, and 3
  // == 2 + 1 marks it as the last row.
  const BOOL bLast = nRow == GetSiteCount() + 1;
  // With the third of three sites current, the index goes from 2 to 1, the new last site. Deleting
  // the only site leaves the index at 0, because the limit below never goes under 0.
  if (bLast && m_pStd && m_pStd->m_nCurTempObj > 0)
    --m_pStd->m_nCurTempObj;
  // The current site never points past the list.
  if (m_pStd && m_pStd->m_nCurTempObj >= GetSiteCount())
    m_pStd->m_nCurTempObj = static_cast<LONG>(std::max<INT_PTR>(GetSiteCount() - 1, 0));
  LoadPage();
  // This follows LoadPage because the reload rebuilds the grid. The focus is moved only when the
  // last row was deleted, since that row no longer exists.
  if (bLast && m_pStd)
    m_Grid.SetFocusCell(static_cast<int>(m_pStd->m_nCurTempObj) + 1, 0);
}

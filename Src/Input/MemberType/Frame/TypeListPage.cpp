// The type-page frame: its template layout, data exchange, message map and the hand-offs to the
// list controller.
#include "MemberType/Frame/TypeListPage.h"

#include "KsarInputStd.h"

#include "Catalogue/KsarDBDefault.h"

#include "Command/CmdManage.h"
#include "VxEntityObj.h"
#include "VxRenderWnd.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <memory>

namespace
{
// Shared by RegisterTypePageTemplate for the column's right edge and for the width of the three
// buttons, so a change here moves both, and every grid with them.
constexpr int kTreeColumnWidth = 110; // dialog units

// Builds an item without a rectangle; the rectangle is handed to CTemplateLayout::Place
// separately.
CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption = "")
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  return item;
}
} // namespace

// Works from both ends: the button and name rows are measured up from the bottom edge, and the
// tree takes the height left above them. The grids do the same on the right, where the last one
// absorbs the remainder. The template is registered only after its items are placed.
void RegisterTypePageTemplate(const CTypePageLayout& page)
{
  CDialogTemplate t;
  t.nIDD = page.nIDD;
  t.strCaption = page.pszCaption;
  t.size = page.size;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int x0 = kTemplateMargin;
  const int x1 = x0 + kTreeColumnWidth;
  const int yTop = kTemplateMargin;
  const int yBottom = layout.GetAreaBottom();
  // Tree column: tree, then the name row, then the four buttons.
  const int yButtons = yBottom - kTemplateButtonHeight;
  // Name row, left to right with gaps of 2: a label 28 wide, the edit box, and a rename button 24
  // wide. In a column of 110 the box gets 110 - 30 - 26 = 54 units.
  const int yName = yButtons - kTemplateGap - kTemplateRowHeight;
  layout.Place(Item(IDC_TYPE_TREE, DialogItemKind::Tree), CRect(x0, yTop, x1, yName - kTemplateGap));
  layout.Place(Item(page.nLabelId, DialogItemKind::StaticLeft, "형식명 :"),
               CRect(x0, yName + 2, x0 + 28, yName + 10));
  layout.Place(Item(IDC_TYPE_NAME, DialogItemKind::Edit),
               CRect(x0 + 30, yName, x1 - 26, yName + kTemplateRowHeight));
  layout.Place(Item(IDC_TYPE_RENAME, DialogItemKind::PushButton, "변경"),
               CRect(x1 - 24, yName, x1, yName + kTemplateRowHeight));
  const struct
  {
    UINT nID;
    const char* caption;
  } buttons[] = {{IDC_TYPE_ADD, "추 가"}, {IDC_TYPE_DELETE, "삭 제"}, {IDC_TYPE_COPY, "복 사"}};
  // Integer division drops the remainder, so the third button can end up to two units left of the
  // column edge. With a gap of 4, for instance, (110 - 8) / 3 gives 34.
  const int cxButton = (kTreeColumnWidth - 2 * kTemplateGap) / 3;
  int x = x0;
  for (const auto& b : buttons)
  {
    layout.Place(Item(b.nID, DialogItemKind::PushButton, b.caption),
                 CRect(x, yButtons, x + cxButton, yBottom));
    x += cxButton + kTemplateGap;
  }
  // Grids on the right, then the strip of the page's further controls.
  const int xGrid = x1 + kTemplateGap;
  const int xRight = t.size.cx - kTemplateMargin;
  // The strip of extras is cut off the grid area only when nExtraHeight is positive; at zero the
  // grids reach down to the same line as the buttons.
  const int yGridsBottom = page.nExtraHeight > 0 ? yBottom - page.nExtraHeight - kTemplateGap : yBottom;
  int y = yTop;
  if (page.nTabId)
  {
    layout.Place(Item(page.nTabId, DialogItemKind::TabStrip),
                 CRect(xGrid, y, xRight, y + kTemplateButtonHeight));
    y += kTemplateButtonHeight + kTemplateGap;
  }
  // Every grid but the last reads its own entry of gridHeights, so that vector needs at least
  // grids.size() - 1 entries. With two grids and heights {60}, the first is 60 high and the second
  // runs to yGridsBottom. An empty grid list places nothing.
  for (std::size_t i = 0; i < page.grids.size(); ++i)
  {
    const bool bLast = i + 1 == page.grids.size();
    const int cy = bLast ? yGridsBottom - y : page.gridHeights[i];
    layout.Place(Item(page.grids[i], DialogItemKind::Grid), CRect(xGrid, y, xRight, y + cy));
    y += cy + kTemplateGap;
  }
  for (CDialogItem item : page.extras)
  {
    CRect rect = item.rect;
    // Moves the strip-relative rectangle to template coordinates. With a positive nExtraHeight the
    // strip's top comes out at yBottom - nExtraHeight, so a rectangle starting at (0, 0) sits
    // directly under the grids' gap.
    rect.OffsetRect(xGrid, yGridsBottom + kTemplateGap);
    layout.Place(item, rect);
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// The map is built once, on the first call, and chained to the base dialog's map, so messages not
// listed here still reach the base handlers.
const CMessageMap* CTypeListPage::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CTypeListPage>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnNotify(TVN_SELCHANGED, IDC_TYPE_TREE, &CTypeListPage::OnSelchangedTreeMain)
          .OnBnClicked(IDC_TYPE_RENAME, &CTypeListPage::OnButtName)
          .OnBnClicked(IDC_TYPE_ADD, &CTypeListPage::OnButtTreeadd)
          .OnBnClicked(IDC_TYPE_DELETE, &CTypeListPage::OnButtTreeremove)
          .OnBnClicked(IDC_TYPE_COPY, &CTypeListPage::OnButtTreecopy)
          .Build();
  return &map;
}

// The controller receives references to m_Tree and m_strName, which is why m_list has to stay
// declared after both in the class: members are constructed in declaration order.
CTypeListPage::CTypeListPage(UINT nIDD, const CTypeListDef& def)
    : CKsarInputBaseDlg(nIDD), m_list(def, *this, m_Tree, m_strName)
{
}

void CTypeListPage::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TYPE_TREE, m_Tree);
  // The rename checks the name itself (empty, unstorable, duplicate) with the page's texts.
  DDX_TextAny(pDX, IDC_TYPE_NAME, m_strName);
}

// The tree is anchored to the top and the bottom, so it grows with the dialog's height. The name
// row and buttons have the same anchor twice, so they follow the bottom edge without stretching.
void CTypeListPage::OnPreInitDialog()
{
  SetResize(IDC_TYPE_TREE, SZ_TOP_LEFT, SZ_BOTTOM_LEFT);
  // Both label ids are listed because a page's template carries just the one given by its
  // nLabelId.
  for (UINT nID : {IDC_TYPE_NAME_LABEL, IDC_TYPE_NAME_LABEL_ALT, IDC_TYPE_NAME, IDC_TYPE_RENAME, IDC_TYPE_ADD,
                   IDC_TYPE_DELETE, IDC_TYPE_COPY})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  SetPageResize();
  List().InitTree();
  LoadPage();
}

void CTypeListPage::SetDataDefault()
{
  if (List().Def().bDefaults)
    List().ResetToDefaults();
}

void CTypeListPage::SetDataSave()
{
  // The edited type is stored before the joints are relinked, so the relinking sees its new
  // values; the base save comes last.
  List().StoreCurrent();
  // A changed section name or member kind can move which joint serves a section.
  if (CKsarDBDefault* pDB = List().Catalogue())
    pDB->RelinkJoints();
  CKsarInputBaseDlg::SetDataSave();
}

void CTypeListPage::SetTreeChildItem(_TREEITEM* pItem)
{
  List().SetTreeChildItem(pItem);
}

void CTypeListPage::GetSmartEtt(CMapStringToPtr& map)
{
  List().GetSmartEtt(map);
}

// Starts the drag and drop creation of members of type nValue. The number selects the prototype's
// class name and is passed on to the command. Without a class name, command manager or render
// window nothing happens.
void CTypeListPage::SetCreateUserObj(LONG nValue)
{
  const char* pszClass = GetDragPrototype(nValue);
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  if (!pszClass || !pManage || !pRender)
    return;
  // The 3-D layer registers the member entity classes; an unknown class makes nothing.
  const std::unique_ptr<CVxEntityObj> pPrototype(pManage->CreateEtt(pszClass));
  if (!pPrototype)
    return;
  pManage->CreateSelectedEttsByDragDrop(pRender, pPrototype.get(), nValue, 0);
  pRender->InvalidateAllWnd();
}

void CTypeListPage::OnButtTreeadd()
{
  if (IsListButtonsIdle())
    List().QueueTreeRefresh();
  else
    List().Add();
}

void CTypeListPage::OnButtTreecopy()
{
  if (IsListButtonsIdle())
    List().QueueTreeRefresh();
  else
    List().Copy();
}

void CTypeListPage::OnButtTreeremove()
{
  if (IsListButtonsIdle())
    List().QueueTreeRefresh();
  else
    List().Delete();
}

// Passes the notification to the controller, then reports zero through pResult, which is checked
// because it may be null.
void CTypeListPage::OnSelchangedTreeMain(NMHDR* pNMHDR, LRESULT* pResult)
{
  List().OnSelChanged(pNMHDR);
  if (pResult)
    *pResult = 0;
}

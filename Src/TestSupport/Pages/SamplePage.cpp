// The sample input page: its template, its data exchange and its Apply.
#include "SamplePage.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace sample_page
{
namespace
{
// Leaves the rectangle unset, since the layout places the item.
CDialogItem Control(UINT nID, DialogItemKind kind, const char* caption = "", DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.dwStyle = dwStyle;
  return item;
}
} // namespace

// Has to run before a CSamplePage is created, because the page passes only the id IDD to its base
// class.
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = IDD;
  t.strCaption = "굴착 단계";
  t.size = {260, 290};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_VISIBLE;
  CTemplateLayout layout(t);
  // The rows stand in tab order, which also forms the radio group: WS_GROUP on IDC_KIND_HPILE
  // opens it and WS_GROUP on the soil combo box closes it. A control put between the two buttons
  // with that style would split the group that DDX_Radio counts.
  layout.Row("현장 이름", Control(IDC_NAME, DialogItemKind::Edit))
      .Row("단계 수", Control(IDC_COUNT, DialogItemKind::Edit))
      .Row("굴착 깊이 (m)", Control(IDC_DEPTH, DialogItemKind::Edit))
      .Line(Control(IDC_WATER, DialogItemKind::AutoCheckBox, "지하수 고려"))
      .Line(Control(IDC_KIND_HPILE, DialogItemKind::AutoRadioButton, "H-Pile + 토류판", WS_GROUP))
      .Line(Control(IDC_KIND_SHEET, DialogItemKind::AutoRadioButton, "Sheet Pile"))
      .Row("지반", Control(IDC_SOIL, DialogItemKind::ComboBox, "", WS_GROUP | CBS_DROPDOWNLIST))
      .Row("현재 단계", Control(IDC_STEP, DialogItemKind::StaticLeft))
      .Line(Control(IDC_STEP_SPIN, DialogItemKind::Spin), 10, 14)
      .Line(Control(IDC_TAB, DialogItemKind::TabStrip), 0, 14)
      .Line(Control(IDC_GRID, DialogItemKind::Grid), 0, 60)
      .Body(Control(IDC_TREE, DialogItemKind::Tree, "", TVS_HASBUTTONS))
      .BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace sample_page

using namespace sample_page;

const CMessageMap* CSamplePage::GetThisMessageMap()
{
  // Built once, on the first call, and chained to the map of the base class, which gets the
  // messages this page does not handle.
  static const CMessageMap map =
      CMessageMapBuilder<CSamplePage>(CXTResizeDialog::GetThisMessageMap()).OnBnClicked(IDC_BUTTON_APPLY, &CSamplePage::OnApply).Build();
  return &map;
}

// Keeps a reference to the model, so the model must outlive the page.
CSamplePage::CSamplePage(CSamplePageModel& model, CWnd* pParent) : CXTResizeDialog(IDD, pParent), m_model(model)
{
}

BOOL CSamplePage::OnInitDialog()
{
  // The members are filled before the base call, because its data exchange already moves them into
  // the controls. The page edits these copies, and the model changes only in Apply.
  m_strName = m_model.strName;
  m_nCount = m_model.nCount;
  m_dDepth = m_model.dDepth;
  m_nWater = m_model.nWater;
  m_nWallKind = m_model.nWallKind;
  m_nSoil = m_model.nSoil;
  m_dLevels = m_model.dLevels;
  CXTResizeDialog::OnInitDialog(); // binds the member controls

  // The index in m_nSoil can select an entry only once the list has its strings, so the page runs
  // UpdateData(FALSE) again further down.
  for (const char* soil : {"점토", "모래", "자갈", "풍화암"})
    m_comboSoil.AddString(soil);
  // The range comes before the position, so that the position is set against 0 to 10.
  m_spinStep.SetRange32(0, 10);
  m_spinStep.SetPos(m_model.nStep);
  m_tab.InsertItem(0, "단면");
  m_tab.InsertItem(1, "평면");
  m_tab.SetCurSel(m_model.nTab);
  const HTREEITEM hRoot = m_tree.InsertItem("현장");
  for (const char* site : {"현장 A", "현장 B", "현장 C"})
  {
    const HTREEITEM hSite = m_tree.InsertItem(site, hRoot);
    // The site is matched by its text; a name in the model that equals none of the three selects
    // nothing here.
    if (m_model.strSite == site)
      m_tree.SelectItem(hSite);
  }
  m_tree.Expand(hRoot, TVE_EXPAND);
  SetGridData();
  UpdateData(FALSE);

  // The two anchors hold the control's top left and bottom right corners. The tab strip and the
  // grid thus grow in width only, the tree takes up the extra height as well, and the buttons keep
  // their size in their corner.
  SetResize(IDC_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_GRID, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_TREE, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_BUTTON_PREV, IDC_BUTTON_NEXT, IDC_BUTTON_APPLY})
    SetResize(nID, SZ_BOTTOM_RIGHT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_BUTTON_DEFAULT, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  return TRUE;
}

// Two header rows (a merged title over the two value columns) and two bound levels.
void CSamplePage::SetGridData()
{
  m_grid.SetGridDefault(4, 3, 2, 1);
  m_grid.AddCell(0, 0, "구분");
  m_grid.AddCell(1, 0, "구분");
  m_grid.AddCell(0, 1, "지보재");
  m_grid.AddCell(0, 2, "지보재");
  m_grid.AddCell(1, 1, "깊이 (m)");
  m_grid.AddCell(1, 2, "간격 (m)");
  // Levels fill the rows below the two header rows, with depth and spacing side by side in
  // m_dLevels: level 0 uses elements 0 and 1 in row 2, level 1 uses elements 2 and 3 in row 3. The
  // cells are given the addresses of these elements, so m_dLevels must keep its storage while the
  // grid is in use.
  for (int level = 0; level < 2; ++level)
  {
    CString title;
    title.Format("%d단", level + 1);
    m_grid.AddCell(2 + level, 0, title);
    m_grid.AddCell(2 + level, 1, &m_dLevels[2 * level]);
    m_grid.SetCellDec(level == 1 ? 0 : 2);
    m_grid.AddCell(2 + level, 2, &m_dLevels[2 * level + 1]);
    m_grid.SetCellDec(2);
  }
  // Joins columns 1 and 2 of row 0, which were both given the same title.
  m_grid.MergeGrid(0, 1, 0, 2);
  m_grid.UpdateData(FALSE);
}

void CSamplePage::DoDataExchange(CDataExchange* pDX)
{
  // Runs in both directions, to the controls and back. The control bindings come before the
  // values, and the spin, tab and tree have no value here: OnInitDialog sets them and Apply reads
  // them directly.
  CXTResizeDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SOIL, m_comboSoil);
  DDX_Control(pDX, IDC_STEP_SPIN, m_spinStep);
  DDX_Control(pDX, IDC_TAB, m_tab);
  DDX_GridControl(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_TREE, m_tree);
  DDX_Text(pDX, IDC_NAME, m_strName);
  DDX_Text(pDX, IDC_COUNT, m_nCount);
  DDX_Text(pDX, IDC_DEPTH, m_dDepth);
  DDX_Check(pDX, IDC_WATER, m_nWater);
  // Names the first button of the group; the value is the index within it, 0 for IDC_KIND_HPILE, 1
  // for IDC_KIND_SHEET and -1 for none.
  DDX_Radio(pDX, IDC_KIND_HPILE, m_nWallKind);
  DDX_CBIndex(pDX, IDC_SOIL, m_nSoil);
}

BOOL CSamplePage::Apply()
{
  // Both reads must succeed before the first write to the model, so refused input leaves the model
  // as it was. The grid is not read when the controls already failed.
  if (!UpdateData(TRUE) || !m_grid.UpdateData(TRUE))
    return FALSE;
  m_model.strName = m_strName;
  m_model.nCount = m_nCount;
  m_model.dDepth = m_dDepth;
  m_model.nWater = m_nWater;
  m_model.nWallKind = m_nWallKind;
  m_model.nSoil = m_nSoil;
  m_model.nStep = m_spinStep.GetPos();
  m_model.nTab = m_tab.GetCurSel();
  // With nothing selected in the tree, the model keeps its former site.
  if (const HTREEITEM hSite = m_tree.GetSelectedItem())
    m_model.strSite = m_tree.GetItemText(hSite);
  m_model.dLevels = m_dLevels;
  return TRUE;
}

void CSamplePage::OnApply()
{
  // The result can be dropped, because the page stays open whether or not the input was accepted.
  Apply();
}

void CSamplePage::OnOK()
{
  // Closes the page only after the model took the values; on refused input it stays open for
  // correction.
  if (Apply())
    EndDialog(IDOK);
}

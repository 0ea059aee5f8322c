// The grouting method popup: template, the method table's grid and OK.
#include "MemberType/Grouting/DlgGroutingMethod.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Grouting/GroutingPictures.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBGrouting.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Window/Styles.h"
#include "Units/LengthUnits.h"

namespace
{
constexpr COLORREF kBack = RGB(253, 250, 255);
// Given to the description and picture cells; the radio, diameter and spacing cells go without it.
constexpr UINT kReadOnly = GRID_ATTR_INDEX | GRID_ATTR_READONLY;
// clang-format off
// The popup's own column titles: with the built-in table they name its fourteen methods in order.
constexpr const char* kTitles[] = {
    "구분",
    "\nS.G.R\n(Space Grouting Rocket \n system)\n",
    "J.S.P",
    "S.I.G",
    "C.C.P",
    "\nL.W\n(Labiles Wasser Glass)",
    "\nMc.G\n(Multi-mixing\n counterflow prevented \n Grouting)\n",
    "\nM.S.G\n(Micro Silica Grouting)\n",
    "\nC.F\n(Clean Firm)",
    "\nS.C.M\n(Special Chemical\n Grouting Method)\n",
    "\nN.D.S\n(Natural & Durable\n Stabilizer)\n",
    "\nA.S.G\n(Activated Silicate \n Grouting\n",
    "\nB.G.I\n(Best Grouting\n Innovation)\n",
    "\nS.R.C\n(Slime Reused Column\n jet)\n",
    "\nS.Q.J\n(Square Jet Method)"};
constexpr const char* kRowTitles[] = {"선  택", "개요도", "주 입\n재 료", "주 입\n방 법", "사 용\n목 적",
                                      "\n개 량\n강 도\n", "투 수계 수\n(cm/sec)", "특 징", "개량범위(φ,mm)",
                                      "C.T.C(mm)"};
// clang-format on
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgGroutingMethod::IDD;
  t.strCaption = "그라우팅";
  t.size = {645, 495};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items.push_back(PageItem(CDlgGroutingMethod::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 7, 638, 469)));
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확인", CRect(533, 475, 583, 489)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(588, 475, 638, 489)));
  CResourceTable::Get().RegisterDialogTemplate(t);
  // Registers each picture under its resource id, for example 14060 as res\bitmap\14060.png. A
  // zero id in the feature table means that the method has no feature picture, so it is skipped.
  for (int i = 0; i < kGroutingMethodCount; ++i)
    for (UINT nID : {kGroutingSchematicBitmaps[i], kGroutingFeatureBitmaps[i]})
      if (nID != 0)
      {
        CString strFile;
        strFile.Format("res\\bitmap\\%u.png", nID);
        CResourceTable::Get().RegisterBitmap(nID, strFile);
      }
}

// The grouting type's value text of a number in mm, in m with three decimals.
CString Metres(double dMillimetres)
{
  CString s;
  s.Format("%.3f", dMillimetres * kMPerMm);
  return s;
}
} // namespace

// The base gets only the id; the template behind it is registered in the body, before the popup
// can be opened.
CDlgGroutingMethod::CDlgGroutingMethod() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgGroutingMethod::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

// Null when the page has not set m_pStd or no catalogue root exists. The pointer is borrowed, as
// the root's smart pointer keeps ownership.
CKsarDBDefault* CDlgGroutingMethod::Catalogue() const
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  return pRoot ? pRoot->m_pDBDefault.get() : nullptr;
}

// An index outside the list gives null. SetGridData then leaves the grid empty and OnOK just
// closes the popup.
CKsarDBGrouting* CDlgGroutingMethod::GetGrouting() const
{
  CKsarDBDefault* pDB = Catalogue();
  return pDB && m_nGroutingIndex >= 0 && m_nGroutingIndex < pDB->GetGroutingSize() ? pDB->GetGrouting(m_nGroutingIndex)
                                                                                     : nullptr;
}

BOOL CDlgGroutingMethod::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  // The cells and their bindings must exist before UpdateData(FALSE) can carry the bound values
  // into them.
  SetGridData();
  m_Grid.UpdateData(FALSE);
  return TRUE;
}

// Builds the table with row titles in column 0 and method i in column i + 1. The cells are bound
// to the addresses of fields in the catalogue and the grouting type, so those records must stay
// where they are while the popup is open.
void CDlgGroutingMethod::SetGridData()
{
  // The grid is reset before the checks, so a missing catalogue or type shows an empty table.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBDefault* pDB = Catalogue();
  CKsarDBGrouting* pType = GetGrouting();
  if (!pDB || !pType)
    return;
  m_Grid.SetGridDefault(2, 1, 1, 1, 1, 0);
  m_Grid.SetTextBkColor(kBack);
  m_Grid.SetFixedBkColor(kBack);
  for (int c = 0; c < static_cast<int>(std::size(kTitles)); ++c)
    m_Grid.AddCell(0, c, kTitles[c]);
  for (int r = 0; r < static_cast<int>(std::size(kRowTitles)); ++r)
    m_Grid.AddCell(r + 1, 0, kRowTitles[r]);
  const int nMethods = static_cast<int>(pDB->GetGroutingSystemSize());
  for (int i = 0; i < nMethods; ++i)
  {
    CDBGroutingSystem& m = *pDB->GetGroutingSystem(i);
    const int c = i + 1;
    // The radio cells of all columns share one variable, which makes them a single choice. OnOK
    // uses its value as a position in the method table.
    m_Grid.AddCell(kRadioRow, c, &pType->m_nMethod, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    // The schematic's picture cell.
    m_Grid.AddCell(2, c, CString(), GRID_FORMAT_DEFAULT, kReadOnly);
    // The five texts fill rows 3 to 7, in the order of kRowTitles; a text added here would run
    // into row 8, which is filled separately.
    int r = 3;
    for (CString* pText : {&m.m_strMaterial, &m.m_strInjection, &m.m_strPurpose, &m.m_strStrength,
                           &m.m_strPermeability})
      m_Grid.AddCell(r++, c, pText, GRID_FORMAT_DEFAULT, kReadOnly);
    // Methods 0 to 2 show their remark as text in row 8; from method 3 on the cell stays blank to
    // take the feature picture set further down.
    if (i < kGroutingFirstFeaturePicture)
      m_Grid.AddCell(8, c, &m.m_strRemark, GRID_FORMAT_DEFAULT, kReadOnly);
    else
      m_Grid.AddCell(8, c, CString(), GRID_FORMAT_DEFAULT, kReadOnly);
    m_Grid.AddCell(kDiameterRow, c, &m.m_dDia);
    // SetCellDec names no cell and applies to the one just added, so it has to follow its AddCell
    // directly.
    m_Grid.SetCellDec(0);
    m_Grid.AddCell(kSpacingRow, c, &m.m_dSpace);
    m_Grid.SetCellDec(0);
  }
  // Closes the radio group over columns 1 to nMethods, for example 1 to 14 with fourteen methods;
  // an empty table has no group.
  if (nMethods > 0)
    m_Grid.SetLastCellRangeOfRadio(kRadioRow, 1, kRadioRow, nMethods);
  // The row and column counts are taken from the cells added so far, so this has to come after the
  // last AddCell.
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  m_Grid.SetRowCount(nRows);
  m_Grid.SetColumnCount(nCols);
  // Bounded by both counts: the catalogue's table may be shorter or longer than the fixed picture
  // arrays. A method past the arrays simply gets no picture.
  for (int i = 0; i < nMethods && i < kGroutingMethodCount; ++i)
  {
    m_Grid.SetCellBitmap(2, i + 1, kGroutingSchematicBitmaps[i]);
    if (kGroutingFeatureBitmaps[i] != 0)
      m_Grid.SetCellBitmap(8, i + 1, kGroutingFeatureBitmaps[i]);
  }
  // Every row first gets the plain height; the table below then raises the title row, the text
  // rows and the two picture rows 2 and 8. Reversing the two steps would flatten those rows again.
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, 20);
  const struct
  {
    int nRow;
    int nHeight;
  } heights[] = {{0, 70}, {2, 170}, {3, 30}, {4, 30}, {5, 30}, {6, 50}, {7, 30}, {8, 170}};
  for (const auto& h : heights)
    if (h.nRow < nRows)
      m_Grid.SetRowHeight(h.nRow, h.nHeight);
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, c == 0 ? 120 : (c == 4 || c == 5 ? 165 : 160));
}

void CDlgGroutingMethod::OnOK()
{
  CKsarDBDefault* pDB = Catalogue();
  CKsarDBGrouting* pType = GetGrouting();
  if (pDB && pType)
  {
    // Has to run before the method is looked up, since it brings the chosen radio value into
    // m_nMethod. When it fails, the popup stays open and the type's name, spacing and diameter are
    // not touched.
    if (!m_Grid.UpdateData(TRUE))
      return;
    // A method index naming no row leaves the type's values as they were.
    if (const CDBGroutingSystem* pMethod = pDB->GetGroutingSystem(pType->m_nMethod))
    {
      // Both maps are keyed by wall type, so only the entry of the current wall is replaced and
      // the values of other walls remain.
      pType->m_mapSpan.SetAt(pType->m_strSoilWall, Metres(pMethod->m_dSpace));
      pType->m_mapDia.SetAt(pType->m_strSoilWall, Metres(pMethod->m_dDia));
      pType->m_strMethod = pMethod->m_strName;
    }
  }
  EndDialog(IDOK);
}

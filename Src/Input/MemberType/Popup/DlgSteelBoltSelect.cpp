// The steel and bolt selection popup: template, listed table by kind and families, figure and OK.
#include "MemberType/Popup/DlgSteelBoltSelect.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Popup/SectionLayouts.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Root/KsarDataStd.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Sections/DBMatBolt.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// clang-format off
const char* const kAngleTables[] = {"EqualAngles", "UnequalAngles", "Channels"};
// These texts, kAngleTables and kAngleRadios share one index, m_nAngleFamily, so a change of order
// in one has to be made in all three.
const char* const kAngleTexts[] = {"등변 ㄱ 형강", "부등변 ㄱ 형강", "ㄷ 형강"};
const char* const kPipeTexts[] = {"H-형강", "원형강"};
// Stored kg/m, kgf, kgf/cm² and kg; shown in N/m, N, MPa and N in SI (gravity 10).
const CTickConvert kWeightCol8[] = {{8, 10.0, 1.0, 1}};
// The first number is the grid column. The channel layout has its unit weight in column 9, one
// further right than the angle and H layouts, hence a table of its own.
const CTickConvert kWeightCol9[] = {{9, 10.0, 1.0, 1}};
const CTickConvert kPipeWeight[] = {{6, 10.0, 1.0, 1}};
// The factors follow from the gravity of 10: 1 kgf is 10 N, and 1 kgf/cm² is 10 N on 100 mm², or
// 0.1 MPa. A stored 4000 kgf/cm² in column 6 is thus shown as 400 MPa.
const CTickConvert kBoltConverts[] = {{4, 10.0, 1.0, 1}, {6, 0.1, 1.0, 1}, {15, 10.0, 1.0, 2},
                                      {16, 10.0, 1.0, 5}, {17, 10.0, 1.0, 3}, {18, 10.0, 1.0, 3}};
// clang-format on

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption, CRect rect, DWORD dwStyle = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.rect = rect;
  item.dwStyle = dwStyle;
  return item;
}

void RegisterTemplate()
{
  using D = CDlgSteelBoltSelect;
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.size = {678, 263};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items.push_back(Item(IDOK, DialogItemKind::DefPushButton, "확인", CRect(566, 242, 616, 256)));
  t.items.push_back(Item(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(621, 242, 671, 256)));
  t.items.push_back(Item(D::IDC_GRID, DialogItemKind::Grid, "", CRect(207, 32, 671, 236)));
  CDialogItem view = Item(D::IDC_VIEW, DialogItemKind::Custom, "", CRect(7, 7, 200, 256));
  view.strClassName = "CSkedraView";
  t.items.push_back(view);
  // Only the first button carries WS_GROUP. It starts a radio group that lasts until the next
  // WS_GROUP control, so the angle and pipe buttons are checked independently and DDX_Radio can
  // count from the first ID of each set.
  for (int i = 0; i < 3; ++i)
    t.items.push_back(Item(D::kAngleRadios[i], DialogItemKind::AutoRadioButton, kAngleTexts[i],
                           CRect(214 + 80 * i, 12, 290 + 80 * i, 24), i == 0 ? WS_GROUP : 0));
  t.items.push_back(Item(D::IDC_ANGLE_GROUP, DialogItemKind::GroupBox, "", CRect(207, 4, 460, 28)));
  t.items.push_back(Item(D::IDC_PIPE_GROUP, DialogItemKind::GroupBox, "", CRect(467, 4, 671, 28)));
  for (int i = 0; i < 2; ++i)
    t.items.push_back(Item(D::kPipeRadios[i], DialogItemKind::AutoRadioButton, kPipeTexts[i],
                           CRect(474 + 90 * i, 12, 560 + 90 * i, 24), i == 0 ? WS_GROUP : 0));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

void ShowItem(CWnd& dlg, UINT nID, BOOL bShow, BOOL bEnable)
{
  if (CWnd* p = dlg.GetDlgItem(static_cast<int>(nID)))
  {
    p->EnableWindow(bEnable);
    p->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
  }
}

// A bolt of the bolt table by name (its properties with it); only the name when the table lacks it.
void SetBoltByName(CKsarDBDefault& db, CDBMatBolt& bolt, const CString& strName)
{
  // The found bolt is copied whole, and the name is then set in either case. When the table has no
  // such bolt, the target's other properties stay as they were.
  if (const CDBMatBolt* pFound = db.SetCalcDataBolt(strName))
    bolt = *pFound;
  bolt.m_strName = strName;
}

CKsarDBDefault* CatalogueOf(const CKsarInputStd* pStd)
{
  CKsarDBDataStd* pRoot = pStd ? pStd->GetDBDataStd() : nullptr;
  return pRoot ? pRoot->m_pDBDefault.get() : nullptr;
}
} // namespace

const CMessageMap* CDlgSteelBoltSelect::GetThisMessageMap()
{
  // The map is built once, on the first call, and chained to the base class map. All five radio
  // buttons share one handler because it reads both families back from the controls anyway.
  static const CMessageMap map = []
  {
    CMessageMapBuilder<CDlgSteelBoltSelect> builder(CUserDialog::GetThisMessageMap());
    for (UINT nID : kAngleRadios)
      builder.OnBnClicked(nID, &CDlgSteelBoltSelect::OnRadioClicked);
    for (UINT nID : kPipeRadios)
      builder.OnBnClicked(nID, &CDlgSteelBoltSelect::OnRadioClicked);
    return builder.OnNotify(GVN_ROWCHANGED, IDC_GRID, &CDlgSteelBoltSelect::OnGridRowChanged)
        .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgSteelBoltSelect::OnGridCellChanged)
        .Build();
  }();
  return &map;
}

CDlgSteelBoltSelect::CDlgSteelBoltSelect() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgSteelBoltSelect::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Radio(pDX, static_cast<int>(kAngleRadios[0]), m_nAngleFamily);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  DDX_Radio(pDX, static_cast<int>(kPipeRadios[0]), m_nPipeFamily);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

BOOL CDlgSteelBoltSelect::OnInitDialog()
{
  // Both families are put in range before the base call, whose first data exchange checks the
  // radio buttons from them. ListedTable also indexes kAngleTables with the angle family without a
  // check of its own.
  if (m_nAngleFamily < 0 || m_nAngleFamily > 2)
    m_nAngleFamily = 0;
  if (m_nPipeFamily < 0 || m_nPipeFamily > 1)
    m_nPipeFamily = 0;
  CUserDialog::OnInitDialog();
  const BOOL bAngles = m_nSelectKind == 1;
  for (UINT nID : kAngleRadios)
    ShowItem(*this, nID, bAngles, bAngles);
  ShowItem(*this, IDC_ANGLE_GROUP, bAngles, TRUE);
  // The pipe buttons appear by m_nPipeOption alone, while IsPipeListed also wants kind 0 or 3
  // before their choice has an effect.
  const BOOL bPipe = m_nPipeOption != 0;
  for (UINT nID : kPipeRadios)
    ShowItem(*this, nID, bPipe, TRUE);
  ShowItem(*this, IDC_PIPE_GROUP, bPipe, TRUE);
  SetWindowText(m_strCaption);
  // Filling and drawing need the grid and view controls, which are attached in the base call
  // above.
  FillGrid();
  m_ticks.ResetTick();
  DrawFigure();
  return TRUE;
}

// Table, layout, figure and catalogue call all ask this one test, so they agree on H section or
// pipe. With m_nPipeOption 0 the answer is FALSE even if m_nPipeFamily is 1.
BOOL CDlgSteelBoltSelect::IsPipeListed() const
{
  return (m_nSelectKind == 0 || m_nSelectKind == 3) && m_nPipeOption != 0 && m_nPipeFamily == 1;
}

CString CDlgSteelBoltSelect::ListedTable() const
{
  if (m_nSelectKind == 1)
    return kAngleTables[m_nAngleFamily];
  if (m_nSelectKind == 2)
    return "Bolt";
  return IsPipeListed() ? "HighSteelPile" : "HSteel";
}

// The branches must choose the same list as ListedTable, since layout, table and conversions
// belong together: a conversion names a column of its own layout. Without a catalogue Fill gets a
// null database pointer, and without project data the units are not SI.
void CDlgSteelBoltSelect::FillGrid()
{
  const BOOL bSI = m_pStd && m_pStd->GetDataStd() && m_pStd->GetDataStd()->IsSI();
  CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  CDBControl* pControl = pDB ? &pDB->m_DBControl : nullptr;
  const CString strTable = ListedTable();
  const CString strWeight = UnitWeightTitle(bSI);
  if (m_nSelectKind == 2)
    m_ticks.Fill(BoltLayout(bSI), strWeight, pControl, strTable, kBoltConverts, bSI);
  else if (m_nSelectKind == 1 && m_nAngleFamily == 2)
    m_ticks.Fill(ChannelLayout(), strWeight, pControl, strTable, kWeightCol9, bSI);
  else if (m_nSelectKind == 1)
    m_ticks.Fill(AngleLayout(), strWeight, pControl, strTable, kWeightCol8, bSI);
  else if (IsPipeListed())
    m_ticks.Fill(PipeLayout(), strWeight + "\n", pControl, strTable, kPipeWeight, bSI);
  else
    m_ticks.Fill(HSectionLayout(TRUE), strWeight, pControl, strTable, kWeightCol8, bSI);
}

void CDlgSteelBoltSelect::DrawFigure()
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  if (!pRoot || !m_view.GetSafeHwnd())
    return;
  CSkedra* pCanvas = m_view.GetSkedra();
  pCanvas->ClearEtt(1, 0);
  pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  // The figure is the record of the current row's id, not of its row number.
  const LONG nID = m_ticks.GetCurrentRecordId();
  // The bolt figure takes no record id, so it is drawn whichever row is current. For angles the
  // section code is 2 plus the family: equal 2, unequal 3, channel 4, the same numbers as the
  // families of CDlgSteelSelect. With no valid id no section is drawn on the cleared canvas.
  if (m_nSelectKind == 2)
    drawing_entry::DrawBolt(m_pStd->GetOptionStd(), m_pStd->GetDataStd(), pRoot, pCanvas);
  else if (nID > 0 && IsPipeListed())
    drawing_entry::DrawDataBaseOSteel(m_pStd->GetOptionStd(), m_pStd->GetDataStd(), pRoot, pCanvas, nID, 1);
  else if (nID > 0)
    drawing_entry::DrawCatalogueSection(m_pStd->GetOptionStd(), m_pStd->GetDataStd(), pRoot, pCanvas,
                                        m_nSelectKind == 1 ? 2 + m_nAngleFamily : 0, nID);
  pCanvas->SetCalcExtRect(nullptr, nullptr);
  m_view.ZoomAll();
}

void CDlgSteelBoltSelect::OnRadioClicked()
{
  // The clicked button has to reach the family members first, because FillGrid and DrawFigure read
  // those and not the controls.
  UpdateData(TRUE);
  // Another list: a tick of the previous one would name an unrelated row.
  FillGrid();
  DrawFigure();
}

void CDlgSteelBoltSelect::OnGridRowChanged(NMHDR*, LRESULT*)
{
  DrawFigure();
}

void CDlgSteelBoltSelect::OnGridCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  m_ticks.OnCellChanged(pGrid->iRow, pGrid->iColumn);
}

// Relies on OnOK having set m_nChosenID and on a ticked row. Sub-kind 9 is tested ahead of the
// general angle case, since it adds only a name to a combo list while the others go through
// SetDataAddBeam.
void CDlgSteelBoltSelect::ApplyToCatalogue(CKsarDBDefault& db)
{
  const LONG nID = m_nChosenID;
  if (m_nSelectKind == 0)
  {
    db.SetDataAddHBeam(nID, m_nSubKind, IsPipeListed() ? 1 : 0, 0);
    m_strChosenName = db.ReadNameOfID(IsPipeListed() ? "HighSteelPile" : "HSteel", nID, "Field2");
  }
  else if (m_nSelectKind == 1 && m_nSubKind == 9)
    CKsarDBDefault::AddComboName(db.m_sArrBogeoliAngle, m_ticks.GetTickedText(2));
  else if (m_nSelectKind == 1)
    db.SetDataAddBeam(nID, m_nAngleFamily);
  else if (m_nSelectKind == 2)
  {
    // The bolt layout has the name in column 3, whereas the angle list's text is taken from column
    // 2.
    const CString strName = m_ticks.GetTickedText(3);
    if (m_nSubKind == 5)
      CKsarDBDefault::AddComboName(db.m_sArrPieceBracketBolt, strName);
    else if (m_nSubKind == 8)
    {
      if (CKsarDBBoltingJoint* pJoint = db.GetBolting(m_nTypeIndex))
        SetBoltByName(db, *pJoint->m_pBolt, strName);
    }
    else if (m_nSubKind == 10)
    {
      if (CKsarDBUBolt* pUBolt = db.GetUBolt(m_nTypeIndex))
        SetBoltByName(db, *pUBolt->m_pBolt, strName);
    }
    else
    {
      // A name already in the bolt list ends the call with the list unchanged, so ticking the same
      // bolt twice adds it once.
      for (LONG i = 0; i < db.GetBoltSize(); ++i)
        if (db.GetBolt(i)->m_strName == strName)
          return;
      // An appended bolt carries the table's properties, not only its name.
      const LONG n = db.GetBoltSize();
      // The count is read before the list grows, so it is also the index of the new bolt: with 4
      // bolts, n is 4, the list is made 5 long and bolt 4 is filled in.
      db.MakeTempBolt(n + 1);
      SetBoltByName(db, *db.GetBolt(n), strName);
    }
  }
  else if (m_nSelectKind == 3)
  {
    // Kind 3 changes no catalogue. The id is turned into text to look up Field1, and Field2 of
    // that record becomes the result.
    CString strId;
    strId.Format("%d", m_nChosenID);
    m_strText = db.ReadDB("HSteel", "Field1", strId, "Field2");
  }
}

// The popup closes with OK even without a ticked row. Then no catalogue changes and m_nChosenID
// keeps its former value, but the chosen name is cleared first and kind 3 also empties its text,
// so neither can carry over an earlier result.
void CDlgSteelBoltSelect::OnOK()
{
  CKsarDBDefault* pDB = CatalogueOf(m_pStd);
  m_strChosenName.Empty();
  if (m_ticks.GetTickedRow() >= kTickFirstRow && pDB)
  {
    // The id must be stored before the call below, which reads it from the member.
    m_nChosenID = m_ticks.GetTickedId();
    ApplyToCatalogue(*pDB);
  }
  else if (m_nSelectKind == 3)
    m_strText.Empty();
  CUserDialog::OnOK();
}

// The plate data popup: template, the grid over the live plate, Cancel restoring it.
#include "MemberType/Popup/DlgPlateData.h"

#include "KsarInputStd.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "Dialog/DataExchange.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Window/Styles.h"

namespace
{
constexpr UINT kFormatUnit = 32;
constexpr UINT kReadOnly = 3;

CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption, CRect rect)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.rect = rect;
  return item;
}

// The constructor runs this before DoModal can create the window, because CDialog is given only
// the IDD and the controls come from the template registered under it.
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgPlateData::IDD;
  t.size = {250, 190};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items.push_back(Item(CDlgPlateData::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 7, 243, 162)));
  t.items.push_back(Item(IDOK, DialogItemKind::DefPushButton, "확인", CRect(138, 169, 188, 183)));
  t.items.push_back(Item(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(193, 169, 243, 183)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

CDlgPlateData::CDlgPlateData() : CDialog(IDD)
{
  RegisterTemplate();
}

// The plate is looked up afresh on each call and no pointer is kept in the dialog, since the list
// behind an index can be rebuilt. Kind 3 is the soil nail list here, whereas CDlgAddPlate counts 3
// as raker and 4 as soil nail, so a kind can't be passed from one popup to the other unconverted.
CDBMatPlate* CDlgPlateData::GetPlate() const
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  const CKsarDBDefault* pDB = pRoot ? pRoot->m_pDBDefault.get() : nullptr;
  if (!pDB)
    return nullptr;
  switch (m_nPlateKind)
  {
  case 1: return pDB->GetPlateTie(m_nPlateIndex);
  case 2: return pDB->GetPlateRockBolt(m_nPlateIndex);
  case 3: return pDB->GetPlateSoilNail(m_nPlateIndex);
  default: return nullptr;
  }
}

INT_PTR CDlgPlateData::DoModal()
{
  // The kind's defaults may have rebuilt the list since the caller took the index.
  if (!GetPlate())
  {
    AfxMessageBox(kPlateDataNoPlate, MB_OK | MB_ICONWARNING);
    return IDCANCEL;
  }
  return CDialog::DoModal();
}

void CDlgPlateData::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
}

BOOL CDlgPlateData::OnInitDialog()
{
  CDialog::OnInitDialog();
  CDBMatPlate* pPlate = GetPlate();
  if (!pPlate)
    return TRUE;
  // The copy has to be taken before the grid is bound, because the cells edit the live plate and
  // OnCancel has nothing else to go back to.
  m_backup = *pPlate;
  SetWindowText(m_strCaption);
  SetGridData(*pPlate);
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, m_Grid.GetRowCount(), 0, 1, TRUE, TRUE, 1, -1);
  return TRUE;
}

// Value cells receive the addresses of the plate's fields, not copies, so the plate must stay
// where it is in memory while the grid is in use.
void CDlgPlateData::SetGridData(CDBMatPlate& plate)
{
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(1, 4, 1, 2, 1, 0);
  const char* titles[] = {"구분", "구분", "설정값", "단위"};
  for (int c = 0; c < 4; ++c)
    g.AddCell(0, c, titles[c], GRID_FORMAT_DEFAULT, 0);
  const auto labels = [&](int r, const char* pszLabel, const char* pszSub, const char* pszUnit)
  {
    g.AddCell(r, 0, pszLabel, GRID_FORMAT_DEFAULT, 0);
    // A row without a sub-label repeats its label in column 1, so the two label columns hold equal
    // text for the merge in OnInitDialog.
    g.AddCell(r, 1, pszSub ? pszSub : pszLabel, GRID_FORMAT_DEFAULT, 0);
    g.AddCell(r, 3, pszUnit, kFormatUnit, kReadOnly);
  };
  labels(1, "플레이트 명칭", nullptr, "");
  g.AddCell(1, 2, &plate.m_strName, GRID_FORMAT_DEFAULT, kReadOnly);
  struct CValueRow
  {
    const char* pszLabel;
    const char* pszSub;
    const char* pszUnit;
    double* pValue;
    UINT nAttr;
  };
  // The order here is the row order on screen. B and H are read-only and nothing recomputes from
  // them, so an area or section property typed by the user stands as entered.
  const CValueRow rows[] = {{"플레이트 두께", nullptr, "mm", &plate.m_dT, kReadOnly},
                            {"플레이트 B", nullptr, "mm", &plate.m_dB, kReadOnly},
                            {"플레이트 H", nullptr, "mm", &plate.m_dH, kReadOnly},
                            {"플레이트 단면적", nullptr, "cm^2", &plate.m_dArea, 0},
                            {"플레이트 단위중량", nullptr, "kg/m", &plate.m_dWeight, 0},
                            {"플레이트 단면2차모멘트\n", "Ix", "cm^4", &plate.m_dIx, 0},
                            {"플레이트 단면2차모멘트\n", "Iy", "cm^4", &plate.m_dIy, 0},
                            {"플레이트 단면계수\n", "Zx", "cm^3", &plate.m_dZx, 0},
                            {"플레이트 단면계수\n", "Zy", "cm^3", &plate.m_dZy, 0}};
  // Row 0 holds the titles and row 1 the name, so the nine values fill rows 2 to 10, with the
  // thickness in 2 and Zy in 10.
  int r = 2;
  for (const CValueRow& row : rows)
  {
    labels(r, row.pszLabel, row.pszSub, row.pszUnit);
    g.AddCell(r, 2, row.pValue, GRID_FORMAT_DEFAULT, row.nAttr);
    ++r;
  }
  int nRows = 0;
  int nCols = 0;
  g.GetCellCount(nRows, nCols);
  g.SetRowCount(nRows);
  g.SetColumnCount(nCols);
  for (int i = 0; i < nRows; ++i)
    g.SetRowHeight(i, i == 0 ? 30 : 20);
  const int widths[] = {200, 50, 120, 80};
  for (int c = 0; c < 4; ++c)
    g.SetColumnWidth(c, widths[c]);
}

// A failed grid update keeps the popup open. After a successful one there is nothing to copy, as
// the plate itself was edited.
void CDlgPlateData::OnOK()
{
  if (m_Grid.UpdateData(TRUE))
    EndDialog(IDOK);
}

// The whole record is put back, not just the editable fields. If the index no longer names a
// plate, the popup simply closes.
void CDlgPlateData::OnCancel()
{
  if (CDBMatPlate* pPlate = GetPlate())
    *pPlate = m_backup;
  EndDialog(IDCANCEL);
}

BOOL RunPlateData(CKsarInputStd* pStd, LONG nPlateKind, LONG nPlateIndex, const CString& strCaption)
{
  CDlgPlateData dlg;
  dlg.m_pStd = pStd;
  dlg.m_nPlateKind = nPlateKind;
  dlg.m_nPlateIndex = nPlateIndex;
  dlg.m_strCaption = strCaption;
  return dlg.DoModal() == IDOK ? TRUE : FALSE;
}

// The construction-work chooser: its template, the list of works, the picture and OK.
#include "ConstructionStage/DlgStageStructure.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

#include "Arrays/VectorArray.h"
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridCell.h"
#include "Grid/GridNotify.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <cmath>

namespace
{
using D = CDlgStageStructure;
// Used by SetGridData on both columns of a row whose work is already done by an earlier step.
constexpr COLORREF kEarlierWorkColour = RGB(128, 128, 128);

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.strCaption = "구조물&지보재";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = {361, 323};
  // With no bottom bar from the layout, OK and Cancel are placed explicitly under the picture.
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(TemplateItem(D::IDC_GRID, DialogItemKind::Grid), CRect(7, 7, 117, 297));
  CDialogItem view = TemplateItem(D::IDC_VIEW, DialogItemKind::Custom, "");
  view.strClassName = "CSkedraView";
  layout.Place(view, CRect(123, 7, 354, 297));
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"), CRect(244, 303, 296, 317));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소"), CRect(302, 303, 354, 317));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgStageStructure::GetThisMessageMap()
{
  // One map serves all instances; it adds the grid's change notice to what CUserDialog already
  // handles.
  static const CMessageMap map = CMessageMapBuilder<D>(CUserDialog::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &D::OnGridChanged)
                                     .Build();
  return &map;
}

CDlgStageStructure::CDlgStageStructure() : CUserDialog(IDD)
{
  // Registration has to come before the dialog is opened, since the base class knows only the ID.
  RegisterTemplate();
}

void CDlgStageStructure::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_GRID, m_grid);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

CKsarAnaysisConstruction* CDlgStageStructure::GetModel() const
{
  // Each link may be missing, and any gap gives null. The callers look the model up afresh each
  // time, so none is held while the dialog is open.
  CKsarDataStd* pRoot = m_pStd ? m_pStd->GetDataStd() : nullptr;
  CKsarObj* pSite = pRoot ? pRoot->GetTempObj(m_nSite) : nullptr;
  return pSite && pSite->GetSoilElasticAnalySis(m_nAnalysis) ? pSite->GetConstructionByEla(m_nAnalysis)
                                                             : nullptr;
}

BOOL CDlgStageStructure::IsEarlierWork(const CKsarAnaysisConstruction& model, LONG nStep, LONG nData)
{
  const CConstructionStepData* pData = model.GetStepData(nData);
  // An index outside the catalogue gives FALSE, the same as a work still free to choose, so OnOK
  // tests the entry itself as well.
  if (!pData)
    return FALSE;
  CVectorArray works;
  // Only steps before nStep count, so a work given to another order of the same step is not
  // reported here.
  model.GetPrevStepOrder(works, nStep);
  // Each work comes as a vector holding type, index and removal flag as doubles, hence the
  // rounding before the comparison. All three must agree: installing support 2 in an earlier step
  // matches (type, 2, 0) but not (type, 2, 1), so its removal can still be chosen.
  for (INT_PTR i = 0; i < works.GetSize(); ++i)
    if (std::lround(works[i].x) == pData->m_nType && std::lround(works[i].y) == pData->m_nIndex &&
        std::lround(works[i].z) == pData->m_nRemove)
      return TRUE;
  return FALSE;
}

void CDlgStageStructure::CollectPictureWorks(const CKsarAnaysisConstruction& model, LONG nStep, LONG nChosen,
                                             CDoubleArray& installed, CDoubleArray& removed)
{
  installed.RemoveAll();
  removed.RemoveAll();
  // A chosen removal goes into neither list, so choosing it does not take the support out of the
  // picture.
  if (const CConstructionStepData* pChosen = model.GetStepData(nChosen); pChosen && !pChosen->m_nRemove)
    installed.Add(static_cast<double>(nChosen));
  // Installing and removing the same support are two catalogue entries. If earlier steps did both,
  // say as entries 3 and 7, then 3 goes to installed and 7 to removed.
  for (LONG i = 0; i < model.GetStepDataSize(); ++i)
    if (IsEarlierWork(model, nStep, i))
      (model.GetStepData(i)->m_nRemove ? removed : installed).Add(static_cast<double>(i));
}

BOOL CDlgStageStructure::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  // The page must set m_pStd and the indices before opening the dialog, as the grid and the
  // picture are filled here from them.
  if (!m_pStd)
    return FALSE;
  // The grid can be filled only after the base call above, which binds the controls through
  // DoDataExchange.
  SetGridData();
  DrawPicture();
  return TRUE;
}

void CDlgStageStructure::DrawPicture()
{
  if (!m_pStd || !m_view.GetSafeHwnd())
    return;
  CSkedra* pCanvas = m_view.GetSkedra();
  // Cleared before the model is looked up, so a missing model leaves an empty view and not the
  // previous picture.
  pCanvas->ClearEtt();
  pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  if (const CKsarAnaysisConstruction* pModel = GetModel())
  {
    CDoubleArray installed, removed;
    CollectPictureWorks(*pModel, m_nStep, m_nChosen, installed, removed);
    // The side is drawn into a picture of its own, made after the canvas has its scale, and then
    // added to the canvas as a whole.
    CSkedra picture(pCanvas);
    drawing_entry::DrawBackAnalysisPreView(m_pStd->GetOptionStd(), m_pStd->GetDataStd(), &picture, m_nSite,
                                           m_nAnalysis, installed, removed);
    *pCanvas << picture;
  }
  m_view.ZoomAll();
}

void CDlgStageStructure::SetGridData()
{
  const CKsarAnaysisConstruction* pModel = GetModel();
  const LONG nData = pModel ? pModel->GetStepDataSize() : 0;
  m_grid.SetGridDefault(static_cast<int>(nData) + 1, 2, 1, 0);
  m_grid.AddCell(0, 0, "No.");
  m_grid.AddCell(0, 1, "TYPE");
  m_grid.SetColumnWidth(0, 50);
  m_grid.SetColumnWidth(1, 150);
  for (LONG i = 0; i < nData; ++i)
  {
    // Catalogue entry i stands in row i + 1 under the header, so the radio's value, counted from
    // the first data row, is the catalogue index itself.
    const int r = static_cast<int>(i) + 1;
    const UINT nAttr = IsEarlierWork(*pModel, m_nStep, i) ? GRID_ATTR_READONLY : 0;
    m_grid.AddCell(r, 0, &m_nChosen, GRID_FORMAT_DEFAULT, nAttr, CString(), GRID_KIND_RADIO);
    m_grid.AddCell(r, 1, pModel->GetStepData(i)->m_strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  }
  // An empty catalogue has no data row, and a range ending at row 0 would reach the header.
  if (nData > 0)
    m_grid.SetLastCellRangeOfRadio(1, 0, static_cast<int>(nData), 0);
  m_grid.UpdateData(FALSE);
  // A work an earlier step performs reads grey, as its radio cannot be chosen.
  for (LONG i = 0; i < nData; ++i)
    if (IsEarlierWork(*pModel, m_nStep, i))
      for (int c = 0; c < 2; ++c)
        m_grid.SetItemFgColour(static_cast<int>(i) + 1, c, kEarlierWorkColour);
}

void CDlgStageStructure::OnGridChanged(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The pick must be in m_nChosen before the picture is drawn, since CollectPictureWorks takes the
  // chosen entry from it.
  m_grid.UpdateData(TRUE);
  DrawPicture();
  SetGridData();
}

void CDlgStageStructure::OnOK()
{
  CKsarAnaysisConstruction* pModel = GetModel();
  const CConstructionStep* pStep = pModel ? pModel->GetStep(m_nStep) : nullptr;
  if (!pStep || !pStep->GetOrder(m_nOrder))
  {
    // The order is gone: nothing to give a work to.
    EndDialog(IDCANCEL);
    return;
  }
  // Takes the radio as it stands now, so the checks below apply to what the user sees.
  m_grid.UpdateData(TRUE);
  // The dialog stays open without a change here. The test is needed although such radios are
  // read-only, because m_nChosen may already name an earlier work when the dialog opens, for
  // instance its default 0.
  if (!pModel->GetStepData(m_nChosen) || IsEarlierWork(*pModel, m_nStep, m_nChosen))
    return;
  // Set only on this path, so after a cancel it keeps its old value and means something only
  // together with IDOK.
  m_nReturned = m_nChosen;
  pModel->SetConstructionSave(m_nStep, m_nOrder, m_nChosen);
  EndDialog(IDOK);
}

// The ground-water step popup: its template, the step list, the walk, the picture and OK.
#include "ConstructionStage/DlgWaterStepAdd.h"

#include "ConstructionStage/ConstructionStageEdits.h"
#include "ConstructionStage/StageOrderPicture.h"
#include "ConstructionStage/StepRadioGrid.h"

#include "KsarInputStd.h"

#include "ProjectSetup/TemplateItem.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Grid/GridCell.h"
#include "Grid/GridNotify.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
using D = CDlgWaterStepAdd;

// Builds the popup's layout in code and registers it under IDD. The constructor calls it, so the
// template is known before DoModal asks for it, and it is registered again for each new dialog
// object.
void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.strCaption = "시공단계해석_지하수위 Step 추가";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = {331, 333};
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "※ 시공단계"), CRect(7, 7, 110, 17));
  layout.Place(TemplateItem(D::IDC_STEP_GRID, DialogItemKind::Grid), CRect(7, 20, 90, 288));
  layout.Place(TemplateItem(D::IDC_PREVIOUS, DialogItemKind::PushButton, "<<"), CRect(7, 292, 46, 304));
  layout.Place(TemplateItem(D::IDC_NEXT, DialogItemKind::PushButton, ">>"), CRect(51, 292, 90, 304));
  // The picture is a Custom item, so its window class must be named here; DoDataExchange later
  // binds m_view to this control.
  CDialogItem view = TemplateItem(D::IDC_VIEW, DialogItemKind::Custom, "");
  view.strClassName = "CSkedraView";
  layout.Place(view, CRect(96, 7, 324, 304));
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"), CRect(214, 312, 266, 326));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소"), CRect(272, 312, 324, 326));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgWaterStepAdd::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<D>(CUserDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_PREVIOUS, &D::OnPrevious)
                                     .OnBnClicked(IDC_NEXT, &D::OnNext)
                                     .OnNotify(GVN_CELLCHANGEDDATA, IDC_STEP_GRID, &D::OnGridChanged)
                                     .Build();
  return &map;
}

CDlgWaterStepAdd::CDlgWaterStepAdd() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgWaterStepAdd::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_STEP_GRID, m_grid);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

// Returns null without a site or when the site has no elastic analysis at m_nAnalysis, so callers
// test the result before use.
CKsarAnaysisConstruction* CDlgWaterStepAdd::GetModel() const
{
  return m_pSite && m_pSite->GetSoilElasticAnalySis(m_nAnalysis) ? m_pSite->GetConstructionByEla(m_nAnalysis)
                                                                  : nullptr;
}

BOOL CDlgWaterStepAdd::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  SetGridData();
  DrawPicture();
  const CKsarAnaysisConstruction* pModel = GetModel();
  if (CWnd* pOk = GetDlgItem(IDOK))
    pOk->EnableWindow(pModel && pModel->GetStepSize() > 0 ? TRUE : FALSE);
  return TRUE;
}

void CDlgWaterStepAdd::SetGridData()
{
  // The grid is given the address of m_nStep: UpdateData(FALSE) shows that step as chosen, and
  // UpdateData(TRUE) writes the user's choice back into it.
  SetStepRadioGrid(m_grid, GetModel(), &m_nStep);
  m_grid.UpdateData(FALSE);
  m_grid.MergeGrid(0, 0, 0, 1);
}

void CDlgWaterStepAdd::Walk(int nDelta)
{
  const CKsarAnaysisConstruction* pModel = GetModel();
  const int nSteps = pModel ? static_cast<int>(pModel->GetStepSize()) : 0;
  // Leaving here with no steps also keeps the modulo below from dividing by zero.
  if (nSteps == 0)
    return;
  // Adding nSteps before the second modulo makes a negative remainder positive. With 5 steps, "<<"
  // on step 0 gives -1, then 4; ">>" on step 4 gives 5, then 0.
  m_nStep = ((m_nStep + nDelta) % nSteps + nSteps) % nSteps;
  SetGridData();
  DrawPicture();
}

void CDlgWaterStepAdd::OnGridChanged(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The choice is read into m_nStep before the refill; the other way round, SetGridData would put
  // the old step back.
  m_grid.UpdateData(TRUE);
  SetGridData();
  DrawPicture();
}

void CDlgWaterStepAdd::DrawPicture()
{
  if (!m_pStd || !m_view.GetSafeHwnd())
    return;
  const CKsarAnaysisConstruction* pModel = GetModel();
  const CConstructionStep* pStep = pModel ? pModel->GetStep(m_nStep) : nullptr;
  // Index of the step's last order: three orders give 2, and a missing step gives -1. When no
  // order is found, the picture is asked for with -1 for both step and order and an empty name.
  const LONG nOrder = pStep ? pStep->GetOrderaSize() - 1 : -1;
  const CConstructionOrder* pOrder = pStep ? pStep->GetOrder(nOrder) : nullptr;
  DrawStageOrderPicture(*m_pStd, *m_view.GetSkedra(), m_pStd->m_nCurTempObj, m_nAnalysis,
                        pOrder ? m_nStep : -1, pOrder ? nOrder : -1, pOrder ? pOrder->m_strName : CString());
  m_view.ZoomAll();
}

// Closes the popup only after a successful insert, so the caller can take IDOK as the sign to
// refresh. Without a chosen step nothing happens.
void CDlgWaterStepAdd::OnOK()
{
  CKsarAnaysisConstruction* pModel = GetModel();
  const CConstructionStep* pStep = pModel ? pModel->GetStep(m_nStep) : nullptr;
  if (!pStep)
    return;
  CString strMessage;
  // The record is keyed by the step's own m_nStep, not by the dialog's m_nStep, which is only a
  // position in the step list.
  if (!InsertWaterStep(*pModel, pStep->m_nStep, strMessage))
  {
    AfxMessageBox(strMessage, MB_ICONERROR);
    return;
  }
  EndDialog(IDOK);
}

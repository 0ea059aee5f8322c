// The construction-stage preview: its template, the step and order grids, the walk and the picture.
#include "ConstructionStage/DlgStagePreview.h"

#include "ConstructionStage/StageOrderPicture.h"
#include "ConstructionStage/StagePreviewWalk.h"
#include "ConstructionStage/StepRadioGrid.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"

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

namespace
{
using D = CDlgStagePreview;

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  t.strCaption = "시공단계 미리보기";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = {466, 305};
  // No bottom bar is asked for, so the OK button is placed by hand below.
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(TemplateItem(D::IDC_STEP_GRID, DialogItemKind::Grid), CRect(7, 7, 76, 280));
  layout.Place(TemplateItem(D::IDC_ORDER_GRID, DialogItemKind::Grid), CRect(82, 7, 228, 252));
  layout.Place(TemplateItem(D::IDC_PREVIOUS, DialogItemKind::PushButton, "<<"), CRect(82, 258, 152, 272));
  layout.Place(TemplateItem(D::IDC_NEXT, DialogItemKind::PushButton, ">>"), CRect(158, 258, 228, 272));
  CDialogItem view = TemplateItem(D::IDC_VIEW, DialogItemKind::Custom, "");
  // A custom item needs its window class named before it is placed; this is the class of the view
  // that DoDataExchange binds to m_view.
  view.strClassName = "CSkedraView";
  layout.Place(view, CRect(232, 7, 459, 281));
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"), CRect(399, 284, 459, 298));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CString Number(LONG n)
{
  CString text;
  text.Format("%d", static_cast<int>(n));
  return text;
}

// Gives one entry per step, with empty steps kept as 0 so that the position in the list remains
// the step index: steps with 2, 0 and 3 orders give {2, 0, 3}. Without a model the list is empty.
std::vector<LONG> OrderCounts(const CKsarAnaysisConstruction* pModel)
{
  std::vector<LONG> counts;
  for (LONG i = 0; pModel && i < pModel->GetStepSize(); ++i)
    counts.push_back(pModel->GetStep(i)->GetOrderaSize());
  return counts;
}
} // namespace

const CMessageMap* CDlgStagePreview::GetThisMessageMap()
{
  // Built once on the first call and shared by all instances; messages not listed here go on to
  // the map of CDialog.
  static const CMessageMap map = CMessageMapBuilder<D>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_PREVIOUS, &D::OnPrevious)
                                     .OnBnClicked(IDC_NEXT, &D::OnNext)
                                     .OnNotify(GVN_CELLCHANGEDDATA, IDC_STEP_GRID, &D::OnStepGridChanged)
                                     .OnNotify(GVN_CELLCHANGEDDATA, IDC_ORDER_GRID, &D::OnOrderGridChanged)
                                     .Build();
  return &map;
}

CDlgStagePreview::CDlgStagePreview() : CDialog(IDD)
{
  // The base constructor has only taken the ID, so the template must be registered here, before
  // the dialog window is created from it.
  RegisterTemplate();
}

void CDlgStagePreview::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_STEP_GRID, m_gridStep);
  DDX_GridControl(pDX, IDC_ORDER_GRID, m_gridOrder);
  // The view has no window until this has run, which is why DrawPicture tests its handle.
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

void CDlgStagePreview::OnOK()
{
  // The base version is not called, as it would end the dialog. Hiding keeps the object with its
  // step and order for the next showing.
  ShowWindow(SW_HIDE);
}

CKsarAnaysisConstruction* CDlgStagePreview::GetModel() const
{
  // The model is looked up again on every use and never kept, so an edit on the page that replaces
  // it leaves no stale pointer here.
  CKsarDataStd* pRoot = m_pStd ? m_pStd->GetDataStd() : nullptr;
  CKsarObj* pSite = pRoot ? pRoot->GetTempObj(m_nSite) : nullptr;
  return pSite && pSite->GetSoilElasticAnalySis(m_nAnalysis) ? pSite->GetConstructionByEla(m_nAnalysis)
                                                             : nullptr;
}

void CDlgStagePreview::FillGrids()
{
  SetGridStep();
  SetGridOrder();
}

void CDlgStagePreview::SetGridStep()
{
  // The radio column is bound to m_nStep, so UpdateData(FALSE) shows the member in the grid and
  // UpdateData(TRUE) reads the user's pick back.
  SetStepRadioGrid(m_gridStep, GetModel(), &m_nStep);
  m_gridStep.UpdateData(FALSE);
  m_gridStep.MergeGrid(0, 0, 0, 1);
}

void CDlgStagePreview::SetGridOrder()
{
  const CKsarAnaysisConstruction* pModel = GetModel();
  const CConstructionStep* pStep = pModel ? pModel->GetStep(m_nStep) : nullptr;
  const LONG nOrders = pStep ? pStep->GetOrderaSize() : 0;
  // An order index left from a longer step falls back to the first: index 4 in a step of 3 orders
  // becomes 0. In a step without orders it is 0 as well, which DrawPicture still treats as no
  // order.
  if (pStep && (m_nOrder < 0 || m_nOrder >= nOrders))
    m_nOrder = 0;
  m_gridOrder.SetGridDefault(static_cast<int>(nOrders) + 1, 3, 1, 0);
  m_gridOrder.AddCell(0, 0, "No.");
  m_gridOrder.AddCell(0, 1, "No.");
  m_gridOrder.AddCell(0, 2, "시공순서");
  for (int c = 0; c < 3; ++c)
    m_gridOrder.SetColumnWidth(c, c == 0 ? 50 : c == 1 ? 30 : 150);
  for (LONG k = 0; k < nOrders; ++k)
  {
    // Row 0 is the header, so order k stands in row k + 1, which is also the number shown.
    const int r = static_cast<int>(k) + 1;
    m_gridOrder.AddCell(r, 0, Number(r), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    // Every radio cell shares the one member m_nOrder, which receives the index of the chosen row
    // within the range set below.
    m_gridOrder.AddCell(r, 1, &m_nOrder, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    m_gridOrder.AddCell(r, 2, pStep->GetOrder(k)->m_strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  }
  // Without orders the range would end at row 0, the header, and so before its own start.
  if (nOrders > 0)
    m_gridOrder.SetLastCellRangeOfRadio(1, 1, static_cast<int>(nOrders), 1);
  m_gridOrder.UpdateData(FALSE);
  m_gridOrder.MergeGrid(0, 0, 0, 1);
}

void CDlgStagePreview::OnStepGridChanged(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  // The order list follows only the walk; the picked step is shown at the current order.
  m_gridStep.UpdateData(TRUE);
  // The list may still show the orders of the previous step, so the index read here need not exist
  // in the step just picked. DrawPicture checks it against that step.
  m_gridOrder.UpdateData(TRUE);
  DrawPicture();
  SetGridStep();
}

void CDlgStagePreview::OnOrderGridChanged(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  m_gridOrder.UpdateData(TRUE);
  DrawPicture();
}

void CDlgStagePreview::DrawPicture()
{
  if (!m_pStd || !m_view.GetSafeHwnd())
    return;
  const CKsarAnaysisConstruction* pModel = GetModel();
  const CConstructionStep* pStep = pModel ? pModel->GetStep(m_nStep) : nullptr;
  const CConstructionOrder* pOrder =
      pStep && m_nOrder >= 0 && m_nOrder < pStep->GetOrderaSize() ? pStep->GetOrder(m_nOrder) : nullptr;
  // Without a valid order the call is still made, with -1 for both indices and an empty name, so
  // that the view is emptied instead of keeping the last picture.
  DrawStageOrderPicture(*m_pStd, *m_view.GetSkedra(), m_pStd->m_nCurTempObj, m_nAnalysis,
                        pOrder ? m_nStep : -1, pOrder ? m_nOrder : -1,
                        pOrder ? pOrder->m_strName : CString());
  m_view.ZoomAll();
}

void CDlgStagePreview::OnNext()
{
  // The walk needs only the order counts and the current position. With counts {2, 1}, step 0
  // order 1 leads to step 1 order 0, and the next click wraps to step 0 order 0.
  const CStagePreviewPosition at = NextStagePreview(OrderCounts(GetModel()), {m_nStep, m_nOrder});
  m_nStep = at.nStep;
  m_nOrder = at.nOrder;
  FillGrids();
  DrawPicture();
}

void CDlgStagePreview::OnPrevious()
{
  const CStagePreviewPosition at = PreviousStagePreview(OrderCounts(GetModel()), {m_nStep, m_nOrder});
  // Both members are set before FillGrids, because the order grid lists the orders of m_nStep and
  // the radios show the two members.
  m_nStep = at.nStep;
  m_nOrder = at.nOrder;
  FillGrids();
  DrawPicture();
}

// The measure dialog: the cut plane along the alignment, its section in the preview, the walking eye.
#include "Dialogs/MeshMeasureDlg.h"

#include "Dialogs/MeshPreviewDlg.h"
#include "Layer/MeshLayer.h"
#include "Units/LengthUnits.h"
#include "Manager/MeshDataStd.h"
#include "Resources/TesselaResources.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "LineInfo.h"
#include "VxEttFace.h"
#include "VxLtEntityItem.h"
#include "VxManage.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"

#include <algorithm>
#include <cmath>

namespace
{
// The eye above the alignment in walking mode, in millimetres.
constexpr double kEyeHeight = 1700.0;
} // namespace

// Both edit fields share one handler that only stores their values; the plane follows at the next
// Refresh, which comes from the slider, the vertical check or opening the preview. The walking
// check changes the view without moving the plane.
const CMessageMap* CMeshMeasureDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CMeshMeasureDlg>(CDialog::GetThisMessageMap())
                                     .OnHScroll(&CMeshMeasureDlg::OnHScroll)
                                     .OnBnClicked(IDC_CHECK_VERTICAL, &CMeshMeasureDlg::OnCheckVertical)
                                     .OnEnKillFocus(IDC_EDIT_PLANE_WIDTH, &CMeshMeasureDlg::OnKillFocusEdit)
                                     .OnEnKillFocus(IDC_EDIT_EYE_DISTANCE, &CMeshMeasureDlg::OnKillFocusEdit)
                                     .OnBnClicked(IDC_CHECK_PREVIEW, &CMeshMeasureDlg::OnCheckPreview)
                                     .OnBnClicked(IDC_CHECK_WALKING, &CMeshMeasureDlg::OnCheckWalking)
                                     .Build();
  return &map;
}

CMeshMeasureDlg::CMeshMeasureDlg(CMeshDataStd* pMeshData)
    : CDialog(IDD_MESH_MEASURE_DLG), m_pMeshData(pMeshData), m_pPreviewDlg(std::make_unique<CMeshPreviewDlg>())
{
}

// Defined here because the unique_ptr needs the complete CMeshPreviewDlg to delete it, and the
// header only declares that class.
CMeshMeasureDlg::~CMeshMeasureDlg() = default;

BOOL CMeshMeasureDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  // Slider positions are percentages of the alignment's length, as Refresh reads them.
  m_slider.SetRange(0, 100);
  return TRUE;
}

void CMeshMeasureDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SLIDER_STATION, m_slider);
  DDX_Text(pDX, IDC_EDIT_PLANE_WIDTH, m_dPlaneWidth);
  DDX_Check(pDX, IDC_CHECK_VERTICAL, m_bVertical);
  DDX_Text(pDX, IDC_EDIT_EYE_DISTANCE, m_dEyeDistance);
  DDX_Check(pDX, IDC_CHECK_WALKING, m_bWalking);
}

// Escape is swallowed so that it does not close the dialog. Enter is turned into Tab, so the focus
// leaves the edit field and its kill-focus handler stores the value.
BOOL CMeshMeasureDlg::PreTranslateMessage(MSG* pMsg)
{
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
    return TRUE;
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN)
    pMsg->wParam = VK_TAB;
  return CDialog::PreTranslateMessage(pMsg);
}

void CMeshMeasureDlg::OnCancel() { ShowWindow(SW_HIDE); }

void CMeshMeasureDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
  // The position is read from the slider because nPos carries one only for the thumb codes.
  Refresh(m_slider.GetPos());
  CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CMeshMeasureDlg::OnCheckVertical()
{
  UpdateData(TRUE);
  Refresh(m_slider.GetPos());
}

void CMeshMeasureDlg::OnKillFocusEdit() { UpdateData(TRUE); }

void CMeshMeasureDlg::OnCheckPreview()
{
  if (IsDlgButtonChecked(IDC_CHECK_PREVIEW))
  {
    // The preview window is created the first time it is asked for; after that it is only shown
    // and hidden.
    if (!m_pPreviewDlg->GetSafeHwnd())
      m_pPreviewDlg->Create(IDD_MESH_PREVIEW_DLG, m_pParentWnd);
    m_pPreviewDlg->ShowWindow(SW_SHOW);
    // Has to follow ShowWindow, since Refresh draws the section only while the preview is visible.
    Refresh(m_slider.GetPos());
  }
  else if (m_pPreviewDlg->GetSafeHwnd())
    m_pPreviewDlg->ShowWindow(SW_HIDE);
}

void CMeshMeasureDlg::OnCheckWalking()
{
  UpdateData(TRUE);
  if (!m_pRenderWnd)
    return;
  // Walking uses view type 0 and the ordinary view type 1; the type is set only when it differs.
  const int nType = m_bWalking ? 0 : 1;
  if (m_pRenderWnd->GetViewType() != nType)
    m_pRenderWnd->SetViewType(nType);
  m_pRenderWnd->ZoomAll(1);
  m_pRenderWnd->m_nState = 1;
}

BOOL CMeshMeasureDlg::IsPreviewOpen() const
{
  return m_pPreviewDlg->GetSafeHwnd() && m_pPreviewDlg->IsWindowVisible();
}

void CMeshMeasureDlg::Refresh(int nPos)
{
  const CLineInfo* pLine = m_pLayer ? m_pLayer->GetLineInfo() : nullptr;
  if (!pLine)
    return;
  // With stations from 20000 to 120000 mm, position 25 gives 20000 + 100000 * 0.25 = 45000 mm.
  const double s0 = pLine->GetStationStt(), s1 = pLine->GetStationEpLine();
  const double dSta = s0 + (s1 - s0) * (nPos * 0.01);
  // The plane comes first because the preview and the eye both use the members it sets; when it is
  // not drawn, they stay as they were.
  if (!DrawPlane(dSta))
    return;
  if (IsPreviewOpen())
    DrawPreview();
  if (m_bWalking)
    SetWalkingEye();
}

// The face is remembered by its key, not by a pointer, so if the manager no longer has a face
// under that key a new one is made and its key kept.
CVxEttFace* CMeshMeasureDlg::GetPlaneFace()
{
  CVxManage* pManage = m_pMeshData->GetVxManage();
  if (!pManage)
    return nullptr;
  if (auto* pFace = dynamic_cast<CVxEttFace*>(pManage->GetEtt(m_strPlaneKey)))
    return pFace;
  auto* pFace = new CVxEttFace();
  pManage->GetRootItem()->TakeLtEtt(pFace);
  m_strPlaneKey = pFace->GetKey();
  return pFace;
}

BOOL CMeshMeasureDlg::DrawPlane(double dSta)
{
  const CLineInfo& line = *m_pLayer->GetLineInfo();
  const double dWidth = m_dPlaneWidth * kMmPerM;
  // The second point gives the plane its direction and is held back to the end of the line: from
  // 90000 with a width of 200000 and an end at 120000 it lies at 120000. At slider position 100 no
  // stretch remains and the result is FALSE, as it is for a zero or negative width.
  const double dSta2 = std::min(dSta + dWidth, line.GetStationEpLine());
  if (!(dSta2 > dSta))
    return FALSE;
  CVector P(line.GetXyLine(dSta));
  P.z = line.GetElevationPlanEl(dSta);
  CVector Q(line.GetXyLine(dSta2));
  // Both points start at the same height, so with the vertical check on the direction is level and
  // the up vector stays straight up.
  Q.z = P.z;
  CVector vUp(0, 0, 1);
  if (!m_bVertical)
  {
    // The up vector leans with the grade: turned by the angle between the level and the sloped
    // direction about the axis perpendicular to both.
    const CVector level = Q - P;
    // Set only after the level direction was taken. A rise of 10 over a run of 100 along x tilts
    // the up vector to about (-0.1, 0, 1); on a level stretch the cross product is zero and it
    // stays vertical.
    Q.z = line.GetElevationPlanEl(dSta2);
    const CVector sloped = Q - P;
    const CVector axis = level.Cross(sloped).Normalized();
    if (!axis.IsZero())
      vUp = vUp.GetRotateByAxis(CVector(), axis, level.AngleCosSinTo(sloped));
  }
  // Fetched before any member changes, so a missing manager leaves the last plane intact.
  CVxEttFace* pFace = GetPlaneFace();
  if (!pFace)
    return FALSE;

  const CVector vDir = (Q - P).Normalized();
  // The pair (0, 1) is the cosine and sine of a quarter turn: Q swung about the up vector at P
  // gives the sideways axis of the plane.
  const CVector vAxis = (Q.GetRotateByAxis(P, vUp, CDPoint(0, 1)) - P).Normalized();
  const CVector R = P + vAxis * dWidth;
  // R lies one plane width from P and is turned to the four corners, so the width is half the
  // diagonal, not a side. With 200 m the corners lie 178.9 m to the side and 89.4 m up or down, a
  // rectangle twice as wide as it is high.
  const double c = 2.0 / std::sqrt(5.0), s = 1.0 / std::sqrt(5.0);
  const CDPoint turns[4] = {{c, s}, {-c, s}, {-c, -s}, {c, -s}};
  CVector corners[4];
  for (int i = 0; i < 4; ++i)
    corners[i] = R.GetRotateByAxis(P, vDir, turns[i]) * kMPerMm;

  // The centre is kept in millimetres for the walking eye and in metres for the section; the unit
  // vectors need no scaling.
  m_vPlaneCentre = P;
  m_vPlaneDirection = vDir;
  m_plane = {P * kMPerMm, vDir, vAxis, vUp};
  pFace->Clear();
  pFace->SetRectangle(corners[0], corners[1], corners[2], corners[3]);
  pFace->SetDrawColor(1, 1, 0);
  pFace->SetTrans(0.5);
  // OpenGL lists can only be built in a current context, so the rebuild stands between the start
  // and end calls when there is a render window.
  if (m_pRenderWnd)
    m_pRenderWnd->OpenGLRenderStart();
  pFace->RecreateCallList(-1);
  if (m_pRenderWnd)
    m_pRenderWnd->OpenGLRenderEnd();
  if (m_pParentWnd && m_pParentWnd->GetSafeHwnd())
    m_pParentWnd->Invalidate();
  return TRUE;
}

// Relies on the m_plane left by the DrawPlane call that precedes it in Refresh.
void CMeshMeasureDlg::DrawPreview()
{
  const CVxManage* pManage = m_pMeshData->GetVxManage();
  if (!pManage)
    return;
  const CMeshSection section = GetMeshSection(*pManage, m_plane, m_strPlaneKey);
  CSkedraGLView& view = m_pPreviewDlg->GetView();
  CSkedra* pCanvas = view.GetSkedra();
  // Cleared first, or the sections of earlier slider positions would pile up.
  pCanvas->ClearEtt();
  for (const auto& [p, q] : section.segments)
    pCanvas->LineTo(p, q);
  for (const CDPoint& p : section.points)
    pCanvas->Point(p);
  // The extent is recalculated from the new section before the view zooms to it.
  pCanvas->SetCalcExtRect();
  view.ZoomAll();
}

void CMeshMeasureDlg::SetWalkingEye()
{
  if (!m_pRenderWnd)
    return;
  // The eye is raised along the world's vertical, not the plane's up vector, so it keeps its
  // height on a slope: a centre at 50000 mm puts it at 51700 mm, or 51.7 m before the scale
  // factor.
  const CVector vEye = (m_vPlaneCentre + CVector(0, 0, kEyeHeight)) * kMPerMm;
  m_pRenderWnd->SetEyesDirect(vEye * m_pRenderWnd->GetScaleFactor(), m_vPlaneDirection);
  m_pRenderWnd->SetClippingVolume(1);
}

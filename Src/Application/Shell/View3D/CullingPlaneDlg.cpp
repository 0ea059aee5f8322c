// The culling-plane dialog: its rows, the exchange of its numbers and the plane it applies.
#include "View3D/CullingPlaneDlg.h"

#include "Frame/PopupTemplate.h"
#include "ProjectSetup/TemplateItem.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "MessageBox.h"
#include "Resources/DialogTemplate.h"
#include "Resources/TemplateLayout.h"
#include "View/CmdRenderWnd.h"
#include "VxRenderData.h"
#include "Window/Styles.h"

#include <algorithm>
#include <cmath>

namespace
{

// Edits one cutting plane, held as six numbers and a switch, and hands it to a render window. Open
// binds the window and fills the fields, OnApply reads them back, checks them and sets or clears
// the plane, and Forget breaks the tie when the window goes away. The three share m_pWnd; while it
// is null, applying does nothing. Closing only hides the dialog, so the tie stays until Forget or
// the next Open.
const CSize kSize{200, 96};
constexpr char kZeroNormal[] = "법선 벡터의 크기가 0입니다.";
constexpr char kBadPoint[] = "기준점 좌표가 올바르지 않습니다.";

// The controls of the dialog.
void PlaceControls(CTemplateLayout& layout)
{
  const int m = kTemplateMargin;
  constexpr int nLabel = 40, nField = 44;
  const char* const kAxes[] = {"X", "Y", "Z"};
  // Each column starts 48 units after the one before, a field of 44 and a gap of 4; the edit
  // fields below use the same sum, so headings and fields line up.
  for (int i = 0; i < 3; ++i)
    layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticCenter, kAxes[i]),
                 CRect(m + nLabel + i * (nField + 4), m, m + nLabel + i * (nField + 4) + nField, m + 10));
  const char* const kRows[] = {"기준점", "법선"};
  for (int nRow = 0; nRow < 2; ++nRow)
  {
    const int nTop = m + 12 + nRow * (kTemplateRowHeight + kTemplateGap);
    layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, kRows[nRow]),
                 CRect(m, nTop + 2, m + nLabel, nTop + kTemplateRowHeight));
    for (int i = 0; i < 3; ++i)
    {
      const int nLeft = m + nLabel + i * (nField + 4);
      // Ids run on through both rows: the y of the normal is row 1, column 1, so 1000 + 3 + 1 =
      // 1004. DoDataExchange relies on this order.
      layout.Place(TemplateItem(CCullingPlaneDlg::IDC_POINT_X + static_cast<UINT>(nRow * 3 + i),
                                DialogItemKind::Edit, "", ES_AUTOHSCROLL | ES_RIGHT),
                   CRect(nLeft, nTop, nLeft + nField, nTop + kTemplateRowHeight));
    }
  }
  const int nCheckTop = m + 12 + 2 * (kTemplateRowHeight + kTemplateGap);
  layout.Place(TemplateItem(CCullingPlaneDlg::IDC_ON, DialogItemKind::AutoCheckBox, "단면으로 자르기"),
               CRect(m, nCheckTop, kSize.cx - m, nCheckTop + kTemplateRowHeight));
  const int nBottom = kSize.cy - m;
  const int nRight = kSize.cx - m;
  layout.Place(TemplateItem(CCullingPlaneDlg::IDC_APPLY, DialogItemKind::DefPushButton, "적용"),
               CRect(nRight - 2 * kTemplateButtonWidth - kTemplateGap, nBottom - kTemplateButtonHeight,
                     nRight - kTemplateButtonWidth - kTemplateGap, nBottom));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "닫기"),
               CRect(nRight - kTemplateButtonWidth, nBottom - kTemplateButtonHeight, nRight, nBottom));
}

} // namespace

const CMessageMap* CCullingPlaneDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CCullingPlaneDlg>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_APPLY, &CCullingPlaneDlg::OnApply)
                                     .Build();
  return &map;
}

CCullingPlaneDlg& CCullingPlaneDlg::Get()
{
  static CCullingPlaneDlg s_dlg;
  return s_dlg;
}

// The template has to be registered before Open calls Create with the same id.
CCullingPlaneDlg::CCullingPlaneDlg() : CDialog(IDD)
{
  RegisterPopupTemplate(IDD, "단면 보기", kSize, PlaceControls);
}

CCullingPlaneDlg::~CCullingPlaneDlg()
{
  if (GetSafeHwnd())
    DestroyWindow();
}

void CCullingPlaneDlg::Open(CWnd* pParent, CCmdRenderWnd& wnd)
{
  m_pWnd = &wnd;
  const CVxCullingPlane& plane = wnd.GetCullingPlane();
  const CVector pt = plane.bOn ? plane.pt : wnd.GetcbCenterVector();
  const CVector normal = plane.bOn ? plane.normal : CVector(0, 0, 1);
  const double values[6] = {pt.x, pt.y, pt.z, normal.x, normal.y, normal.z};
  std::copy(std::begin(values), std::end(values), m_dValues);
  // The switch starts ticked even when the window has no plane, so pressing apply straight away
  // cuts the model.
  m_nOn = 1;
  if (!GetSafeHwnd() && !Create(IDD, pParent))
    return;
  // A dialog that already exists is only shown again, so its fields must be refilled here from the
  // new values.
  UpdateData(FALSE);
  ShowWindow(SW_SHOW);
}

void CCullingPlaneDlg::Forget(const CCmdRenderWnd& wnd)
{
  // The dialog may have been opened for another render window since; that tie must survive.
  if (m_pWnd != &wnd)
    return;
  m_pWnd = nullptr;
  // The window goes with its render window, so none outlives the program's windows.
  if (GetSafeHwnd())
    DestroyWindow();
}

// The base handler ends a modal dialog; this one is modeless and is hidden, to be shown again by
// Open.
void CCullingPlaneDlg::OnCancel()
{
  ShowWindow(SW_HIDE);
}

void CCullingPlaneDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  // Index and id advance together: 0 to 2 are the point, 3 to 5 the normal.
  for (int i = 0; i < 6; ++i)
    DDX_Text(pDX, static_cast<int>(IDC_POINT_X) + i, m_dValues[i]);
  DDX_Check(pDX, IDC_ON, m_nOn);
}

void CCullingPlaneDlg::OnApply()
{
  // A failed exchange leaves the window's plane as it was.
  if (!m_pWnd || !UpdateData(TRUE))
    return;
  // Switching off needs no valid plane, so this comes before the checks on point and normal.
  if (!m_nOn)
  {
    m_pWnd->ClearCullingPlane();
    m_pWnd->InvalidateAllWnd();
    return;
  }
  const CVector pt(m_dValues[0], m_dValues[1], m_dValues[2]);
  const CVector normal(m_dValues[3], m_dValues[4], m_dValues[5]);
  const double dLength = normal.GetLength();
  if (!IsFiniteVector(pt) || !std::isfinite(dLength) || dLength <= 0.0)
  {
    AfxMessageBox(IsFiniteVector(pt) ? kZeroNormal : kBadPoint, MB_ICONWARNING);
    return;
  }
  // The plane is given a normal of unit length: (0, 0, 5) has length 5 and becomes (0, 0, 1).
  m_pWnd->SetCullingPlane(pt, normal * (1.0 / dLength));
  m_pWnd->InvalidateAllWnd();
}

// The retaining-wall page: its template, the site's placement settings, the division table and
// the vertical division, the layout commands and the rebuild of the segment entities.
#include "StructureLayout/InputLayoutRetainingWall.h"

#include "InputNumber.h"
#include "InputTreeRefill.h"
#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/DivideFaces.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/WallEntities.h"
#include "Commands/RetWallLayout.h"
#include "Layer/MeshLayer.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "LineInfoApp.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Support/MemberCatalogue.h"
#include "Site/KsarObj.h"
#include "VxHostProgressBar.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// clang-format off
const CSize kPageSize{440, 220};
constexpr int kRowHeight = 20;
// One width per grid column; SetGridData indexes this array with its five columns.
constexpr int kColumnWidths[] = {40, 160, 100, 100, 230};
constexpr double kPlanTol = 1e-6; // m: crossings and spans in plan
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLayoutRetainingWall::IDD;
  t.strCaption = "흙막이벽 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  int nTop = layout.GetNextTop();
  struct Item
  {
    UINT nID;
    DialogItemKind kind;
    const char* pszCaption;
    int cx;
  };
  // Places the items from left to right and then moves nTop down one row. nTop is captured by
  // reference, so the order of the calls is the order of the rows.
  auto placeRow = [&](std::initializer_list<Item> items)
  {
    int nLeft = kTemplateMargin;
    for (const Item& item : items)
    {
      DWORD dwStyle = item.kind == DialogItemKind::ComboBox ? CBS_DROPDOWNLIST | WS_VSCROLL : 0;
      // Each radio pair is a group of its own.
      if (item.nID == IDC_RETWALL_BY_FACE || item.nID == IDC_RETWALL_SPACE_LINE ||
          item.nID == IDC_RETWALL_KEEP_DIST || item.nID == IDC_RETWALL_PLACEMENT)
        dwStyle |= WS_GROUP;
      layout.Place(TemplateItem(item.nID, item.kind, item.pszCaption, dwStyle),
                   CRect(nLeft, nTop, nLeft + item.cx, nTop + kTemplateButtonHeight));
      nLeft += item.cx + kTemplateGap;
    }
    nTop += kTemplateButtonHeight + kTemplateGap;
  };
  // Shares the first row with the items below but hangs on the right margin. It is placed first
  // because placeRow moves nTop on.
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  placeRow({{IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", 100},
            {IDC_INPUT_SPIN_TEMP, DialogItemKind::Spin, "Spin1", 10},
            {IDC_RETWALL_BY_FACE, DialogItemKind::AutoRadioButton, "굴착벽면 기준배치", 70},
            {IDC_RETWALL_BY_LINE, DialogItemKind::AutoRadioButton, "선형위치 기준배치", 70},
            {IDC_RETWALL_KEEP_DIST, DialogItemKind::AutoCheckBox, "다수의 흙막이벽 연속배치", 95}});
  placeRow({{IDC_STATIC, DialogItemKind::StaticLeft, "시점STA. (m)", 45},
            {IDC_RETWALL_STA_STT, DialogItemKind::Edit, "", 40},
            {IDC_STATIC, DialogItemKind::StaticLeft, "종점STA. (m)", 45},
            {IDC_RETWALL_STA_END, DialogItemKind::Edit, "", 40},
            {IDC_RETWALL_SPACE_LINE, DialogItemKind::AutoRadioButton, "선형간격 기준", 55},
            {IDC_RETWALL_SPACE_FACE, DialogItemKind::AutoRadioButton, "굴착벽면 기준", 55},
            {IDC_RETWALL_PLACEMENT, DialogItemKind::ComboBox, "", 90}});
  placeRow({{IDC_STATIC, DialogItemKind::StaticLeft, "※흙막이벽 시점 추가 길이(m)", 100},
            {IDC_RETWALL_ADD_STT, DialogItemKind::Edit, "", 35},
            {IDC_STATIC, DialogItemKind::StaticLeft, "※흙막이벽 종점 추가 길이(m)", 100},
            {IDC_RETWALL_ADD_END, DialogItemKind::Edit, "", 35},
            {IDC_STATIC, DialogItemKind::StaticLeft, "BB명령시 배치간격(m)", 75},
            {IDC_RETWALL_BB_SPACE, DialogItemKind::Edit, "", 35}});
  placeRow({{IDC_STATIC, DialogItemKind::StaticLeft, "※굴착벽면 상단 여유 깊이(m)", 100},
            {IDC_RETWALL_PROTRUSION, DialogItemKind::Edit, "", 35},
            {IDC_STATIC, DialogItemKind::StaticLeft, "※굴착벽면 하단 여유 깊이(m)", 100},
            {IDC_RETWALL_UNDER_DEPTH, DialogItemKind::Edit, "", 35}});
  // The command buttons are measured up from the bottom area, and the grid takes what is left
  // between them and the last row. Adding a row therefore shrinks the grid.
  const int nButtonTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop, nRight, nButtonTop - kTemplateGap));
  int nLeft = kTemplateMargin;
  for (const Item& b : {Item{IDC_RETWALL_DIVIDE, DialogItemKind::PushButton, "굴착벽면 분할", 60},
                        Item{IDC_RETWALL_AA, DialogItemKind::PushButton, "흙막이 재료 배치(AA)", 80},
                        Item{IDC_RETWALL_BB, DialogItemKind::PushButton, "측면파일 배치(BB)", 70}})
  {
    layout.Place(TemplateItem(b.nID, b.kind, b.pszCaption),
                 CRect(nLeft, nButtonTop, nLeft + b.cx, nButtonTop + kTemplateButtonHeight));
    nLeft += b.cx + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CString Metres(double d)
{
  // Three decimals of a metre are whole millimetres: 0.5 becomes "0.500".
  CString s;
  s.Format("%.3lf", d);
  return s;
}

} // namespace

const CMessageMap* CInputLayoutRetainingWall::GetThisMessageMap()
{
  // Both buttons of a radio pair go to one handler, which reads the state from the controls
  // instead of being told which one was clicked.
  static const CMessageMap map =
      CMessageMapBuilder<CInputLayoutRetainingWall>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_RETWALL_BY_FACE, &CInputLayoutRetainingWall::OnClickBasis)
          .OnBnClicked(IDC_RETWALL_BY_LINE, &CInputLayoutRetainingWall::OnClickBasis)
          .OnBnClicked(IDC_RETWALL_SPACE_LINE, &CInputLayoutRetainingWall::OnClickSpacingBasis)
          .OnBnClicked(IDC_RETWALL_SPACE_FACE, &CInputLayoutRetainingWall::OnClickSpacingBasis)
          .OnBnClicked(IDC_RETWALL_KEEP_DIST, &CInputLayoutRetainingWall::OnClickKeepDist)
          .OnCbnSelChange(IDC_RETWALL_PLACEMENT, &CInputLayoutRetainingWall::OnSelchangePlacement)
          .OnEnKillFocus(IDC_RETWALL_ADD_STT, &CInputLayoutRetainingWall::OnKillFocusSiteValue)
          .OnEnKillFocus(IDC_RETWALL_ADD_END, &CInputLayoutRetainingWall::OnKillFocusSiteValue)
          .OnEnKillFocus(IDC_RETWALL_PROTRUSION, &CInputLayoutRetainingWall::OnKillFocusSiteValue)
          .OnEnKillFocus(IDC_RETWALL_UNDER_DEPTH, &CInputLayoutRetainingWall::OnKillFocusSiteValue)
          .OnBnClicked(IDC_RETWALL_DIVIDE, &CInputLayoutRetainingWall::OnButtonDivide)
          .OnBnClicked(IDC_RETWALL_AA, &CInputLayoutRetainingWall::OnButtonAA)
          .OnBnClicked(IDC_RETWALL_BB, &CInputLayoutRetainingWall::OnButtonBB)
          .Build();
  return &map;
}

CInputLayoutRetainingWall::CInputLayoutRetainingWall() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputLayoutRetainingWall::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_RETWALL_PLACEMENT, m_cbPlacement);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
  DDX_Check(pDX, IDC_RETWALL_KEEP_DIST, m_bKeepDist);
  // Stations and the BB spacing are held as text and parsed when a command needs them. The four
  // site lengths are not exchanged here at all; ReadSite and OnKillFocusSiteValue move them.
  DDX_TextAny(pDX, IDC_RETWALL_STA_STT, m_strStaStt);
  DDX_TextAny(pDX, IDC_RETWALL_STA_END, m_strStaEnd);
  DDX_TextAny(pDX, IDC_RETWALL_BB_SPACE, m_strBBSpace);
}

void CInputLayoutRetainingWall::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  for (UINT nID : {IDC_RETWALL_DIVIDE, IDC_RETWALL_AA, IDC_RETWALL_BB})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  // ReadSite comes before FillPlacementCombo because the length of that list depends on
  // m_bKeepDist.
  ReadSite();
  FillPlacementCombo();
  ResizeDlg();
  SetEnableControls();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  LoadPage();
}

void CInputLayoutRetainingWall::ReadSite()
{
  const CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // Only the member changes here; the check box follows with the next UpdateData(FALSE), which
  // SetDataInit performs. The four lengths below go to their edits directly.
  m_bKeepDist = pSite->IsKeepDistHPile();
  SetDlgItemText(IDC_RETWALL_PROTRUSION, Metres(pSite->GetRetWProtrusion()));
  SetDlgItemText(IDC_RETWALL_UNDER_DEPTH, Metres(pSite->GetRetWUnderDepth()));
  SetDlgItemText(IDC_RETWALL_ADD_STT, Metres(pSite->m_dRetWAddDistStt));
  SetDlgItemText(IDC_RETWALL_ADD_END, Metres(pSite->m_dRetWAddDistEnd));
}

int CInputLayoutRetainingWall::GetPlacementCount() const
{
  // By line, the spacing basis decides: 0 gives two entries and 1 gives four. By face, continuous
  // placement gives two entries and otherwise there are four. kPlacements must therefore hold at
  // least four texts, with the two shared ones first.
  const BOOL bTwo = m_nBasis == 1 ? m_nSpacingBasis == 0 : m_bKeepDist;
  return bTwo ? 2 : 4;
}

void CInputLayoutRetainingWall::FillPlacementCombo()
{
  // The list is rebuilt from empty, otherwise the entries would pile up with each change of basis.
  // The choice is carried over as an index, not as a text.
  m_cbPlacement.ResetContent();
  for (int i = 0; i < GetPlacementCount(); ++i)
    m_cbPlacement.AddString(kPlacements[i]);
  m_cbPlacement.SetCurSel(m_nPlacement);
}

void CInputLayoutRetainingWall::SetEnableControls()
{
  // The radio buttons are not part of DoDataExchange, so their state is written here from the two
  // basis members.
  CheckDlgButton(IDC_RETWALL_BY_FACE, m_nBasis == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_RETWALL_BY_LINE, m_nBasis == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_RETWALL_SPACE_LINE, m_nSpacingBasis == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_RETWALL_SPACE_FACE, m_nSpacingBasis == 1 ? BST_CHECKED : BST_UNCHECKED);
  auto enable = [this](UINT nID, BOOL bOn)
  {
    if (CWnd* p = GetDlgItem(static_cast<int>(nID)))
      p->EnableWindow(bOn);
  };
  // Continuous placement is a choice of the face basis, while the stations and the spacing basis
  // belong to the line basis. The two sets are enabled in opposition.
  enable(IDC_RETWALL_KEEP_DIST, m_nBasis == 0);
  for (UINT nID : {IDC_RETWALL_STA_STT, IDC_RETWALL_STA_END, IDC_RETWALL_SPACE_LINE, IDC_RETWALL_SPACE_FACE})
    enable(nID, m_nBasis == 1);
}

// ---- site settings ------------------------------------------------------------------------------

void CInputLayoutRetainingWall::OnClickBasis()
{
  // Reading one button of the pair is enough, since the handler runs for either of them.
  m_nBasis = IsDlgButtonChecked(IDC_RETWALL_BY_LINE) == BST_CHECKED ? 1 : 0;
  // The mode goes into the site at once and does not wait for a save.
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetRetWallLineMode(m_nBasis);
  // A change of basis affects both which controls are usable and how many placements are offered,
  // so both are refreshed.
  SetEnableControls();
  FillPlacementCombo();
}

void CInputLayoutRetainingWall::OnClickSpacingBasis()
{
  // The spacing basis stays in the page. The site learns of it in SetCreateUserObj, where it sets
  // the continuous-placement flag for the line basis.
  m_nSpacingBasis = IsDlgButtonChecked(IDC_RETWALL_SPACE_FACE) == BST_CHECKED ? 1 : 0;
  FillPlacementCombo();
}

void CInputLayoutRetainingWall::OnClickKeepDist()
{
  m_bKeepDist = IsDlgButtonChecked(IDC_RETWALL_KEEP_DIST) == BST_CHECKED;
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetKeepDistHPile(m_bKeepDist);
  FillPlacementCombo();
}

void CInputLayoutRetainingWall::OnSelchangePlacement()
{
  // The site stores the list index, so the order of kPlacements is part of the stored data's
  // meaning.
  m_nPlacement = m_cbPlacement.GetCurSel();
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->SetHPileRecommand(m_nPlacement);
}

// Parses the text of an edit. On FALSE the user has already been warned and the caller must not
// use the value.
BOOL CInputLayoutRetainingWall::ReadNumber(UINT nID, double& value)
{
  CString strText;
  GetDlgItemText(static_cast<int>(nID), strText);
  if (ParseInputNumber(strText, value))
    return TRUE;
  AfxMessageBox(NotANumberMessage(), MB_OK | MB_ICONWARNING);
  return FALSE;
}

// Runs when any of the four length edits is left and reads all four. Each is stored on its own, so
// an unreadable text keeps the site's old value for that length without holding back the others.
void CInputLayoutRetainingWall::OnKillFocusSiteValue()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  double d = 0.0;
  if (ReadNumber(IDC_RETWALL_ADD_STT, d))
    pSite->m_dRetWAddDistStt = d;
  if (ReadNumber(IDC_RETWALL_ADD_END, d))
    pSite->m_dRetWAddDistEnd = d;
  if (ReadNumber(IDC_RETWALL_PROTRUSION, d))
    pSite->SetRetWProtrusion(d);
  if (ReadNumber(IDC_RETWALL_UNDER_DEPTH, d))
    pSite->SetRetWUnderDepth(d);
}

void CInputLayoutRetainingWall::OnSelchangeComboTemp()
{
  // Choosing the same site again changes nothing and spares the reload and the redraw.
  if (!m_pStd || m_cbSite.GetCurSel() == m_pStd->m_nCurTempObj)
    return;
  // ReadSite and SetDataInit both work on the current site, so the index is switched first.
  // ReadSite then goes ahead of SetDataInit, whose UpdateData(FALSE) shows the check box state
  // just read.
  m_pStd->m_nCurTempObj = m_cbSite.GetCurSel();
  ReadSite();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

// ---- division table --------------------------------------------------------------------------------

std::vector<CSmartPieceExcavationWall*> CInputLayoutRetainingWall::GetSiteFaces() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite ? GetSiteExcavationFaces(*pSite) : std::vector<CSmartPieceExcavationWall*>{};
}

void CInputLayoutRetainingWall::SetGridData()
{
  // m_faces and m_rows run in parallel: row i of the table belongs to face i, and SetDataSave
  // relies on it. The faces are plain pointers to entities, so the table has to be refilled after
  // the faces are divided.
  m_faces = GetSiteFaces();
  m_rows.clear();
  // The table shows the first distance of a face, and 0 when it has none; distances {1.5, 3.0}
  // appear as 1.5.
  for (const CSmartPieceExcavationWall* pFace : m_faces)
    m_rows.push_back({static_cast<int>(pFace->GetDivideStartNo()), static_cast<int>(pFace->GetDivideDirNo()),
                      pFace->GetDivideDist().GetSize() > 0 ? pFace->GetDivideDist()[0] : 0.0});
  const int nRows = static_cast<int>(m_rows.size());
  // Two header rows come first, so data row r sits in grid row r + 2.
  m_Grid.SetGridDefault(nRows + 2, 5, 2, 0);
  const char* headers0[] = {"No", "굴착벽면 이름", "분할 시작번호", "분할 진행번호",
                            "분할시작번호부터 이격거리 입력(m)"};
  const char* headers1[] = {"No", "굴착벽면 이름", "분할 시작번호", "분할 진행번호", "분할점위치"};
  for (int c = 0; c < 5; ++c)
  {
    m_Grid.AddCell(0, c, headers0[c]);
    m_Grid.AddCell(1, c, headers1[c]);
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
  }
  for (int r = 0; r < nRows; ++r)
  {
    // The cells below are bound to the addresses of this row's fields, and m_Grid.UpdateData(TRUE)
    // fills them. m_rows must not grow or shrink while the grid holds these addresses, which is
    // why it is complete before this loop.
    CRow& row = m_rows[static_cast<std::size_t>(r)];
    CString strNumber;
    strNumber.Format("%d", r + 1);
    m_Grid.AddCell(r + 2, 0, strNumber, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_Grid.AddCell(r + 2, 1, m_faces[static_cast<std::size_t>(r)]->GetLtName(), GRID_FORMAT_DEFAULT,
                   GRID_ATTR_READONLY);
    m_Grid.AddCell(r + 2, 2, &row.nStart);
    m_Grid.AddCell(r + 2, 3, &row.nDir);
    m_Grid.AddCell(r + 2, 4, &row.dOffset);
    m_Grid.SetCellDec(3);
  }
  for (int r = 0; r < nRows + 2; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
}

void CInputLayoutRetainingWall::SetDataInit()
{
  // The cells must exist before the grid is written to the window, and the header merge works on
  // the finished table.
  SetGridData();
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, 4);
}

void CInputLayoutRetainingWall::SetDataSave()
{
  // Both reads come before the first write to a face, so a refused save leaves every face
  // unchanged.
  if (!UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  for (std::size_t i = 0; i < m_rows.size() && i < m_faces.size(); ++i)
  {
    CSmartPieceExcavationWall& face = *m_faces[i];
    face.SetDivideStartNo(m_rows[i].nStart);
    face.SetDivideDirNo(m_rows[i].nDir);
    // Only the first distance is editable here and any further ones are kept: {1.5, 3.0} with 2.0
    // entered becomes {2.0, 3.0}. A face without distances receives one, even if it is 0, and is
    // then included by OnButtonDivide.
    CDoubleArray dists = face.GetDivideDist();
    if (dists.GetSize() == 0)
      dists.Add(m_rows[i].dOffset);
    else
      dists[0] = m_rows[i].dOffset;
    face.SetDivideDist(dists);
  }
  CKsarInputBaseDlg::SetDataSave();
}

// ---- vertical division -----------------------------------------------------------------------------

std::vector<CVector>
CInputLayoutRetainingWall::GetDivisionPoints(const std::vector<CSmartPieceExcavationWall*>& faces)
{
  // Turns each stored distance into a point. The start and direction numbers are 1-based nodes of
  // the face boundary, and the distance runs from the first towards the second.
  std::vector<CVector> points;
  for (const CSmartPieceExcavationWall* pFace : faces)
  {
    CVectorArray nodes;
    pFace->GetArrayBoundary(nodes);
    const LONG n = static_cast<LONG>(nodes.GetSize());
    const LONG s = pFace->GetDivideStartNo(), d = pFace->GetDivideDirNo();
    // A number outside 1 to n, such as 0 or a node the boundary no longer has, drops the face from
    // the division instead of reading past the nodes.
    if (s < 1 || s > n || d < 1 || d > n)
      continue;
    const CVector a = nodes.GetAt(s - 1), b = nodes.GetAt(d - 1);
    const CVector ab = b - a;
    // Equal start and direction nodes give a zero direction, so the point is the start node itself
    // and no zero length is normalized.
    const CVector u = ab.GetLength() > 0.0 ? ab.Normalized() : CVector();
    const CDoubleArray& dists = pFace->GetDivideDist();
    // The distance is measured along the edge but only its plan part is applied; the height stays
    // that of the start node. From (0, 0, 5) towards (10, 0, 5), a distance of 2.5 gives (2.5, 0,
    // 5).
    for (INT_PTR i = 0; i < dists.GetSize(); ++i)
      points.push_back(a + CVector(dists[i] * u.x, dists[i] * u.y, 0.0));
  }
  return points;
}

void CInputLayoutRetainingWall::OnButtonDivide()
{
  // The division reads the offsets from the faces, so edits still in the table are saved first. A
  // refused save ends the command.
  if (!SaveIfLoaded())
    return;
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  auto allFaces = [pManage]
  {
    CPtrArray faces;
    pManage->GetEttsOfKind(kEttKindExcavationWallFace, faces);
    return faces;
  };
  std::vector<CSmartPieceExcavationWall*> withOffsets;
  // These are all the wall faces the manager knows, not just those of the current site listed in
  // the table.
  const CPtrArray faces = allFaces();
  // The array holds untyped pointers, so each goes back to the entity base before the dynamic
  // cast. Faces without a distance contribute no point.
  for (INT_PTR i = 0; i < faces.GetSize(); ++i)
    if (auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(static_cast<CVxEntityObj*>(faces[i]));
        pFace && pFace->GetDivideDist().GetSize() > 0)
      withOffsets.push_back(pFace);
  // The first division owns the others as its sub-actions, so the series is one step. Each one
  // takes the faces as they are after the divisions before it.
  CCmdActDivideFaces* pFirst = nullptr;
  // The points are computed once, before the first division runs, so withOffsets is not read again
  // after the faces have started to change.
  for (const CVector& vPoint : GetDivisionPoints(withOffsets))
  {
    auto* pAction =
        dynamic_cast<CCmdActDivideFaces*>(pFirst ? pFirst->CreateSubAction(kCmdActionDivideVert, 0)
                                                 : pManage->CreateAction(kCmdActionDivideVert, 0));
    // A point whose action cannot be created is skipped; if it was the first, the next one takes
    // the role of the owner.
    if (!pAction)
      continue;
    if (!pFirst)
    {
      pFirst = pAction;
      // The manager is told the owner before the first action runs and keeps it for the whole
      // series.
      pManage->SetActForSubAction(pFirst);
    }
    const CPtrArray current = allFaces();
    for (INT_PTR i = 0; i < current.GetSize(); ++i)
      pAction->AddFace(static_cast<CVxEntityObj*>(current[i]));
    // The faces and the point have to be in the action before RunAction executes it.
    pAction->SetDivisionPoint(vPoint);
    pManage->RunAction(pAction, "굴착벽면 수직분할");
  }
  // Ends the series. Without this reset the manager would still hold the first division as the
  // owner for sub-actions.
  if (pFirst)
    pManage->SetActForSubAction(nullptr);
  // The table's face pointers date from before the division, so the rows are collected anew.
  SetDataInit();
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

// ---- layout commands ---------------------------------------------------------------------------------

std::optional<CVector> CInputLayoutRetainingWall::GetStationPoint(double dStation) const
{
  const CKsarDataStd* pData = GetDataStd();
  // Stations refer to the first line of the first alignment. Without one, or with a line that has
  // no data, there is no point.
  const CLineInfoApp* pAlign = pData && pData->GetTalvaneSize() > 0 ? pData->GetTalvane(0) : nullptr;
  const CLineInfo* pLine = pAlign ? pAlign->GetLine(0) : nullptr;
  if (!pLine || !pLine->IsHasData())
    return std::nullopt;
  // The alignment works in millimetres and the page in metres: station 12.5 is asked for as 12500,
  // and the result is divided back. The height of the point is always 0.
  const CDPoint p = pLine->GetXyLineDis(dStation * kMmPerM, 0.0);
  return CVector(p.x / kMmPerM, p.y / kMmPerM, 0.0);
}

BOOL CInputLayoutRetainingWall::GetStationPoints(CVector& vStt, CVector& vEnd)
{
  // Brings the typed stations into their text members before they are parsed.
  UpdateData(TRUE);
  double dStt = 0.0, dEnd = 0.0;
  if (!ParseInputNumber(m_strStaStt, dStt) || !ParseInputNumber(m_strStaEnd, dEnd))
    return FALSE;
  // Both points are found before either output is written, so on FALSE the caller's vectors are
  // untouched. No message is shown for an unreadable station or a missing line.
  const std::optional<CVector> a = GetStationPoint(dStt), b = GetStationPoint(dEnd);
  if (!a || !b)
    return FALSE;
  vStt = *a;
  vEnd = *b;
  return TRUE;
}

void CInputLayoutRetainingWall::ExecuteActionAA()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  CVector vStt, vEnd;
  // The stations matter for the line basis alone. By face, the two vectors are passed on just as
  // they were constructed.
  if (m_nBasis == 1 && !GetStationPoints(vStt, vEnd))
    return;
  // The action is created without a site argument, so the site is set on the manager beforehand.
  pManage->SetTemp(pSite);
  if (auto* pAction = dynamic_cast<CCmdActLayoutWalls*>(pManage->CreateAction(kCmdActionLayoutWalls, 0)))
  {
    pAction->SetStationPoints(vStt, vEnd);
    pManage->RunAction(pAction, "흙막이벽 재료 배치");
  }
}

void CInputLayoutRetainingWall::ExecuteActionBB()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  UpdateData(TRUE);
  double dSpacing = 0.0;
  // The spacing is checked before the manager is touched, so an unreadable number leaves nothing
  // half prepared.
  if (!ParseInputNumber(m_strBBSpace, dSpacing))
  {
    AfxMessageBox(NotANumberMessage(), MB_OK | MB_ICONWARNING);
    return;
  }
  pManage->SetTemp(pSite);
  if (auto* pAction =
          dynamic_cast<CCmdActReplaceSidePiles*>(pManage->CreateAction(kCmdActionReplaceSidePiles, 0)))
  {
    // The number is handed over as typed, without a unit conversion.
    pAction->SetSpacing(dSpacing);
    pManage->RunAction(pAction, "측면파일 다시 배치");
  }
}

// ---- drag-and-drop of a wall type ----------------------------------------------------------------

std::vector<std::vector<CSmartPieceExcavationWall*>>
CInputLayoutRetainingWall::GroupFacesBySide(const std::vector<CSmartPieceExcavationWall*>& faces,
                                            const CVector& vStt, const CVector& vEnd)
{
  // Sides and order are judged in plan, so the height difference is dropped. Stations that
  // coincide in plan give no direction, and the result is then empty instead of two groups.
  CVector axis = vEnd - vStt;
  axis.z = 0.0;
  const double dLength = axis.GetLength();
  if (dLength <= 0.0)
    return {};
  axis = axis / dLength;
  // The axis turned a quarter to the left, seen from the start towards the end. For an axis (1, 0)
  // it is (0, 1).
  const CVector side(-axis.y, axis.x, 0.0);
  struct CSideFace
  {
    CSmartPieceExcavationWall* pFace;
    CVectorArray boundary;
    CVector centre;
    double dAlong; // the centre's first local coordinate
  };
  std::vector<CSideFace> sides[2];
  for (CSmartPieceExcavationWall* pFace : faces)
  {
    CSideFace entry{pFace, {}, {}, 0.0};
    pFace->GetArrayBoundary(entry.boundary);
    // Fewer than three corners make no polygon that a line could cross.
    if (entry.boundary.GetSize() < 3)
      continue;
    for (INT_PTR i = 0; i < entry.boundary.GetSize(); ++i)
      entry.centre += entry.boundary.GetAt(i);
    entry.centre = entry.centre / static_cast<double>(entry.boundary.GetSize());
    // For stations (0, 0) and (10, 0), a centre at (4, 3, -2) lies 4 along the axis and 3 to the
    // left, so it goes to group 0. A centre exactly on the axis goes to group 1. The height drops
    // out because both directions are level.
    const CVector d = entry.centre - vStt;
    entry.dAlong = d.Dot(axis);
    sides[d.Dot(side) > 0.0 ? 0 : 1].push_back(std::move(entry));
  }
  std::vector<std::vector<CSmartPieceExcavationWall*>> groups(2);
  for (int k = 0; k < 2; ++k)
  {
    // A face is met by the line through a station point, at the height of the face's centre, along
    // the face's normal; the faces between the last two points met are kept as well.
    std::vector<const CSideFace*> kept;
    // If several faces are met by the same station line, the crossing with the last of them counts
    // for the span below.
    std::optional<CVector> sttCross, endCross;
    // kept stores the addresses of these entries, so sides[k] must not change from here on.
    for (const CSideFace& entry : sides[k])
    {
      const CVector normal = entry.pFace->GetNormal(0);
      BOOL bMet = FALSE;
      // Both stations are tried on every face without stopping at the first hit, because one long
      // face may carry both crossings. bMet then still adds it just once.
      for (auto [pPoint, pCross] : {std::pair{&vStt, &sttCross}, std::pair{&vEnd, &endCross}})
      {
        // The station points have height 0, so the line is lifted to the face's centre height to
        // pass through the face and not above or below it.
        const CVector a(pPoint->x, pPoint->y, entry.centre.z);
        CVector cross;
        if (CMeshLayer::GetTpCrossPolygonToLine(cross, entry.boundary, a, a + normal, FALSE, normal, 0,
                                                kPlanTol))
        {
          *pCross = cross;
          bMet = TRUE;
        }
      }
      if (bMet)
        kept.push_back(&entry);
    }
    // The span needs both crossings. With just one of them, the group consists of the faces met
    // directly.
    if (sttCross && endCross)
    {
      CVector u = *endCross - *sttCross;
      u.z = 0.0;
      const double dSpan = u.GetLength();
      for (const CSideFace& entry : sides[k])
      {
        // A zero span would divide by zero below, and a face already kept must not enter the group
        // twice.
        if (dSpan <= 0.0 || std::find(kept.begin(), kept.end(), &entry) != kept.end())
          continue;
        for (INT_PTR i = 0; i < entry.boundary.GetSize(); ++i)
        {
          CVector d = entry.boundary.GetAt(i) - *sttCross;
          d.z = 0.0;
          // t is the distance of a corner along the span. For a span from (0, 0) to (10, 0), the
          // corner (4, 1) gives 40 / 10 = 4 and keeps the face. A corner right at either end is
          // excluded, so a neighbour that merely touches the span stays out.
          const double t = d.Dot(u) / dSpan;
          if (t > kPlanTol && t < dSpan - kPlanTol)
          {
            kept.push_back(&entry);
            // One corner inside the span is enough; going on could add the face again.
            break;
          }
        }
      }
    }
    // The groups are handed on in the order from start to end station. Faces with the same
    // position along the axis, for instance one above the other, keep the order in which they were
    // kept.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const CSideFace* x, const CSideFace* y) { return x->dAlong < y->dAlong; });
    for (const CSideFace* pEntry : kept)
      groups[static_cast<std::size_t>(k)].push_back(pEntry->pFace);
  }
  return groups;
}

// Creates walls of catalogue type nIndex on the chosen faces: the picked ones form a single group
// by face, while by line the site's faces between the stations form one group per side. Each group
// is prepared and created separately.
void CInputLayoutRetainingWall::SetCreateUserObj(LONG nIndex)
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  if (!pSite || !pManage || !pRender)
    return;
  std::vector<std::vector<CSmartPieceExcavationWall*>> groups;
  CVector vStt, vEnd;
  if (m_nBasis == 0)
  {
    std::vector<CSmartPieceExcavationWall*> picked;
    // The cast alone is not enough; the entity's kind must also be that of an excavation-wall
    // face.
    for (CVxEntityObj* pEtt : GetPickedEntities(*pManage))
      if (auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(pEtt);
          pFace && pEtt->GetEttKind() == kEttKindExcavationWallFace)
        picked.push_back(pFace);
    groups.push_back(picked);
  }
  else
  {
    if (!GetStationPoints(vStt, vEnd))
      return;
    groups = GroupFacesBySide(GetSiteFaces(), vStt, vEnd);
  }
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(pSite);
  // The type is looked up in the catalogue of the current site. If it is missing, the loop below
  // creates nothing for any group.
  const CKsarDBRetainingWall* pType = pDB ? pDB->GetRetainingWall(nIndex, 0) : nullptr;
  pManage->SetTemp(pSite);
  for (const std::vector<CSmartPieceExcavationWall*>& group : groups)
  {
    CPtrArray etts;
    // The array is untyped and its readers cast back to CVxEntityObj, so the pointer is converted
    // to that base before it is stored.
    for (CSmartPieceExcavationWall* pFace : group)
      etts.Add(static_cast<CVxEntityObj*>(pFace));
    // Each group starts from a fresh prototype, so nothing set for one side carries over to the
    // other.
    CSmartBeamRetWallBit prototype;
    const BOOL bReady = m_nBasis == 0 ? SetRetWallDataNormalMode(prototype, etts, pSite)
                                      : SetRetWallDataLineMode(prototype, etts, pSite, vStt, vEnd);
    if (!bReady || !pType)
      continue;
    // By line, the spacing basis decides the site's continuous-placement flag: basis 0 sets it and
    // basis 1 clears it. This happens before the prototype is completed and the walls are created.
    if (m_nBasis == 1)
      pSite->SetKeepDistHPile(m_nSpacingBasis == 0);
    // The catalogue spacing is in metres and is passed on in millimetres, so 1.8 becomes 1800.
    SetRetWallDataBeforeCreate(prototype, pType->m_dSpace * kMmPerM);
    pManage->CreateEttsByDragDrop(pRender, etts, &prototype, nIndex, 0);
  }
  pRender->InvalidateAllWnd();
}

// ---- apply and tree ---------------------------------------------------------------------------------

void CInputLayoutRetainingWall::OnButtonApply()
{
  // Pending edits are saved first, and a refused save stops the command before any entity is
  // rebuilt.
  if (!UpdateData(TRUE) || !SaveIfLoaded())
    return;
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  // The total counts the wall segments of the whole manager, while the loop visits those of the
  // current site.
  const LONG nTotal = static_cast<LONG>(pManage->GetCount(kEttKindWallSegment));
  LONG nCount = 0;
  CVxHostProgressBar progress;
  progress.Start("Recreate Objects...");
  CStringArray walls;
  pSite->GetArrKeyRetWall(walls);
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    CKsarRetainingWall* pWall = pSite->GetRetainingWall(walls[w]);
    // The key list stays empty for a missing wall, so the inner loop, which uses pWall unchecked,
    // does not run.
    CStringArray bits;
    if (pWall)
      pWall->GetSortedBitKeyArray(bits);
    for (INT_PTR i = 0; i < bits.GetSize(); ++i)
    {
      const CKsarRetainingWallBit* pBit = pWall->GetBit(bits[i]);
      // A segment without an entity of the expected type is passed over and not counted.
      auto* pEtt = pBit ? dynamic_cast<CSmartBeamRetWallBit*>(pManage->GetEtt(pBit->GetKeyEtt())) : nullptr;
      if (!pEtt)
        continue;
      ++nCount;
      CString strText;
      strText.Format("흙막이벽 [%d/%d]", static_cast<int>(nCount), static_cast<int>(nTotal));
      // Integer percent: segment 3 of 8 shows 37. A total of 0 would divide by zero and shows 100
      // instead.
      progress.SetPos(nTotal > 0 ? nCount * 100 / nTotal : 100, strText);
      pEtt->Rebuild();
    }
  }
  progress.Stop();
  // m_pStd needs no test here, since the manager checked above was obtained through it.
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

void CInputLayoutRetainingWall::SetTreeChildItem()
{
  RefillInputTreeItem(m_pStd, kTreeItemText);
}

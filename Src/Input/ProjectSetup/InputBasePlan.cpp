// The plan page: its template, the wall grid with its save, the creation of walls on picked faces,
// the check of the faces, the deletion of walls and the wall keys in name order.
#include "ProjectSetup/InputBasePlan.h"

#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdEttKinds.h"
#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/InputCommands.h"
#include "Commands/WallEntities.h"
#include "Controls/Collation.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Member/EraseTakeOut.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Site/KsarObj.h"
#include "SmartEntityPiece.h"
#include "VxLtEntityItem.h"
#include "VxRenderWnd.h"
#include "Wall/KsarRetainingWall.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace
{
// clang-format off
const CSize kPageSize{495, 190};
constexpr int kRowHeight = 20;
constexpr int kEmptyColumnWidth = 70;
constexpr int kNameWidth = 100;
constexpr int kGroupWidth = 200;
constexpr COLORREF kTextBkColour = RGB(225, 250, 250);
constexpr COLORREF kNoteBkColour = RGB(79, 129, 188);
constexpr COLORREF kNoteTextColour = RGB(255, 255, 255);
constexpr int kNoteWidth = 600;
constexpr int kNoteHeight = 40;
constexpr UINT kNoteFormat = 5; // centred both ways
constexpr double kFlatTol = 0.001;    // m
constexpr double kVerticalNormalZ = 1e-5;
constexpr const char* kCreateRetWall = "Create RetWall";
constexpr const char* kEraseFaces = "굴착벽면삭제";
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputBasePlan::IDD;
  t.strCaption = "평면입력";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = layout.GetNextTop();
  const struct
  {
    UINT nID;
    DialogItemKind kind;
    const char* pszCaption;
    int cx;
  } row[] = {
      {IDC_INPUT_COMBO_TEMP, DialogItemKind::ComboBox, "", 100}, // room for "가시설 N : " and a site name
      {IDC_PLAN_CREATE_BY_LINE, DialogItemKind::PushButton, "선택된라인으로 생성", 80},
      {IDC_PLAN_CREATE_BY_FACE, DialogItemKind::PushButton, "선택된 면으로 생성", 75},
      {IDC_PLAN_CHECK_FACES, DialogItemKind::PushButton, "굴착벽면 확인", 60},
      {IDC_PLAN_SPLIT_ON_CREATE, DialogItemKind::AutoCheckBox, "생성시 분할", 55}};
  int nLeft = kTemplateMargin;
  for (const auto& item : row)
  {
    const DWORD dwStyle = item.kind == DialogItemKind::ComboBox ? CBS_DROPDOWNLIST | WS_VSCROLL : 0;
    layout.Place(TemplateItem(item.nID, item.kind, item.pszCaption, dwStyle),
                 CRect(nLeft, nTop, nLeft + item.cx, nTop + kTemplateButtonHeight));
    nLeft += item.cx + kTemplateGap;
  }
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  const int nGridTop = nTop + kTemplateButtonHeight + kTemplateGap;
  const int nButtonTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  const int nMiddle = kPageSize.cx / 2;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nGridTop, nMiddle - kTemplateGap / 2, nButtonTop - kTemplateGap));
  layout.Place(TemplateItem(IDC_INPUT_GRID2, DialogItemKind::Grid),
               CRect(nMiddle + kTemplateGap / 2, nGridTop, nRight, nButtonTop - kTemplateGap));
  layout.Place(TemplateItem(IDC_PLAN_DELETE_WALL, DialogItemKind::PushButton, "흙막이벽 삭제"),
               CRect(kTemplateMargin, nButtonTop, kTemplateMargin + 60, nButtonTop + kTemplateButtonHeight));
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A picked piece on which a new wall may stand: valid, flat, vertical.
BOOL IsWallFace(const CSmartEntityPiece& piece)
{
  return piece.IsValidPiece() && piece.IsFlatPiece(kFlatTol) &&
         std::fabs(piece.GetNormal(0).z) <= kVerticalNormalZ;
}

// The excavation-wall faces under the item (its sub-items included).
std::vector<CSmartPieceExcavationWall*> FacesBelow(const CVxLtEntityItem* pItem)
{
  std::vector<CSmartPieceExcavationWall*> faces;
  if (!pItem)
    return faces;
  CPtrList list;
  pItem->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(static_cast<CVxEntityObj*>(list.GetNext(pos))))
      faces.push_back(pFace);
  return faces;
}

} // namespace

const CMessageMap* CInputBasePlan::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputBasePlan>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_PLAN_CREATE_BY_LINE, &CInputBasePlan::OnButtonCreateByLine)
          .OnBnClicked(IDC_PLAN_CREATE_BY_FACE, &CInputBasePlan::OnButtonCreateByFace)
          .OnBnClicked(IDC_PLAN_CHECK_FACES, &CInputBasePlan::OnButtonCheckExcvWall)
          .OnBnClicked(IDC_PLAN_DELETE_WALL, &CInputBasePlan::OnButtonDeleteRetWall)
          .Build();
  return &map;
}

CInputBasePlan::CInputBasePlan() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
  // A cell edit stores at once; the plan shows nothing of the names.
  m_bRedrawOnCellChange = FALSE;
}

void CInputBasePlan::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_INPUT_GRID2, m_GridNote);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
  DDX_Check(pDX, IDC_PLAN_SPLIT_ON_CREATE, m_nSplitOnCreate);
}

void CInputBasePlan::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, CXTResizePoint{0.5, 1});
  SetResize(IDC_INPUT_GRID2, SZ_TOP_CENTER, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  SetResize(IDC_PLAN_DELETE_WALL, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  ResizeDlg();
  LoadPage();
}

// ---- wall keys in name order ----------------------------------------------------------------------

void CInputBasePlan::SortStringArray(CStringArray& strings, CWnd* /*pParent*/)
{
  std::vector<CString> sorted;
  for (INT_PTR i = 0; i < strings.GetSize(); ++i)
    sorted.push_back(strings[i]);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CString& a, const CString& b) { return CollateText(a, b) < 0; });
  strings.RemoveAll();
  for (const CString& s : sorted)
    strings.Add(s);
}

void CInputBasePlan::OrderKeysByName(std::vector<std::pair<CString, CString>> entries, CStringArray& keys)
{
  keys.RemoveAll();
  CStringArray names;
  for (const auto& entry : entries)
    names.Add(entry.second);
  SortStringArray(names, nullptr);
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    for (auto it = entries.begin(); it != entries.end();)
    {
      if (it->second == names[i])
      {
        keys.Add(it->first);
        it = entries.erase(it);
      }
      else
        ++it;
    }
}

void CInputBasePlan::GetArrKeyRetainingWallByName(const CKsarObj* pSite, CWnd* /*pParent*/,
                                                  CStringArray& keys)
{
  keys.RemoveAll();
  if (!pSite)
    return;
  CStringArray allKeys;
  pSite->GetArrKeyRetWall(allKeys);
  std::vector<std::pair<CString, CString>> entries; // key, name in map order
  for (INT_PTR i = 0; i < allKeys.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = pSite->GetRetainingWall(allKeys[i]))
      entries.emplace_back(allKeys[i], pWall->GetWallName());
  OrderKeysByName(std::move(entries), keys);
}

// ---- grids -----------------------------------------------------------------------------------------

void CInputBasePlan::SetGridData()
{
  GetArrKeyRetainingWallByName(GetCurrentSite(), this, m_arrKeyWall);
  const CKsarObj* pSite = GetCurrentSite();
  const int nWalls = static_cast<int>(m_arrKeyWall.GetSize());
  m_Grid.SetGridDefault(nWalls + 1, 2, 1, 0, 1, 0);
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
  for (int r = 0; r <= nWalls; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int c = 0; c < 2; ++c)
    m_Grid.SetColumnWidth(c, kEmptyColumnWidth);
  m_Grid.AddCell(0, 0, "흙막이벽 명");
  m_Grid.AddCell(0, 1, "그룹명");
  for (int r = 1; r <= nWalls; ++r)
  {
    const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(m_arrKeyWall[r - 1]) : nullptr;
    m_Grid.AddCell(r, 0, pWall ? pWall->GetWallName() : CString());
    m_Grid.AddCell(r, 1, pWall ? pWall->GetWallGroupName() : CString());
    m_Grid.SetColumnWidth(0, kNameWidth);
    m_Grid.SetColumnWidth(1, kGroupWidth);
  }
  m_Grid.SetTextBkColor(kTextBkColour);
  m_Grid.SetRedraw(TRUE);
  SetGridNote();
}

void CInputBasePlan::SetGridNote()
{
  m_GridNote.SetGridDefault(1, 1, 1, 1, 1, 0);
  m_GridNote.AddCell(0, 0, kNote, kNoteFormat);
  m_GridNote.SetItemFgColour(0, 0, kNoteTextColour);
  m_GridNote.SetFixedBkColor(kNoteBkColour);
  m_GridNote.SetColumnWidth(0, kNoteWidth);
  m_GridNote.SetRowHeight(0, kNoteHeight);
}

void CInputBasePlan::SetDataInit()
{
  SetGridData();
  UpdateData(FALSE);
}

void CInputBasePlan::SetDataSave()
{
  UpdateData(TRUE);
  CKsarObj* pSite = GetCurrentSite();
  if (pSite)
  {
    for (int r = 1; r < m_Grid.GetRowCount() && r <= m_arrKeyWall.GetSize(); ++r)
      if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[r - 1]))
      {
        pWall->SetWallName(m_Grid.GetTextMatrix(r, 0));
        pWall->SetWallGroupName(m_Grid.GetTextMatrix(r, 1));
      }
    CString strSame;
    if (pSite->IsSameRetainingWallName(strSame))
    {
      CString strMessage = kSameNameMessage;
      strMessage.Replace("%s", strSame);
      AfxMessageBox(strMessage, MB_OK);
    }
    pSite->MakeGroundInfoEx(pSite->GetSoilGroupSize());
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputBasePlan::OnButtonApply()
{
  if (!UpdateData(TRUE) || !SaveIfLoaded())
    return;
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CKsarObj* pSite = GetCurrentSite();
  if (!pManage || !pSite)
    return;
  for (INT_PTR i = 0; i < m_arrKeyWall.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = pSite->GetRetainingWall(m_arrKeyWall[i]))
      if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(pWall->GetKeyEtt())))
      {
        pEtt->Make();
        pEtt->RecreateCallList(-1);
      }
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

// ---- creation on faces, the face check -----------------------------------------------------------

void CInputBasePlan::OnButtonCreateByFace()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  CKsarObj* pSite = GetCurrentSite();
  if (!pManage || !pSite)
    return;
  std::vector<CSmartEntityPiece*> picked;
  BOOL bAnyNew = FALSE;
  for (CVxEntityObj* pEtt : GetPickedEntities(*pManage))
    if (auto* pPiece = dynamic_cast<CSmartEntityPiece*>(pEtt); pPiece && IsWallFace(*pPiece))
    {
      picked.push_back(pPiece);
      bAnyNew |= pPiece->GetEttKind() != kEttKindExcavationWallFace;
    }
  if (!bAnyNew)
  {
    AfxMessageBox(kNoFaceMessage, MB_OK | MB_ICONWARNING);
    return;
  }
  UpdateData(TRUE);
  // New walls and faces are committed as one step; the picked faces they replace are erased after.
  std::vector<CSmartPieceExcavationWall*> faces;
  std::vector<CVxEntityObj*> replaced;
  std::vector<CKsarRetainingWall*> walls;
  for (CSmartEntityPiece* pPiece : picked)
  {
    if (pPiece->GetEttKind() == kEttKindExcavationWallFace)
    {
      if (auto* pFace = dynamic_cast<CSmartPieceExcavationWall*>(pPiece))
        faces.push_back(pFace);
      continue;
    }
    CKsarRetainingWall* pWall = pSite->AddRetainingWall();
    walls.push_back(pWall);
    auto pWallEtt = std::make_unique<CSmartBeamRetWall>();
    pWallEtt->SetTempObj(pSite);
    pWallEtt->Create(pWall->GetKey());
    pWall->SetKeyEtt(pWallEtt->GetKey());
    auto pFace = std::make_unique<CSmartPieceExcavationWall>();
    pFace->CopyFrom(*pPiece);
    pFace->SetTempObj(pSite);
    pFace->Init();
    pFace->SetToFlat(kFlatTol);
    pFace->SetKeyEttRWall(pWallEtt->GetKey());
    CString strName;
    strName.Format("Excv for selected%d by menual", static_cast<int>(pSite->GetRetainingWallSize()) + 1);
    pFace->SetLtName(strName);
    faces.push_back(pFace.get());
    replaced.push_back(pPiece);
    pManage->AddObjForNextAction(pWallEtt.release());
    pManage->AddObjForNextAction(pFace.release());
  }
  if (CCmdActBase* pCommit = pManage->CreateAction(kCmdActionCommit, 0))
  {
    // The new walls (and the segments they get below) leave the site with the step's undo.
    for (CKsarRetainingWall* pWall : walls)
      pCommit->GetStep().AddAddedCompanion(KeepAddedForUndo(*pWall));
    pCommit->SetParentItem(pSite->GetLtItem());
    pManage->RunAction(pCommit, kCreateRetWall);
  }
  for (CSmartPieceExcavationWall* pFace : faces)
  {
    pFace->SetDataRWallByCreatebyfaceExcv(kFlatTol);
    pFace->RecreateCallList(-1);
  }
  // The picked faces go through the erase action, so their removal can be undone too.
  ClearPickedEntities(*pManage);
  for (CVxEntityObj* pEtt : replaced)
    pEtt->SetSelection(TRUE);
  if (!replaced.empty())
    pManage->StartAction(kCmdActionErase, "Erase", 0);
  SetDataInit();
}

void CInputBasePlan::OnButtonCheckExcvWall()
{
  const CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  for (CSmartPieceExcavationWall* pFace : FacesBelow(pSite->GetLtItem()))
    if (!pFace->IsFlatPiece(kFlatTol))
    {
      pFace->SetDrawColor(1.0, 0.0, 0.0);
      pFace->RecreateCallList(-1);
    }
  if (CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr)
    pRender->InvalidateAllWnd();
}

// ---- deletion ----------------------------------------------------------------------------------------

void CInputBasePlan::EraseFacesOfWall(const CString& strKeyEttWall)
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  const CKsarObj* pSite = GetCurrentSite();
  if (!pManage || !pSite || strKeyEttWall.IsEmpty())
    return;
  ClearPickedEntities(*pManage);
  BOOL bAny = FALSE;
  for (CSmartPieceExcavationWall* pFace : FacesBelow(pManage->GetRootItem()))
    if (pFace->GetKeyEttRWall() == strKeyEttWall)
    {
      pFace->SetSelection(TRUE);
      bAny = TRUE;
    }
  if (bAny)
    pManage->StartAction(kCmdActionErase, kEraseFaces, 0);
}

void CInputBasePlan::OnButtonDeleteRetWall()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  const CCellRange range = m_Grid.GetSelectedRange();
  std::vector<CString> keys;
  if (range.IsValid())
    for (int r = range.minRow; r <= range.maxRow; ++r)
      for (int c = range.minCol; c <= range.maxCol; ++c)
        keys.push_back(r >= 1 && r <= m_arrKeyWall.GetSize() ? m_arrKeyWall[r - 1] : CString());
  if (keys.empty())
  {
    AfxMessageBox(kSelectToDelete, MB_OK);
    return;
  }
  if (AfxMessageBox(kDeleteQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  for (const CString& strKey : keys)
  {
    CKsarRetainingWall* pWall = pSite->GetRetainingWall(strKey);
    if (!pWall)
      continue;
    EraseFacesOfWall(pWall->GetKeyEtt());
    CStringArray bits, piles, walls;
    auto collect = [](const CMapStringToPtr& map, CStringArray& out)
    {
      POSITION pos = map.GetStartPosition();
      while (pos)
      {
        CString k;
        void* p = nullptr;
        map.GetNextAssoc(pos, k, p);
        out.Add(k);
      }
    };
    collect(pWall->GetMapBit(), bits);
    collect(pWall->GetMapSidePile(), piles);
    pWall->RemoveBit(bits);
    pWall->RemoveSidePile(piles);
    walls.Add(strKey);
    pSite->RemoveRetainingWall(walls);
  }
  SetDataInit();
}

// ---- creation on lines ----------------------------------------------------------------------------

void CInputBasePlan::OnButtonCreateByLine()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  const std::vector<CVxEntityObj*> picked = GetPickedEntities(*pManage);
  const BOOL bAnyLine =
      std::any_of(picked.begin(), picked.end(),
                  [](const CVxEntityObj* p)
                  { return p->GetEttKind() == kCmdEttKindLine || p->GetEttKind() == kCmdEttKindPolyline; });
  if (!bAnyLine)
  {
    AfxMessageBox(kNoLineMessage, MB_OK | MB_ICONWARNING);
    return;
  }
  pManage->StartAction(kCmdActionCreateExcv, "굴착벽면 생성", 0);
  UpdateData(TRUE);
  CPtrArray etts;
  for (CVxEntityObj* p : picked)
    etts.Add(p);
  CreateExcavationWallByLines(etts);
  SetDataInit();
  if (CCmdActBase* pAction = pManage->GetCurAction())
    pAction->CloseAction();
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

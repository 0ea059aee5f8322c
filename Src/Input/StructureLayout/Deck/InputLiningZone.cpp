// The deck-zone page: its template, the outline grid of the selected deck, the deck-top level, the
// deck over all wall tops with its zone entities, and the deck-zone command.
#include "StructureLayout/Deck/InputLiningZone.h"

#include "KsarInputStd.h"
#include "ProjectSetup/PickedEntities.h"
#include "ProjectSetup/TemplateItem.h"
#include "SiteAction.h"
#include "StructureLayout/LayoutStatusText.h"
#include "StructureLayout/Deck/DeckPageParts.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Commands/DeckEntities.h"
#include "Commands/SupportingActions.h"
#include "Controls/ControlExchange.h"
#include "Deck/KsarLinning.h"
#include "Dialog/DataExchange.h"
#include "Member/SmartContainers.h"
#include "MessageBox.h"
#include "Resources/ResourceTable.h"
#include "Site/KsarObj.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <memory>
#include <set>
#include <vector>

namespace
{
// clang-format off
const CSize kPageSize{420, 200};
constexpr int kPointColumnWidth = 100;
constexpr int kLabelColumnWidth = 80;
constexpr int kRowHeight = 20;
constexpr int kFirstPointColumn = 2;
constexpr int kDecimals = 3;
constexpr const char* kAxisLabels[] = {"X", "Y", "Z"};
// clang-format on

void RegisterTemplate()
{
  // The page is laid out from both ends: selectors and check box at the top, the level row just
  // above the bottom bar, and the grid in the height left between them. A change of kPageSize
  // therefore changes the grid, not the rows.
  CDialogTemplate t;
  t.nIDD = CInputLiningZone::IDD;
  t.strCaption = "복공구간 설정";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  const int nTop = layout.GetNextTop();
  PlaceSiteDeckSelectors(layout, nTop, false);
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  // Measured up from the bottom of the free area, so the level row must be placed before BottomBar
  // is added.
  const int nLevelTop = layout.GetAreaBottom() - kTemplateButtonHeight;
  const int nGridTop = nTop + kTemplateButtonHeight + kTemplateGap;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nGridTop, nRight, nLevelTop - kTemplateGap));
  PlaceTemplateRow(
      layout, kTemplateMargin, nLevelTop,
      {{IDC_LININGZONE_LEVEL_LABEL, DialogItemKind::StaticLeft, "지반고 기준의 복공상단고(+,-)", 110},
       {IDC_LININGZONE_LEVEL, DialogItemKind::Edit, "", 50},
       {IDC_LININGZONE_CREATE_ALL, DialogItemKind::PushButton, "복공 전체 설치", 60}});
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// The first deck of the site in map order, or null.
CKsarLinning* FirstLinning(const CKsarObj& site)
{
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(site.m_mapLinning))
    return &deck;
  return nullptr;
}

} // namespace

const CMessageMap* CInputLiningZone::GetThisMessageMap()
{
  // Built once, on the first call, and chained to the base page's map so that messages not listed
  // here still reach the base handlers.
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningZone>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnEnKillFocus(IDC_LININGZONE_LEVEL, &CInputLiningZone::OnKillfocusLevel)
          .OnBnClicked(IDC_LININGZONE_CREATE_ALL, &CInputLiningZone::OnButtonCreateAll)
          .Build();
  return &map;
}

CInputLiningZone::CInputLiningZone() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputLiningZone::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_LININGZONE_LEVEL, m_dTopLevel);
  DDX_Check(pDX, IDC_INPUT_SHOW_DETAIL, m_bShowDetail);
}

void CInputLiningZone::OnPreInitDialog()
{
  // The grid is tied to opposite corners and grows with the page. The check box follows the right
  // edge, and the level row follows the bottom edge without stretching.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  SetResize(IDC_LININGZONE_LEVEL_LABEL, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDC_LININGZONE_LEVEL, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  SetResize(IDC_LININGZONE_CREATE_ALL, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
  // The level is read before UpdateData(FALSE) so that the edit shows the deck's value. On a site
  // without decks m_dTopLevel keeps the value it has.
  if (const CKsarLinning* pDeck = GetLevelLinning())
  {
    m_dTopLevel = pDeck->GetTopAboveGround();
    UpdateData(FALSE);
  }
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  LoadPage();
}

// ---- the shown deck --------------------------------------------------------------------------------

CKsarLinning* CInputLiningZone::GetShownLinning() const
{
  // The selection decides first. The deck made last counts only while nothing is selected, so
  // selecting, say, a wall gives null even just after a deck was made.
  const CKsarObj* pSite = GetCurrentSite();
  const CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return nullptr;
  const CVxEntityObj* pSelected = pManage->GetLastSelectedObj();
  if (!pSelected && !m_strMadeKey.IsEmpty())
    return pSite->GetLining(m_strMadeKey);
  // The cast of a null selection gives null, so an empty selection with no made deck also ends
  // here. The kind is tested as well as the class, because the class alone does not make an entity
  // a deck zone.
  const auto* pZone = dynamic_cast<const CSmartPieceRegularLinning*>(pSelected);
  if (!pZone || pZone->GetEttKind() != kEttKindDeckZone)
    return nullptr;
  CKsarLinning* pDeck = pZone->GetLinning();
  // A zone of another site shows nothing here.
  return pDeck && pSite->GetLining(pDeck->GetKey()) == pDeck ? pDeck : nullptr;
}

CKsarLinning* CInputLiningZone::GetLevelLinning() const
{
  const CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return nullptr;
  // Unlike the grid, which stays empty without a shown deck, the level edit falls back to the
  // first deck, so it works with nothing selected.
  if (CKsarLinning* pShown = GetShownLinning())
    return pShown;
  return FirstLinning(*pSite);
}

// ---- the outline grid ------------------------------------------------------------------------------

void CInputLiningZone::SetGridData()
{
  // Refills m_points from the deck and remembers the deck's key for the save. SetDataInit binds
  // grid cells to the elements of m_points, so the vector may be refilled only together with the
  // grid.
  const CKsarLinning* pDeck = GetShownLinning();
  m_strShownKey = pDeck ? pDeck->GetKey() : CString();
  m_points.clear();
  if (pDeck)
  {
    // The const_cast is needed only because GetOutline3D is not const; the outline is just read
    // here.
    const CVectorArray& outline = const_cast<CKsarLinning*>(pDeck)->GetOutline3D();
    for (INT_PTR i = 0; i < outline.GetSize(); ++i)
      m_points.push_back(outline.GetAt(i));
  }
  // Two fixed columns, name and axis, come before the points: an outline of 4 points gives 6
  // columns, and no deck gives 2.
  const int nCols = static_cast<int>(m_points.size()) + kFirstPointColumn;
  m_Grid.SetGridDefault(4, nCols, 1, 2);
  m_Grid.AddCell(0, 0, "복공명칭");
  m_Grid.AddCell(0, 1, "좌표");
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, c == 1 ? kLabelColumnWidth : kPointColumnWidth);
  for (int r = 0; r < 4; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  m_Grid.SetMergeRow(1, 3, 0);
}

void CInputLiningZone::SetDataInit()
{
  // The grid and m_points are rebuilt first, since the cells below take addresses inside m_points
  // and a later refill would leave them dangling.
  SetGridData();
  if (const CKsarLinning* pDeck = GetShownLinning())
  {
    for (int r = 1; r <= 3; ++r)
    {
      m_Grid.AddCell(r, 0, pDeck->GetLinningName());
      m_Grid.AddCell(r, 1, kAxisLabels[r - 1]);
    }
    for (std::size_t i = 0; i < m_points.size(); ++i)
    {
      // The first point goes to column 2 under "Point 1", the tenth to column 11 under "Point10";
      // the width of 2 pads single digits.
      const int col = static_cast<int>(i) + kFirstPointColumn;
      CString strHeader;
      strHeader.Format("Point%2d", static_cast<int>(i + 1));
      m_Grid.AddCell(0, col, strHeader);
      // Rows 1 to 3 are bound to x, y and z of the point itself, so m_Grid.UpdateData(TRUE) writes
      // edited cells straight into m_points and the deck stays untouched until SetDataSave.
      double* coords[] = {&m_points[i].x, &m_points[i].y, &m_points[i].z};
      for (int r = 1; r <= 3; ++r)
      {
        m_Grid.AddCell(r, col, coords[r - 1]);
        m_Grid.SetCellDec(kDecimals);
      }
    }
    m_Grid.SetMergeRow(1, 3, 0);
  }
  UpdateData(FALSE);
  m_Grid.UpdateData(FALSE);
  m_Grid.SetRedraw(TRUE);
}

void CInputLiningZone::SetDataSave()
{
  // Both transfers run before the deck is touched, so a bad entry in the edit or the grid cannot
  // leave a half-changed outline.
  if (!UpdateData(TRUE) || !m_Grid.UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  const CKsarObj* pSite = GetCurrentSite();
  // The deck is found by the key stored when the grid was filled, not by the selection, which may
  // have moved to another zone since. Looking it up again also avoids holding a pointer to a deck
  // that may be gone.
  CKsarLinning* pDeck = pSite ? pSite->GetLining(m_strShownKey) : nullptr;
  if (pDeck)
  {
    CVectorArray& outline = pDeck->GetOutline3D();
    CDPointArray& plan = pDeck->GetOutline();
    // Bounded by both lengths, in case the outline became shorter after the grid was filled.
    // Points are replaced in place; none are added or removed.
    for (std::size_t i = 0; i < m_points.size() && static_cast<INT_PTR>(i) < outline.GetSize(); ++i)
    {
      const INT_PTR n = static_cast<INT_PTR>(i);
      outline.SetAt(n, m_points[i]);
      // The plan outline follows the same points.
      if (n < plan.GetSize())
        plan.SetAt(n, CDPoint(m_points[i].x, m_points[i].y));
    }
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputLiningZone::SetDataDefault()
{
  SetGridData();
  SetDataInit();
}

// ---- deck-top level ----------------------------------------------------------------------------------

void CInputLiningZone::OnKillfocusLevel()
{
  // The level goes into the deck as soon as the edit loses the focus, without waiting for
  // SetDataSave. With the first-deck fallback this can change a deck that the grid does not show.
  CKsarLinning* pDeck = GetLevelLinning();
  if (!pDeck || !UpdateData(TRUE))
    return;
  pDeck->SetTopAboveGround(m_dTopLevel);
}

// ---- the deck over all walls -------------------------------------------------------------------------

void CInputLiningZone::OnButtonCreateAll()
{
  CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  // The area between the walls' tops, also where the walls do not join one another (a pit open at
  // its ends between two walls).
  CVectorArray points;
  pSite->GetAreaOfWallTops(points);
  if (points.GetSize() == 0)
  {
    AfxMessageBox(kNoWallsMessage, MB_OK | MB_ICONWARNING);
    return;
  }
  // The keys are taken before SetLinningCreate, because afterwards only this set can tell the new
  // deck from the old ones.
  std::set<CString> before;
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(pSite->m_mapLinning))
    before.insert(deck.GetKey());
  pSite->SetLinningCreate(points);
  // The new deck goes into the step with its zone, so that the undo takes both out; a deck that was
  // there before and only lacked its zone keeps its place.
  std::vector<CString> keysOfOldDecks;
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(pSite->m_mapLinning))
  {
    // A deck that already has its zone entity keeps it; the entity gets the deck's key again and
    // its drawing is rebuilt, and it is not counted as created.
    if (auto* pEtt = dynamic_cast<CSmartPieceRegularLinning*>(pManage->GetEtt(deck.GetKeyEtt())))
    {
      pEtt->SetKeyData(deck.GetKey());
      pEtt->Modify();
      pEtt->RecreateCallList(-1);
      continue;
    }
    // Suppose deck A has a zone, B has none and C is new. A is refreshed, B's new zone goes into
    // keysOfOldDecks and C's zone is queued for the next action. With nothing else queued the step
    // is named "Create 2 Object(s)".
    CVxEntityObj* pAdded = AddDeckZoneEntity(*pManage, *pSite, deck);
    if (before.count(deck.GetKey()))
      keysOfOldDecks.push_back(pAdded->GetKey());
    else
      pManage->AddObjForNextAction(pAdded);
  }
  // SetLinningCreate always adds a deck, so the list holds at least its zone.
  CString strName;
  strName.Format("Create %d Object(s)",
                 static_cast<int>(pManage->GetObjForNextActionCount() + keysOfOldDecks.size()));
  // The callback adds the zones of old decks to the step by key alone, so the step covers those
  // zones but not their decks.
  CommitCreatedMembers(*pManage, strName,
                       [&keysOfOldDecks](CCmdActBase& action)
                       {
                         for (const CString& strKey : keysOfOldDecks)
                           action.GetStep().AddAddedKey(strKey);
                       });
  // m_pStd needs no test here, because pManage was obtained through it and is not null.
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
  // The new deck is shown on the page and named on the status line.
  for (const CKsarLinning& deck : SmartItems<const CKsarLinning>(pSite->m_mapLinning))
    if (!before.count(deck.GetKey()))
    {
      // Must be set before the SetDataInit below: with nothing selected, GetShownLinning finds the
      // new deck through this key.
      m_strMadeKey = deck.GetKey();
      CString strText;
      strText.Format(CString(kDeckMadeText), deck.GetLinningName().GetString());
      ShowLayoutStatusText(strText);
    }
  SetDataInit();
}

// ---- 3-D -----------------------------------------------------------------------------------------------

void CInputLiningZone::ExecuteActionAA()
{
  StartActionOnSite(m_pStd, GetCurrentSite(), kActionLinning, "Linning");
}

void CInputLiningZone::GetSmartEtt(CMapStringToPtr& map)
{
  const CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return;
  // The map receives plain pointers and does not own the entities. They are cast to CObject*
  // before becoming void*, so a reader has to cast back to CObject* first.
  for (CVxEntityObj* pEtt : GetPickedEntities(*pManage))
    if (pEtt->GetEttKind() == kEttKindDeckZone)
      map.SetAt(pEtt->GetKey(), static_cast<CObject*>(pEtt));
}

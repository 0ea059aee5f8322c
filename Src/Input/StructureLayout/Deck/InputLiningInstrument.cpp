// The instrumentation page: its template, the type names and counts, the type and mark size of
// the placement command, the mark picture and the rebuild of the instrument entities.
#include "StructureLayout/Deck/InputLiningInstrument.h"

#include "KsarInputStd.h"
#include "ProjectSetup/TemplateItem.h"
#include "SiteAction.h"
#include "StructureLayout/Deck/DeckPageParts.h"

#include "Command/CmdManage.h"
#include "Commands/SmartMemberEntity.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Member/SmartContainers.h"
#include "Resources/ResourceTable.h"
#include "Site/KsarObj.h"
#include "Support/KsarInstrumentation.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// clang-format off
const CSize kPageSize{420, 200};
// Indexed by type number, in step with kMarkBitmaps below: type 3, "지표침하계", shows bitmap 13177.
// Moving an entry in one table without the other gives a type the wrong mark.
constexpr const char* kDefaultNames[CInputLiningInstrument::kTypes] = {
    "경사계", "수위계", "변형율계", "지표침하계", "E/A 하중계", "건물경사계",
    "사용자정의1", "사용자정의2", "사용자정의3", "사용자정의4"};
// The ids don't run in type order (types 2, 3 and 4 are 13178, 13177, 13176), so a mark has to be
// looked up here and can't be computed from a first id.
constexpr UINT kMarkBitmaps[CInputLiningInstrument::kTypes] = {
    13174, 13175, 13178, 13177, 13176, 13179, 13197, 13198, 13199, 13200};
constexpr COLORREF kReadOnlyColour = 0xC8F2FF;
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputLiningInstrument::IDD;
  t.strCaption = "계측";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  const int nRight = kPageSize.cx - kTemplateMargin;
  int nTop = layout.GetNextTop();
  PlaceSiteDeckSelectors(layout, nTop, false);
  layout.Place(TemplateItem(IDC_INPUT_SHOW_DETAIL, DialogItemKind::AutoCheckBox, "상세입력 보기"),
               CRect(nRight - 60, nTop, nRight, nTop + kTemplateButtonHeight));
  nTop += kTemplateButtonHeight + kTemplateGap;
  PlaceTemplateRow(layout, kTemplateMargin, nTop,
                   {{0, DialogItemKind::StaticLeft, "계측마크 종류:", 50},
                    {IDC_INSTRUMENT_TYPE, DialogItemKind::ComboBox, "", 70},
                    {IDC_INPUT_SPIN_BOK, DialogItemKind::Spin, "", 10},
                    {0, DialogItemKind::StaticLeft, "계측마크 크기:", 50},
                    {IDC_INSTRUMENT_SIZE, DialogItemKind::Edit, "", 40}});
  nTop += kTemplateButtonHeight + kTemplateGap;
  const int nPictureLeft = nRight - 60;
  layout.Place(TemplateItem(IDC_INSTRUMENT_PICTURE, DialogItemKind::Picture),
               CRect(nPictureLeft, nTop, nRight, nTop + 60));
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop, nPictureLeft - kTemplateGap, layout.GetAreaBottom()));
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
  // The marks are pictures of the resource folder, drawn at build time.
  for (UINT nID : kMarkBitmaps)
  {
    // Id 13174 is read from res\bitmap\13174.png, so a new mark needs a picture file named after
    // its id.
    CString strFile;
    strFile.Format("res\\bitmap\\%u.png", nID);
    CResourceTable::Get().RegisterBitmap(nID, strFile);
  }
}

} // namespace

const CMessageMap* CInputLiningInstrument::GetThisMessageMap()
{
  // Built once, on the first call, and shared by every instance of the page; messages not listed
  // here go on to the base page's map.
  static const CMessageMap map =
      CMessageMapBuilder<CInputLiningInstrument>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnCbnSelChange(IDC_INSTRUMENT_TYPE, &CInputLiningInstrument::OnSelchangeType)
          .OnNotify(UDN_DELTAPOS, IDC_INPUT_SPIN_BOK, &CInputLiningInstrument::OnDeltaposType)
          .OnEnKillFocus(IDC_INSTRUMENT_SIZE, &CInputLiningInstrument::OnKillfocusSize)
          .Build();
  return &map;
}

CInputLiningInstrument::CInputLiningInstrument() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

UINT CInputLiningInstrument::GetMarkBitmapId(int nType)
{
  // An index outside the table, such as the -1 of a list without a selection, gives 0 instead of
  // reading past the array.
  return nType >= 0 && nType < kTypes ? kMarkBitmaps[nType] : 0;
}

void CInputLiningInstrument::DoDataExchange(CDataExchange* pDX)
{
  // The type list is bound as a control only. Its index travels through SetType, while the mark
  // size is read and written by each UpdateData.
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_INSTRUMENT_PICTURE, m_picture);
  DDX_Control(pDX, IDC_INPUT_COMBO_TEMP, m_cbSite);
  DDX_Control(pDX, IDC_INSTRUMENT_TYPE, m_cbType);
  DDX_Text(pDX, IDC_INSTRUMENT_SIZE, m_dMarkSize);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputLiningInstrument::OnPreInitDialog()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_SHOW_DETAIL, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  SetResize(IDC_INSTRUMENT_PICTURE, SZ_TOP_RIGHT, SZ_TOP_RIGHT);
  // Runs before the list and the picture are filled, because both start from m_nType. A stored
  // type of 12 becomes 9 and -1 becomes 0, so the picture lookup stays inside the table.
  if (const CKsarObj* pSite = GetCurrentSite())
  {
    m_nType = std::clamp(static_cast<int>(pSite->m_nInstrumentMarkType), 0, kTypes - 1);
    m_dMarkSize = pSite->m_dInstrumentMarkSize;
  }
  FillTypeList();
  m_picture.SetBitmapID(GetMarkBitmapId(m_nType));
  ResizeDlg();
  if (m_pStd)
    m_pStd->SetTempCombo(&m_cbSite);
  LoadPage();
}

void CInputLiningInstrument::FillTypeList()
{
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite)
    return;
  // The defaults go into the site itself, not just into the list, so the table built later finds
  // ten names to show. A site that already has names keeps them.
  if (pSite->m_arrInstrumentName.GetSize() == 0)
    for (const char* psz : kDefaultNames)
      pSite->m_arrInstrumentName.Add(psz);
  m_cbType.ResetContent();
  for (INT_PTR i = 0; i < pSite->m_arrInstrumentName.GetSize(); ++i)
    m_cbType.AddString(pSite->m_arrInstrumentName[i]);
  // ResetContent has dropped the selection, so it's set again from the remembered type.
  m_cbType.SetCurSel(m_nType);
}

// ---- the table ---------------------------------------------------------------------------------------

void CInputLiningInstrument::SetGridData()
{
  const CKsarObj* pSite = GetCurrentSite();
  const int nNames = pSite ? static_cast<int>(pSite->m_arrInstrumentName.GetSize()) : 0;
  // One heading row plus a row per name: name i sits in row i + 1, an offset SetDataSave relies
  // on. Without a site only the heading remains, and the loop that reads pSite doesn't run.
  m_Grid.SetGridDefault(nNames + 1, 2, 1, 0, 1, 0);
  m_Grid.AddCell(0, 0, "계측기 명칭");
  m_Grid.AddCell(0, 1, "개수");
  m_Grid.SetColumnWidth(0, 100);
  m_Grid.SetColumnWidth(1, 50);
  for (int r = 0; r <= nNames; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int i = 0; i < nNames; ++i)
  {
    CString strCount;
    // Counted by type index, not by name, so renaming a type leaves its count as it was.
    strCount.Format("%d", static_cast<int>(pSite->GetInstrumentationCount(CString(), i)));
    m_Grid.AddCell(i + 1, 0, pSite->m_arrInstrumentName[i]);
    m_Grid.AddCell(i + 1, 1, strCount);
  }
  if (m_pStd)
    m_pStd->SetGridEdit(&m_Grid);
}

void CInputLiningInstrument::SetDataInit()
{
  SetGridData();
  UpdateData(FALSE);
  // The flags are set after SetGridData because it lays the cells out anew. Row 0 is the heading
  // and is left out; the OR keeps the other state bits of the cell.
  for (int r = 1; r < m_Grid.GetRowCount(); ++r)
  {
    m_Grid.SetItemState(r, 1, m_Grid.GetItemState(r, 1) | GVIS_READONLY);
    m_Grid.SetItemBkColour(r, 1, kReadOnlyColour);
  }
  m_Grid.SetRedraw(TRUE);
}

void CInputLiningInstrument::SetDataSave()
{
  // A failed exchange ends the save before any name is written, and the base save is not run.
  if (!UpdateData(TRUE))
  {
    RefuseSave();
    return;
  }
  // Bounded by both the names and the table rows: ten names need eleven rows, and with fewer rows
  // the remaining names keep their stored text.
  if (CKsarObj* pSite = GetCurrentSite())
    for (INT_PTR i = 0; i < pSite->m_arrInstrumentName.GetSize() && i + 1 < m_Grid.GetRowCount(); ++i)
      pSite->m_arrInstrumentName[i] = StorableText(m_Grid.GetTextMatrix(static_cast<int>(i) + 1, 0));
  CKsarInputBaseDlg::SetDataSave();
}

void CInputLiningInstrument::SetDataDefault()
{
  CKsarObj* pSite = GetCurrentSite();
  // Only records under this page's id that the defaults have been dealt with; the default names
  // themselves come from FillTypeList.
  if (pSite && m_pStd && IsFirst(m_pStd->m_nCurTempObj) && !IsClickDefaultButton(m_pStd->m_nCurTempObj))
    pSite->SetDefaultedState(static_cast<LONG>(IDD), 1);
}

void CInputLiningInstrument::OnCellChangedData(NMHDR*, LRESULT* pResult)
{
  // The order carries a new name from the table to the site, back into the table and then into the
  // type list. After a refused save the table is refilled with the names the site still holds.
  SetDataSave();
  SetDataInit();
  FillTypeList();
  if (pResult)
    *pResult = 0;
}

// ---- type and mark size --------------------------------------------------------------------------------

void CInputLiningInstrument::SetType(int nType)
{
  // Shared by the list and the spin button, so the member, the list selection, the site's stored
  // type and the picture change together.
  m_nType = nType;
  m_cbType.SetCurSel(m_nType);
  if (CKsarObj* pSite = GetCurrentSite())
    pSite->m_nInstrumentMarkType = m_nType;
  m_picture.SetBitmapID(GetMarkBitmapId(m_nType));
}

void CInputLiningInstrument::OnSelchangeType()
{
  // UpdateData also reads the mark size, so an unreadable size stops the type change as well.
  if (!GetCurrentSite() || !UpdateData(TRUE))
    return;
  SetType(m_cbType.GetCurSel());
}

void CInputLiningInstrument::OnDeltaposType(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  if (!GetCurrentSite() || !pNMHDR)
    return;
  const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
  // Only the sign of the step counts: a positive one goes to the previous type, anything else to
  // the next. The clamp stops at the ends without wrapping, so type 9 stepped forward stays 9.
  SetType(std::clamp(pUpDown->iDelta > 0 ? m_nType - 1 : m_nType + 1, 0, kTypes - 1));
}

void CInputLiningInstrument::OnKillfocusSize()
{
  CKsarObj* pSite = GetCurrentSite();
  // Stored as soon as the edit loses focus, without waiting for a save; text that fails the
  // exchange leaves the site's size unchanged.
  if (pSite && UpdateData(TRUE))
    pSite->m_dInstrumentMarkSize = m_dMarkSize;
}

// ---- Apply and the command --------------------------------------------------------------------------------

void CInputLiningInstrument::OnButtonApply()
{
  const CKsarObj* pSite = GetCurrentSite();
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pSite || !pManage)
    return;
  // Each instrument points to its drawing entity by key. One whose key finds no smart member
  // entity is passed over; nothing is created here.
  for (const CKsarInstrumentation& item : SmartItems<const CKsarInstrumentation>(pSite->m_mapInstrumentation))
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(pManage->GetEtt(item.GetKeyEtt())))
    {
      pEtt->Modify();
      pEtt->RecreateCallList(-1);
    }
  // One repaint after the loop covers all the rebuilt entities. m_pStd needs no second check,
  // since pManage could only come from it.
  if (CVxRenderWnd* pRender = m_pStd->GetRenderWnd())
    pRender->InvalidateAllWnd();
}

void CInputLiningInstrument::ExecuteActionAA()
{
  StartActionOnSite(m_pStd, GetCurrentSite(), 10053, "Instrumentation");
}

// The PS-II wale settings page: template, grid, the copy into the PS-II wales and its entities.
#include "MemberType/Wale/InputDefPS2Wale.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypeListController.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/MemberEttKinds.h"
#include "Member/SmartContainers.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Tree/XTTreeCtrl.h"
#include "VxEntityObj.h"
#include "VxEttManage.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <set>
#include <string>

namespace
{
// clang-format off
const char* const kTitles[] = {"구분", "종류", "길이", "도면에 포함"};
constexpr UINT kFormat = GRID_FORMAT_DEFAULT;
// clang-format on

const CStringArray& Products()
{
  // The grid stores the position in this list as the record's wale kind, so the order of the texts
  // is part of the stored data.
  static const CStringArray a = Choices({"PS-Ⅱ 600", "PS-Ⅱ 700", "PS-Ⅱ 800"});
  return a;
}
const CStringArray& Lengths()
{
  // Must stay in step with LengthOfChoice, which turns position 0 into 9.0 and position 1 into
  // 11.0. A text added only here would be saved with length 0.0.
  static const CStringArray a = Choices({"9.0m", "11.0m"});
  return a;
}

// Calls visit(wale) for every PS-II wale of every level of every site.
template <class Visit> void ForEachPS2Wale(const CKsarDataStd& root, Visit visit)
{
  // Empty site slots are skipped. Walking only m_mapPS2Wale is what keeps other wales out of both
  // the copy and the entity search.
  for (INT_PTR s = 0; s < root.GetTempObjSize(); ++s)
    if (CKsarObj* pSite = root.GetTempObj(s))
      for (CKsarSppStep& level : SmartItems<CKsarSppStep>(pSite->m_mapSppStep))
        for (CKsarWale& wale : SmartItems<CKsarWale>(level.m_mapPS2Wale))
          visit(wale);
}
} // namespace

const CMessageMap* CInputDefPS2Wale::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefPS2Wale>(CKsarInputBaseDlg::GetThisMessageMap()).Build();
  return &map;
}

CInputDefPS2Wale::CInputDefPS2Wale() : CKsarInputBaseDlg(IDD)
{
  CDialogTemplate t;
  t.nIDD = IDD;
  t.strCaption = "PS-Ⅱ 띠장";
  t.size = {300, 100};
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  // The layout writes the grid and the bottom bar into t, so it has to finish before the template
  // is registered.
  CTemplateLayout(t).Body(PageItem(IDC_INPUT_GRID, DialogItemKind::Grid, "", CRect())).BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}

void CInputDefPS2Wale::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefPS2Wale::OnPreInitDialog()
{
  // The cells are bound before LoadPage runs, because SetDataInit only fills cells that already
  // exist.
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetGridData();
  LoadPage();
}

CKsarDBPS2Wale* CInputDefPS2Wale::GetRecord() const
{
  // Each step may be missing, so the result is null unless the page's m_pStd, its data root, the
  // catalogue and the record are all there. Callers check only this one pointer.
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CKsarDBDefault* pDB = pRoot ? pRoot->m_pDBDefault.get() : nullptr;
  return pDB ? pDB->GetPS2Wale() : nullptr;
}

double CInputDefPS2Wale::LengthOfChoice(LONG nChoice)
{
  return nChoice == 0 ? 9.0 : nChoice == 1 ? 11.0 : 0.0;
}

void CInputDefPS2Wale::CopyIntoPS2Wales(CKsarDataStd& root)
{
  // SetPS2DataFrDB takes no argument: each wale fetches the values itself, so the record must be
  // complete before this call.
  ForEachPS2Wale(root, [](CKsarWale& wale) { wale.SetPS2DataFrDB(); });
}

void CInputDefPS2Wale::SetGridData()
{
  // An empty grid is the result when no record can be reached; no cell then points at one.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBPS2Wale* pRec = GetRecord();
  if (!pRec)
    return;
  m_Grid.SetGridDefault(2, 2, 1, 1, 1, 0);
  m_Grid.SetGridDefault(1, 1, 1, 1, 1, 0);
  for (int c = 0; c < 4; ++c)
    m_Grid.AddCell(0, c, kTitles[c], kFormat, 0);
  m_Grid.AddCell(1, 0, "PS-Ⅱ 띠장", kFormat, 0);
  // Stored as a position in Products(), not as text; the length cell below works the same way with
  // Lengths().
  m_Grid.AddCell(1, 1, &pRec->m_nWaleKind, kFormat, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                 &Products());
  m_Grid.AddCell(1, 2, &pRec->m_nLengthType, kFormat, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                 &Lengths());
  m_Grid.AddCell(1, 3, &pRec->m_bInclude, kFormat, 0, CString(), GRID_KIND_CHECK);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 4; ++c)
    m_Grid.SetColumnWidth(c, 120);
}

void CInputDefPS2Wale::SetDataInit()
{
  // Moves values only. Cells bound by an earlier SetGridData are kept, so a changed record address
  // would need SetGridData first.
  m_Grid.UpdateData(FALSE);
}

void CInputDefPS2Wale::SetDataSave()
{
  // The length choice must reach the record first, because the length below is derived from it.
  m_Grid.UpdateData(TRUE);
  CKsarDBPS2Wale* pRec = GetRecord();
  CKsarDataStd* pData = GetDataStd();
  if (!pRec || !pData)
    return;
  // The grid edits only the choice; the length in metres is set from it here. Choice 1 gives 11.0,
  // and it has to be in place before the wales copy the record.
  pRec->SetLength(LengthOfChoice(pRec->m_nLengthType));
  CopyIntoPS2Wales(*pData);
  CKsarInputBaseDlg::SetDataSave();
}

void CInputDefPS2Wale::SetDataDefault()
{
  CKsarDBPS2Wale* pRec = GetRecord();
  // Guards against calls made outside the handling of the default button, which would otherwise
  // overwrite the user's values.
  if (!IsDefaultClicked() || !pRec)
    return;
  pRec->SetDefaultData();
  SetGridData();
  SetDataInit();
  // The base save is called directly: this class's own SetDataSave would also copy the defaults
  // into the wales.
  CKsarInputBaseDlg::SetDataSave();
}

void CInputDefPS2Wale::SetTreeChildItem(_TREEITEM* pItem)
{
  // Called with tree items in general, so only the anchor item gets the entry; other items are
  // left without one.
  if (!m_pStd || !pItem || !m_pStd->GetInputTreeCtrl() || pItem != m_pStd->GetTreeItemInput(kInputAnchor))
    return;
  m_pStd->GetInputTreeCtrl()->InsertItem(kInputEntry, kTypeTreeImageRoot, kTypeTreeImageRoot, pItem);
}

void CInputDefPS2Wale::GetSmartEtt(CMapStringToPtr& map)
{
  CKsarDataStd* pData = GetDataStd();
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  CVxEttManage* pManage = pRender ? pRender->GetVxManage() : nullptr;
  if (!pData || !pManage)
    return;
  // A wale entity is a PS-II wale's when a PS-II wale names it.
  std::set<std::string> keys;
  // Keys are collected first, so each entity below needs one set lookup instead of a walk over all
  // sites and levels. Duplicate keys collapse in the set.
  ForEachPS2Wale(*pData, [&](CKsarWale& wale) { keys.insert(wale.GetKeyEtt().GetString()); });
  CPtrArray arr;
  pManage->GetEttsOfKind(kEttKindWale, arr);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
  {
    auto* pEtt = static_cast<CVxEntityObj*>(arr[i]);
    if (keys.count(pEtt->GetKey().GetString()))
      map.SetAt(pEtt->GetKey(), static_cast<CObject*>(pEtt));
  }
}

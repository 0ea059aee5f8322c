// The add-tie-cable popup: its template, the exchange of its nineteen fields and the searches.
#include "ProjectSetup/DlgAddTieCable.h"

#include "ProjectSetup/TemplateItem.h"
#include "MemberTypeEntry.h"
#include "ProjectSetup/PopupButtons.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// Both widths are in dialog units. RegisterTemplate also uses them to work out where a search
// button starts.
constexpr int kEditWidth = 110;
constexpr int kSearchWidth = 80;

// The fields in dialog order; search is the button beside the field (0: none).
struct FieldRow
{
  // Must be the same ID that DoDataExchange uses for the field. The two lists are matched by
  // number alone, so a changed ID has to be changed in both.
  UINT nID;
  const char* pszLabel;
  // A nonzero value is the button's control ID, which the message map ties to its handler.
  UINT nSearch;
};
// clang-format off
const FieldRow kFields[] = {
    {14301, "명칭 :", 0}, {14304, "구 성(mm)", 0}, {14310, "공칭경(mm)", 0}, {14314, "단면적(㎟)", 0},
    {14316, "단위중량(kg/m)", 0}, {14318, "케이블중량(kg/m)", 0}, {14320, "폴리에틸렌 피복두께", 0},
    {14322, "극한인장하중(Tu)", 0}, {14324, "항복점하중(Ty)", 0}, {14326, "항만(Tu/3.8)", 0},
    {14328, "지진시(Tu/2.5)", 0}, {14330, "육상<영구> (0.6Tu)", 0}, {14332, "육상<가설> (0.6Tu)", 0},
    {14334, "BEARING PLATE (PL-a×b×t)", CDlgAddTieCable::IDC_SEARCH_PLATE1}, {14348, "c :", 0}, {14349, "d :", 0},
    {14336, "띠장재(CHANNEL)", CDlgAddTieCable::IDC_SEARCH_CHANNEL},
    {14340, "BEARING PLATE (PL-b'×a'×t)", CDlgAddTieCable::IDC_SEARCH_PLATE2},
    {14342, "띠장재(H-BEAM)", CDlgAddTieCable::IDC_SEARCH_HBEAM},
};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgAddTieCable::IDD;
  t.strCaption = "타이케이블 추가";
  // Nineteen rows at 16 units plus 40 for the rest make a height of 344. A new row in kFields
  // enlarges the dialog by itself.
  t.size = CSize(320, 16 * static_cast<int>(std::size(kFields)) + 40);
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.SetLabelWidth(110);
  for (const FieldRow& f : kFields)
  {
    // Taken before Row places the edit, so that the search button can be put at the same height as
    // its field.
    const int nTop = layout.GetNextTop();
    layout.Row(f.pszLabel, TemplateItem(f.nID, DialogItemKind::Edit), kEditWidth);
    if (f.nSearch)
    {
      // Adds up what lies to the left: margin, label, gap, edit, gap. The 110 is the label width
      // set above, and the two must change together or the button would overlap the edit or drift
      // from it.
      const int nLeft = kTemplateMargin + 110 + kTemplateGap + kEditWidth + kTemplateGap;
      layout.Place(TemplateItem(f.nSearch, DialogItemKind::PushButton, "데이터베이스로 검색"),
                   CRect(nLeft, nTop, nLeft + kSearchWidth, nTop + kTemplateRowHeight));
    }
  }
  PlacePopupButtons(layout, t, "확 인", "취 소");
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgAddTieCable::GetThisMessageMap()
{
  // Built once, on the first call, and shared by all instances. Entries not found here go on to
  // the map of CDialog.
  static const CMessageMap map = CMessageMapBuilder<CDlgAddTieCable>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_SEARCH_PLATE1, &CDlgAddTieCable::OnSearchPlate1)
                                     .OnBnClicked(IDC_SEARCH_CHANNEL, &CDlgAddTieCable::OnSearchChannel)
                                     .OnBnClicked(IDC_SEARCH_PLATE2, &CDlgAddTieCable::OnSearchPlate2)
                                     .OnBnClicked(IDC_SEARCH_HBEAM, &CDlgAddTieCable::OnSearchHBeam)
                                     .Build();
  return &map;
}

CDlgAddTieCable::CDlgAddTieCable(CWnd* pParent) : CDialog(IDD, pParent)
{
  // Registering in the constructor ensures the template is known before DoModal looks it up by
  // IDD.
  RegisterTemplate();
}

void CDlgAddTieCable::DoDataExchange(CDataExchange* pDX)
{
  // After the base exchange, nineteen edits are moved to or from m_values, depending on the
  // direction in pDX. A number that can't be read makes UpdateData(TRUE) return FALSE.
  CDialog::DoDataExchange(pDX);
  CTieCableValues& v = m_values;
  DDX_Text(pDX, 14301, v.m_strName);
  DDX_Text(pDX, 14304, v.m_strComposition);
  DDX_Text(pDX, 14310, v.m_dDia);
  DDX_Text(pDX, 14314, v.m_dArea);
  DDX_Text(pDX, 14316, v.m_dUnitWeight);
  DDX_Text(pDX, 14318, v.m_dCableWeight);
  DDX_Text(pDX, 14320, v.m_dCover);
  DDX_Text(pDX, 14322, v.m_dTu);
  DDX_Text(pDX, 14324, v.m_dTy);
  DDX_Text(pDX, 14326, v.m_dHarbour);
  DDX_Text(pDX, 14328, v.m_dEarthquake);
  DDX_Text(pDX, 14330, v.m_dLandPermanent);
  DDX_Text(pDX, 14332, v.m_dLandTemporary);
  DDX_Text(pDX, 14334, v.m_strPlate1);
  DDX_Text(pDX, 14348, v.m_dC);
  DDX_Text(pDX, 14349, v.m_dD);
  DDX_Text(pDX, 14336, v.m_strChannelWale);
  DDX_Text(pDX, 14340, v.m_strPlate2);
  DDX_Text(pDX, 14342, v.m_strHBeamWale);
}

// Runs the selection popup, then merges its choice into the typed values. With mode 3, for
// example, the chosen text goes into m_strHBeamWale and appears in edit 14342, while the other
// fields keep what the user typed.
void CDlgAddTieCable::Search(int nMode)
{
  CString strResult;
  // A cancelled popup or an empty choice leaves before the edits are read, so the fields and
  // m_values stay as they were.
  if (!member_type_entry::RunTieCableSelect(m_pStd, nMode, strResult) || strResult.IsEmpty())
    return;
  // Take what is typed first, so the refresh below keeps it.
  if (!UpdateData(TRUE))
    return;
  // The assignment has to come after the read above, which would otherwise put the edit's old text
  // back over the choice.
  if (nMode == 1)
    m_values.m_strChannelWale = strResult;
  else if (nMode == 3)
    m_values.m_strHBeamWale = strResult;
  else
    return;
  // Rewrites all the edits from m_values, which makes the new wale text visible.
  UpdateData(FALSE);
}

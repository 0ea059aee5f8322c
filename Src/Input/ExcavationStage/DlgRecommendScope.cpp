// The recommended-value scope popup: its template, the entries of the mode and the two buttons.
#include "ExcavationStage/DlgRecommendScope.h"

#include "ProjectSetup/TemplateItem.h"

#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
using D = CDlgRecommendScope;
// clang-format off
constexpr const char* kEntries[2][7] = {
    {"전체 탭", "굴착단계", "지반정수", "추가하중", "토압설정", "지보재축력 및 설계변수", "히빙,보일링"},
    {"전체 탭", "구조물 입력", "지보재 입력", "시공단계", "지하수위", "합벽,비합벽", "시공단계,지하수위,합벽,비합벽"}};
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = D::IDD;
  // The title depends on the mode, which the caller sets after construction, so OnInitDialog fills
  // it in.
  t.strCaption = "";
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.size = {219, 71};
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "※ 해당 옵션을 선택해주세요"),
        CRect(7, 7, 212, 17));
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, " 적용 탭 :"), CRect(7, 26, 50, 36));
  // The rectangle of a drop-down combo includes its opened list, which is why it reaches down to
  // 120 in a dialog 71 units high.
  layout.Place(TemplateItem(D::IDC_SCOPE, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
        CRect(52, 24, 212, 120));
  layout.Place(TemplateItem(D::IDC_ALL_SECTIONS, DialogItemKind::PushButton, "전체 단면 권고안"),
        CRect(7, 48, 77, 62));
  layout.Place(TemplateItem(D::IDC_SELECTED_SECTION, DialogItemKind::PushButton, "선택단면 권고안"),
        CRect(81, 48, 151, 62));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "취소"), CRect(162, 48, 212, 62));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgRecommendScope::GetThisMessageMap()
{
  // The map chains to the base map. The cancel button has no entry here and is left to the base.
  static const CMessageMap map = CMessageMapBuilder<D>(CUserDialog::GetThisMessageMap())
                                     .OnCbnSelChange(IDC_SCOPE, &D::OnSelchangeScope)
                                     .OnBnClicked(IDC_ALL_SECTIONS, &D::OnAllSections)
                                     .OnBnClicked(IDC_SELECTED_SECTION, &D::OnSelectedSection)
                                     .Build();
  return &map;
}

CDlgRecommendScope::CDlgRecommendScope() : CUserDialog(IDD)
{
  RegisterTemplate();
}

void CDlgRecommendScope::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SCOPE, m_cbScope);
}

BOOL CDlgRecommendScope::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  // Everything except kModeConstruction falls back to 0, so the index into kEntries stays 0 or 1
  // whatever the caller stored.
  const int nMode = m_nMode == kModeConstruction ? 1 : 0;
  SetWindowText(nMode ? "시공단계해석 관련 데이터 권고안" : "탄소성해석 관련 데이터 권고안");
  m_cbScope.ResetContent();
  for (const char* psz : kEntries[nMode])
    m_cbScope.AddString(psz);
  // The selection can only be set once the entries exist. The entry number is the position in the
  // mode's row of kEntries, so reordering a row changes what m_nEntry means to the caller.
  m_cbScope.SetCurSel(m_nEntry);
  return TRUE;
}

void CDlgRecommendScope::OnSelchangeScope()
{
  // GetCurSel gives -1 when nothing is selected; the maximum turns that into entry 0, "전체 탭".
  m_nEntry = std::max(0, m_cbScope.GetCurSel());
}

void CDlgRecommendScope::OnAllSections()
{
  // The flag is set before the dialog ends, because both buttons return IDOK and the caller can
  // tell them apart only by this member.
  m_bSelectedOnly = 0;
  EndDialog(IDOK);
}

void CDlgRecommendScope::OnSelectedSection()
{
  m_bSelectedOnly = 1;
  EndDialog(IDOK);
}

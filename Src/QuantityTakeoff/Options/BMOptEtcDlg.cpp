// The other quantities page.
#include "Options/BMOptEtcDlg.h"

#include "Options/OptionLists.h"
#include "Options/OptionNumbers.h"
#include "Options/OptionTemplate.h"

#include "Controls/ControlExchange.h"

namespace
{
using O = CKsarOptBMData;
// A check box with no value beside it. The template and the data exchange both loop over kChecks,
// so the control and its member cannot drift apart.
struct CCheckField
{
  UINT nID;
  const char* pszCaption;
  BOOL O::*pbOn;
};
// clang-format off
constexpr CCheckField kChecks[] = {
  {30032, "토류벽 콘크리트 와이어메쉬", &O::m_bWireMesh},
  {30033, "숏크리트 습식 적용",         &O::m_bShotcreteWet},
  {30034, "복공판 미끄럼 방지공",       &O::m_bDeckNonSkid},
};
// clang-format on
constexpr UINT IDC_CHECK_FORMWORK = 30028;
// The grouting and formwork checks stay out of kChecks because each shares its line with other
// controls.
constexpr UINT IDC_CHECK_SGR = 30057;
constexpr UINT IDC_CHECK_LW = 30058;

void RegisterTemplate()
{
  using D = CKsarBMOptEtcDlg;
  COptionTemplate t(D::IDD, "수량기타", 300, 262);
  int y = 6;
  t.Label("※ CAP BEAM 설치", 8, y, 70)
      .Edit(D::IDC_EDIT_CAP_WIDTH, 80, y, kOptEditWidth)
      .Label("m", 122, y, 8)
      .Label("X", 132, y, 8)
      .Edit(D::IDC_EDIT_CAP_HEIGHT, 142, y, kOptEditWidth)
      .Label("m", 184, y, 8)
      .Label("(size)", 194, y, 30);
  y += kOptRow;
  // The order of the buttons is the stored value: DDX_Radio numbers a group from 0, so D19 is 0
  // and D16 is 1. Swapping them would change the meaning of options already stored.
  t.Label("주철근", 20, y, 40)
      .Radios({{D::IDC_RADIO_MAIN_D19, "D19"}, {D::IDC_RADIO_MAIN_D16, "D16"}}, 62, y, 40);
  y += kOptRow;
  // Numbered in the same way, with D13 as 0 and D10 as 1.
  t.Label("띠철근", 20, y, 40)
      .Radios({{D::IDC_RADIO_TIE_D13, "D13"}, {D::IDC_RADIO_TIE_D10, "D10"}}, 62, y, 40);
  y += kOptRow;
  // y moves on by one kOptRow per entry, so another check pushes the lines below it down; the page
  // height of 262 does not grow with them.
  for (const CCheckField& c : kChecks)
  {
    t.Check(c.nID, c.pszCaption, 8, y, 150);
    y += kOptRow;
  }
  t.Check(IDC_CHECK_FORMWORK, "RAKER 기초 Con'c 거푸집", 8, y, 150).Edit(D::IDC_EDIT_FORMWORK, 160, y, 60);
  y += kOptRow;
  t.Check(IDC_CHECK_SGR, "S.G.R 그라우팅", 8, y, 80)
      .Combo(D::IDC_COMBO_SGR1, 92, y, 70)
      .Combo(D::IDC_COMBO_SGR2, 166, y, 90);
  y += kOptRow;
  t.Check(IDC_CHECK_LW, "L.W 그라우팅", 8, y, 80)
      .Combo(D::IDC_COMBO_LW1, 92, y, 70)
      .Combo(D::IDC_COMBO_LW2, 166, y, 90);
  y += kOptRow;
  t.Label("※ 계측 개월 수", 8, y, 70)
      .Edit(D::IDC_EDIT_MONTHS, 80, y, kOptEditWidth)
      .Label("개월", 122, y, 20);
  t.Register();
}
} // namespace

CKsarBMOptEtcDlg::CKsarBMOptEtcDlg() : CKsarBMOptPage(IDD)
{
  RegisterTemplate();
}

// Runs from OnInitDialog before LoadPage. The lists must be filled by then, because DDX_CBIndex
// can only select an entry that exists.
void CKsarBMOptEtcDlg::FillLists()
{
  CStringArray texts;
  // The options class supplies the texts while the page stores just the index of the chosen one,
  // so the order of these lists is part of the stored data.
  CKsarOptBMData::GetDataDefaultGroutingSGR1(texts);
  FillOptionCombo(*this, IDC_COMBO_SGR1, texts);
  CKsarOptBMData::GetDataDefaultGroutingSGR2(texts);
  FillOptionCombo(*this, IDC_COMBO_SGR2, texts);
  CKsarOptBMData::GetDataDefaultGroutingLW1(texts);
  FillOptionCombo(*this, IDC_COMBO_LW1, texts);
  CKsarOptBMData::GetDataDefaultGroutingLW2(texts);
  FillOptionCombo(*this, IDC_COMBO_LW2, texts);
}

void CKsarBMOptEtcDlg::DoDataExchange(CDataExchange* pDX)
{
  CKsarBMOptPage::DoDataExchange(pDX);
  CKsarOptBMData* pOpt = GetOpt();
  // The lists are filled even when no site is set, but from here on each field needs a copy to
  // work on.
  if (!pOpt)
    return;
  // Both cap beam sizes are shown with two decimals and refuse a negative number; zero is
  // accepted. The last argument names the field.
  DDX_OptNumber(pDX, IDC_EDIT_CAP_WIDTH, pOpt->m_dCapBeamWidth, 2, EOptSign::NotNegative, "CAP BEAM 폭");
  DDX_OptNumber(pDX, IDC_EDIT_CAP_HEIGHT, pOpt->m_dCapBeamHeight, 2, EOptSign::NotNegative, "CAP BEAM 높이");
  // The id passed is the first button of the group, from which DDX_Radio finds the other one.
  DDX_Radio(pDX, IDC_RADIO_MAIN_D19, pOpt->m_nTypeCapMainRebar);
  DDX_Radio(pDX, IDC_RADIO_TIE_D13, pOpt->m_nTypeCapTieRebar);
  for (const CCheckField& c : kChecks)
    DDX_Check(pDX, static_cast<int>(c.nID), pOpt->*c.pbOn);
  DDX_Check(pDX, IDC_CHECK_FORMWORK, pOpt->m_bRakerFormwork);
  // The formwork entry is plain text and goes through DDX_Text, so no number or sign check applies
  // to it.
  DDX_Text(pDX, IDC_EDIT_FORMWORK, pOpt->m_strRakerFormwork);
  DDX_Check(pDX, IDC_CHECK_SGR, pOpt->m_bGroutingSGR);
  // Both combo indices are exchanged whether or not the grouting is checked, so switching it off
  // does not lose the choice.
  DDX_CBIndex(pDX, IDC_COMBO_SGR1, pOpt->m_nTypeGroutingSGR1);
  DDX_CBIndex(pDX, IDC_COMBO_SGR2, pOpt->m_nTypeGroutingSGR2);
  DDX_Check(pDX, IDC_CHECK_LW, pOpt->m_bGroutingLW);
  DDX_CBIndex(pDX, IDC_COMBO_LW1, pOpt->m_nTypeGroutingLW1);
  DDX_CBIndex(pDX, IDC_COMBO_LW2, pOpt->m_nTypeGroutingLW2);
  // The months are a whole number, hence DDX_OptWhole, which takes no count of decimals.
  DDX_OptWhole(pDX, IDC_EDIT_MONTHS, pOpt->m_nMonthInstrument, EOptSign::NotNegative, "계측 개월 수");
}

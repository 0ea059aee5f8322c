// The machinery page.
#include "Options/BMOptCIPDlg.h"

#include "Options/OptionNumbers.h"
#include "Options/OptionTemplate.h"

namespace
{
using O = CKsarOptBMData;
// Each row ties two edit controls to the two members they edit. RegisterTemplate and
// DoDataExchange both walk kRows, so a new kind of work needs one entry there, with its own
// control ids, and no other code.
struct CWorkRow
{
  const char* pszGroup;
  const char* pszWork;
  UINT nMachine;
  UINT nPlant;
  double O::*pdMachine;
  double O::*pdPlant;
};
// clang-format off
constexpr CWorkRow kRows[] = {
  {"흙막이벽", "C.I.P", 30093, 30094, &O::m_dMachineCIP, &O::m_dPlantCIP},
  {"흙막이벽", "S.C.W", 30095, 30096, &O::m_dMachineSCW, &O::m_dPlantSCW},
  {"그라우팅", "SGR",   30097, 30098, &O::m_dMachineSGR, &O::m_dPlantSGR},
  {"그라우팅", "L.W",   30099, 30100, &O::m_dMachineLW,  &O::m_dPlantLW},
  {"그라우팅", "JSP",   30101, 30102, &O::m_dMachineEtc, &O::m_dPlantEtc},
};
// clang-format on

void RegisterTemplate()
{
  COptionTemplate t(CKsarBMOptCIPDlg::IDD, "기계기구", 300, 262);
  int y = 6;
  t.Label("기계기구설치", 70, y, 110).Label("PLANT설치", 184, y, 110);
  y += kOptRow;
  const char* pszGroup = "";
  // A group name is drawn only where it differs from the row above, so rows of one group must stay
  // adjacent in kRows. "흙막이벽" stands beside C.I.P and is left out beside S.C.W; "그라우팅" appears
  // once, beside SGR.
  for (const CWorkRow& r : kRows)
  {
    // The CString makes this a comparison of texts; two bare const char* would compare addresses.
    if (CString(pszGroup) != r.pszGroup)
      t.Label(r.pszGroup, 8, y, 36);
    pszGroup = r.pszGroup;
    t.Label(r.pszWork, 44, y, 26);
    t.Label("시공연장(L) ÷", 70, y, 46).Edit(r.nMachine, 116, y, 30).Label("m/1회", 148, y, 30);
    t.Label("시공연장(L) ÷", 184, y, 46).Edit(r.nPlant, 230, y, 30).Label("m/1회", 262, y, 30);
    y += kOptRow;
  }
  t.Register();
}

// Names a field by its row and column, such as "C.I.P PLANT설치", because the same two column titles
// repeat on every row.
CString FieldName(const CWorkRow& r, const char* pszWhat)
{
  CString s;
  s.Format("%s %s", r.pszWork, pszWhat);
  return s;
}
} // namespace

CKsarBMOptCIPDlg::CKsarBMOptCIPDlg() : CKsarBMOptPage(IDD)
{
  RegisterTemplate();
}

void CKsarBMOptCIPDlg::DoDataExchange(CDataExchange* pDX)
{
  CKsarBMOptPage::DoDataExchange(pDX);
  CKsarOptBMData* pOpt = GetOpt();
  // Without a site copy there is nothing to bind the fields to, so neither loading nor saving
  // touches them.
  if (!pOpt)
    return;
  for (const CWorkRow& r : kRows)
  {
    DDX_OptNumber(pDX, static_cast<int>(r.nMachine), pOpt->*r.pdMachine, 0, EOptSign::NotNegative,
                  FieldName(r, "기계기구설치"));
    DDX_OptNumber(pDX, static_cast<int>(r.nPlant), pOpt->*r.pdPlant, 0, EOptSign::NotNegative,
                  FieldName(r, "PLANT설치"));
  }
}

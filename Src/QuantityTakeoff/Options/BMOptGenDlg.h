// CKsarMBOptGenDlg: the option page "출력옵션": which sites are computed and written (all, or those
// checked in the site combo), the sites per summary table, and the site's figure pages and their
// font scales. The radios change only the dialog's copy of the all-sites flag.
#pragma once

#include "Options/BMOptPage.h"

#include "Controls/CheckComboBox.h"

class CKsarMBOptGenDlg : public CKsarBMOptPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 30002;
  static constexpr UINT IDC_RADIO_ALL = 30020;
  static constexpr UINT IDC_RADIO_SELECT = 30021;
  static constexpr UINT IDC_COMBO_SITES = 30022;
  static constexpr UINT IDC_EDIT_SITES_PER_TABLE = 30025;

  CKsarMBOptGenDlg();

  // The manager's choice from the copies (the site combo refilled), then the site's values.
  void LoadPage() override;
  // The site's values, then the all-sites flag, the sites per table and the output flags rebuilt:
  // every quantity site with all sites, else the checks of the combo's items.
  BOOL SavePage() override;

  CCheckComboBox& GetSiteCombo() { return m_comboSites; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void FillSiteCombo();
  void OnRadioAll();
  void OnRadioSelect();

  CCheckComboBox m_comboSites;
};

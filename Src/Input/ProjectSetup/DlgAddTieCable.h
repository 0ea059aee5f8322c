// CDlgAddTieCable: the modal popup in which the user enters one new tie cable for the section
// database. It writes nothing itself: the material catalogue page reads m_values after OK.
#pragma once

#include "ProjectSetup/MaterialDbRecords.h"

#include "Dialog/Dialog.h"

class CKsarInputStd;

class CDlgAddTieCable : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13033;
  // The four search buttons: bearing plate, channel wale, second bearing plate, H-beam wale.
  static constexpr UINT IDC_SEARCH_PLATE1 = 14283;
  static constexpr UINT IDC_SEARCH_CHANNEL = 14292;
  static constexpr UINT IDC_SEARCH_PLATE2 = 14295;
  static constexpr UINT IDC_SEARCH_HBEAM = 14298;

  explicit CDlgAddTieCable(CWnd* pParent = nullptr);

  // The input manager, handed on to the search popup (not owned).
  void SetInputStd(CKsarInputStd* pStd) { m_pStd = pStd; }

  void DoDataExchange(CDataExchange* pDX) override;

  CTieCableValues m_values;

private:
  // The search popup in a mode; modes 1 and 3 take a non-empty choice into their wale text.
  void Search(int nMode);
  void OnSearchPlate1() { Search(0); }
  void OnSearchChannel() { Search(1); }
  void OnSearchPlate2() { Search(2); }
  void OnSearchHBeam() { Search(3); }

  CKsarInputStd* m_pStd = nullptr;
};

// CPageSortDlg: the page library's page-sort dialog on the Dialog layer: the part titles in a list,
// the selected one moved up or down, the order confirmed with OK. InstallPageSortDlg makes it the
// page library's dialog.
#pragma once

#include "Dialog/Dialog.h"

#include "Arrays.h"
#include "Controls/ListBox.h"

class CPageSortDlg : public CDialog
{
public:
  static constexpr UINT IDD = 19011;
  static constexpr UINT IDC_TITLES = 1000;
  static constexpr UINT IDC_UP = 1001;
  static constexpr UINT IDC_DOWN = 1002;

  CPageSortDlg();

  // In before DoModal, in the new order after OK.
  CStringArray m_titles;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

private:
  DECLARE_MESSAGE_MAP()
  void OnUp() { MoveSelected(-1); }
  void OnDown() { MoveSelected(1); }
  void MoveSelected(int nStep);

  CListBox m_list;
};

void InstallPageSortDlg();

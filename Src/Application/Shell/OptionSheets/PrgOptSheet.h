// CPrgOptSheet: the program-settings sheet "설정": the numbered program settings 0-6 and 15 and
// the shell's own settings (update server and product number, home page, alignment program,
// update-tool folder), each with its meaning beside it. OK writes them to the profile.
#pragma once

#include "Dialog/PropertySheet.h"

#include <memory>
#include <vector>

class CPrgOptPage : public CPropertyPage
{
public:
  CPrgOptPage();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  // Writes every value to the profile.
  void OnOK() override;

  // The values in the order of the page's fields (numbers as their texts are held in the numbers).
  std::vector<int> m_nValues;
  std::vector<double> m_dValues;
  std::vector<CString> m_strValues;

  // The number of fields, and the field of a numbered program setting (-1 for none).
  static int GetFieldCount();
  static int FieldOfEnvSetting(int n);
};

class CPrgOptSheet : public CPropertySheet
{
public:
  explicit CPrgOptSheet(CWnd* pParentWnd = nullptr);
  CPrgOptPage& GetPage() { return m_page; }

private:
  CPrgOptPage m_page;
};

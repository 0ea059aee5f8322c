// CDlgSteelPremium: the premium-rate popup of the steel tally (dialog 13071): the five allowance
// rates (percent) of a site by steel kind. OK stores them when every edit holds a number; a text that
// is not a number keeps the popup open with the number message and the rates unchanged.
#pragma once

#include "Dialog/UserDialog.h"

#include <array>

class CKsarObj;

class CDlgSteelPremium : public CUserDialog
{
public:
  static constexpr UINT IDD = 13071;
  // The edits: H-section, sheet pile, angle, channel and high-strength section.
  static constexpr std::array<UINT, 5> kEditIds = {14549, 14550, 14552, 14553, 14556};

  explicit CDlgSteelPremium(CKsarObj& site);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;

private:
  // The site's rate behind edit i.
  double& Rate(std::size_t i);

  CKsarObj& m_site;
  std::array<double, 5> m_dRates{};
};

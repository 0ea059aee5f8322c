// CDlgBoringPattern: the picker of a boring layer's soil (dialog 13050): 37 radios with the soil
// names, each beside the soil's pattern picture. It opens on the radio of the cell text, or the one
// chosen last; OK writes the chosen name into the cell text, Cancel leaves it.
#pragma once

#include "Dialog/UserDialog.h"

#include <array>

class CDlgBoringPattern : public CUserDialog
{
public:
  static constexpr UINT IDD = 13050;
  static constexpr int kPatternCount = 37;
  // The pattern pictures are bitmaps kFirstBitmapId + soil code.
  static constexpr UINT kFirstBitmapId = 14001;
  // The radios in soil-code order.
  static const std::array<UINT, kPatternCount> kRadioIds;

  CDlgBoringPattern();

  BOOL OnInitDialog() override;
  void OnOK() override;

  // The soil code of the radio selected last (0, "실트", before the first choice).
  int GetPattern() const { return m_nPattern; }

private:
  int m_nPattern = 0;
};

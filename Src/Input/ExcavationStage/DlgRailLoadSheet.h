// The two railway surcharge sheets the load tab opens from its railway rows: each shows one
// picture of a railway design reference's surcharge cases and nothing else.
#pragma once

#include "Dialog/UserDialog.h"

// A picture sheet: the popup of dialog nIDD with the caption and the picture of bitmap nBitmapID.
class CDlgRailLoadSheet : public CUserDialog
{
protected:
  CDlgRailLoadSheet(UINT nIDD, const char* pszCaption, UINT nPictureID, UINT nBitmapID);
};

class CDlgRailLoadRoadbed : public CDlgRailLoadSheet
{
public:
  static constexpr UINT IDD = 13036;
  static constexpr UINT IDC_PICTURE = 14541;
  CDlgRailLoadRoadbed();
};

class CDlgRailLoadHandbook : public CDlgRailLoadSheet
{
public:
  static constexpr UINT IDD = 13047;
  static constexpr UINT IDC_PICTURE = 14543;
  CDlgRailLoadHandbook();
};

// CDlgCrossOption: the crossing-option popup (dialog 13182): nine buttons for the nine fields around
// a strut crossing (1 2 3 before the crossing member, 4 5 6 on it, 7 8 9 after it, from the strut
// start). A number stores the site's crossing position and closes with OK; OK and Cancel change
// nothing. The stiffener and middle-pile pages open it and read the position back.
#pragma once

#include "Dialog/UserDialog.h"

#include <array>

class CKsarObj;
class CKsarInputBaseDlg;

class CDlgCrossOption : public CUserDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13182;
  static constexpr UINT kBitmapId = 20009;
  static const std::array<UINT, 9> kButtonIds;
  static constexpr const char* kRangeMessage = "교차점 배치 위치는 1에서 9 사이의 정수로 입력해 주십시오.";

  CDlgCrossOption();

  // The site whose crossing position the buttons store (not owned; null stores nothing).
  void SetSite(CKsarObj* pSite) { m_pSite = pSite; }
  // TRUE for a crossing position the program knows (1 to 9).
  static BOOL IsValidPosition(LONG nPosition) { return nPosition >= 1 && nPosition <= 9; }
  // Stores a valid position in the site; otherwise the range message, and the site keeps its own.
  static BOOL StorePosition(CKsarObj& site, LONG nPosition);

private:
  void OnButtonPosition(UINT nID);

  CKsarObj* m_pSite = nullptr;
};

// CDlgGroundConstRef: the modeless popup of ground-constant references (dialog 13049): a combo of
// sources, a tab per picture of the chosen source and the picture itself, read from the program's
// "Pic" folder. A picture that cannot be read gives a message and leaves the popup usable.
#pragma once

#include "Controls/ComboBox.h"
#include "Controls/Static.h"
#include "Controls/TabCtrl.h"
#include "Dialog/Dialog.h"

#include <memory>

inline constexpr UINT IDC_GROUND_REF_SOURCE = 14399;
inline constexpr UINT IDC_GROUND_REF_TABS = 14396;

class CDlgGroundConstRef : public CDialog
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 13049;
  static constexpr const char* kReadError = "참고문헌 이미지 읽기 에러!";
  // The picture's place in the popup's client pixels. The front end's tab row can be higher than
  // its top: the popup then lays the picture out below the row, at the same size.
  static constexpr RECT kPictureRect = {15, 20, 500, 725};

  CDlgGroundConstRef();

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // Creates the popup on the first call (no parent) and shows it.
  void ShowPopup();
  // A page's popup: made on the first call and kept by the page, then shown.
  static void ShowPopup(std::unique_ptr<CDlgGroundConstRef>& pPopup);

  int GetSource() const { return m_nSource; }
  int GetPicture() const { return m_nPicture; }
  BOOL IsLoaded() const { return m_bLoaded; }
  // The path of the picture shown; empty while none is.
  CString GetShownPicture() const { return m_bLoaded ? m_strPath : CString(); }

private:
  void OnSelchangeSource();
  LRESULT OnSelchangeTab(WPARAM wParam, LPARAM lParam);
  // The tabs "1".."n" of the current source anew, the current picture selected.
  void FillTabs();
  // The tab strip around the picture, below its tab row; the source column to its right; the
  // popup's size from both. In pixels, whatever the front end's dialog units.
  void LayOut();
  // Reads the current picture; the message when it cannot be read.
  void LoadPicture(const CString& strFile);

  CComboBox m_cbSource;
  CXTTabCtrl m_ctlTabs;
  CStatic m_picture;
  CString m_strPath;
  int m_nSource = 0;
  int m_nPicture = 0;
  BOOL m_bLoaded = FALSE;
};

// The three pages of the report options: "출력 항목" (the report items with the appendix switch),
// "기타 옵션" (the other options) and "Excel 출력환경" (font, size, rows per page, margins, the
// extension and the use-default switch). Each shows and edits the sheet's copies.
#pragma once

#include "Controls/ListCtrl.h"
#include "Dialog/PropertyPage.h"

class COutDesignItemList;
class COutDesignOptionEdit;
class COutDesignOptionSheet;

// A page of one check-box list with "전체선택" and "전체해제".
class COutDesignListPage : public CPropertyPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDC_BUTTON_ALL = 5019;
  static constexpr UINT IDC_BUTTON_NONE = 5020;

  COutDesignListPage(UINT nIDD, UINT nListID, BOOL bNumbered);

  void SetSheet(COutDesignOptionSheet* pSheet) { m_pSheet = pSheet; }
  CListCtrl& GetList() { return m_list; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The list the page edits in the sheet's copies; null without them.
  virtual COutDesignItemList* GetItems() const = 0;
  COutDesignOptionEdit* GetEdit() const;

private:
  void OnButtonAll();
  void OnButtonNone();
  void SetAllChecks(BOOL bCheck);

  COutDesignOptionSheet* m_pSheet = nullptr;
  CListCtrl m_list;
  UINT m_nListID;
  BOOL m_bNumbered;
};

class COutDesignXLPropPage : public COutDesignListPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 5004;
  static constexpr UINT IDC_LIST = 5017;
  static constexpr UINT IDC_CHECK_APPENDIX = 12000;

  COutDesignXLPropPage();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  COutDesignItemList* GetItems() const override;

private:
  void OnCheckAppendix();
};

class COutDesignXLProPage_Etc : public COutDesignListPage
{
public:
  static constexpr UINT IDD = 5002;
  static constexpr UINT IDC_LIST = 5018;

  COutDesignXLProPage_Etc();

protected:
  COutDesignItemList* GetItems() const override;
};

class COutDesignXLProPage_Exel : public CPropertyPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr UINT IDD = 5007;

  COutDesignXLProPage_Exel();

  void SetSheet(COutDesignOptionSheet* pSheet) { m_pSheet = pSheet; }

  BOOL OnInitDialog() override;

protected:
  void DoDataExchange(CDataExchange* pDX) override;

private:
  void OnCheckUseDefault();
  // Font, size, rows and margins are editable only with the use-default switch off.
  void EnableUserFields();

  COutDesignOptionSheet* m_pSheet = nullptr;
};

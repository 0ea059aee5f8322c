// COptionBase: the base of the option sheet's pages: the option tree (control 18103) over its keyed
// item set, the structure the page shows, and the page operations the sheet's moments run: page
// start, structure change (18108), "기본값" (18107), leaving the page and OK.
#pragma once

#include "Model/OptionItems.h"

#include "Dialog/PropertyPage.h"
#include "Resources/DialogTemplate.h"
#include "Tree/CustomOptions.h"
#include "Tree/CustomOptionsTreeCtrl.h"

#include <initializer_list>
#include <span>

class CGridCtrl;
class CKsarObj;
class CKsarOutDrawingOptionStd;
class COutDrawingOptionData;
struct COptionSheetContext;

// A control of a page template: id, kind, left, top, width and height in dialog units.
struct COptionControlPlace
{
  UINT nID;
  DialogItemKind kind;
  int x, y, cx, cy;
};

// Registers a page template: caption, cx by 325 dialog units, font 9 "굴림", the controls given.
void RegisterOptionTemplate(UINT nIDD, LPCTSTR caption, int cx,
                            std::initializer_list<COptionControlPlace> controls);

// A key-down of Enter or Escape, which the option sheet leaves to the focused control.
bool IsOptionSheetKey(const MSG* pMsg);

class COptionBase : public CPropertyPage
{
  DECLARE_MESSAGE_MAP()

public:
  // nPageIndex is the page's place in the sheet, stored in the root's m_nActivePage when the page
  // is activated.
  COptionBase(UINT nIDTemplate, int nPageIndex);

  // The sheet's context (not owned); given by the sheet before its window is made.
  void SetContext(COptionSheetContext* pContext) { m_pContext = pContext; }

  // The page operations: build the tree from the options, fill the grids from them, write tree
  // and grids back. Each does nothing without the page's options.
  virtual void InitTree() {}
  virtual void InitGrid() {}
  virtual void SetDataSave() {}

  // Binds the option tree.
  void DoDataExchange(CDataExchange* pDX) override;
  // Base; the page starts on the document's current structure; tree and grids filled.
  BOOL OnInitDialog() override;
  // The structure combo shown (not by the drawing-general page); the page's index stored.
  BOOL OnSetActive() override;
  // The grid entries are checked; a refused one is shown and keeps the page in front.
  BOOL OnKillActive() override;
  // Enter and Escape are not the page's dialog keys: they reach the focused control.
  BOOL IsDialogMessage(LPMSG lpMsg) override;
  // Writes the page's values back (the sheet sends the refresh once after every page's OK).
  void OnOK() override;

  int GetStructure() const { return m_nStructure; }
  int GetPageIndex() const { return m_nPageIndex; }

  CCustomOptionsTreeCtrl m_treeOption;
  CCustomOptions m_options;

protected:
  // "기본값": the page's group default on its options, then tree and grids again.
  virtual void OnDefault() {}
  // TRUE when every grid entry passes the page's checks; otherwise the first refused one has been
  // shown with its message and its cell focused.
  virtual BOOL CheckEntries() { return TRUE; }
  // Tree items deleted, InitTree and InitGrid again (pages with more grids refill them too).
  virtual void Refill();
  // Whether the page shows per-structure options (and so the structure combo).
  virtual bool UsesStructureCombo() const { return true; }
  // After the structure index changed, before the page is filled again.
  virtual void OnStructureChanged() {}

  CKsarOutDrawingOptionStd* GetOptionStd() const;
  // The record of the structure the page shows; null without one.
  COutDrawingOptionData* GetRecord() const;
  // The structure the page shows; null without one.
  CKsarObj* GetSite() const;

  // Tree building: the background and an empty item set; headings and items in order; the tree
  // built from the set.
  void BeginTree();
  void AddGroup(LPCTSTR text);
  void AddCheck(LPCTSTR key, LPCTSTR text, BOOL bOn);
  void AddRadio(LPCTSTR key, LPCTSTR text, int value, int current);
  // Check items of a flag word's table, in the order of keys (all of the table when keys is empty).
  void AddFlagChecks(std::span<const COptionItem> items, DWORD dwFlags, std::span<const LPCTSTR> keys = {});
  void EndTree();
  BOOL IsTicked(LPCTSTR key) const { return m_options.GetValue(key) != 0; }
  // The flag word of the table's items ticked in the tree, rebuilt from 0.
  DWORD TickedFlags(std::span<const COptionItem> items) const;

  // One fixed row and column, nRows rows of 20 pixels, nCols columns, the text background, and
  // "설정 항목" / "설정 값" in row 0 when bHeading.
  static void SetupGrid(CGridCtrl& grid, int nRows, int nCols, BOOL bHeading = TRUE);

  COptionSheetContext* m_pContext = nullptr;
  int m_nStructure = 0;

private:
  void OnDefaultCommand();
  void OnStructureCommand();

  const int m_nPageIndex;
};

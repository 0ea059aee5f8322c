// COptionTablePage: the option pages that are one tree of check items and one settings grid of
// named numbers (grid 18005): the tree from the page's item tables, the grid from its rows, the
// rows checked before they are written, and the write-back of both into the page's options.
#pragma once

#include "Pages/OptionBase.h"
#include "Pages/OptionGridRows.h"

#include "Grid/GridCtrl.h"

#include <vector>

// A check item shown from and written to an int field of a T (TRUE when ticked).
template <class T> struct COptionFieldItem
{
  LPCTSTR m_szKey;
  LPCTSTR m_szText;
  LONG T::*m_pField;
};

class COptionTablePage : public COptionBase
{
public:
  using COptionBase::COptionBase;

  void DoDataExchange(CDataExchange* pDX) override;
  // The tree: empty without the page's options, else the page's groups and items.
  void InitTree() override;
  // The grid: one row per settings row, labels and values in the rows' formats.
  void InitGrid() override;
  // Flag words rebuilt from the ticks, fields from the ticks, rows from the grid.
  void SetDataSave() override;

  CGridCtrl m_Grid;

protected:
  BOOL CheckEntries() override;

  // Whether the page has its options (the record of its structure, or the root).
  virtual bool HasOptions() const { return GetRecord() != nullptr; }
  // The page's groups and items, between BeginTree and EndTree.
  virtual void AddTreeItems() = 0;
  // The ticks into the page's flag words and fields.
  virtual void SaveTree() = 0;
  // The settings rows over the page's current options; empty without them.
  virtual std::vector<COptionGridRow> GetGridRows() = 0;

  template <class T> void AddFieldChecks(std::span<const COptionFieldItem<T>> items, const T& target)
  {
    for (const COptionFieldItem<T>& item : items)
      AddCheck(item.m_szKey, item.m_szText, target.*item.m_pField != 0);
  }
  template <class T> void SaveFieldChecks(std::span<const COptionFieldItem<T>> items, T& target) const
  {
    for (const COptionFieldItem<T>& item : items)
      target.*item.m_pField = IsTicked(item.m_szKey) ? TRUE : FALSE;
  }
};

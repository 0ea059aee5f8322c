// The option pages that are only their tables: sections (CDrawingOptingDanmyeon), details
// (CDrawingOptionDetail), details of the whole-project output (CDrawingOptionDetailTotal, on the
// option root) and steel materials (CDrawingOptionSteel).
#pragma once

#include "Pages/OptionTablePage.h"

class CDrawingOptingDanmyeon : public COptionTablePage
{
public:
  static constexpr int kPageIndex = 2;
  CDrawingOptingDanmyeon();

protected:
  void AddTreeItems() override;
  void SaveTree() override;
  std::vector<COptionGridRow> GetGridRows() override;
  void OnDefault() override;
};

class CDrawingOptionDetail : public COptionTablePage
{
public:
  static constexpr int kPageIndex = 3;
  CDrawingOptionDetail();

protected:
  void AddTreeItems() override;
  void SaveTree() override;
  std::vector<COptionGridRow> GetGridRows() override;
  void OnDefault() override;
};

// Edits the root; the structure combo still runs its write-back, which goes to the root.
class CDrawingOptionDetailTotal : public COptionTablePage
{
public:
  static constexpr int kPageIndex = 4;
  CDrawingOptionDetailTotal();

protected:
  bool HasOptions() const override { return GetOptionStd() != nullptr; }
  void AddTreeItems() override;
  void SaveTree() override;
  std::vector<COptionGridRow> GetGridRows() override;
  void OnDefault() override;
};

class CDrawingOptionSteel : public COptionTablePage
{
public:
  static constexpr int kPageIndex = 5;
  CDrawingOptionSteel();

protected:
  void AddTreeItems() override;
  void SaveTree() override;
  std::vector<COptionGridRow> GetGridRows() override;
  void OnDefault() override;
};

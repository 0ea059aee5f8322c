// CPelmoOptionSheet: the drawing-environment sheet over the option object's environment table:
// pages "도면층" (layer name, colour, line type), "치수 스타일" (terminator, size, text gap,
// overshoot, row pitch), "문자 스타일" (font, height, width factor) and "선 두께" (weight), each
// listing the environments by code. The pages edit a working copy; OK applies the changed
// environments or, when the option object refuses one, names it and keeps the sheet open.
#pragma once

#include "Dialog/PropertySheet.h"
#include "PelmoEnvDef.h"

#include <array>
#include <memory>

class CDrawingSetLink;
class CListBox;
class CPelmoOptionStd;
class CPelmoOptionSheet;

inline constexpr char kMsgEnvRefused[] = "도면층 이름이나 값이 올바르지 않습니다: %s";

// The four pages' kinds, in their order.
enum class EnvPageKind : int
{
  Layer = 0,
  DimStyle = 1,
  TextStyle = 2,
  Weight = 3,
};

class CPelmoEnvPage : public CPropertyPage
{
  DECLARE_MESSAGE_MAP()

public:
  static constexpr int kMaxFields = 5;

  CPelmoEnvPage(CPelmoOptionSheet& sheet, EnvPageKind kind);
  ~CPelmoEnvPage() override;

  BOOL OnInitDialog() override;
  BOOL OnKillActive() override;
  void DoDataExchange(CDataExchange* pDX) override;

  EnvPageKind GetKind() const { return m_kind; }
  // The environment shown (index in the table), -1 before the page is made.
  int GetCurrentEnv() const { return m_nCurrent; }
  // Shows environment nEnv after taking the shown one's entries; FALSE (nothing changed) when an
  // entry is not a number.
  BOOL SelectEnv(int nEnv);

  // The entries of the shown environment as the page's controls hold them.
  std::array<CString, kMaxFields> m_strText;
  std::array<double, kMaxFields> m_dValue{};
  std::array<int, kMaxFields> m_nValue{};

private:
  void OnSelChange();
  void Load(const CPelmoEnvDef& def);
  void Store(CPelmoEnvDef& def) const;
  void RefreshListLine(int nEnv);

  CPelmoOptionSheet& m_sheet;
  EnvPageKind m_kind;
  int m_nCurrent = -1;
  std::unique_ptr<CListBox> m_pList;
};

class CPelmoOptionSheet : public CPropertySheet
{
public:
  // Pages whose bit is set in dwPageSet (bit n: page n; 65519 shows all four), opening on
  // nFirstPage, under the caption. Neither object is owned; pDrawings may be null.
  CPelmoOptionSheet(CPelmoOptionStd& option, DWORD dwPageSet, int nFirstPage, CDrawingSetLink* pDrawings,
                    LPCTSTR pszCaption = "도면층");
  ~CPelmoOptionSheet() override;

  // The working copy the pages edit.
  CPelmoEnvTable& GetWorkingTable() { return m_table; }
  CPelmoEnvPage* GetEnvPage(EnvPageKind kind) const;

  // Applies every changed environment through the option object, all or none: TRUE when applied
  // (then the drawing set marks every page modified), FALSE after the refusal message.
  BOOL ApplyChanges();
  void OnOK() override;

private:
  CPelmoOptionStd& m_option;
  CDrawingSetLink* m_pDrawings;
  CPelmoEnvTable m_table;
  std::array<std::unique_ptr<CPelmoEnvPage>, 4> m_pages;
};

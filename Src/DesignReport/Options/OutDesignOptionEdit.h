// COutDesignOptionEdit: what the option sheet edits, as copies: the two switch lists, the
// appendix switch and the spreadsheet environment with its texts as the pages show them. OK
// checks every field and stores the copies into the manager and the project root; a refused
// field names itself and its message, keeps its text and stores nothing; Cancel is dropping the
// object.
#pragma once

#include "Root/OutDesignItemList.h"

#include "String.h"
#include "Types.h"

#include <optional>

class CKsarOutDesignStd;

// The controls of the environment page.
enum class EOptionField : UINT
{
  Extension = 5029,
  Font = 5022,
  Size = 5023,
  RowsPerPage = 12001,
  TopMargin = 5025,
  BottomMargin = 5026,
  LeftMargin = 5027,
  RightMargin = 5028,
  UseDefault = 5024,
};

struct COptionRefusal
{
  EOptionField field;
  CString strMessage;
};

class COutDesignOptionEdit
{
public:
  static constexpr int kMinRows = 10;
  static constexpr int kMaxRows = 200;

  // Copies of the manager's lists and appendix switch and of the root's environment; with the
  // use-default switch on, the built-in font, size and margins are shown (the root is unchanged).
  explicit COutDesignOptionEdit(const CKsarOutDesignStd& std);

  // "Norvik 기본설정 사용": on also shows the built-in font "굴림체", size 9, margins "0.0" and 46 rows.
  void ClickUseDefault(BOOL bOn);
  // "전체선택" / "전체해제" of the report items (bEtc FALSE) or the other options.
  void SetAll(BOOL bEtc, BOOL bCheck);
  // The first refused field, or none.
  std::optional<COptionRefusal> Check() const;
  // OK: the check, then (when nothing is refused) the lists, the appendix switch and the
  // environment are stored. The refusal when one is found; nothing is stored then.
  std::optional<COptionRefusal> Store(CKsarOutDesignStd& std) const;

  COutDesignItemList m_items;
  COutDesignItemList m_etc;
  BOOL m_bAppendix = TRUE;
  BOOL m_bUseDefault = TRUE;
  int m_nExtension = 1; // 0 "*.xls", 1 "*.xlsx"
  CString m_strFont;
  int m_nSizeIndex = 9; // the size list "0" .. "20"
  CString m_strRowsPerPage;
  CString m_strMargin[4]; // top, bottom, left, right, as "%.1f"
};

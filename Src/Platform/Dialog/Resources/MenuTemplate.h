// Menu resources as a library registers them: a bar of pop-ups whose items carry an id, a text and
// flags, with separators and nested pop-ups; and the MF_/TPM_ flag values of the menu calls.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

// clang-format off
inline constexpr UINT MF_STRING       = 0x0000;
inline constexpr UINT MF_ENABLED      = 0x0000;
inline constexpr UINT MF_UNCHECKED    = 0x0000;
inline constexpr UINT MF_BYCOMMAND    = 0x0000;
inline constexpr UINT MF_GRAYED       = 0x0001;
inline constexpr UINT MF_DISABLED     = 0x0002;
inline constexpr UINT MF_CHECKED      = 0x0008;
inline constexpr UINT MF_POPUP        = 0x0010;
inline constexpr UINT MF_BYPOSITION   = 0x0400;
inline constexpr UINT MF_SEPARATOR    = 0x0800;

inline constexpr UINT TPM_LEFTALIGN   = 0x0000;
inline constexpr UINT TPM_TOPALIGN    = 0x0000;
inline constexpr UINT TPM_LEFTBUTTON  = 0x0000;
inline constexpr UINT TPM_RIGHTBUTTON = 0x0002;
inline constexpr UINT TPM_CENTERALIGN = 0x0004;
inline constexpr UINT TPM_RIGHTALIGN  = 0x0008;
inline constexpr UINT TPM_VCENTERALIGN = 0x0010;
inline constexpr UINT TPM_BOTTOMALIGN = 0x0020;
inline constexpr UINT TPM_NONOTIFY    = 0x0080;
inline constexpr UINT TPM_RETURNCMD   = 0x0100;
// clang-format on

// One item of a menu resource: a command (id and text), a separator (MF_SEPARATOR) or a pop-up
// (MF_POPUP with its items). MF_GRAYED, MF_DISABLED and MF_CHECKED give the item's first state.
struct CMenuTemplateItem
{
  UINT nFlags = MF_STRING;
  UINT nID = 0;
  CString strText;
  std::vector<CMenuTemplateItem> popup;

  friend bool operator==(const CMenuTemplateItem&, const CMenuTemplateItem&) = default;
};

// A command item, a separator and a pop-up, for readable resource tables.
inline CMenuTemplateItem MenuCommand(UINT id, const CString& text, UINT flags = MF_STRING)
{
  return {flags, id, text, {}};
}
inline CMenuTemplateItem MenuSeparator() { return {MF_SEPARATOR, 0, CString(), {}}; }
inline CMenuTemplateItem MenuPopup(const CString& text, std::vector<CMenuTemplateItem> items)
{
  return {MF_POPUP, 0, text, std::move(items)};
}

// A menu resource: its id and the items of its bar (usually pop-ups).
struct CMenuTemplate
{
  UINT nID = 0;
  std::vector<CMenuTemplateItem> items;

  friend bool operator==(const CMenuTemplate&, const CMenuTemplate&) = default;
};

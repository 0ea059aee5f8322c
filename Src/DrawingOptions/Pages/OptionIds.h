// The template, control and image ids of the option sheet and its pages.
#pragma once

#include "Types.h"

// clang-format off
// Page templates, in the sheet's page order.
inline constexpr UINT IDD_OPTION_COMMON       = 18000; // "도면 일반"
inline constexpr UINT IDD_OPTION_GENERAL      = 18001; // "일반도"
inline constexpr UINT IDD_OPTION_DANMYEON     = 18003; // "단면도"
inline constexpr UINT IDD_OPTION_DETAIL       = 18002; // "상세도"
inline constexpr UINT IDD_OPTION_DETAIL_TOTAL = 18008; // "상세도(전체출력시)"
inline constexpr UINT IDD_OPTION_STEEL        = 18004; // "강재재료"
inline constexpr UINT IDD_OPTION_PYOJUN       = 18009; // "표준도"

// Controls of the pages.
inline constexpr UINT IDC_OPTION_GRID         = 18005; // the settings grid of most pages
inline constexpr UINT IDC_OPTION_GRID_COMMON  = 18101; // the drawing-general page's settings grid
inline constexpr UINT IDC_OPTION_GRID_SECOND  = 18102; // plan rotation, title block or placements
inline constexpr UINT IDC_OPTION_TREE         = 18103;

// Controls the sheet adds under the pages.
inline constexpr UINT IDC_OPTION_SAVE         = 18104; // "저장"
inline constexpr UINT IDC_OPTION_LOAD         = 18106; // "불러오기"
inline constexpr UINT IDC_OPTION_DEFAULT      = 18107; // "기본값"
inline constexpr UINT IDC_OPTION_STRUCTURE    = 18108; // the structure combo

// Tree images.
inline constexpr int IDB_OPTION_CHECK_OFF     = 18109;
inline constexpr int IDB_OPTION_CHECK_ON      = 18110;
inline constexpr int IDB_OPTION_GROUP         = 18111;
inline constexpr int IDB_OPTION_RADIO_OFF     = 18112;
inline constexpr int IDB_OPTION_RADIO_ON      = 18113;

// The background of the trees and of the grids' text cells.
inline constexpr COLORREF kOptionBackground   = 0xFFFAFD;
inline constexpr int kOptionRowHeight         = 20; // pixels
// clang-format on

// The terrain mesh library's resources: the templates of its dialogs and the layer tree's context
// menu, entered into the program's resource table by RegisterTesselaResources.
#pragma once

#include "Types.h"

// Dialog templates.
inline constexpr UINT IDD_MESH_ALIGNMENT_DLG = 2999;
inline constexpr UINT IDD_MESH_MEASURE_DLG = 3001;
inline constexpr UINT IDD_MESH_PREVIEW_DLG = 3014;
// The layer tree's context menu: pop-up 0 with a caret row, pop-up 1 without.
inline constexpr UINT IDR_MENU_OBJLT = 3003;

// Alignment mesh dialog.
inline constexpr UINT IDC_EDIT_STA_START = 3000;
inline constexpr UINT IDC_EDIT_LENGTH = 3001;
inline constexpr UINT IDC_EDIT_WIDTH = 3002;
inline constexpr UINT IDC_EDIT_MESH_SIZE = 3003;
inline constexpr UINT IDC_STATIC_STATION = 3004;
inline constexpr UINT IDC_BUTTON_CREATE_GENERAL = 3005;
inline constexpr UINT IDC_COMBO_LINE = 3006;
inline constexpr UINT IDC_BUTTON_CREATE_NORMAL = 3007;
inline constexpr UINT IDC_BUTTON_OPEN_LINE = 3;

// Measure dialog.
inline constexpr UINT IDC_BUTTON_PREV_STA = 3009;
inline constexpr UINT IDC_BUTTON_NEXT_STA = 3010;
inline constexpr UINT IDC_CHECK_PREVIEW = 3012;
inline constexpr UINT IDC_CHECK_VERTICAL = 3013;
inline constexpr UINT IDC_CHECK_WALKING = 3014;
inline constexpr UINT IDC_EDIT_PLANE_WIDTH = 3015;
inline constexpr UINT IDC_SLIDER_STATION = 3016;
inline constexpr UINT IDC_EDIT_EYE_DISTANCE = 3017;

// Preview dialog: its canvas view.
inline constexpr UINT IDC_PREVIEW_VIEW = 3013;

// Layer tree commands.
inline constexpr UINT ID_OBJLT_SELECT = 32771;
inline constexpr UINT ID_OBJLT_GENERATEALL = 32772;
inline constexpr UINT ID_OBJLT_DELETE = 32774;
inline constexpr UINT ID_OBJLT_FITAREA_SELECTED = 32776;
inline constexpr UINT ID_OBJLT_CULLING_PLANE = 32778;
inline constexpr UINT ID_OBJLT_CHECKON = 32779;
inline constexpr UINT ID_OBJLT_RETURNORGCOLOR = 32780;
inline constexpr UINT ID_OBJLT_CHECKOFF = 32781;
inline constexpr UINT ID_OBJLT_MGCLSTNUM_SELECTED = 32782;
inline constexpr UINT ID_OBJ_RENEW_COUNT = 32783;

// Enters the templates and the menu; calling it again changes nothing.
void RegisterTesselaResources();

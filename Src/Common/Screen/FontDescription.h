// Font descriptions: what the program asks of a screen font, without any toolkit; the GUI layer
// makes the toolkit's font from it.
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>

// clang-format off
enum class FontCharSet : std::int32_t { Default = 0 };
enum class FontOutputPrecision : std::int32_t { Default = 0, Device = 1 };
enum class FontClipPrecision : std::int32_t { Default = 0, LeftHandAngles = 1 }; // angles turn with the axes
enum class FontQuality : std::int32_t { Default = 0 };
enum class FontPitch : std::int32_t { Default = 0 };
// clang-format on

// The largest face name in CP949 bytes (a 32-byte field with its terminating zero).
inline constexpr int kFontFaceBytes = 31;

struct CFontDescription
{
  CString m_strFaceName;
  int m_nHeight = 0;  // character height in logical units (pixels)
  int m_nWidth = 0;   // average character width; 0 lets the font choose
  int m_nWeight = 0;  // 100 thin ... 400 normal ... 700 bold
  int m_nEscapement = 0;
  int m_nOrientation = 0;
  BOOL m_bItalic = FALSE;
  BOOL m_bUnderline = FALSE;
  BOOL m_bStrikeOut = FALSE;
  FontCharSet m_eCharSet = FontCharSet::Default;
  FontOutputPrecision m_eOutputPrecision = FontOutputPrecision::Default;
  FontClipPrecision m_eClipPrecision = FontClipPrecision::Default;
  FontQuality m_eQuality = FontQuality::Default;
  FontPitch m_ePitch = FontPitch::Default;

  friend bool operator==(const CFontDescription&, const CFontDescription&) = default;
};

// An upright font of the face (cut to whole characters within 31 CP949 bytes), height, width and
// weight: no escapement, not italic, underlined or struck out, default character set, quality and
// pitch, device output precision, clipping with left-hand angles.
CFontDescription CreateFontByFace(const CString& face, int height, int width, int weight);
// CreateFontByFace(face, height, height / 2 (towards zero), 100): the half-width font of the
// drawing-option sheet.
CFontDescription CreateFontHalfWidth(const CString& face, int height);

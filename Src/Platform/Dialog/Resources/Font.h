// CFont: a screen font held as Common's CFontDescription, which the front end realises; windows
// take fonts by pointer (SetFont) and the text metrics of the layer read the description.
#pragma once

#include "Screen/FontDescription.h"

#include <optional>

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

class CFont
{
public:
  // A font of the face at nPointSize tenths of a point: the height is the point size at 96
  // pixels per inch (90 → 12 pixels), normal weight, the face cut to 31 CP949 bytes.
  // FALSE when this object already holds a font.
  BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName);
  // A font of the description given; FALSE for null or when this object already holds a font.
  BOOL CreateFontIndirect(const CFontDescription* lpLogFont);
  BOOL DeleteObject();
  // Copies the description; FALSE (nothing copied) without a font.
  BOOL GetLogFont(CFontDescription* pLogFont) const;
  // The description, null without a font.
  const CFontDescription* GetDescription() const { return m_font ? &*m_font : nullptr; }

private:
  std::optional<CFontDescription> m_font;
};

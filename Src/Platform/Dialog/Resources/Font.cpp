// CFont: point fonts and fonts from a description.
#include "Resources/Font.h"

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName)
{
  if (m_font)
    return FALSE;
  // Tenths of a point to pixels at 96 per inch, rounded to the nearest pixel.
  const int height = (nPointSize * 96 + 360) / 720;
  CFontDescription font = CreateFontByFace(lpszFaceName ? lpszFaceName : "", height, 0, FW_NORMAL);
  font.m_eOutputPrecision = FontOutputPrecision::Default;
  font.m_eClipPrecision = FontClipPrecision::Default;
  m_font = font;
  return TRUE;
}

BOOL CFont::CreateFontIndirect(const CFontDescription* lpLogFont)
{
  if (m_font || !lpLogFont)
    return FALSE;
  m_font = *lpLogFont;
  return TRUE;
}

BOOL CFont::DeleteObject()
{
  if (!m_font)
    return FALSE;
  m_font.reset();
  return TRUE;
}

BOOL CFont::GetLogFont(CFontDescription* pLogFont) const
{
  if (!m_font || !pLogFont)
    return FALSE;
  *pLogFont = *m_font;
  return TRUE;
}

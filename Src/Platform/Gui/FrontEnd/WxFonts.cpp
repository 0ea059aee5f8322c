// The face map and the toolkit fonts made from templates and descriptions.
#include "WxFonts.h"

#include <wx/font.h>
#include <wx/fontenum.h>

#include <array>
#include <iostream>
#include <set>
#include <string_view>

namespace
{
// Turns the face names a program asks for into faces that are installed, and builds toolkit fonts
// from them. Both font makers go through MapFontFace, which looks in the table first, then tries
// one fallback face, and finally returns an empty name that leaves the choice to the toolkit. The
// dialog font is made once and also supplies the size for descriptions that have no height.
struct CFaceMapping
{
  std::string_view from;
  std::string_view to;
};

// clang-format off
constexpr std::array kFaceMap{
    CFaceMapping{"굴림", "NanumGothic"},          CFaceMapping{"돋움", "NanumGothic"},
    CFaceMapping{"Gulim", "NanumGothic"},         CFaceMapping{"Dotum", "NanumGothic"},
    CFaceMapping{"굴림체", "NanumGothicCoding"},  CFaceMapping{"돋움체", "NanumGothicCoding"},
    CFaceMapping{"GulimChe", "NanumGothicCoding"}, CFaceMapping{"DotumChe", "NanumGothicCoding"},
    CFaceMapping{"바탕", "NanumMyeongjo"},        CFaceMapping{"Batang", "NanumMyeongjo"},
    CFaceMapping{"System", "NanumGothic"},        CFaceMapping{"MS Shell Dlg", "NanumGothic"},
    CFaceMapping{"MS Shell Dlg 2", "NanumGothic"}, CFaceMapping{"MS Sans Serif", "NanumGothic"},
    CFaceMapping{"Tahoma", "NanumGothic"},        CFaceMapping{"", "NanumGothic"},
};
// clang-format on

constexpr const char* kCjkFallback = "Noto Sans CJK KR";

bool HasFace(const CString& face) { return wxFontEnumerator::IsValidFacename(wxString::FromUTF8(face.GetString())); }

// One warning per face that could not be shown as asked.
void WarnOnce(const CString& face, const CString& used)
{
  // Lives as long as the program; insert reports true only the first time a name is added.
  static std::set<std::string> warned;
  if (warned.insert(face.str()).second)
    std::cerr << "font: face \"" << face.str() << "\" is not installed; using "
              << (used.IsEmpty() ? std::string("the toolkit's default font") : "\"" + used.str() + "\"") << "\n";
}
} // namespace

CString MapFontFace(const CString& face)
{
  // The table is consulted before the check for installed faces, so "Tahoma" becomes NanumGothic
  // even where Tahoma is installed. A face not in the table is tried under its own name.
  CString wanted = face;
  for (const CFaceMapping& m : kFaceMap)
    if (face.str() == m.from)
      wanted = CString(std::string(m.to).c_str());
  if (HasFace(wanted))
    return wanted;
  const CString fallback = HasFace(kCjkFallback) ? CString(kCjkFallback) : CString();
  // Names the mapped face, so several requested faces that map to the same missing one give a
  // single warning.
  WarnOnce(wanted, fallback);
  return fallback;
}

wxFont MakeTemplateFont(const CString& face, int nPoints)
{
  wxFontInfo info(nPoints > 0 ? nPoints : 9);
  const CString mapped = MapFontFace(face);
  if (!mapped.IsEmpty())
    info.FaceName(wxString::FromUTF8(mapped.GetString()));
  return wxFont(info);
}

const wxFont& GetDialogFont()
{
  // Built on the first call, which must come after the toolkit has started; the reference stays
  // valid from then on.
  static const wxFont font = MakeTemplateFont("굴림", 9);
  return font;
}

wxFont MakeWxFont(const CFontDescription& d)
{
  // Negative heights are character heights; both are taken as the pixel height here.
  const int height = d.m_nHeight < 0 ? -d.m_nHeight : d.m_nHeight;
  // Heights of -12 and 12 both give 12 pixels, with the width left to the toolkit; 0 takes the
  // dialog font's point size.
  wxFontInfo info = height > 0 ? wxFontInfo(wxSize(0, height)) : wxFontInfo(GetDialogFont().GetPointSize());
  const CString mapped = MapFontFace(d.m_strFaceName);
  if (!mapped.IsEmpty())
    info.FaceName(wxString::FromUTF8(mapped.GetString()));
  // 700 is bold and 300 light, while 400 and an unset 0 keep the normal weight.
  if (d.m_nWeight >= 600)
    info.Bold();
  else if (d.m_nWeight > 0 && d.m_nWeight < 350)
    info.Light();
  info.Italic(d.m_bItalic != FALSE).Underlined(d.m_bUnderline != FALSE).Strikethrough(d.m_bStrikeOut != FALSE);
  return wxFont(info);
}

// Text and rectangle conversions between the dialog layer (UTF-8 CString, CRect) and the toolkit.
#pragma once

#include "String.h"
#include "Window/Geometry.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

inline wxString ToWx(const CString& text) { return wxString::FromUTF8(text.GetString()); }
inline CString FromWx(const wxString& text) { return CString(text.utf8_str().data()); }
inline wxRect ToWx(const CRect& r) { return {r.left, r.top, r.Width(), r.Height()}; }

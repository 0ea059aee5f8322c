// Labels and pictures on screen.
#include "FrontEnd/WxImages.h"
#include "FrontEnd/WxText.h"
#include "Peers/StandardPeers.h"
#include "Controls/Static.h"
#include "Resources/Bitmap.h"

#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace
{
// Realises a CStatic as one of two wx widgets: a wxStaticBitmap when the style type is SS_BITMAP
// or the label has a picture, otherwise a wxStaticText. MakeWidget makes that choice while the
// peer is being built. The peer's overrides later recover it with dynamic_cast, so a change of
// text acts only on the text widget and a change of picture only on the bitmap widget.
bool IsPicture(const CStatic& label) { return (label.GetStyle() & SS_TYPEMASK) == SS_BITMAP || label.HasPicture(); }

// The type is a number inside SS_TYPEMASK, not a set of flags, so it is masked out and compared
// whole, while SS_SUNKEN is tested as a bit of its own. SS_RIGHT with SS_SUNKEN gives
// wxST_NO_AUTORESIZE, wxALIGN_RIGHT and wxBORDER_SUNKEN together.
long TextStyle(DWORD style)
{
  // Without this flag wxStaticText would resize itself to fit each new text and leave the size it
  // was given.
  long wxStyle = wxST_NO_AUTORESIZE;
  switch (style & SS_TYPEMASK)
  {
  case SS_CENTER: wxStyle |= wxALIGN_CENTRE_HORIZONTAL; break;
  case SS_RIGHT: wxStyle |= wxALIGN_RIGHT; break;
  case SS_BLACKFRAME:
  case SS_ETCHEDFRAME: wxStyle |= wxBORDER_THEME; break;
  default: wxStyle |= wxALIGN_LEFT; break;
  }
  if (style & SS_SUNKEN)
    wxStyle |= wxBORDER_SUNKEN;
  return wxStyle;
}

wxBitmap PictureOf(const CStatic& label)
{
  // The first source that is set wins: a bitmap held by the label, then its picture file, then the
  // resource ID.
  if (HBITMAP hBitmap = label.GetBitmap())
    return MakeWxBitmap(*hBitmap);
  if (!label.GetPictureFile().IsEmpty())
  {
    HBITMAP__ picture;
    picture.strFile = label.GetPictureFile();
    return MakeWxBitmap(picture);
  }
  return MakeResourceBitmap(label.GetBitmapID());
}

wxWindow* MakeWidget(CStatic& label, wxWindow* pParent)
{
  if (IsPicture(label))
    return new wxStaticBitmap(pParent, wxID_ANY, PictureOf(label), wxDefaultPosition, wxDefaultSize,
                              (label.GetStyle() & SS_SUNKEN) ? wxBORDER_SUNKEN : 0);
  CString text;
  label.GetWindowText(text);
  return new wxStaticText(pParent, wxID_ANY, ToWx(text), wxDefaultPosition, wxDefaultSize, TextStyle(label.GetStyle()));
}

class CStaticPeer : public CWxPeer
{
public:
  // MakeWidget runs before the base is constructed, so it is a free function working on the label
  // and touches no member of the peer.
  CStaticPeer(CStatic& label, wxWindow* pParent) : CWxPeer(label, MakeWidget(label, pParent)) {}

protected:
  void OnTextChanged() override
  {
    if (dynamic_cast<wxStaticText*>(GetWidget()))
      CWxPeer::OnTextChanged();
  }
  void OnContentChanged() override
  {
    if (auto* pBitmap = dynamic_cast<wxStaticBitmap*>(GetWidget()))
    {
      CPushScope push(*this);
      pBitmap->SetBitmap(PictureOf(static_cast<CStatic&>(GetWnd())));
    }
  }
  void ApplyGeometry() override
  {
    CWxPeer::ApplyGeometry();
    // A centred picture sits in the middle of the model's rectangle.
    auto* pBitmap = dynamic_cast<wxStaticBitmap*>(GetWidget());
    if (pBitmap && (GetWnd().GetStyle() & SS_CENTERIMAGE))
      pBitmap->SetScaleMode(wxStaticBitmap::Scale_None);
  }
};
} // namespace

std::unique_ptr<CWxPeer> MakeStaticPeer(CStatic& label, wxWindow* pParent)
{
  return std::make_unique<CStaticPeer>(label, pParent);
}

// The images of the tree controls: a model image list as the toolkit's, and the two check-box
// state images (clear, ticked) of trees with check boxes.
#pragma once

#include <wx/imaglist.h>

#include <memory>

class CImageList;
class wxWindow;

// The images of the list, cut from their picture strips with their mask colour; an image whose
// picture is missing is an empty (transparent) one of the list's size. nullptr for no list.
std::unique_ptr<wxImageList> MakeWxImageList(const CImageList* pList);
// The clear and the ticked check box of the toolkit's theme, for a window's state images.
std::unique_ptr<wxImageList> MakeCheckStateImages(wxWindow* pWindow);

// CDlgPicture: the anchor-length picture popup (dialog 13072): a section through the wall with an
// inclined anchor naming its free length (failure-plane and safety distances), anchorage length
// and head extra length, and an OK button. It has no other behaviour.
#pragma once

#include "StructureLayout/AnchorPicture.h"

#include "Dialog/UserDialog.h"

class CDlgPicture : public CUserDialog
{
public:
  static constexpr UINT IDD = 13072;
  static constexpr UINT kBitmapId = kAnchorPictureBitmap;
  // The picture's size in pixels.
  static constexpr int kPictureWidth = kAnchorPictureWidth, kPictureHeight = kAnchorPictureHeight;

  CDlgPicture();
};

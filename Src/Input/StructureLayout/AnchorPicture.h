// The anchor-length picture of the support placement page: its bitmap id and size in pixels, shared
// by the popup that shows it and the build-time tool that draws it.
#pragma once

inline constexpr unsigned kAnchorPictureBitmap = 14081;
inline constexpr int kAnchorPictureWidth = 530;
inline constexpr int kAnchorPictureHeight = 400;

// The quick-input wizard's pictures of the three site types: their program files and size in pixels,
// shared by the site list page that shows them and the build-time tool that draws them.
#pragma once

inline constexpr int kSitePictureWidth = 420;
inline constexpr int kSitePictureHeight = 300;
// By site type: one-sided, two-sided, pier.
inline constexpr const char* kSitePictureFiles[] = {"Pic\\Single.jpg", "Pic\\Double.jpg", "Pic\\Pier.jpg"};

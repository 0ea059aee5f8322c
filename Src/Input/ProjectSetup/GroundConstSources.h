// The sources of the ground-constant reference popup: the name shown in its combo, the number of
// pictures and the picture file's name pattern (%d: the picture number from 1). The popup and the
// build-time tool that draws the pictures read the same table.
#pragma once

#include "String.h"

#include <array>

struct CGroundConstSource
{
  const char* pszName;
  int nPictures;
  const char* pszFile;
};

// clang-format off
inline constexpr std::array<CGroundConstSource, 8> kGroundConstSources = {{
    {"가설공사 표준시방서 (2006)",  1, "가설1.bmp"},
    {"도로교 설계기준 (하부구조)",  5, "도설%d.bmp"},
    {"지하철 설계기준 (7호선)",     1, "지설%d.bmp"},
    {"철도 설계 기준 (노반편)",     3, "철설노%d.bmp"},
    {"철도 설계 편람 (Ⅷ)",        7, "철설편%d.bmp"},
    {"흙막이 공학 (구미)",         10, "흙막이%d.bmp"},
    {"DAVOR 메뉴얼",                8, "davor_%d.bmp"},
    {"구조물 기초설계",             4, "구기%d.bmp"},
}};
// clang-format on

// The file name of picture nPicture (from 0) of source nSource; empty outside the table.
inline CString GroundConstPictureFile(int nSource, int nPicture)
{
  if (nSource < 0 || nSource >= static_cast<int>(kGroundConstSources.size()))
    return CString();
  const CGroundConstSource& source = kGroundConstSources[static_cast<std::size_t>(nSource)];
  if (nPicture < 0 || nPicture >= source.nPictures)
    return CString();
  CString strNumber;
  strNumber.Format("%d", nPicture + 1);
  CString strFile(source.pszFile);
  strFile.Replace("%d", strNumber);
  return strFile;
}

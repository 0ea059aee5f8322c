// The titles of the seven drawing categories (the page-manager part titles).
#pragma once

// clang-format off
inline constexpr const char* kCategoryCubicEffect = "조감도";
inline constexpr const char* kCategoryContents    = "표지목차";
inline constexpr const char* kCategoryGeneral     = "일반도";
inline constexpr const char* kCategoryDanmyun     = "단면도";
inline constexpr const char* kCategoryDetail      = "상세도";
inline constexpr const char* kCategoryBM          = "재료표";
inline constexpr const char* kCategoryPyojun      = "표준도";
// clang-format on

// Numbered symbol rows and cross-section element names.
#include "Symbols/Symbols.h"

#include <iterator>

namespace {

struct SymbolRow
{
  char32_t first; // code point of symbol 1
  int count;
};

// clang-format off
constexpr SymbolRow kSymbolRows[] = {
  {U'\u2460', 15}, // ① ... ⑮
  {U'\u24D0', 26}, // ⓐ ... ⓩ
  {U'\u249C', 26}, // ⒜ ... ⒵
  {U'\u326E', 14}, // ㉮ ... ㉻
  {U'\u3260', 14}, // ㉠ ... ㉭
  {U'\u3200', 14}, // ㈀ ... ㈍
};

constexpr const char* kRoadElements[] = {
  "차도", "방호벽", "중분대", "중분대1/2", "보도", "보차도 경계석", "방음벽 기초", "흙막이벽", "난간기초", "다이크",
};
constexpr const char* kBridgeElements[] = {
  "없음", "연석", "자갈막이(철근)", "자갈막이(무근)", "교측보도", "직결식도상", "자갈도상", "연석+보도", "통신구",
  "통신구+보도", "다이크",
};
// clang-format on

// UTF-8 of a code point of the Basic Multilingual Plane above U+07FF (three bytes).
CString Utf8Of(char32_t c)
{
  CString text;
  text += static_cast<char>(0xE0 | (c >> 12));
  text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  text += static_cast<char>(0x80 | (c & 0x3F));
  return text;
}

template <std::size_t N>
CString NameAt(const char* const (&names)[N], int index)
{
  return index >= 0 && index < static_cast<int>(N) ? CString(names[index]) : CString();
}

template <std::size_t N>
int IndexOf(const char* const (&names)[N], const CString& name)
{
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i])
      return static_cast<int>(i);
  return -1;
}

} // namespace

CString GetStringSymbol(int n, int row)
{
  if (row >= 0 && row < static_cast<int>(std::size(kSymbolRows)) && n >= 1 && n <= kSymbolRows[row].count)
    return Utf8Of(kSymbolRows[row].first + static_cast<char32_t>(n - 1));
  CString text;
  text.Format("%d", n);
  return text;
}

CString GetRoadElementName(int index, BOOL bridge)
{
  return bridge ? NameAt(kBridgeElements, index) : NameAt(kRoadElements, index);
}

int GetRoadElementIndex(const CString& name, BOOL bridge)
{
  return bridge ? IndexOf(kBridgeElements, name) : IndexOf(kRoadElements, name);
}

// CRgbaImage: a captured picture, 32-bit RGBA, rows from the top, whatever the screen's depth.
#pragma once

#include <cstdint>
#include <vector>

struct CRgbaImage
{
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<std::uint8_t> m_pixels; // m_nWidth * m_nHeight * 4 bytes

  bool IsEmpty() const { return m_nWidth <= 0 || m_nHeight <= 0; }
  void Reset()
  {
    m_nWidth = m_nHeight = 0;
    m_pixels.clear();
  }
  // The pixel's bytes (red, green, blue, alpha); x from the left, y from the top.
  const std::uint8_t* At(int x, int y) const { return &m_pixels[(static_cast<size_t>(y) * m_nWidth + x) * 4]; }
};

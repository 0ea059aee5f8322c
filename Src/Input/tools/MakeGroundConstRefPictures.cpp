// Writes the pictures of the ground-constant reference popup "Pic/<file>.bmp" at build time: one
// title card per picture of every source, naming the source and the table's number. They are
// 16-grey BMP files of the popup's picture area.
#include "ProjectSetup/GroundConstSources.h"

#include "CanvasRender.h"
#include "SaveFile.h"
#include "Skedra/Skedra.h"

#include <array>
#include <cstdint>
#include <exception>
#include <iostream>
#include <vector>

namespace
{
// The popup's picture area in pixels; drawing units are pixels, y upwards.
constexpr int kWidth = 485;
constexpr int kHeight = 705;
constexpr int kGreys = 16;
constexpr int kLumaWeights = 1000; // 299 + 587 + 114, the grey weights of red, green and blue

void CentreText(CSkedra& canvas, double y, double height, const CString& text)
{
  canvas.SetTextHeight(height);
  canvas.SetTextAlignHorz(1);
  canvas.TextOut(kWidth / 2.0, y, text);
}

CSkedra DrawCard(int nSource, int nPicture)
{
  const CGroundConstSource& source = kGroundConstSources[static_cast<std::size_t>(nSource)];
  CSkedra canvas;
  canvas.Rectangle(4.0, 4.0, kWidth - 5.0, kHeight - 5.0);
  canvas.Rectangle(8.0, 8.0, kWidth - 9.0, kHeight - 9.0);
  canvas.SetLineColor(9);
  canvas.RectSolid(8.0, kHeight - 90.0, kWidth - 9.0, kHeight - 9.0);
  canvas.SetLineColor(-1);
  CentreText(canvas, kHeight - 60.0, 24.0, "지반정수 참고문헌");
  CentreText(canvas, kHeight - 170.0, 22.0, source.pszName);
  CString strTable;
  strTable.Format("참고표 %d", nPicture + 1);
  CentreText(canvas, kHeight / 2.0 + 20.0, 44.0, strTable);
  CString strCount;
  strCount.Format("( %d / %d )", nPicture + 1, source.nPictures);
  CentreText(canvas, kHeight / 2.0 - 30.0, 18.0, strCount);
  canvas.Rectangle(40.0, 110.0, kWidth - 41.0, 220.0);
  CentreText(canvas, 180.0, 14.0, "이 그림은 참고문헌의 출처와 표 번호를 알리는 안내입니다.");
  CentreText(canvas, 150.0, 14.0, "지반정수의 값은 해당 문헌의 원문 표를 참고하십시오.");
  CentreText(canvas, 30.0, 12.0, GroundConstPictureFile(nSource, nPicture));
  return canvas;
}

void PutLe(std::vector<BYTE>& out, std::uint32_t v, int nBytes)
{
  for (int i = 0; i < nBytes; ++i)
    out.push_back(static_cast<BYTE>((v >> (8 * i)) & 0xFF));
}

// RGBA pixels (rows from the top) as a 4-bit BMP of 16 greys (rows from the bottom).
std::vector<BYTE> EncodeGreyBmp(const std::vector<BYTE>& rgba, int nWidth, int nHeight)
{
  const std::uint32_t stride = (static_cast<std::uint32_t>(nWidth) * 4 + 31) / 32 * 4;
  const std::uint32_t pixelOffset = 14 + 40 + kGreys * 4;
  const std::uint32_t imageSize = stride * static_cast<std::uint32_t>(nHeight);
  std::vector<BYTE> out;
  out.reserve(pixelOffset + imageSize);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, pixelOffset + imageSize, 4);
  PutLe(out, 0, 4);
  PutLe(out, pixelOffset, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(nWidth), 4);
  PutLe(out, static_cast<std::uint32_t>(nHeight), 4);
  PutLe(out, 1, 2);
  PutLe(out, 4, 2);
  PutLe(out, 0, 4); // BI_RGB
  PutLe(out, imageSize, 4);
  PutLe(out, 3780, 4); // 96 dpi
  PutLe(out, 3780, 4);
  PutLe(out, kGreys, 4);
  PutLe(out, 0, 4);
  for (int i = 0; i < kGreys; ++i)
  {
    const BYTE v = static_cast<BYTE>(i * 255 / (kGreys - 1));
    out.insert(out.end(), {v, v, v, 0});
  }
  for (int y = nHeight - 1; y >= 0; --y)
  {
    std::vector<BYTE> row(stride, 0);
    for (int x = 0; x < nWidth; ++x)
    {
      const BYTE* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(nWidth) + x) * 4];
      // Luminance over white, for pixels the background did not cover (the weights sum to kLumaWeights).
      const int a = p[3];
      const int lum = (p[0] * 299 + p[1] * 587 + p[2] * 114) / kLumaWeights;
      const int grey = (lum * a + 255 * (255 - a)) / 255;
      const BYTE index = static_cast<BYTE>((grey * (kGreys - 1) + 127) / 255);
      row[static_cast<std::size_t>(x / 2)] |= static_cast<BYTE>(x % 2 ? index : index << 4);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

void WriteCard(const CString& strFolder, int nSource, int nPicture)
{
  CRenderOptions options;
  options.nPixelWidth = kWidth;
  options.nPixelHeight = kHeight;
  options.bHasView = true;
  options.view = CDRect(0.0, kHeight, kWidth, 0.0);
  int nWidth = 0;
  int nHeight = 0;
  const std::vector<BYTE> rgba = RenderRgba(DrawCard(nSource, nPicture), options, nWidth, nHeight);
  const std::vector<BYTE> bmp = EncodeGreyBmp(rgba, nWidth, nHeight);
  CSaveFile file(strFolder + "/" + GroundConstPictureFile(nSource, nPicture));
  file.Write(bmp.data(), static_cast<UINT>(bmp.size()));
  file.Commit();
}
} // namespace

int main(int argc, char** argv)
{
  if (argc != 2)
  {
    std::cerr << "usage: MakeGroundConstRefPictures <picture folder>\n";
    return 2;
  }
  try
  {
    for (int s = 0; s < static_cast<int>(kGroundConstSources.size()); ++s)
      for (int i = 0; i < kGroundConstSources[static_cast<std::size_t>(s)].nPictures; ++i)
        WriteCard(argv[1], s, i);
  }
  catch (const std::exception& e)
  {
    std::cerr << "MakeGroundConstRefPictures: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

// Image streams of the PDF writer, made in the painting thread.
#include "PdfImage.h"

#include "PdfDeflate.h"
#include "RenderOptions.h"

namespace
{

// The component count of the JPEG's first frame header (SOF0..SOF15 but DHT, JPG and DAC), 0
// when the markers end before one or it is not 8 bits deep.
int JpegComponents(const std::string& data)
{
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
  if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
    return 0;
  std::size_t i = 2;
  while (i + 4 <= data.size())
  {
    if (byte(i) != 0xFF)
      return 0;
    const unsigned marker = byte(i + 1);
    if (marker == 0xFF)
    {
      ++i; // fill byte
      continue;
    }
    const std::size_t length = (byte(i + 2) << 8) | byte(i + 3);
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame)
    {
      // Length, precision, height, width, components.
      if (i + 10 > data.size() || byte(i + 4) != 8)
        return 0;
      return byte(i + 9);
    }
    if (marker == 0xD9 || marker == 0xDA || length < 2)
      return 0;
    i += 2 + length;
  }
  return 0;
}

} // namespace

CPdfPage::CImageUse EncodePdfImage(const CPdfImage& image, CPdfDeflater& deflater)
{
  CPdfPage::CImageUse use;
  use.nWidth = image.nWidth;
  use.nHeight = image.nHeight;
  use.bJpeg = image.bJpeg;
  use.bInterpolate = image.bInterpolate;
  const std::size_t pixels =
      image.nWidth > 0 && image.nHeight > 0
          ? static_cast<std::size_t>(image.nWidth) * static_cast<std::size_t>(image.nHeight)
          : 0;
  if (pixels == 0 || (!image.strAlpha.empty() && image.strAlpha.size() != pixels))
    throw CRenderException("그림의 크기가 잘못되었습니다.");
  if (image.bJpeg)
  {
    use.nComponents = JpegComponents(image.strData);
    if (use.nComponents != 1 && use.nComponents != 3 && use.nComponents != 4)
      throw CRenderException("PDF에 넣을 수 없는 JPEG 그림입니다.");
    use.strStream = image.strData;
  }
  else
  {
    if (image.strData.size() != pixels * 3)
      throw CRenderException("그림의 크기가 잘못되었습니다.");
    use.strStream = deflater.Deflate(image.strData);
  }
  if (!image.strAlpha.empty())
    use.strAlphaStream = deflater.Deflate(image.strAlpha);
  return use;
}

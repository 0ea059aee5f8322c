// Image streams of the PDF writer, made in the painting thread.
#include "PdfImage.h"

#include "Deflater.h"
#include "RenderOptions.h"

namespace
{

struct CJpegFrame
{
  int nComponents = 0;
  bool bAdobe = false; // an Adobe APP14 marker: its CMYK is stored inverted
};

// The component count of the JPEG's first frame header (SOF0..SOF15 but DHT, JPG and DAC), 0
// when the markers end before one or it is not 8 bits deep, and whether an Adobe marker came first.
CJpegFrame ReadJpegFrame(const std::string& data)
{
  CJpegFrame frame;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
  if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
    return frame;
  std::size_t i = 2;
  while (i + 4 <= data.size())
  {
    if (byte(i) != 0xFF)
      return frame;
    const unsigned marker = byte(i + 1);
    if (marker == 0xFF)
    {
      ++i; // fill byte
      continue;
    }
    const std::size_t length = (byte(i + 2) << 8) | byte(i + 3);
    const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (sof)
    {
      // Length, precision, height, width, components.
      if (i + 10 <= data.size() && byte(i + 4) == 8)
        frame.nComponents = byte(i + 9);
      return frame;
    }
    if (marker == 0xEE && data.compare(i + 4, 5, "Adobe") == 0)
      frame.bAdobe = true;
    if (marker == 0xD9 || marker == 0xDA || length < 2)
      return frame;
    i += 2 + length;
  }
  return frame;
}

} // namespace

CPdfPage::CImageUse EncodePdfImage(const CPdfImage& image, CDeflater& deflater)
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
    const CJpegFrame frame = ReadJpegFrame(image.strData);
    use.nComponents = frame.nComponents;
    use.bInvertedCmyk = frame.nComponents == 4 && frame.bAdobe;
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

// The canvas as a JPEG picture: the RGBA render laid over white and compressed by libjpeg.
#include "CanvasRender.h"

#include "SaveFile.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>

namespace
{
// Renders the canvas to RGBA, flattens it to RGB over white, since JPEG has no alpha, and
// compresses it in memory with libjpeg. Errors inside libjpeg jump back to RenderJpeg, which turns
// them into a CRenderException.
struct JpegWriteError
{
  // Must stay the first member: libjpeg hands back a pointer to it, which OnJpegWriteError casts
  // to the whole struct.
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void OnJpegWriteError(j_common_ptr info)
{
  // error_exit must not return to libjpeg, and the library's default handler would end the
  // process.
  std::longjmp(reinterpret_cast<JpegWriteError*>(info->err)->jump, 1);
}
} // namespace

std::vector<BYTE> RenderJpeg(const CSkedraBase& canvas, const CRenderOptions& options, int nQuality)
{
  int nWidth = 0, nHeight = 0;
  const std::vector<BYTE> rgba = RenderRgba(canvas, options, nWidth, nHeight);
  std::vector<BYTE> rgb(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight) * 3);
  for (std::size_t i = 0, n = rgb.size() / 3; i < n; ++i)
    for (std::size_t c = 0; c < 3; ++c)
    {
      const unsigned a = rgba[i * 4 + 3];
      // Blends over white, with 127 added to round: black at alpha 128 gives (0 + 255 * 127 + 127)
      // / 255 = 127.
      rgb[i * 3 + c] = static_cast<BYTE>((rgba[i * 4 + c] * a + 255u * (255u - a) + 127u) / 255u);
    }

  jpeg_compress_struct info{};
  JpegWriteError error{};
  info.err = jpeg_std_error(&error.base);
  error.base.error_exit = OnJpegWriteError;
  unsigned char* pBuffer = nullptr;
  unsigned long nSize = 0;
  // Set before the first libjpeg call that can fail, so there is a valid place to jump to.
  if (setjmp(error.jump))
  {
    jpeg_destroy_compress(&info);
    std::free(pBuffer);
    throw CRenderException("JPEG 그림을 만들 수 없습니다.");
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &pBuffer, &nSize);
  info.image_width = static_cast<JDIMENSION>(nWidth);
  info.image_height = static_cast<JDIMENSION>(nHeight);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, nQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height)
  {
    JSAMPROW row = &rgb[static_cast<std::size_t>(info.next_scanline) * static_cast<std::size_t>(nWidth) * 3];
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<BYTE> bytes(pBuffer, pBuffer + nSize);
  // jpeg_mem_dest allocates the buffer with malloc and leaves freeing it to the caller.
  std::free(pBuffer);
  return bytes;
}

void RenderJpegFile(const CSkedraBase& canvas, const CString& path, const CRenderOptions& options,
                    int nQuality)
{
  // Compressed completely before the save object exists, so a failed render never reaches the
  // file.
  const std::vector<BYTE> bytes = RenderJpeg(canvas, options, nQuality);
  CSaveFile file(path);
  file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Commit();
}

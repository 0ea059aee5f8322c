// Review images: an image compared with its reviewed image review/<name>.png, and the review image
// of a single figure test (the canvas rendered 1600 pixels wide on white) compared so.
#pragma once

#include "CanvasRender.h"
#include "PngCompare.h"
#include "QnBaseDrawStd.h"
#include "Skedra/SkedraBase.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ksar::test
{

// The image against its reviewed image review/<name>.png; a mismatch writes review/<name>.out.png
// and the difference into the build folder.
inline void ExpectMatchesReviewed(const std::vector<BYTE>& png, const std::string& name)
{
  const std::filesystem::path reference =
      std::filesystem::path(KSAR_TEST_DATA_DIR) / "review" / (name + ".png");
  const std::filesystem::path out =
      std::filesystem::path(KSAR_TEST_DATA_DIR) / "review" / (name + ".out.png");
  const auto Reviewed = [&]
  {
    const std::string bytes = ReadAll(reference);
    return std::vector<BYTE>(bytes.begin(), bytes.end());
  };
  const CPngComparison result = std::filesystem::exists(reference)
                                    ? ComparePngImages(Reviewed(), png)
                                    : CPngComparison{false, 0, 0, "no reviewed image yet", {}};
  if (!result.bMatches)
  {
    WriteAll(out, std::string(png.begin(), png.end()));
    if (!result.diff.empty())
      WriteAll(std::filesystem::path(KSAR_TEST_OUTPUT_DIR) / (name + ".diff.png"),
               std::string(result.diff.begin(), result.diff.end()));
  }
  EXPECT_TRUE(result.bMatches) << result.strMessage.str() << "; the image is written to " << out.string();
}

// The figure rendered 1600 pixels wide on white, with at least the given share of its pixels inked,
// against its reviewed image review/<name>.png.
inline void ExpectPlanReviewImage(const CSkedraBase& dom, const char* pszName, double dMinInkShare)
{
  CRenderOptions options;
  options.nPixelWidth = 1600;
  options.background = RGB(255, 255, 255);
  options.pHatchPatterns = &CQnBaseDrawStd::GetHatchPatterns();
  const CDRect ext = dom.GetExtRect();
  options.dUnitsPerMm = (ext.right - ext.left) * (1.0 + 2.0 * options.dMargin) / (1600 / (96.0 / 25.4));
  const std::vector<BYTE> png = RenderPng(dom, options);
  const CRenderLayout layout = ComputeRenderLayout(dom, options);
  EXPECT_GE(static_cast<double>(CountInkPixels(png, options.background)),
            dMinInkShare * layout.nWidth * layout.nHeight);
  ExpectMatchesReviewed(png, pszName);
}

} // namespace ksar::test

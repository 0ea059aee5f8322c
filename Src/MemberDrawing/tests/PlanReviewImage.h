// The review image of a plan test: the canvas rendered 1600 pixels wide on white into the build
// folder, with at least the given share of its pixels inked.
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

inline void WritePlanReviewImage(const CSkedraBase& dom, const char* pszName, double dMinInkShare)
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
  WriteAll(std::filesystem::path(KSAR_TEST_OUTPUT_DIR) / pszName, std::string(png.begin(), png.end()));
}

} // namespace ksar::test

// The command generator's text draws the glyph outlines of the installed source on its own plane,
// scaled by its height; without a source, or for a text the source has no glyphs for, its box.
#include "Command/CmdEttText.h"
#include "Command/TextOutlineSource.h"

#include "VxRenderData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Restores the previous source at the end of a test.
struct ScopedSource
{
  explicit ScopedSource(TextOutlineSource source) : previous(InstallTextOutlineSource(std::move(source))) {}
  ~ScopedSource() { InstallTextOutlineSource(std::move(previous)); }
  TextOutlineSource previous;
};

void ExpectPoints(const std::vector<CVector>& strip, const std::vector<CVector>& expected)
{
  ASSERT_EQ(strip.size(), expected.size());
  for (std::size_t i = 0; i < strip.size(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_NEAR(strip[i].x, expected[i].x, 1e-12);
    EXPECT_NEAR(strip[i].y, expected[i].y, 1e-12);
    EXPECT_NEAR(strip[i].z, expected[i].z, 1e-12);
  }
}

std::unique_ptr<CCmdEttText> StandingText(const CString& strText)
{
  // At (10, 20, 30), the baseline along +y, its up side +z, 2 m high.
  auto pText = std::make_unique<CCmdEttText>();
  CCmdEttText& text = *pText;
  text.SetText(strText);
  text.SetHeight(2.0);
  text.SetPosition(CVector(10, 20, 30));
  text.SetDirections(CVector(0, 3, 0), CVector(0, 0, 1));
  return pText;
}

TEST(TextEntity, GlyphOutlinesStandOnTheTextsPlaneScaledByItsHeight)
{
  const ScopedSource source(
      [](const CString& strText)
      {
        std::vector<CTextOutline> glyphs;
        if (strText == "A")
          glyphs = {{CDPoint(0, 0), CDPoint(0.5, 0), CDPoint(0.25, 1)},
                    {CDPoint(0.1, 0.2), CDPoint(0.4, 0.2), CDPoint(0.25, 0.5)}};
        return glyphs;
      });
  CVxRenderData data;
  StandingText("A")->GetRenderData(data);
  ASSERT_EQ(data.m_strips.size(), 2u) << "one closed strip per outline";
  // (x, y) → (10, 20 + 2x, 30 + 2y); a closed strip ends at its first point.
  ExpectPoints(data.m_strips[0],
               {CVector(10, 20, 30), CVector(10, 21, 30), CVector(10, 20.5, 32), CVector(10, 20, 30)});
  ExpectPoints(data.m_strips[1], {CVector(10, 20.2, 30.4), CVector(10, 20.8, 30.4), CVector(10, 20.5, 31),
                                  CVector(10, 20.2, 30.4)});

  // A text the source has no glyphs for keeps its box: 2 characters × 0.8 × 2 m = 3.2 m long.
  StandingText("  ")->GetRenderData(data);
  ASSERT_EQ(data.m_strips.size(), 1u);
  ExpectPoints(data.m_strips[0], {CVector(10, 20, 30), CVector(10, 23.2, 30), CVector(10, 23.2, 32),
                                  CVector(10, 20, 32), CVector(10, 20, 30)});
}

TEST(TextEntity, WithoutASourceATextIsItsBox)
{
  const ScopedSource none{TextOutlineSource()};
  CVxRenderData data;
  StandingText("12.5")->GetRenderData(data);
  ASSERT_EQ(data.m_strips.size(), 1u);
  // 4 characters × 0.8 × 2 m = 6.4 m along the baseline, 2 m up.
  ExpectPoints(data.m_strips[0], {CVector(10, 20, 30), CVector(10, 26.4, 30), CVector(10, 26.4, 32),
                                  CVector(10, 20, 32), CVector(10, 20, 30)});
}

} // namespace

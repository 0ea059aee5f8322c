// The add-section and add-tie-cable popups and the records they give: the section properties of H
// shapes and channels against their closed forms, properties the user typed kept for the other
// kinds, dimensions that do not fit, the nominal size with "x", the index of a new record, and the
// popups' number checks, Enter and the cancelled search.
#include "ProjectSetup/DlgAddSection.h"
#include "ProjectSetup/DlgAddTieCable.h"
#include "ProjectSetup/MaterialDbRecords.h"
#include "ProjectSetup/SectionName.h"
#include "ProjectSetup/SectionProperties.h"
#include "DrawingEntry.h"
#include "Skedra/Skedra.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Window/Styles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Checks section data on two levels: the free functions for properties, names, indexes and record
// fields run over tables of values, and the popups run through scripts that act while DoModal is
// open. The property tests take millimetres and rebuild the closed formulas in centimetres.
// Rounding alone can move a result by 0.0005, half a unit of the third decimal; the wider
// tolerance leaves room for values derived from rounded ones. The popup tests share a fixture that
// records the message boxes.
constexpr double kTol = 0.0015; // results are rounded at 3 decimals

// Takes millimetres in the order H, B, t1, t2, r1; the second radius, the diameter and the
// properties keep the defaults of the record.
CSectionValues Section(double H, double B, double t1, double t2, double r1)
{
  CSectionValues v;
  v.m_dH = H;
  v.m_dB = B;
  v.m_dT1 = t1;
  v.m_dT2 = t2;
  v.m_dR1 = r1;
  return v;
}

// Second moment of one corner fillet about an axis at distance d from its centroid. The area
// between a right angle and its arc is (1 - pi/4) r² = 0.2146 r²; 0.0075 r⁴ is its own moment, and
// the d² term shifts it to the axis.
double Fillet(double r, double d)
{
  return r * r * (0.0075 * r * r + 0.2146 * d * d);
}

TEST(SectionProperties, AnHShapeFollowsItsClosedForm)
{
  CSectionValues v = Section(300, 300, 10, 15, 18);
  ComputeSectionProperties(0, v);
  // In cm: h = b = 30, w = 1, f = 1.5, r = 1.8, clear web hw = 27.
  const double h = 30, b = 30, w = 1, f = 1.5, r = 1.8, hw = 27;
  EXPECT_DOUBLE_EQ(v.m_dA, 119.781) << "900 - 29 x 27 + 0.8584 x 3.24";
  EXPECT_DOUBLE_EQ(v.m_dW, 94.004);
  // The full rectangle less the two pockets beside the web, plus four fillets. A fillet's centroid
  // lies 0.2234 r from the faces it touches, here at 15 - 1.5 - 0.402 = 13.098 cm from the x axis;
  // this gives about 20410 cm⁴.
  const double Ix = (b * h * h * h - (b - w) * hw * hw * hw) / 12 + 4 * Fillet(r, h / 2 - f - 0.2234 * r);
  const double Iy = (hw * w * w * w + 2 * f * b * b * b) / 12 + 4 * Fillet(r, w / 2 + 0.2234 * r);
  EXPECT_NEAR(v.m_dIx, Ix, kTol);
  EXPECT_NEAR(v.m_dIy, Iy, kTol);
  EXPECT_NEAR(v.m_dix, std::sqrt(v.m_dIx / v.m_dA), kTol) << "from the rounded A and I";
  EXPECT_NEAR(v.m_diy, std::sqrt(v.m_dIy / v.m_dA), kTol);
  EXPECT_NEAR(v.m_dSx, v.m_dIx / (h / 2), kTol);
  EXPECT_NEAR(v.m_dSy, v.m_dIy / (b / 2), kTol);
}

TEST(SectionProperties, AChannelTakesIyThroughItsCentroid)
{
  CSectionValues v = Section(200, 80, 7.5, 11, 12);
  ComputeSectionProperties(5, v);
  const double h = 20, b = 8, w = 0.75, f = 1.1, r = 1.2, hw = h - 2 * f;
  EXPECT_NEAR(v.m_dA, h * b - (b - w) * hw + 0.4292 * r * r, kTol);
  // Distance of the centroid from the back of the web, with the fillets left out: 150.8125 / 61.9
  // = 2.436 cm.
  const double c = (hw * w * w + 2 * f * b * b) / (2 * (hw * w + 2 * f * b));
  // Three rectangles with one edge on the centroid axis: the full height back to the web's outer
  // face, less the pocket inside the web, plus the flanges out to their tips. The two fillets lie
  // on the inner side of the web.
  const double Iy = (h * c * c * c - hw * std::pow(c - w, 3) + 2 * f * std::pow(b - c, 3)) / 3 +
                    2 * Fillet(r, c - w - 0.2234 * r);
  EXPECT_NEAR(v.m_dIy, Iy, kTol);
  EXPECT_NEAR(v.m_dIx, (b * h * h * h - (b - w) * hw * hw * hw) / 12 + 2 * Fillet(r, h / 2 - f - 0.2234 * r),
              kTol);

  // Without web and flanges the centroid would be 0 / 0; the result must be a plain zero and not
  // NaN, which would fail this comparison.
  CSectionValues noWebNoFlange = Section(200, 80, 0, 0, 0);
  ComputeSectionProperties(5, noWebNoFlange);
  EXPECT_EQ(noWebNoFlange.m_dIy, 0.0);
}

TEST(SectionProperties, KindsWithoutFormulasAndUnfitDimensions)
{
  // clang-format off
  struct Case { const char* name; int nKind; CSectionValues v; bool bKeepsTyped; bool bConsistent; };
  // The limits themselves are refused: two flanges of 150 leave no clear web in a height of 300,
  // and a web of 80 fills a flange of 80. An entry with no dimensions gives zeros as well, yet
  // counts as consistent, so untouched edits are not reported as unfit.
  const Case cases[] = {
      {"an I shape keeps typed properties", 2, Section(300, 150, 10, 18.5, 19), true, true},
      {"an angle keeps typed properties", 3, Section(100, 100, 10, 0, 10), true, true},
      {"a pipe keeps typed properties", 6, Section(0, 0, 6.9, 0, 0), true, true},
      {"H = 0 gives zeros", 0, Section(0, 300, 10, 15, 18), false, false},
      {"B = 0 gives zeros", 0, Section(300, 0, 10, 15, 18), false, false},
      {"flanges thicker than half the height", 0, Section(300, 300, 10, 150, 18), false, false},
      {"a web as wide as the flange", 5, Section(200, 80, 80, 11, 12), false, false},
      {"nothing entered", 0, Section(0, 0, 0, 0, 0), false, true},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSectionValues v = c.v;
    // These stand for properties typed by the user; afterwards they are either still there or set
    // to zero, according to the kind.
    v.m_dA = 12.5;
    v.m_dIx = 800;
    v.m_dSy = 44;
    ComputeSectionProperties(c.nKind, v);
    EXPECT_EQ(IsSectionConsistent(c.nKind, c.v), c.bConsistent);
    if (c.bKeepsTyped)
    {
      EXPECT_EQ(v.m_dA, 12.5);
      EXPECT_EQ(v.m_dIx, 800);
      EXPECT_EQ(v.m_dSy, 44);
    }
    else
    {
      EXPECT_EQ(v.m_dA, 0.0);
      EXPECT_EQ(v.m_dIx, 0.0);
      EXPECT_EQ(v.m_dSy, 0.0);
      EXPECT_EQ(v.m_dix, 0.0);
    }
  }
}

TEST(SectionProperties, NominalSizesUseAsciiX)
{
  // clang-format off
  struct Case { const char* name; int nKind; CSectionValues v; const char* pszName; };
  CSectionValues pipe; pipe.m_dD = 318.5;
  // The equal angle is given t2 = 7 so that a name built from it would differ from the expected
  // 10x10. Kind 7 and a missing height give an empty name instead of a partial one.
  const Case cases[] = {
      {"H shape", 0, Section(300, 300, 10, 15, 18), "H-300x300x10x15"},
      {"H pile", 1, Section(250, 250, 9, 14, 16), "H-250x250x9x14"},
      {"I shape", 2, Section(300, 150, 10, 18.5, 19), "I-300x150x10x18.5"},
      {"equal angle writes t1 twice", 3, Section(100, 100, 10, 7, 10), "L-100x100x10x10"},
      {"unequal angle", 4, Section(100, 75, 7, 10, 10), "L-100x75x7x10"},
      {"channel", 5, Section(200, 80, 7.5, 11, 12), "ㄷ-200x80x7.5x11"},
      {"pipe", 6, pipe, "O-318.5"},
      {"high-strength pipe has none", 7, pipe, ""},
      {"no height, no name", 0, Section(0, 300, 10, 15, 18), ""},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MakeNominalSize(c.nKind, c.v), c.pszName);
  }
  EXPECT_EQ(MakeSectionName("U", {400, 170, 15.5}), "U-400x170x15.5");
}

TEST(MaterialDbRecords, TheIndexOfANewRecord)
{
  // clang-format off
  struct Case { const char* name; std::vector<CString> indexes; const char* pszNext; };
  // The last row decides first: after 1, 13, 12 the next would be 13, which is taken, so the
  // highest index plus one gives 14. After 5, 2 the 3 is free and is used although 5 is higher.
  const Case cases[] = {
      {"an empty table starts at 1", {}, "1"},
      {"after the last index", {"10", "11", "12"}, "13"},
      {"the last + 1 is taken: max + 1", {"1", "13", "12"}, "14"},
      {"rows out of order keep the last + 1 when free", {"5", "2"}, "3"},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NextMaterialDbIndex(c.indexes), c.pszNext);
  }
}

TEST(MaterialDbRecords, FieldCountsMatchTheTables)
{
  CSectionValues v = Section(300, 300, 10, 15, 18);
  v.m_strName = "H-300x300x10x15";
  v.m_strSize = "300×300";
  const int counts[] = {14, 14, 15, 14, 14, 15, 9, 9};
  for (int k = 0; k < 8; ++k)
  {
    SCOPED_TRACE(GetSteelShapeTable(k).GetString());
    EXPECT_EQ(MakeSectionRecord(k, "7", v).GetSize(), counts[k]);
  }
  // Kinds run from 0 to 7; a kind past them gives an empty record.
  EXPECT_EQ(MakeSectionRecord(8, "7", v).GetSize(), 0);
  const CStringArray h = MakeSectionRecord(0, "7", v);
  EXPECT_EQ(h[0], "7");
  EXPECT_EQ(h[3], "10");
  EXPECT_EQ(h[5], "18") << "r1 after t1 and t2";
  const CStringArray angle = MakeSectionRecord(3, "7", v);
  EXPECT_EQ(angle[4], "18") << "an angle has r1 after t1";
  EXPECT_EQ(MakeTieCableRecord("3", CTieCableValues()).GetSize(), 20);
}

// The recorder is in place from construction, before a popup can open, and collects over a whole
// test. Boxes() casts without a check and relies on the recorder type installed here.
class AddSectionPopup : public ::testing::Test
{
protected:
  void SetUp() override { ClearModalRecords(); } // the records of earlier tests of the process
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CRecordingMessageBox& Boxes() { return *static_cast<CRecordingMessageBox*>(m_boxes.Get()); }
};

TEST_F(AddSectionPopup, TheNameFollowsTheDimensionsButNotTheRadiiOrDiameter)
{
  CDlgAddSection dlg;
  dlg.SetKind(0, 0);
  CString strAfterR1, strAfterB;
  BOOL bEnabledD = TRUE;
  // The script runs inside DoModal and must end by closing the popup. Edits are addressed by
  // control id: 14255 is H, 14253 B, 14260 t1, 14274 t2, 14281 r1, 14294 r2, 14344 the diameter
  // and 14249 the name. Losing the focus is what makes the popup take a value.
  CScopedModalScript script(CDlgAddSection::IDD,
                            [&](CDialogDriver& d)
                            {
                              bEnabledD = d.Item(14344)->IsWindowEnabled();
                              d.SetText(14255, "300");
                              d.SetText(14253, "300");
                              d.KillFocus(14253);
                              // A name of the user's own lasts until a dimension that is part of
                              // the name changes: r1 below leaves it, t1 replaces it. As t2 has
                              // not been entered, the new name ends in x0.
                              d.SetText(14249, "내 이름");
                              d.KillFocus(14249);
                              d.SetText(14281, "18");
                              d.KillFocus(14281);
                              d.Item(14249)->GetWindowText(strAfterR1);
                              d.SetText(14260, "10");
                              d.KillFocus(14260);
                              d.Item(14249)->GetWindowText(strAfterB);
                              d.Key(14274, VK_RETURN);
                              d.Ok();
                            });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(bEnabledD) << "an H shape has no diameter";
  EXPECT_EQ(strAfterR1, "내 이름") << "r1 recomputes the properties only";
  EXPECT_EQ(strAfterB, "H-300x300x10x0");
  EXPECT_EQ(dlg.m_values.m_strSize, "300×300");
  EXPECT_TRUE(ModalsLeftOpen().empty());
}

TEST_F(AddSectionPopup, ThePreviewDrawsTheShapeOnceItsMainDimensionsAreGiven)
{
  // clang-format off
  struct Case { const char* name; int nKind; std::vector<std::pair<UINT, const char*>> edits; BOOL bDrawn; };
  // An H shape needs t2 before anything is drawn; the steel pipe gives no objects even with its
  // diameter and t1 entered.
  const Case cases[] = {
      {"H shape", 0, {{14255, "300"}, {14253, "300"}, {14260, "10"}, {14274, "15"}, {14281, "18"}}, TRUE},
      {"H shape without its flange", 0, {{14255, "300"}, {14253, "300"}, {14260, "10"}}, FALSE},
      {"I shape", 2, {{14255, "300"}, {14253, "150"}, {14260, "10"}, {14274, "18"}, {14281, "15"}, {14294, "7"}}, TRUE},
      {"angle", 3, {{14255, "100"}, {14253, "100"}, {14260, "10"}, {14281, "10"}, {14294, "5"}}, TRUE},
      {"channel", 5, {{14255, "200"}, {14253, "80"}, {14260, "7.5"}, {14274, "11"}, {14281, "12"}, {14294, "6"}}, TRUE},
      {"steel pipe", 6, {{14344, "300"}, {14260, "10"}}, FALSE},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<CDrawingEntryCall> log;
    drawing_entry::SetTestLog(&log);
    CDlgAddSection dlg;
    dlg.SetKind(0, c.nKind);
    // Starting at -1 makes the checks fail if the script did not run.
    int nBefore = -1, nAfter = -1;
    CScopedModalScript script(CDlgAddSection::IDD,
                              [&](CDialogDriver& d)
                              {
                                nBefore = dlg.m_view.GetSkedra()->GetObjCount();
                                for (const auto& [nID, pszText] : c.edits)
                                {
                                  d.SetText(nID, pszText);
                                  d.KillFocus(nID);
                                }
                                nAfter = dlg.m_view.GetSkedra()->GetObjCount();
                                d.Cancel();
                              });
    dlg.DoModal();
    // The log is a local of this loop pass, so the drawing code must let go of it before it is
    // destroyed.
    drawing_entry::SetTestLog(nullptr);
    EXPECT_EQ(nBefore, 0) << "nothing before the dimensions";
    if (c.bDrawn)
      EXPECT_GT(nAfter, 0);
    else
      EXPECT_EQ(nAfter, 0);
    ASSERT_FALSE(log.empty());
    // The draw call is made even when the shape is incomplete, with the kind as its first number;
    // the object count alone tells whether something was drawn.
    EXPECT_EQ(log.back().strName, "DrawSteelShape");
    EXPECT_EQ(log.back().numbers.front(), c.nKind);
  }
}

TEST_F(AddSectionPopup, EnterNeverClosesAndBadEntriesKeepItOpen)
{
  // clang-format off
  struct Case { const char* name; const char* pszT2; const char* pszMessage; };
  // The second case is made of valid numbers: two flanges of 200 exceed the height of 300, so the
  // refusal comes from the fit and not from the number check.
  const Case cases[] = {
      {"not a number", "abc", "숫자를 입력하십시오."},
      {"flanges that do not fit", "200", CDlgAddSection::kInconsistent},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDlgAddSection dlg;
    dlg.SetKind(0, 0);
    BOOL bOpenAfterEnter = FALSE, bOpenAfterOk = FALSE;
    CScopedModalScript script(CDlgAddSection::IDD,
                              [&](CDialogDriver& d)
                              {
                                d.SetText(14255, "300");
                                d.SetText(14253, "300");
                                d.SetText(14260, "10");
                                d.Key(14260, VK_RETURN);
                                bOpenAfterEnter = d.Window().GetSafeHwnd() != nullptr;
                                d.SetText(14274, c.pszT2);
                                d.Ok();
                                bOpenAfterOk = d.Window().GetSafeHwnd() != nullptr;
                                // OK was refused and the popup is still open, so the script has to
                                // cancel for DoModal to return.
                                d.Cancel();
                              });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bOpenAfterEnter);
    EXPECT_TRUE(bOpenAfterOk);
    ASSERT_FALSE(Boxes().Texts().empty());
    // The recorder keeps the texts of earlier cases too, so the newest one is compared.
    EXPECT_EQ(Boxes().Texts().back(), c.pszMessage);
  }
}

TEST_F(AddSectionPopup, CaptionsAndEnabledEdits)
{
  EXPECT_EQ(CDlgAddSection::GetCaption(0, 5), "ㄷ형강 데이터 추가");
  EXPECT_EQ(CDlgAddSection::GetCaption(0, 7), "");
  EXPECT_EQ(CDlgAddSection::GetCaption(2, 0), "강널말뚝 데이터 추가");
  EXPECT_FALSE(CDlgAddSection::IsDimensionEnabled(0, 3, 14274)) << "an angle has no t2";
  EXPECT_TRUE(CDlgAddSection::IsDimensionEnabled(0, 6, 14344));
  EXPECT_FALSE(CDlgAddSection::IsDimensionEnabled(0, 6, 14255));
  EXPECT_TRUE(CDlgAddSection::IsDimensionEnabled(1, 6, 14255)) << "other categories enable all";
}

TEST_F(AddSectionPopup, TheTieCableSearchThatIsCancelledKeepsTheField)
{
  CDlgAddTieCable dlg;
  CScopedModalScript script(CDlgAddTieCable::IDD,
                            [](CDialogDriver& d)
                            {
                              d.SetText(14336, "C-150x75x6.5x10");
                              // The script answers the popup but not the channel search opened
                              // from it. The typed channel must still be in the field after the
                              // search ends without a choice.
                              d.Click(CDlgAddTieCable::IDC_SEARCH_CHANNEL);
                              d.SetText(14310, "12.7");
                              d.Ok();
                            });
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.m_values.m_strChannelWale, "C-150x75x6.5x10");
  EXPECT_DOUBLE_EQ(dlg.m_values.m_dDia, 12.7);

  CDlgAddTieCable bad;
  BOOL bOpen = FALSE;
  CScopedModalScript badScript(CDlgAddTieCable::IDD,
                               [&](CDialogDriver& d)
                               {
                                 d.SetText(14322, "많이");
                                 d.Ok();
                                 bOpen = d.Window().GetSafeHwnd() != nullptr;
                                 d.Cancel();
                               });
  EXPECT_EQ(bad.DoModal(), IDCANCEL);
  EXPECT_TRUE(bOpen);
  EXPECT_EQ(Boxes().Texts().back(), "숫자를 입력하십시오.");
}
} // namespace

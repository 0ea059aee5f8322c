// Tests of the member solids in the preview manager: colours, section profiles, plates and end
// pieces, bearing beams and their messages, piece brackets, struts and screw jacks.
#include "Entry/KsarDBDrawStd.h"
#include "Solids/SolidGeometry.h"

#include "Fixture/TinyProject.h"

#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Root/KsarLine.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatOBeam.h"
#include "Site/KsarObj.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"

#include "Arrays/VectorArray.h"
#include "MessageBox.h"
#include "VxEttBeam.h"
#include "VxManage.h"
#include "VxRenderWnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{
using namespace ksar::test;

// Fills only the type code, depth, width and two thicknesses; every other field keeps its
// constructor value. The type code is what MakeBeam reads to choose a profile, so it matters as
// much as the sizes.
CDBMatBeam Section(LONG nType, double H, double B, double t1, double t2)
{
  CDBMatBeam s;
  s.m_nType = nType;
  s.m_dH = H;
  s.m_dB = B;
  s.m_dT1 = t1;
  s.m_dT2 = t2;
  return s;
}

// Compares component by component with non-fatal checks, so one run reports every coordinate that
// is off. The tolerance is absolute and far below any size used here, and leaves room only for
// rounding noise.
void ExpectVector(const CVector& got, const CVector& want, const char* what = "")
{
  SCOPED_TRACE(what);
  constexpr double tol = 1e-9;
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Collects the manager's entities of one kind as typed pointers. The cast is unchecked, so T has
// to be the class that belongs to the kind. The vector does not own the entities: after
// RemoveAllData the list must be fetched again, as the tests do.
template <class T> std::vector<T*> Of(const CVxManage& manage, VxEttKind kind)
{
  CPtrArray arr;
  manage.GetEttsOfKind(kind, arr);
  std::vector<T*> out;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    out.push_back(static_cast<T*>(arr[i]));
  return out;
}

class Solids3D : public ::testing::Test
{
protected:
  // The entry gets the address of the project's root, so project has to be declared, and therefore
  // built, before entry. Members are destroyed in reverse order, which also lets the entry go
  // before the data it points to.
  Solids3D() : entry(nullptr, &project.Root(), 0, 1, 0, 1)
  {
    entry.m_pRenderWnd = &wnd;
    // Solids go into the window's preview manager, while the window's own m_pVxManage is set to
    // the project's entities. The helpers below read the preview manager, so they see what the
    // entry built.
    entry.m_pManage = wnd.GetPreviewManage();
    wnd.m_pVxManage = &project.Entities();
  }

  // Goes through the window and not through entry.m_pManage, so solids can still be counted while
  // a test has set the entry's manager to null.
  CVxManage& Preview() { return *wnd.GetPreviewManage(); }
  std::vector<CVxEttBeam*> Beams() { return Of<CVxEttBeam>(Preview(), VxEttKind::Beam); }
  std::vector<CVxEttRound*> Rounds() { return Of<CVxEttRound>(Preview(), VxEttKind::Round); }
  std::vector<CVxEttPlate*> Plates() { return Of<CVxEttPlate>(Preview(), VxEttKind::Plate); }

  CTinyProject project{1};
  CVxRecordingRenderWnd wnd;
  CKsarDBDrawStd entry;
};

TEST(SolidColours, ChannelsBecomeFractionsRoundedAtThreeDecimals)
{
  struct Case
  {
    const char* name;
    COLORREF colour;
    CVector want;
  };
  // A COLORREF keeps red in the lowest byte, then green, then blue: 8391423 is 128 * 65536 + 10 *
  // 256 + 255. Each byte is divided by 255 and rounded, so 10 gives 0.0392 and then 0.039, and 128
  // gives 0.50196 and then 0.502.
  const Case cases[] = {
      {"255 is pure red", 255, CVector(1, 0, 0)},
      {"65280 is pure green", 65280, CVector(0, 1, 0)},
      {"8391423 is the jack's red, green 10, blue 128", 8391423, CVector(1, 0.039, 0.502)},
      {"132 grey of the deck plates", RGB(132, 132, 132), CVector(0.518, 0.518, 0.518)},
      {"0 is black", 0, CVector(0, 0, 0)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CVector got = KsarDraw::ColourFractions(c.colour);
    // Compared exactly, because a channel rounded at three decimals must be the same double as the
    // literal; an unrounded 10 / 255 fails here.
    EXPECT_EQ(got.x, c.want.x);
    EXPECT_EQ(got.y, c.want.y);
    EXPECT_EQ(got.z, c.want.z);
  }
}

TEST_F(Solids3D, MakeBeamGivesAProfileByTheSectionTypeAndNoneToIAndUSections)
{
  struct Case
  {
    const char* name;
    LONG nType;
    bool bProfile;
    LONG nKind;
    double s1; // the width handed to the manager
  };
  // All cases use depth 300 and width 200, so s1 shows which size was taken: 200 is the section's
  // width, while the equal angle repeats its first leg and gives 300.
  const Case cases[] = {
      {"H section", 0, true, kVxSectionH, 200},
      {"I section: no profile", 1, false, 0, 0},
      {"equal angle: both legs the first leg's size", 2, true, kVxSectionAngle, 300},
      {"unequal angle", 3, true, kVxSectionUnequalAngle, 200},
      {"channel", 4, true, kVxSectionChannel, 200},
      {"U section: no profile", 5, false, 0, 0},
      {"H pile: no profile", 6, false, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Emptying the manager for each case leaves just the H beam and the beam under test.
    Preview().RemoveAllData(0);
    // Every case after an H beam, so a profile left pending would show on the I, U and H-pile beams.
    CDBMatBeam h = Section(0, 400, 400, 13, 21), s = Section(c.nType, 300, 200, 9, 14);
    ASSERT_EQ(entry.MakeBeam(&h, CVector(0, 0, 0), CVector(1000, 0, 0), CVector(0, 1, 0), 255, 1.0, "h", -1,
                             0, -1, -1, 0),
              1);
    ASSERT_EQ(entry.MakeBeam(&s, CVector(0, 1000, 0), CVector(1000, 1000, 0), CVector(0, 1, 0), 65280, 0.5,
                             "s", 3, 4, 7, 8, 0),
              1);
    // The H beam was made first, so the last entity is the beam under test.
    CVxEttBeam* p = Beams().back();
    // Fatal on a mismatch, since the profile's fields are read next and mean something only when a
    // profile was set.
    ASSERT_EQ(p->HasProfile(), c.bProfile);
    if (c.bProfile)
    {
      EXPECT_EQ(p->GetProfile().nKind, c.nKind);
      EXPECT_EQ(p->GetProfile().s1, c.s1);
      EXPECT_EQ(p->GetProfile().s0, 300) << "sizes in millimetres, like the positions";
    }
    LONG a = 0, b = 0;
    // The pair 7 and 8 comes from the two arguments after the layer number 4. These values, the
    // transparency and the colour are checked for the types without a profile too, so such a beam
    // still carries its full attributes.
    p->GetUserData(a, b);
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, 8);
    EXPECT_EQ(p->GetLayerNumber(), 4);
    EXPECT_EQ(p->GetTrans(), 0.5);
    ExpectVector(p->GetDrawColor(), CVector(0, 1, 0));
  }
  // A null section is refused with 0 before any beam is needed; the two points are valid, so only
  // the section can be the cause.
  EXPECT_EQ(entry.MakeBeam(nullptr, CVector(0, 0, 0), CVector(1, 0, 0), CVector(0, 1, 0), 0, 1, "x", -1, -1,
                           -1, -1, 0),
            0);
}

TEST_F(Solids3D, PlatesAndEndPiecesLieWhereTheirPointsSay)
{
  // A 200 × 1000 × 10 plate around (500, 0, 0) along x, rising from its centre.
  ASSERT_EQ(entry.MakePlate(CVector(500, 0, 0), CVector(1, 0, 0), 200, 1000, 10, 255, 1.0, "부재/plate"), 1);
  // A deck plate from its corner (0, 0, 100) along y, 2000 wide across (towards -x), in grey.
  ASSERT_EQ(entry.MakeBokgongPlate(CVector(0, 0, 100), CVector(0, 1, 0), 2000, 750, 200, "deck"), 1);
  // A jack's end plate at the second point and a round end piece at the first.
  ASSERT_EQ(entry.MakeTopOfPlate(CVector(0, 0, 0), CVector(0, 0, 1000), CVector(100, 0, 0), 300, 200, 5,
                                 "top", 8391423, 0),
            1);
  // The final argument picks the end: 1 puts the piece at the first point, growing towards the
  // second, while the 0 in the call above puts the plate at the second point. This call gives a
  // round solid and not a plate, which is why three plates are expected below.
  ASSERT_EQ(entry.MakeTopOfBeam(CVector(0, 0, 0), CVector(0, 0, 1000), 5, 150, "end", 8391423, 1), 1);
  const std::vector<CVxEttPlate*> plates = Plates();
  ASSERT_EQ(plates.size(), 3u);
  struct Box
  {
    CVector lo, hi;
  };
  // Takes the bounding box over both outlines of a plate, its two opposite faces. The start values
  // are inverted, so a plate without points leaves lo above hi and fails the comparison instead of
  // passing by chance.
  const auto extent = [](const CVxEttPlate& p)
  {
    Box box{CVector(1e300, 1e300, 1e300), CVector(-1e300, -1e300, -1e300)};
    for (int i = 0; i < 2; ++i)
      for (const CVector& q : p.GetOutline(i))
      {
        box.lo = CVector(std::min(box.lo.x, q.x), std::min(box.lo.y, q.y), std::min(box.lo.z, q.z));
        box.hi = CVector(std::max(box.hi.x, q.x), std::max(box.hi.y, q.y), std::max(box.hi.z, q.z));
      }
    return box;
  };
  // The indices follow the order of the calls above. For the first plate, 1000 along x around 500
  // gives 0 to 1000, 200 across gives -100 to 100, and the thickness of 10 rises from z = 0.
  const Box plate = extent(*plates[0]), deck = extent(*plates[1]), top = extent(*plates[2]);
  ExpectVector(plate.lo, CVector(0, -100, 0));
  ExpectVector(plate.hi, CVector(1000, 100, 10));
  ExpectVector(deck.lo, CVector(-2000, 0, 100));
  // The deck grows from its corner and is not centred: 750 along y from 0, 2000 across to x =
  // -2000, and 200 upwards from z = 100 to 300.
  ExpectVector(deck.hi, CVector(0, 750, 300));
  ExpectVector(plates[1]->GetDrawColor(), CVector(0.518, 0.518, 0.518));
  // The width towards the third point, 5 inwards from the second point.
  ExpectVector(top.lo, CVector(-150, -100, 995));
  ExpectVector(top.hi, CVector(150, 100, 1000));
  ExpectVector(plates[2]->GetDrawColor(), CVector(1, 0.039, 0.502));
  // The slash in the name separates levels of the item tree, so the plate hangs under an item
  // named by the part before it.
  EXPECT_EQ(plates[0]->GetParentItem()->GetLtName(), "부재");
  // None of these calls passes user data, so every plate must report -1 for both values.
  for (CVxEttPlate* p : plates)
  {
    LONG a = 0, b = 0;
    p->GetUserData(a, b);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
  }
  const std::vector<CVxEttRound*> rounds = Rounds();
  ASSERT_EQ(rounds.size(), 1u);
  ExpectVector(rounds[0]->GetPositionStt(), CVector(0, 0, 0));
  // The end piece is 5 long from the first point towards the second, so along z it runs from 0 to
  // 5.
  ExpectVector(rounds[0]->GetPositionEnd(), CVector(0, 0, 5));
  EXPECT_EQ(rounds[0]->GetDiameter(), 150);

  // No direction, no plate.
  EXPECT_EQ(entry.MakePlate(CVector(0, 0, 0), CVector(0, 0, 0), 1, 1, 1, 0, 1.0, "none"), 0);
  // Two equal points give no axis for the round piece, so nothing can be placed and 0 is returned.
  EXPECT_EQ(entry.MakeTopOfBeam(CVector(0, 0, 0), CVector(0, 0, 0), 5, 150, "none", 0, 1), 0);
}

TEST_F(Solids3D, BearingBeamsAndTheirMessages)
{
  // The raw pointer is kept for reading the recorded calls while the scoped service takes
  // ownership. It may be used only as long as that service is in scope, and must not be deleted
  // here.
  auto* pBox = new CRecordingMessageBox;
  const CScopedMessageBoxService box{std::unique_ptr<IMessageBoxService>(pBox)};
  CDBMatBeam s = Section(0, 300, 300, 10, 15);

  // Kind 256: two beams, half the section's width on each side of the line (the bracket adds 0).
  ASSERT_EQ(entry.MakeBearingBeam(&s, CVector(0, 0, 0), CVector(0, 4000, 0), CVector(0, 1, 0), 255, -1, 2,
                                  "받침보", 256),
            1);
  std::vector<CVxEttBeam*> beams = Beams();
  ASSERT_EQ(beams.size(), 2u);
  // Half of 300 is 150. The absolute value leaves open which beam comes first, and the sum of zero
  // below proves that they lie on opposite sides of the line.
  EXPECT_NEAR(std::fabs(beams[0]->GetPositionStt().x), 150, 1e-9);
  EXPECT_NEAR(beams[0]->GetPositionStt().x + beams[1]->GetPositionStt().x, 0, 1e-9);
  EXPECT_EQ(beams[1]->GetLayerNumber(), 2);
  // Kind 4096: one beam on the line; another kind builds nothing and succeeds.
  ASSERT_EQ(entry.MakeBearingBeam(&s, CVector(0, 0, 0), CVector(0, 4000, 0), CVector(0, 1, 0), 255, -1, 2,
                                  "b", 4096),
            1);
  EXPECT_EQ(
      entry.MakeBearingBeam(&s, CVector(0, 0, 0), CVector(0, 4000, 0), CVector(0, 1, 0), 255, -1, 2, "b", 16),
      1);
  // Two beams from kind 256 and one from kind 4096; kind 16 adds none although it returns 1, so a
  // return of 1 does not prove that a beam was built.
  EXPECT_EQ(Beams().size(), 3u);
  EXPECT_TRUE(pBox->Calls().empty());

  struct Case
  {
    const char* name;
    bool bManage;
    LONG nSite;
    CVector end;
    const char* text;
    UINT icon;
  };
  // Each case breaks one condition and keeps the others valid, so the message shows which check
  // stopped the call. A missing manager or site is reported as information, a failed beam as an
  // error.
  const Case cases[] = {
      {"no manager", false, 0, CVector(0, 4000, 0), "3D작업이 준비되지 않았습니다.", MB_ICONINFORMATION},
      {"no site", true, 5, CVector(0, 4000, 0), "CKsarObj(NULL)", MB_ICONINFORMATION},
      {"a beam that cannot be made", true, 0, CVector(0, 0, 0), "MakeBeam생성 실패", MB_ICONERROR},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Both settings are written for every case, so the missing manager of the first case does not
    // carry over into the next ones.
    entry.m_pManage = c.bManage ? wnd.GetPreviewManage() : nullptr;
    entry.m_nObj = c.nSite;
    const std::size_t nCalls = pBox->Calls().size();
    EXPECT_EQ(entry.MakeBearingBeam(&s, CVector(0, 0, 0), c.end, CVector(0, 1, 0), 255, -1, 2, "b", 4096), 0);
    // Exactly one message is expected per failure. The check is fatal because back() must not be
    // called on an empty list.
    ASSERT_EQ(pBox->Calls().size(), nCalls + 1);
    EXPECT_EQ(pBox->Calls().back().text, c.text);
    // The mask keeps only the icon bits, so the message box's button flags do not affect the
    // comparison.
    EXPECT_EQ(pBox->Calls().back().type & MB_ICONMASK, c.icon);
    EXPECT_EQ(Beams().size(), 3u) << "nothing changed";
  }
}

TEST_F(Solids3D, PieceBracketIsItsTopPlateOverTheStub)
{
  // The bracket record supplies the plate: section depth 300, thickness 14 and stub length 400.
  // The section passed separately is used for the stub beam and is checked for null on its own.
  CKsarDBPieceBracket bracket;
  *bracket.m_pBeam = Section(0, 300, 250, 10, 15);
  bracket.m_dEndPlateT = 14;
  bracket.m_dLength = 400;
  CDBMatBeam stub = Section(0, 300, 250, 10, 15);
  // Hanging from (0, 0, 0) downwards, its plate along y, 20 below the point; the record's length.
  ASSERT_EQ(entry.MakePicecBracket(&bracket, &stub, CVector(0, 0, 0), CVector(0, 0, -1000), CVector(0, 1, 0),
                                   20, 255, 0, "PieceBracket"),
            1);
  ASSERT_EQ(Plates().size(), 1u);
  ASSERT_EQ(Beams().size(), 1u);
  // Only the extremes are needed: the plate's top and bottom along z and its reach along y, taken
  // over the points of both faces.
  double zMin = 1e300, zMax = -1e300, yMax = -1e300;
  for (int i = 0; i < 2; ++i)
    for (const CVector& q : Plates()[0]->GetOutline(i))
    {
      zMin = std::min(zMin, q.z);
      zMax = std::max(zMax, q.z);
      yMax = std::max(yMax, q.y);
    }
  // The plate starts 20 below the point and is 14 thick, so it spans -20 to -34. The stub begins
  // at its underside and runs 400 further, from -34 to -434.
  EXPECT_NEAR(zMax, -20, 1e-9);
  EXPECT_NEAR(zMin, -34, 1e-9);
  EXPECT_NEAR(yMax, 150, 1e-9) << "the bracket section's depth along the third point";
  ExpectVector(Beams()[0]->GetPositionStt(), CVector(0, 0, -34));
  ExpectVector(Beams()[0]->GetPositionEnd(), CVector(0, 0, -434));
  // The null record is refused with 0, even though the stub section and both points are valid.
  EXPECT_EQ(entry.MakePicecBracket(nullptr, &stub, CVector(0, 0, 0), CVector(0, 0, -1), CVector(0, 1, 0), 0,
                                   0, 0, "none"),
            0);
  // Without a section the plate is made and the bracket reports failure.
  EXPECT_EQ(entry.MakePicecBracket(&bracket, nullptr, CVector(0, 0, 0), CVector(0, 0, -1), CVector(0, 1, 0),
                                   0, 0, 0, "none"),
            0);
}

class StrutSolids : public Solids3D
{
protected:
  // Builds the chain site, step, strut in the test project. Index 0 ties the strut to the first
  // catalogue record, which the test needs before it can reach the strut's record and section.
  StrutSolids()
  {
    pStrut = project.Site(0)->AddDataSppStep("")->AddDataStrut(CString());
    pStrut->SetIdxDB(0);
  }
  // Points to the strut added to the project; the fixture does not free it.
  CKsarStrut* pStrut = nullptr;
};

TEST_F(StrutSolids, RolledStrutIsGreenInMillimetresAndAPipeStrutReportsItsSolid)
{
  CKsarDBStrut* pDB = pStrut->GetDBStrut();
  ASSERT_NE(pDB, nullptr);
  ASSERT_NE(pStrut->GetDBMatBeam(), nullptr);
  *pStrut->GetDBMatBeam() = Section(0, 300, 300, 10, 15);
  // The pipe diameter is already in millimetres and must arrive unchanged, while the end points
  // are given in metres and are multiplied by 1000.
  pDB->m_pPipe->m_dDia = 406.4;

  // Kind 16 takes the strut's rolled section: x = 1 and x = 4 become 1000 and 4000. Kind 256 below
  // takes the pipe of the same strut and gives a round solid instead.
  EXPECT_EQ(
      entry.Draw3DStrutEtt(-1, 1, 16, pStrut, CVector(1, 2, -3), CVector(4, 2, -3), 0, 0, 0, 0, "버팀보"), 1);
  ASSERT_EQ(Beams().size(), 1u);
  ExpectVector(Beams()[0]->GetPositionStt(), CVector(1000, 2000, -3000));
  ExpectVector(Beams()[0]->GetPositionEnd(), CVector(4000, 2000, -3000));
  ExpectVector(Beams()[0]->GetDrawColor(), CVector(0, 1, 0));

  EXPECT_EQ(
      entry.Draw3DStrutEtt(-1, 1, 256, pStrut, CVector(1, 2, -3), CVector(4, 2, -3), 0, 0, 0, 0, "pipe"), 1)
      << "the round solid exists";
  ASSERT_EQ(Rounds().size(), 1u);
  EXPECT_EQ(Rounds()[0]->GetDiameter(), 406.4);

  // Nothing for another kind, no strut, or a strut that gives no solid.
  EXPECT_EQ(entry.Draw3DStrutEtt(-1, 1, 2, pStrut, CVector(1, 2, -3), CVector(4, 2, -3), 0, 0, 0, 0, "x"), 0);
  EXPECT_EQ(entry.Draw3DStrutEtt(-1, 1, 16, nullptr, CVector(1, 2, -3), CVector(4, 2, -3), 0, 0, 0, 0, "x"),
            0);
  // Equal end points leave no length, so the kind and the strut are valid here and only the
  // geometry is refused.
  EXPECT_EQ(entry.Draw3DStrutEtt(-1, 1, 16, pStrut, CVector(1, 2, -3), CVector(1, 2, -3), 0, 0, 0, 0, "x"),
            0);
  // The one beam is still the first rolled strut; the pipe is a round solid, and none of the
  // refused calls added a beam.
  EXPECT_EQ(Beams().size(), 1u);
}

TEST_F(StrutSolids, ScrewJackIsThreeTaperingPiecesFromEachEnd)
{
  // The kind packs two codes, one in each 16-bit half. With 16 in the high word the jack gets end
  // plates; 256 in the high word further down gives round end pieces, with the low word unchanged.
  constexpr DWORD kPlatesBetweenBeams = (16u << 16) | 16u;
  // 1030 apart: L = 1000, pieces 300, 150, 50 from 5 inside each end.
  ASSERT_EQ(entry.Draw3DJack(kPlatesBetweenBeams, CVector(0, 0, 0), CVector(1030, 0, 0), CVector(0, 0, 1),
                             200, 100, "잭", -1, -1),
            1);
  EXPECT_EQ(Plates().size(), 2u) << "an end plate at each end";
  const std::vector<CVxEttBeam*> pieces = Beams();
  ASSERT_EQ(pieces.size(), 6u);
  // The first three pieces run forward from the start and the last three backward from the end,
  // each trio from the outside inwards. From 5 the ends fall at 305, 455 and 505; from 1025 they
  // fall at 725, 575 and 525, which leaves 20 free in the middle.
  const double from[6] = {5, 305, 455, 1025, 725, 575};
  const double to[6] = {305, 455, 505, 725, 575, 525};
  // Each width is 0.7 times the one before: 100, 70, 49. The depth of a piece is half its width,
  // and i % 3 applies the same sizes to both ends.
  const double width[3] = {100, 70, 49};
  for (int i = 0; i < 6; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_NEAR(pieces[i]->GetPositionStt().x, from[i], 1e-9);
    EXPECT_NEAR(pieces[i]->GetPositionEnd().x, to[i], 1e-9);
    ASSERT_TRUE(pieces[i]->HasProfile());
    EXPECT_NEAR(pieces[i]->GetProfile().s1, width[i % 3], 1e-9);
    EXPECT_NEAR(pieces[i]->GetProfile().s0, width[i % 3] / 2, 1e-9);
    ExpectVector(pieces[i]->GetDrawColor(), CVector(1, 0.039, 0.502));
  }

  // Round end pieces by the high word 256.
  Preview().RemoveAllData(0);
  ASSERT_EQ(entry.Draw3DJack((256u << 16) | 16u, CVector(0, 0, 0), CVector(1030, 0, 0), CVector(0, 0, 1), 200,
                             100, "잭", -1, -1),
            1);
  EXPECT_EQ(Rounds().size(), 2u);

  struct Case
  {
    const char* name;
    DWORD nKind;
    double dLength;
  };
  // The two end gaps of 5 and the middle gap of 20 take 30 off the distance. So 30 apart leaves a
  // length of 0 and 10 apart leaves -20. The first two cases keep a usable distance, so only their
  // kind can be refused.
  const Case refused[] = {
      {"kind 2 is no jack", 2, 1030},
      {"against a plate nothing is built", 1, 1030},
      {"30 apart leaves no length", kPlatesBetweenBeams, 30},
      {"shorter than the gaps", kPlatesBetweenBeams, 10},
  };
  for (const Case& c : refused)
  {
    SCOPED_TRACE(c.name);
    Preview().RemoveAllData(0);
    EXPECT_EQ(entry.Draw3DJack(c.nKind, CVector(0, 0, 0), CVector(c.dLength, 0, 0), CVector(0, 0, 1), 200,
                               100, "잭", -1, -1),
              0);
    // Counts every item and not just beams, so a refused jack may not leave an end plate behind
    // either.
    EXPECT_EQ(Preview().GetMapItem().GetCount(), 0);
  }
  EXPECT_EQ(entry.Draw3DPieceBracket(-1, -1, CVector(0, 0, 0), CVector(1, 0, 0), 10), 0.0);
}

class BraceSolids : public Solids3D
{
protected:
  // The message service is installed in the constructor body, after the recorder exists, and stays
  // in place for the whole test. It owns the recorder; pBox is only a way to read it.
  BraceSolids()
  {
    hwata.m_dAngleA = 45;
    pBox = new CRecordingMessageBox;
    scoped = std::make_unique<CScopedMessageBoxService>(std::unique_ptr<IMessageBoxService>(pBox));
  }
  // The wedge's plan corners, rounded to 1e-6 and sorted, so the outline's order does not matter.
  std::vector<std::pair<double, double>> PlanCorners(const CVxEttPlate& plate)
  {
    // Only the first face and its x and y are used, because the wedge's height is checked
    // separately. Rounding makes the exact comparison of the sorted pairs possible, and a negative
    // zero still equals zero.
    std::vector<std::pair<double, double>> out;
    for (const CVector& q : plate.GetOutline(0))
      out.emplace_back(std::round(q.x * 1e6) / 1e6, std::round(q.y * 1e6) / 1e6);
    std::sort(out.begin(), out.end());
    return out;
  }
  CKsarDBHwata hwata;
  CRecordingMessageBox* pBox = nullptr;
  std::unique_ptr<CScopedMessageBoxService> scoped;
};

TEST_F(BraceSolids, WedgeOnTheWaleBetweenTheTwoMeetingsRisingTowardsTheCorner)
{
  // A wale along x (mm); the strut's lines cross it at x = 1000 and 3000; the corner lies on the +y side.
  CKsarLine wale(CVector(0, 0, -500), CVector(10000, 0, -500));
  double dLength = 0;
  CVector vEnd1, vEnd2;
  // Each strut line passes through its point, (1000, 500) or (3000, 500), along y and is cut with
  // the wale in plan. The meetings take the wale's height of -500, and their distance of 2000 is
  // returned as the length.
  ASSERT_EQ(entry.MakeHwata(&hwata, CDPoint(0, 2000), wale, CVector(0, 1, 0), CDPoint(1000, 500), CVector(0, 1, 0),
                            CDPoint(3000, 500), 300, 1, 255, "화타", dLength, vEnd1, vEnd2),
            1);
  EXPECT_TRUE(pBox->Calls().empty());
  EXPECT_NEAR(dLength, 2000, 1e-9);
  ExpectVector(vEnd1, CVector(1000, 0, -500));
  ExpectVector(vEnd2, CVector(3000, 0, -500));
  ASSERT_EQ(Plates().size(), 1u);
  const CVxEttPlate& plate = *Plates()[0];
  // The rise is 2000 * tan 45° = 2000, so the third corner stands at (1000, 2000) above the first
  // meeting.
  const std::vector<std::pair<double, double>> want{{1000, 0}, {1000, 2000}, {3000, 0}};
  EXPECT_EQ(PlanCorners(plate), want) << "45° over a base of 2000, the right angle at the first end";
  // The thickness of 300 is centred on the wale's height: -500 - 150 = -650 and -500 + 150 = -350.
  EXPECT_NEAR(plate.GetOutline(0)[0].z, -650, 1e-9);
  EXPECT_NEAR(plate.GetOutline(1)[0].z, -350, 1e-9);
  ExpectVector(plate.GetDrawColor(), CVector(1, 0, 0));

  struct Case
  {
    const char* name;
    bool bRecord;
    CVector dir1, dir2;
    bool bManage;
    const char* text;
  };
  // A line parallel to the wale has no meeting with it, and the opposite direction -1 counts as
  // parallel just the same. The messages tell the left and the right meeting apart; in the last
  // case the meetings exist but no plate can be created.
  const Case cases[] = {
      {"no record", false, CVector(0, 1, 0), CVector(0, 1, 0), true, "[Error]::MakeHwata() CKsarDBHwata(NULL)"},
      {"first line parallel to the wale", true, CVector(1, 0, 0), CVector(0, 1, 0), true,
       "[Error]::MakeHwata() 화타쇄기의 왼쪽 교점을 찾지 못하였습니다(0)"},
      {"second line parallel to the wale", true, CVector(0, 1, 0), CVector(-1, 0, 0), true,
       "[Error]::MakeHwata() 화타쇄기의 오른쪽 교점을 찾지 못하였습니다(0)"},
      {"no plate made", true, CVector(0, 1, 0), CVector(0, 1, 0), false, "[Error]::MakeBokgongPlate() CVxEttPlate(NULL)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    entry.m_pManage = c.bManage ? wnd.GetPreviewManage() : nullptr;
    const std::size_t nCalls = pBox->Calls().size();
    EXPECT_EQ(entry.MakeHwata(c.bRecord ? &hwata : nullptr, CDPoint(0, 2000), wale, c.dir1, CDPoint(1000, 500), c.dir2,
                              CDPoint(3000, 500), 300, 1, 255, "화타", dLength, vEnd1, vEnd2),
              0);
    ASSERT_EQ(pBox->Calls().size(), nCalls + 1);
    EXPECT_EQ(pBox->Calls().back().text, c.text);
    EXPECT_EQ(pBox->Calls().back().type & MB_ICONMASK, MB_ICONERROR);
    // The single plate is the one from the successful call, so no failed case leaves a partial
    // wedge.
    EXPECT_EQ(Plates().size(), 1u);
  }
}

TEST_F(BraceSolids, CornerWedgeJoinsTheCornerAndBothSidesEnds)
{
  // Side 1 leaves the corner at 0° + 45° and ends on x = 1000; side 2 at 90° + 45° and ends on y = 1000.
  CKsarLine own1(CVector(0, 0, 0), CVector(5000, 0, 0)), opposite1(CVector(1000, -5000, 0), CVector(1000, 5000, 0));
  // Side 1 runs in direction (1, 1) and reaches x = 1000 at (1000, 1000). Side 2 runs at 135°,
  // direction (-1, 1), and reaches y = 1000 at (-1000, 1000). With the corner itself these are the
  // three expected points.
  CKsarLine own2(CVector(0, 0, 0), CVector(0, 5000, 0)), opposite2(CVector(-5000, 1000, 0), CVector(5000, 1000, 0));
  ASSERT_EQ(entry.MakeHwata(&hwata, CVector(0, 0, 0), CDPoint(0, 0), own1, opposite1, own2, opposite2, 200, 65280,
                            "화타"),
            1);
  ASSERT_EQ(Plates().size(), 1u);
  const std::vector<std::pair<double, double>> want{{-1000, 1000}, {0, 0}, {1000, 1000}};
  EXPECT_EQ(PlanCorners(*Plates()[0]), want);

  // A side whose direction runs along its opposite line meets nothing: nothing is built, no message.
  // With a brace angle of 0 side 1 leaves along x, parallel to y = 1000.
  hwata.m_dAngleA = 0;
  // This form returns 1 when a side meets nothing, unlike the form with a wale, which returns 0
  // and shows a message. The plate count is needed to see that nothing was built.
  EXPECT_EQ(entry.MakeHwata(&hwata, CVector(0, 0, 0), CDPoint(0, 0), own1, opposite2, own2, opposite2, 200, 65280, "x"),
            1);
  EXPECT_EQ(Plates().size(), 1u);
  EXPECT_TRUE(pBox->Calls().empty());
  EXPECT_EQ(entry.MakeHwata(nullptr, CVector(0, 0, 0), CDPoint(0, 0), own1, opposite1, own2, opposite2, 200, 0, "x"), 0);
  ASSERT_EQ(pBox->Calls().size(), 1u);
  EXPECT_EQ(pBox->Calls()[0].text, "[Error]::MakeHwata() CKsarDBHwata(NULL)");
}

class UBoltSolids : public Solids3D
{
protected:
  // The sizes are chosen for the expected offsets: half of the 20 rod is 10 and half of the 75
  // angle leg is 37.5.
  UBoltSolids()
  {
    ubolt.m_pBolt->m_dDia = 20;
    *ubolt.m_pAngle = Section(2, 75, 75, 6, 6);
  }
  static CVectorArray Points(std::initializer_list<CVector> pts)
  {
    CVectorArray arr;
    for (const CVector& p : pts)
      arr.Add(p);
    return arr;
  }
  CKsarDBUBolt ubolt;
};

TEST_F(UBoltSolids, PillarRodsAndTheirAngleAboveOrBelow)
{
  CVectorArray first = Points({CVector(0, 0, 0), CVector(0, 1, 0), CVector(0, 2, 0)});
  CVectorArray second = Points({CVector(0.5, 0, 0), CVector(0.5, 1, 0), CVector(0.5, 2, 0)});
  // The points are in metres and are paired by index, one rod for each pair, so the second rod
  // lies at y = 1000 from x = 0 to 500. The angle runs along the first points, 200 inside both
  // ends of the 0 to 2000 span.
  ASSERT_EQ(entry.MakeUBoltPillarBeam(&ubolt, 0x1000 | 0x1, first, second, "U-bolt"), 1);
  ASSERT_EQ(Rounds().size(), 3u);
  ExpectVector(Rounds()[1]->GetPositionStt(), CVector(0, 1000, 0));
  ExpectVector(Rounds()[1]->GetPositionEnd(), CVector(500, 1000, 0));
  EXPECT_EQ(Rounds()[1]->GetDiameter(), 20);
  ASSERT_EQ(Beams().size(), 1u);
  ExpectVector(Beams()[0]->GetPositionStt(), CVector(0, 200, 37.5));
  ExpectVector(Beams()[0]->GetPositionEnd(), CVector(0, 1800, 37.5));

  Preview().RemoveAllData(0);
  // The other pair of flags puts the angle on the lower side, at z = -37.5. Its ends are exchanged
  // and its orientation turned to -y together, so both have to be changed as one.
  ASSERT_EQ(entry.MakeUBoltPillarBeam(&ubolt, 0x100 | 0x10, first, second, "U-bolt"), 1);
  ASSERT_EQ(Beams().size(), 1u);
  ExpectVector(Beams()[0]->GetPositionStt(), CVector(0, 1800, -37.5), "below, the ends swapped");
  ExpectVector(Beams()[0]->GetPositionEnd(), CVector(0, 200, -37.5));
  EXPECT_EQ(Beams()[0]->GetOrientation().y, -1);

  // Three first points and two second points, or none: nothing.
  Preview().RemoveAllData(0);
  CVectorArray two = Points({CVector(0.5, 0, 0), CVector(0.5, 1, 0)}), none;
  // Rods need a partner for every point, so unequal counts are refused as a whole and not cut to
  // the shorter list.
  EXPECT_EQ(entry.MakeUBoltPillarBeam(&ubolt, 0x1000, first, two, "x"), 0);
  EXPECT_EQ(entry.MakeUBoltPillarBeam(&ubolt, 0x1000, none, none, "x"), 0);
  EXPECT_EQ(entry.MakeUBoltPillarBeam(nullptr, 0x1000, first, second, "x"), 0);
  EXPECT_EQ(Preview().GetMapItem().GetCount(), 0);
}

TEST_F(UBoltSolids, ConnectBeamTiesAreRodsOrShortAngles)
{
  // Plain arrays carry no count, so the routine relies on two points in each. Unlike the pillar
  // rods, these points are already in millimetres: 500 stays 500.
  CVector first[2] = {CVector(0, 0, 0), CVector(0, 500, 0)};
  CVector second[2] = {CVector(1000, 0, 0), CVector(1000, 500, 0)};
  ASSERT_EQ(entry.MakeUBoltConnectBeam(&ubolt, 0x1000, first, second, "U-bolt"), 1);
  ASSERT_EQ(Rounds().size(), 2u);
  ExpectVector(Rounds()[1]->GetPositionStt(), CVector(0, 500, -10), "half the rod down under a host above");
  ExpectVector(Rounds()[1]->GetPositionEnd(), CVector(1000, 500, -10));

  Preview().RemoveAllData(0);
  ubolt.m_nUBoltType = 1;
  ASSERT_EQ(entry.MakeUBoltConnectBeam(&ubolt, 0x100, first, second, "U-bolt"), 1);
  ASSERT_EQ(Beams().size(), 2u);
  // A fifth of the 1000 between the points is 200, centred on 500, which gives 400 to 600.
  ExpectVector(Beams()[0]->GetPositionStt(), CVector(400, 0, 37.5), "a fifth of the pair, up by half the angle");
  ExpectVector(Beams()[0]->GetPositionEnd(), CVector(600, 0, 37.5));
  ASSERT_TRUE(Beams()[0]->HasProfile());

  Preview().RemoveAllData(0);
  ubolt.m_nUBoltType = 2;
  EXPECT_EQ(entry.MakeUBoltConnectBeam(&ubolt, 0x100, first, second, "x"), 0) << "record kind 2";
  // Setting the record's kind back to 0, which gave rods above, leaves the missing flag as the
  // only reason for the refusal.
  ubolt.m_nUBoltType = 0;
  EXPECT_EQ(entry.MakeUBoltConnectBeam(&ubolt, 0, first, second, "x"), 0) << "no kind";
  EXPECT_EQ(entry.MakeUBoltConnectBeam(&ubolt, 0x100, nullptr, second, "x"), 0);
  EXPECT_EQ(Preview().GetMapItem().GetCount(), 0);
}

} // namespace

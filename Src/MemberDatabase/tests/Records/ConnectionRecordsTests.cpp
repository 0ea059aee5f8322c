// Tests of the connection records: piece-bracket, U-bolt, welded-joint, bolted-joint and
// beam-hanger streams, what the assignments copy, and their fabrication items (for the bolted
// joint, the rows for equal and different plate thicknesses and a joint without a root).
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Connection/KsarDBPieceBracket.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "CatalogueFolders.h"
#include "ConnectionSamples.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace {

// A root whose catalogue holds one strut with its main section and one middle-pile stiffener.
void AddStrut(CKsarDBDataStd& root, double width, LONG strutType)
{
  // The strut stays in the unique_ptr until it is complete; release() then passes the pointer to
  // the catalogue's list.
  auto strut = std::make_unique<CKsarDBStrut>();
  ResizeObArray<CDBMatBeam>(strut->m_arrBeam, 1);
  strut->GetBeam(0)->m_dB = width;
  strut->m_nStrutType = strutType;
  root.m_pDBDefault->m_arrStrut.Add(strut.release());
  root.m_pDBDefault->m_arrMidPileStiffner.Add(new CKsarDBStiffener);
}

} // namespace

// Each record takes the same path: fill it, build the expected bytes by hand, compare them with
// the stored bytes, then load them into a second record and store that again. The hand-built bytes
// fix the field order, which a round trip alone would not, as a store and a load that swapped the
// same fields would agree with each other.
TEST(ConnectionRecords, Streams)
{
  CKsarDBPieceBracket p;
  FillPieceBracket(p, 1);
  const Bytes bracket = StreamBytes()
                            .Int(0)
                            .Str(p.m_strName)
                            .Record(*p.m_pBeam)
                            .Record(*p.m_pBolt)
                            .Int(p.m_bPieceFlag)
                            .Dbl(p.m_dLength)
                            .Int(p.m_nBoltRows)
                            .Dbls({p.m_dBoltSpace, p.m_dEndPlateT})
                            .List(p.m_arrBM1)
                            .List(p.m_arrBM2)
                            .Ints({p.m_nPieceOpt1, p.m_nPieceOpt2, p.m_nSpaceType})
                            .Dbl(p.m_dSpace);
  EXPECT_EQ(Stored(p), bracket);
  CKsarDBPieceBracket p2;
  LoadInto(p2, bracket);
  EXPECT_EQ(Stored(p2), bracket);

  CKsarDBUBolt u;
  u.m_strName = "U-볼트1";
  u.m_nUBoltType = 1;
  FillBolt(*u.m_pBolt, 2);
  FillBeam(*u.m_pAngle, 3, 2);
  // These rows do not appear in the expected bytes below, so the comparison also shows that the
  // items stay out of the stream.
  FillRows(u.m_arrBM1, 2, 1);
  const Bytes ubolt = StreamBytes().Ints({0, 1}).Str("U-볼트1").Record(*u.m_pBolt).Record(*u.m_pAngle);
  EXPECT_EQ(Stored(u), ubolt);
  CKsarDBUBolt u2;
  // Three rows against the source's two, so the count after loading tells whether the load touched
  // them.
  FillRows(u2.m_arrBM1, 3, 9);
  LoadInto(u2, ubolt);
  EXPECT_EQ(Stored(u2), ubolt);
  EXPECT_EQ(u2.m_arrBM1.GetSize(), 3); // the items are not stored

  CKsarDBWeldingJoint w;
  w.m_strName = "용접이음1";
  w.m_dFlangeW = 260;
  w.m_dFlangeL = 600;
  w.m_dFlangeT = 15;
  w.m_dWebW = 220;
  w.m_dWebL = 600;
  w.m_dWebT = 12;
  w.m_nMemberKind = 2;
  w.m_sMemberSection = "H-300x300x10x15";
  w.m_dJointLength = 12;
  // Here the plate sizes come first and the name only after the member section, unlike the bracket
  // and the U-bolt.
  const Bytes welded =
      StreamBytes().Int(0).Dbls({260, 600, 15, 220, 600, 12}).Int(2).Str("H-300x300x10x15").Str("용접이음1").Dbl(12);
  EXPECT_EQ(Stored(w), welded);
  CKsarDBWeldingJoint w2;
  LoadInto(w2, welded);
  EXPECT_EQ(Stored(w2), welded);

  CKsarDBBoltingJoint j;
  FillBoltingJoint(j, 1);
  FillRows(j.m_arrBM, 2, 3);
  // The literals have to agree with what FillBoltingJoint sets for seed 1. m_dStiffH closes the
  // stream, apart from the other stiffener sizes.
  const Bytes bolted = StreamBytes()
                           .Ints({0, 1})
                           .Str("H-300x300x10x15")
                           .Dbls({j.m_dFlangeL, j.m_dFlangeW, j.m_dFlangeT, j.m_dEndL, j.m_dEndW, j.m_dEndT, j.m_dStiffL,
                                  j.m_dStiffW, j.m_dStiffT, j.m_dBoltL, j.m_dBoltDia})
                           .Ints({1, 1})
                           .Dbl(60)
                           .Int(2)
                           .Dbl(80)
                           .Str(j.m_strName)
                           .Record(*j.m_pBolt)
                           .Dbls({j.m_dJointLength, j.m_dStiffH});
  EXPECT_EQ(Stored(j), bolted);
  CKsarDBBoltingJoint j2;
  FillRows(j2.m_arrBM, 4, 9);
  LoadInto(j2, bolted);
  EXPECT_EQ(Stored(j2), bolted);
  EXPECT_EQ(j2.m_arrBM.GetSize(), 4); // the items stay until the builder runs
  ExpectTruncationsRejected<CKsarDBBoltingJoint>(bolted, [](CKsarDBBoltingJoint& x) { FillBoltingJoint(x, 7); });

  CKsarDBBogeoli h;
  h.m_strName = "보걸이1";
  h.m_dWidth = 300;
  h.m_dHeight = 750;
  h.m_dDiagPos = 150;
  h.m_nMaterial = 1;
  h.m_dRebarDia = 22;
  FillBeam(*h.m_pBeam, 4, 2);
  h.m_sMemberSection = "H-300x300x10x15";
  h.m_dPerMetre = 2.5;
  h.m_nMemberKind = 2;
  h.m_dMemberLength = 1.2;
  const Bytes hanger = StreamBytes()
                           .Int(0)
                           .Str("보걸이1")
                           .Dbls({300, 750, 150})
                           .Int(1)
                           .Dbl(22)
                           .Record(*h.m_pBeam)
                           .Str("H-300x300x10x15")
                           .Dbl(2.5)
                           .Int(2)
                           .Dbl(1.2);
  EXPECT_EQ(Stored(h), hanger);
  CKsarDBBogeoli h2;
  LoadInto(h2, hanger);
  EXPECT_EQ(Stored(h2), hanger);
}

// Comparing stored bytes covers every streamed field at once. Where an assignment leaves fields
// out, the target first gets values of its own, so that kept and copied can be told apart.
TEST(ConnectionRecords, AssignmentCopiesWhatEachRecordDefines)
{
  CKsarDBPieceBracket bracketSource, bracketTarget;
  FillPieceBracket(bracketSource, 1);
  bracketTarget = bracketSource;
  EXPECT_EQ(Stored(bracketTarget), Stored(bracketSource));

  // The U-bolt copies every stored field.
  CKsarDBUBolt ubSource, ubTarget;
  ubSource.m_strName = "U-볼트2";
  ubSource.m_nUBoltType = 1;
  FillBolt(*ubSource.m_pBolt, 3);
  FillBeam(*ubSource.m_pAngle, 4, 2);
  ubTarget = ubSource;
  EXPECT_EQ(Stored(ubTarget), Stored(ubSource));

  CKsarDBWeldingJoint weldSource, weldTarget;
  weldSource.m_strName = "source";
  weldSource.m_dWebT = 12;
  weldSource.m_sMemberSection = "H-300x300x10x15";
  weldTarget.m_strName = "kept";
  weldTarget = weldSource;
  EXPECT_EQ(weldTarget.m_strName, "kept");
  EXPECT_EQ(weldTarget.m_dWebT, 12.0);
  EXPECT_EQ(weldTarget.m_sMemberSection, "H-300x300x10x15");

  // The bolted joint keeps its name, stiffening-plate height and items.
  CKsarDBBoltingJoint jointSource, jointTarget;
  FillBoltingJoint(jointSource, 1);
  // A different seed from the source's, so that the kept name and height are recognisable as the
  // target's.
  FillBoltingJoint(jointTarget, 40);
  FillRows(jointTarget.m_arrBM, 2, 1);
  jointTarget = jointSource;
  EXPECT_EQ(jointTarget.m_strName, "볼트이음-40");
  EXPECT_EQ(jointTarget.m_dStiffH, 185.0);
  EXPECT_EQ(jointTarget.m_arrBM.GetSize(), 2);
  // With these two set by hand the streams agree, so no other stored field still differed after
  // the assignment.
  jointTarget.m_strName = jointSource.m_strName;
  jointTarget.m_dStiffH = jointSource.m_dStiffH;
  EXPECT_EQ(Stored(jointTarget), Stored(jointSource));

  // The beam hanger keeps its member length.
  CKsarDBBogeoli hangerSource, hangerTarget;
  hangerSource.m_strName = "source";
  hangerSource.m_dMemberLength = 1.5;
  hangerTarget.m_dMemberLength = 0.9;
  hangerTarget = hangerSource;
  EXPECT_EQ(hangerTarget.m_strName, "source");
  EXPECT_EQ(hangerTarget.m_dMemberLength, 0.9);
}

// Each record numbers its member kinds in its own way: kind 1 is one type for a bolted joint and
// another for a welded one. A kind past the last known type gives an empty text.
TEST(ConnectionRecords, JointAndHangerTypes)
{
  const char* bolted[] = {"버팀보", "레이커", ""};
  const char* welded[] = {"측면말뚝", "띠장", "중간파일", ""};
  const char* hangers[] = {"앵커", "버팀보", "레이커", ""};
  CKsarDBBoltingJoint j;
  CKsarDBWeldingJoint w;
  CKsarDBBogeoli h;
  for (LONG kind = 0; kind < 4; ++kind)
  {
    SCOPED_TRACE(kind);
    j.m_nMemberKind = kind;
    w.m_nMemberKind = kind;
    h.m_nMemberKind = kind;
    // The bolted table is shorter, so kinds 2 and 3 both read its empty last entry.
    EXPECT_EQ(j.GetJointType(), bolted[std::min<LONG>(kind, 2)]);
    EXPECT_EQ(w.GetJointType(), welded[kind]);
    EXPECT_EQ(h.GetType(), hangers[kind]);
  }
}

// The bent bar's length: stubs, top leg and the diagonal's inner face from R'' down to the lower
// stub's far face. With e the unit direction Q0 → R' and the face moved by d to the left of R' → Q0
// (normal (e.y, −e.x)), the face meets x = P.x + d at |R'Q0| − d(1 − e.y)/e.x before R''.
TEST(ConnectionRecords, HangerBarLength)
{
  struct Case
  {
    const char* name;
    double d;
  };
  const Case cases[] = {{"13 mm bar", 13.0}, {"no bar thickness: the diagonal itself", 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDBBogeoli h;
    h.m_dWidth = 300;
    h.m_dHeight = 500;
    h.m_dDiagPos = 100;
    h.m_dRebarDia = c.d;
    // For d = 13 this is 12.88, which puts R' at about (287.4, −12.8). The diagonal is then 482.25
    // long and its inner face 477.95, so the bar measures (500 + 477.95) / 1000 = 0.978 m. With d
    // = 0 the correction vanishes and the face is the full 493.6.
    const double q = 0.9909 * c.d;
    // 262 degrees in radians; acos(−1) is π.
    const double b = 262.0 * std::acos(-1.0) / 180.0;
    const double rx = 0.964 * 300 + q * std::cos(b), ry = q * std::sin(b);
    const double dx = rx, dy = ry + 400; // Q0 = (0, −400)
    const double len = std::hypot(dx, dy);
    const double ld = len - c.d * (1 - dy / len) / (dx / len);
    EXPECT_NEAR(h.GetBarLength(0), (100 + 300 + 100 + ld) / 1000, 1e-9);

    // Called with a base point and a scale of 2: lengths double, and the bar thickness is scaled
    // before it is added to the base, giving x = 50 + 2 × 13 = 76 for the 13 mm bar.
    const SBogeoliBarDiagonal diag = h.GetBarDiagonal(CDPoint(50, 20), 0, 2.0);
    EXPECT_NEAR((diag.X - diag.RInner).GetLength(), 2 * ld, 1e-9);
    EXPECT_NEAR(diag.X.x, 50 + 2 * c.d, 1e-9);
  }
  // A steep top leg still gives a finite length, and the stored member length is not touched.
  CKsarDBBogeoli h;
  h.m_dWidth = 300;
  h.m_dHeight = 500;
  h.m_dDiagPos = 100;
  h.m_dRebarDia = 13;
  h.m_dMemberLength = 0.7;
  EXPECT_TRUE(std::isfinite(h.GetBarLength(90)));
  // The angle must reach the result; a length that ignored it would pass the finite check above.
  EXPECT_NE(h.GetBarLength(10), h.GetBarLength(0));
  EXPECT_EQ(h.m_dMemberLength, 0.7);
}

TEST(ConnectionRecords, PieceBracketItems)
{
  CKsarDBPieceBracket p;
  // A bracket whose section has no sizes yet answers exactly 0.
  EXPECT_EQ(p.GetCutLength(), 0.0);
  p.m_pBeam->m_dH = 300;
  p.m_pBeam->m_dB = 300;
  p.m_pBeam->m_dT1 = 10;
  p.m_pBeam->m_dT2 = 15;
  // b is the flange on one side of the web, (300 − 10) / 2 = 145. The sloping edge below spans 145
  // − 20 = 125 by 150, so it is 195.26 long.
  const double b = 145, d = 150;
  // In mm: 145 + 150 + 195.26 + 300 + 300 + 20 = 1110.26, so 1.110 m.
  EXPECT_DOUBLE_EQ(p.GetCutLength(), (b + d + std::sqrt(125.0 * 125 + d * d) + 300 + 300 + 20) * 0.001);
  // In mm: 1160 + 1200 + 520 = 2880, so 2.88 m.
  EXPECT_DOUBLE_EQ(p.GetWeldLength(), (4 * 290.0 + 2 * 600.0 + 2 * (300 - 30 - 10)) * 0.001);
  p.m_dLength = 400;
  p.m_nBoltRows = 3;
  p.m_dEndPlateT = 14;
  p.m_pBolt->m_strName = "F8T M24";
  p.m_pBolt->m_dDia = 24;
  CDBMatBeam column;
  column.m_dH = 300;
  column.m_dB = 300;
  column.m_dT1 = 10;
  column.m_dT2 = 15;
  column.m_dWeight = 94;
  struct Case
  {
    const char* name;
    LONG list;
    LONG bolts, holes, endHoles;
  };
  // The list number picks the member that is filled, 0 for m_arrBM1 and 1 for m_arrBM2. Only the
  // bolt and hole counts differ between the two.
  const Case cases[] = {{"list 1", 0, 12, 16, 6}, {"list 2", 1, 16, 24, 8}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    p.SetBMPieceBracket(&column, 0, c.list, 7850);
    const CVolumnBMArray& rows = c.list == 0 ? p.m_arrBM1 : p.m_arrBM2;
    // ASSERT, not EXPECT: with fewer rows the indexing below would run past the list, so the test
    // has to stop here.
    ASSERT_EQ(rows.GetSize(), 9);
    EXPECT_EQ(rows[0]->m_strSpec, "288×300×14");
    // Volume in mm³ times 1e-9 gives m³, times the density: 1,209,600 mm³ makes about 9.50.
    EXPECT_DOUBLE_EQ(rows[0]->m_dUnitWeight, 288.0 * 300 * 14 * 1e-9 * 7850);
    EXPECT_EQ(rows[1]->m_strSpec, "150×(145~20)×14");
    EXPECT_DOUBLE_EQ(rows[1]->m_dWeight, 2 * 300.0 * 300 * 14 * 7.25e-8);
    EXPECT_EQ(rows[2]->m_strSpec, "300×300×10×15");
    EXPECT_EQ(rows[2]->m_dSize2, 300.0);
    // Weight per metre times the bracket's 400 mm taken as metres: 94 × 0.4 = 37.6.
    EXPECT_DOUBLE_EQ(rows[2]->m_dUnitWeight, 94 * 0.4);
    EXPECT_EQ(rows[3]->m_strSpec, "F8T M24");
    EXPECT_EQ(rows[3]->m_nCount, c.bolts);
    EXPECT_EQ(rows[4]->m_strSpec, "φ24, T=15");
    EXPECT_EQ(rows[4]->m_nCount, c.holes);
    EXPECT_EQ(rows[5]->m_strSpec, "φ24, T=14");
    EXPECT_EQ(rows[5]->m_nCount, c.endHoles);
    // An empty row keeps its place in the list, so the two rows after it stay at 7 and 8.
    EXPECT_EQ(rows[6]->m_strName, "");
    EXPECT_EQ(rows[7]->m_strSpec, "T=14");
    EXPECT_EQ(rows[8]->m_dLength, p.GetWeldLength());
  }
  // Unit type 1 takes the section weight times ten: 940 × 0.4 = 376.
  p.SetBMPieceBracket(&column, 1, 0, 7850);
  EXPECT_DOUBLE_EQ(p.m_arrBM1[2]->m_dUnitWeight, 940 * 0.4);
  // Without a bolt name the row falls back to M22×80 and the holes to φ25, although m_dDia is
  // still 24.
  p.m_pBolt->m_strName.Empty();
  p.SetBMPieceBracket(&column, 0, 0, 7850);
  EXPECT_EQ(p.m_arrBM1[3]->m_strSpec, "M22×80");
  EXPECT_EQ(p.m_arrBM1[4]->m_strSpec, "φ25, T=15");

  // The bracket's stream includes both item lists, so equal bytes mean that neither the rows nor
  // the fields changed for an unknown list number or a null column.
  const Bytes before = Stored(p);
  p.SetBMPieceBracket(&column, 0, 2, 7850);
  p.SetBMPieceBracket(nullptr, 0, 0, 7850);
  EXPECT_EQ(Stored(p), before);
}

TEST(ConnectionRecords, UBoltItems)
{
  // Has to stand before the root: the catalogue opens its database when it is made, and being
  // declared first the folders also outlive it.
  CatalogueFolders folders;
  CKsarDBDataStd root;
  AddStrut(root, 300, 0);
  AddStrut(root, 300, 1);
  CKsarDBUBolt u;
  u.m_pBolt->m_dDia = 22;
  u.m_pBolt->m_strName = "F8T M22";
  u.m_pAngle->m_strName = "L-90x90x10x10";
  u.m_pAngle->m_dWeight = 13.3;
  // What the angle needs beyond the strut width: half the 22 mm bolt over cos 30°, 12.70, plus 50
  // at each end, 125.40 in all. A single 300 strut thus gives 0.4254 m and a double one 0.7254 m.
  const double arm = 2 * (11 / std::cos(30 * std::acos(-1.0) / 180) + 50);
  struct Case
  {
    const char* name;
    LONG strut, type, unit;
    double width, factor;
    INT_PTR rows;
  };
  const Case cases[] = {
      {"single strut, one angle", 0, 0, 0, 300, 1, 4},
      {"double strut doubles the width", 1, 0, 0, 600, 1, 4},
      {"two angle rows", 0, 1, 0, 300, 1, 5},
      {"SI units take ten times the angle weight", 0, 0, 1, 300, 10, 4},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    u.m_nUBoltType = c.type;
    root.m_nUnitType = c.unit;
    // The same U-bolt serves every case, so each run must replace the rows of the previous one;
    // appended rows would break the count.
    u.SetBMUBolt(&root, c.strut, 0, 1);
    ASSERT_EQ(u.m_arrBM2.GetSize(), c.rows);
    const double length = (c.width + arm) * 0.001;
    // The list ends with three fixed rows, and whatever precedes them is an angle row. That makes
    // one angle row out of four and two out of five.
    for (INT_PTR i = 0; i < c.rows - 3; ++i)
    {
      EXPECT_EQ(u.m_arrBM2[i]->m_strName, "L-형강");
      EXPECT_EQ(u.m_arrBM2[i]->m_strSpec, "L-90x90x10x10");
      EXPECT_DOUBLE_EQ(u.m_arrBM2[i]->m_dLength, length);
      // Two angles to a row: 2 × 0.4254 × 13.3 is about 11.32 for the first case.
      EXPECT_DOUBLE_EQ(u.m_arrBM2[i]->m_dWeight, 2 * length * 13.3 * c.factor);
    }
    // Counted from the end, so that the same checks fit lists with one or two angle rows.
    EXPECT_EQ(u.m_arrBM2[c.rows - 3]->m_strSpec, "F8T M22");
    EXPECT_EQ(u.m_arrBM2[c.rows - 2]->m_strSpec, "φ25, T=24");
    EXPECT_EQ(u.m_arrBM2[c.rows - 1]->m_dLength, 0.72);
  }
  const Bytes before = Stored(u);
  // The U-bolt's items are not in its stream, so comparing bytes says nothing about them and the
  // row count is compared separately.
  const INT_PTR rows = u.m_arrBM2.GetSize();
  u.SetBMUBolt(&root, 2, 0, 1);  // a strut index outside the list
  u.SetBMUBolt(&root, 0, 1, 1);  // a stiffener index outside the list
  u.SetBMUBolt(nullptr, 0, 0, 1);
  EXPECT_EQ(u.m_arrBM2.GetSize(), rows);
  EXPECT_EQ(Stored(u), before);
  // The last argument picks the list: 0 fills m_arrBM1, while the runs above filled m_arrBM2 with
  // 1.
  u.SetBMUBolt(&root, 0, 0, 0);
  EXPECT_EQ(u.m_arrBM1.GetSize(), 4);
}

TEST(ConnectionRecords, WeldedJointItems)
{
  // The welded joint builds its rows from its own fields, so a null root is enough throughout.
  CKsarDBDataStd* const root = nullptr;
  CKsarDBWeldingJoint w;
  w.m_dFlangeW = 260;
  w.m_dFlangeL = 600;
  w.m_dFlangeT = 15;
  w.m_dWebW = 220;
  w.m_dWebL = 600;
  w.m_dWebT = 12;
  // Kind 0 is the flange plate's perimeter, 2 × (260 + 600) = 1720 mm or 1.72 m; kind 1 is the web
  // plate's, 1.64 m. Other kinds give 0.
  EXPECT_DOUBLE_EQ(w.GetCutLength(0), 2 * 860 * 0.001);
  EXPECT_DOUBLE_EQ(w.GetCutLength(1), 2 * 820 * 0.001);
  EXPECT_EQ(w.GetCutLength(2), 0.0);
  // Two flange plates and two web plates welded all round: 3440 + 3280 = 6720 mm, so 6.72 m.
  EXPECT_DOUBLE_EQ(w.GetWeldLength(), (4 * 860 + 4 * 820) * 0.001);
  w.SetBMJoint(root, 7850);
  ASSERT_EQ(w.m_arrBM.GetSize(), 5);
  EXPECT_EQ(w.m_arrBM[0]->m_strSpec, "260x600x15");
  EXPECT_EQ(w.m_arrBM[0]->m_dSize1, 260.0);
  EXPECT_EQ(w.m_arrBM[0]->m_dSize2, 600.0);
  // The total for both web plates: 1,584,000 mm³ each makes 12.43, together 24.87.
  EXPECT_DOUBLE_EQ(w.m_arrBM[1]->m_dWeight, 2 * 220.0 * 600 * 12 * 1e-9 * 7850);
  EXPECT_EQ(w.m_arrBM[2]->m_strSpec, "T=15");
  EXPECT_EQ(w.m_arrBM[3]->m_strSpec, "T=12");
  EXPECT_EQ(w.m_arrBM[4]->m_strSpec, "FILLET");
  // Equal thicknesses: one cutting row with both perimeters.
  w.m_dWebT = 15;
  // The plates now share one thickness, so their two cutting rows merge into one of 1.72 + 1.64 =
  // 3.36 m and the list shrinks from five rows to four.
  w.SetBMJoint(root, 7850);
  ASSERT_EQ(w.m_arrBM.GetSize(), 4);
  EXPECT_DOUBLE_EQ(w.m_arrBM[2]->m_dLength, w.GetCutLength(0) + w.GetCutLength(1));
  EXPECT_EQ(w.m_arrBM[3]->m_dLength, w.GetWeldLength());
}

TEST(ConnectionRecords, BoltedJointItems)
{
  // The joint's member section is looked up by name in the section database, so the folders must
  // be set before the root is made.
  CatalogueFolders folders;
  CKsarDBDataStd root;
  CKsarDBBoltingJoint j;
  j.m_sMemberSection = "H-300x300x10x15";
  j.m_dFlangeL = 600;
  j.m_dFlangeW = 300;
  j.m_dEndL = 300;
  j.m_dEndW = 300;
  j.m_dStiffL = 20;
  j.m_dStiffW = 150;
  j.m_nBoltCount1 = 1;
  j.m_nBoltCount2 = 2;
  // Seed 0 gives a diameter of 20 while the name set next says M22; the bolt row expected below
  // follows the name.
  FillBolt(*j.m_pBolt, 0);
  j.m_pBolt->m_strName = "F8T M22";

  // Before the builder has run the joint has no owner: its lengths still answer.
  EXPECT_EQ(j.m_pOwner, nullptr);
  // Twice the flange plate's two sides: 2 × (600 + 300) = 1800 mm, so 1.8 m.
  EXPECT_DOUBLE_EQ(j.GetCutLength(0), 900 * 2 * 0.001);
  EXPECT_GE(j.GetWeldLength(), 0.0);

  struct Case
  {
    const char* name;
    double tf, ts, te;
    INT_PTR rows;
    std::vector<double> cutThick;
  };
  // Seven rows are fixed and each distinct thickness adds one cutting row, which gives 8, 9 or 10.
  // When two plates share a thickness its row comes first, so flange 15 with stiffener and end
  // plate 12 gives 12 and then 15.
  const Case cases[] = {
      {"all equal: one cutting row and no empty row", 15, 15, 15, 8, {15}},
      {"flange and stiffener equal", 15, 15, 12, 9, {15, 12}},
      {"flange and end plate equal", 15, 12, 15, 9, {15, 12}},
      {"stiffener and end plate equal", 15, 12, 12, 9, {12, 15}},
      {"all different", 15, 12, 14, 10, {15, 12, 14}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    j.m_dFlangeT = c.tf;
    j.m_dStiffT = c.ts;
    j.m_dEndT = c.te;
    j.SetBMBolt(&root, 7850);
    // The builder stores the root it was given in the joint, which had no owner before the first
    // run.
    EXPECT_EQ(j.m_pOwner, &root);
    // Measured from the member section: (300 − 10) / 2 = 145, the flange on one side of the web.
    EXPECT_EQ(j.m_dStiffH, 145.0);
    ASSERT_EQ(j.m_arrBM.GetSize(), c.rows);
    EXPECT_EQ(j.m_arrBM[0]->m_dSize2, 600.0);
    EXPECT_EQ(j.m_arrBM[0]->m_dSize1, 300.0);
    EXPECT_DOUBLE_EQ(j.m_arrBM[0]->m_dUnitWeight, 600.0 * 300 * c.tf * 1e-9 * 7850);
    EXPECT_EQ(j.m_arrBM[1]->m_dSize4, 145.0);
    EXPECT_EQ(j.m_arrBM[1]->m_nCount, 4);
    // The stiffener is a trapezoid, so the 5e-10 is the 1e-9 from mm³ to m³ halved. At 15 mm: 170
    // × 145 / 2 × 15 = 184,875 mm³, about 1.45.
    EXPECT_DOUBLE_EQ(j.m_arrBM[1]->m_dUnitWeight, (150.0 + 20) * c.ts * 145 * 5e-10 * 7850);
    double total = 0;
    for (std::size_t k = 0; k < c.cutThick.size(); ++k)
    {
      const CVolumnBM& cut = *j.m_arrBM[3 + static_cast<INT_PTR>(k)];
      EXPECT_EQ(cut.m_strName, "절단");
      CString text;
      text.Format("T=%.0f", c.cutThick[k]);
      EXPECT_EQ(cut.m_strSpec, text);
      total += cut.m_dLength;
    }
    // However the thicknesses merge, no length may be lost or counted twice. The sums are formed
    // in a different order, so a tiny tolerance is allowed.
    EXPECT_NEAR(total, j.GetCutLength(0) + j.GetCutLength(1) + j.GetCutLength(2), 1e-12);
    // The cutting rows start at index 3, so this is the first row after them; welding, two
    // drilling rows and the bolts follow.
    const INT_PTR after = 3 + static_cast<INT_PTR>(c.cutThick.size());
    EXPECT_EQ(j.m_arrBM[after]->m_strSpec, "FILLET");
    // With all plates at 15 mm: (255 + 290) × 2 + 295 × 8 + 600 = 4050 mm, so 4.05 m.
    const double weld = ((300 - 2 * c.tf - c.te) + (300 - 10)) * 2 + (145 + 150) * 8 + 300 + 300;
    EXPECT_DOUBLE_EQ(j.m_arrBM[after]->m_dLength, weld * 0.001);
    // Drilling at the thickness of the last cutting row.
    CString drill;
    drill.Format("T=%.0f", c.cutThick.back());
    EXPECT_EQ(j.m_arrBM[after + 1]->m_strSpec, drill);
    EXPECT_EQ(j.m_arrBM[after + 1]->m_nCount, 24);
    // The second drilling row is 3 mm thicker than the first, for example T=18 after T=15.
    drill.Format("T=%.0f", c.cutThick.back() + 3);
    EXPECT_EQ(j.m_arrBM[after + 2]->m_strSpec, drill);
    EXPECT_EQ(j.m_arrBM[after + 3]->m_strSpec, "M22");
    EXPECT_EQ(j.m_arrBM[after + 3]->m_nCount, 28);
  }
  // A stiffening plate's perimeter follows its height.
  EXPECT_DOUBLE_EQ(j.GetCutLength(1), (20 + 150 + 145 + std::sqrt(125.0 * 125 + 150 * 150)) * 2 * 0.001);
  // Kinds past the three plates give 0.
  EXPECT_EQ(j.GetCutLength(3), 0.0);

  // A member section the database lacks measures zero; no root at all also measures zero.
  j.m_sMemberSection = "H-1x1x1x1";
  j.SetBMBolt(&root, 7850);
  EXPECT_EQ(j.m_dStiffH, 0.0);
  // Eight rows are the seven fixed ones plus a single cutting row: the three thicknesses were
  // never set, and they count as equal.
  CKsarDBBoltingJoint orphan;
  orphan.m_sMemberSection = "H-300x300x10x15";
  orphan.SetBMBolt(nullptr, 7850);
  EXPECT_EQ(orphan.m_dStiffH, 0.0);
  EXPECT_EQ(orphan.m_arrBM.GetSize(), 8);
}

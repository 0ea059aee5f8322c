// The round-trip audit of the drawing options: every field of a site's record and of the root, set
// away from its initial value, comes back from a store and a load into a fresh object; the fields
// not stored are on the reviewed list.
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"

#include "Fixture/TinyProject.h"

#include "FieldAudit.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Works only inside a test that has declared the alias Audited. STORED(m_nSpare) becomes
// Stored("m_nSpare", &Audited::m_nSpare), so the name the audit reports cannot drift from the
// member it checks. The macro is undefined again at the end of the namespace.
#define STORED(field) Stored(#field, &Audited::field)

// The record's arrays compare by their stored form.
template <class T, class Member> bool SameStored(const T& a, const T& b, Member member)
{
  // Both records start out equal and receive just the one member, so a difference in their stored
  // bytes can come only from that member. Comparing a and b whole would let any other differing
  // field decide the result.
  COutDrawingOptionData x, y;
  x.*member = a.*member;
  y.*member = b.*member;
  return Stored(x) == Stored(y);
}

// A field added to the record needs a line here: STORED for a plain member, Unstored for one that
// is deliberately left out of the stream, or the longer form with its own setter and comparison
// for an array.
TEST(OptionAudit, EveryFieldOfASiteRecord)
{
  using Audited = COutDrawingOptionData;
  CFieldAudit<Audited> audit("COutDrawingOptionData");
  // The site pointer refers to an object of the running project, so it is listed as not stored.
  // The three arrays at the end of the chain each bring a lambda that adds one element and a
  // lambda that compares through SameStored, because they are compared by their stored bytes and
  // not with ==.
  audit.Unstored("m_pTempObj")
      .STORED(m_nSpare)
      .STORED(m_dSpare)
      .STORED(m_dwGeneral)
      .STORED(m_bGeneralSpare)
      .STORED(m_dScaleGenPlan)
      .STORED(m_dScaleJuPlan)
      .STORED(m_dScaleTelPlan)
      .STORED(m_dScaleGeneral)
      .STORED(m_dScaleProfile)
      .STORED(m_dScaleGrouting)
      .STORED(m_dScaleKeyPlan)
      .STORED(m_dScalePileTable)
      .STORED(m_dScaleGenTable)
      .STORED(m_dScaleMidPilePlan)
      .STORED(m_nPileTableCols)
      .STORED(m_nMidPileTableCols)
      .STORED(m_nAnchorTableRows)
      .STORED(m_dScaleTogong)
      .STORED(m_nTogongPerPage)
      .STORED(m_nTogongCount)
      .STORED(m_bTogongKeyPlan)
      .STORED(m_bDrawGround)
      .STORED(m_bOptionLayer)
      .STORED(m_bDrawProPile)
      .STORED(m_bDrawUBolt)
      .STORED(m_bJongSGr)
      .STORED(m_dScaleConOrder)
      .STORED(m_bRotatePlan)
      .STORED(m_nRotateWall)
      .STORED(m_nRotateBase)
      .STORED(m_bOptionProfile)
      .STORED(m_bDrawKeyStand)
      .STORED(m_bGroutingHatch)
      .STORED(m_dwDetail)
      .STORED(m_bDrawByMember)
      .STORED(m_dScaleStrut)
      .STORED(m_dScaleHwata)
      .STORED(m_dScaleBracket)
      .STORED(m_dScaleMidPile)
      .STORED(m_dScaleRaker)
      .STORED(m_dScaleTie)
      .STORED(m_dScaleAnchor)
      .STORED(m_dScaleRockBolt)
      .STORED(m_dScaleSoilNail)
      .STORED(m_dScaleDetailSpare1)
      .STORED(m_dScaleSoilWall)
      .STORED(m_dScaleWeldJoint)
      .STORED(m_dScaleBoltJoint)
      .STORED(m_dScaleBogeoli)
      .STORED(m_dScaleDetailSpare2)
      .STORED(m_dScaleDetail)
      .STORED(m_dScaleDetailTable)
      .STORED(m_dScaleJuBracing)
      .STORED(m_dScaleBearingBeam)
      .STORED(m_dScaleDetailSpare3)
      .STORED(m_dScaleUBolt)
      .STORED(m_dScaleLining)
      .STORED(m_dScaleCIP)
      .STORED(m_dwSection)
      .STORED(m_dScaleSection)
      .STORED(m_dScaleSectionDraw)
      .STORED(m_dScaleSectionDetail)
      .STORED(m_dScaleSectionDetail2)
      .STORED(m_dScaleSectionKeyPlan)
      .STORED(m_dScaleSectionTable)
      .STORED(m_bAnchorSimple)
      .STORED(m_bDrawKey)
      .STORED(m_dwSteel)
      .STORED(m_nIndicatorRows)
      .STORED(m_nBujeRows)
      .STORED(m_nJewonRows)
      .STORED(m_nLengthRows)
      .STORED(m_dScaleSteel)
      .STORED(m_dSteelTableHeight)
      .STORED(m_bAddStrutBolt)
      .STORED(m_dwStandard)
      .STORED(m_dScaleStandard)
      .STORED(m_dScaleStdPlan)
      .STORED(m_dScaleStdSection)
      .STORED(m_dBraceCutLength)
      .Stored(
          "m_arrDxfPath", [](Audited& r) { r.m_arrDxfPath.Add("C:\\도면\\표준.dxf"); },
          [](const Audited& a, const Audited& b) { return SameStored(a, b, &Audited::m_arrDxfPath); })
      .Stored(
          "m_arrDxfPos", [](Audited& r) { r.m_arrDxfPos.Add(CVector(1.5, -2.5, 3)); },
          [](const Audited& a, const Audited& b) { return SameStored(a, b, &Audited::m_arrDxfPos); })
      .Stored(
          "m_arrPlanLevel", [](Audited& r) { r.m_arrPlanLevel.Add(0.0); },
          [](const Audited& a, const Audited& b) { return SameStored(a, b, &Audited::m_arrPlanLevel); });
  Audited sample;
  // The fresh record supplies the initial values that the sample's fields have to be moved away
  // from; a field left at its initial value would seem to survive the round trip even if it were
  // never written.
  const Audited fresh;
  audit.Expect(sample, fresh, [](Audited& r) { return ReloadedCopy(r); });
}

TEST(OptionAudit, EveryFieldOfTheRoot)
{
  using Audited = CKsarOutDrawingOptionStd;
  // Two sites are needed because the record check below works on index 1. With a single site,
  // GetDrawingOption(1) would return null and the setter would write through it.
  CTinyProject project(2);
  CFieldAudit<Audited> audit("CKsarOutDrawingOptionStd");
  audit.Unstored("m_nActivePage")
      .Unstored("m_pDataStd")
      .STORED(m_dwCommon)
      .STORED(m_nTypeEL)
      .STORED(m_nOutStd)
      .STORED(m_strZorazFile)
      .STORED(m_strXRefFile)
      .STORED(m_strDrawNumPrefix)
      .STORED(m_nCommonSpare)
      .STORED(m_bDetailPerStructure)
      .STORED(m_bDrawByMember)
      .STORED(m_bAddStrutBolt)
      .STORED(m_dwDetailTotal)
      .STORED(m_dScaleTotal)
      .Stored(
          "m_arrZorazTag", [](Audited& r) { r.m_arrZorazTag.Add("TITLE"); },
          [](const Audited& a, const Audited& b)
          {
            // The sizes are compared first, and && stops there when they differ, so element 0 is
            // not read from a list that came back shorter than the other.
            return a.m_arrZorazTag.GetSize() == b.m_arrZorazTag.GetSize() &&
                   a.m_arrZorazTag[0] == b.m_arrZorazTag[0];
          })
      .Stored(
          "m_arrZorazValue", [](Audited& r) { r.m_arrZorazValue.Add("공사명"); },
          [](const Audited& a, const Audited& b)
          {
            return a.m_arrZorazValue.GetSize() == b.m_arrZorazValue.GetSize() &&
                   a.m_arrZorazValue[0] == b.m_arrZorazValue[0];
          })
      .Stored(
          "m_arrDrawingOption", [](Audited& r) { r.GetDrawingOption(1)->m_dScaleCIP = 77; },
          [](const Audited& a, const Audited& b)
          {
            // One value in the second record stands for the whole list here; the record's own
            // fields are covered by the test above. The setter writes 77 to record 1, and the
            // sizes must match before index 1 is read on both sides. The casts are needed because
            // the array holds its elements as base object pointers.
            return a.GetDrawingOptionSize() == b.GetDrawingOptionSize() &&
                   static_cast<COutDrawingOptionData*>(a.m_arrDrawingOption[1])->m_dScaleCIP ==
                       static_cast<COutDrawingOptionData*>(b.m_arrDrawingOption[1])->m_dScaleCIP;
          });
  Audited sample;
  // The project has to be attached before the audit starts, since the root makes its records from
  // the project's sites and the setter for record 1 depends on that.
  sample.SetDataStd(&project.Root());
  Audited fresh;
  fresh.SetDataStd(&project.Root());
  // Gives the fresh root its two records up front, so the comparison can read index 1 there as
  // well. The sample gets its own on demand, through GetDrawingOption.
  fresh.MakeDrawingOption(0);
  audit.Expect(sample, fresh,
               [&project](Audited& r)
               {
                 // The reload is written out here because a new root must know its project before
                 // it loads. Storing the loaded root again must give the same bytes, which also
                 // catches differences in data that no field line compares. The root is handed
                 // back by unique_ptr, so it is not copied.
                 const Bytes stored = Stored(r);
                 auto loaded = std::make_unique<Audited>();
                 loaded->SetDataStd(&project.Root());
                 LoadInto(*loaded, stored);
                 EXPECT_EQ(Stored(*loaded), stored);
                 return loaded;
               });
}

#undef STORED

} // namespace

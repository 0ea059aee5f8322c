// The member values the steel take-off reads and writes back (buried lengths, the bearing beam's
// detail switches, the stiffeners' U-bolt and middle-pile stiffener indices, the bracing's use
// flag): their creation values, and that each survives a store and reload, a copy for editing and
// an assignment without disturbing its neighbours.
#include "Deck/KsarBearingBeam.h"

#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarMainGirder.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarSidePile.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ksar::test;

namespace
{

// Stores src and loads the bytes into a newly created T, so a value that the stream does not carry
// shows up as T's creation value. The source is not const because the same Serialize both stores
// and loads.
template <class T> std::unique_ptr<T> Reloaded(T& src)
{
  const Bytes bytes = StoreBytes([&](CArchive& ar) { src.Serialize(ar); });
  auto p = std::make_unique<T>();
  LoadBytes(bytes, [&](CArchive& ar) { p->Serialize(ar); });
  return p;
}

// Uses src both to choose the class and as the source of the values. Returns null when
// CreateSmartData gives nothing or an object that is not a T; in the latter case p still owns the
// object and deletes it.
template <class T> std::unique_ptr<T> CopiedForEditing(T& src)
{
  std::unique_ptr<CKsarSmartData> p(src.CreateSmartData(&src));
  T* pTyped = dynamic_cast<T*>(p.get());
  if (pTyped == nullptr)
    return nullptr;
  // Ownership is given up only after the cast has succeeded, and the typed pointer takes it over
  // at once, so the object has one owner on either path.
  p.release();
  return std::unique_ptr<T>(pTyped);
}

// Sets the values on a fresh member and checks them on its reloaded, copied and assigned twins.
template <class T> void ExpectKept(const std::function<void(T&)>& set, const std::function<void(const T&)>& expect)
{
  // One source serves all three ways. Each target begins with creation values, so a value that is
  // not carried over fails the check, provided the caller set something other than the creation
  // value.
  T src;
  set(src);
  {
    SCOPED_TRACE("stored and reloaded");
    // The temporary owner lives until the end of the full expression, so the reference stays valid
    // throughout the call to expect.
    expect(*Reloaded(src));
  }
  {
    SCOPED_TRACE("copied for editing");
    std::unique_ptr<T> pCopy = CopiedForEditing(src);
    // A failed assertion leaves ExpectKept at once, so the assignment part is then not run, while
    // the caller goes on with its next member.
    ASSERT_NE(pCopy, nullptr);
    expect(*pCopy);
  }
  {
    SCOPED_TRACE("assigned");
    T dst;
    dst = src;
    expect(dst);
  }
}

// These are the values a member has before anything is set or loaded. Most are zero; the
// exceptions are the bearing beam's second detail switch and the strut bracing's use flag, which
// both start at 1.
TEST(TakeOffAccessors, CreationValues)
{
  EXPECT_EQ(CKsarMainGirder().GetTakeOffValue(), 0.0);
  EXPECT_EQ(CKsarGirderBracing().GetTakeOffValue(), 0.0);
  EXPECT_EQ(CKsarLMidPile().GetTakeOffValue(), 0.0);
  const CKsarBearingBeam beam;
  EXPECT_EQ(beam.GetTakeOffValue(), 0.0);
  EXPECT_EQ(beam.GetDetailSwitch1(), 0);
  EXPECT_EQ(beam.GetDetailSwitch2(), 1);
  EXPECT_EQ(CKsarSidePile().GetTakeOffValue(), 0.0);
  const CKsarRaker raker;
  EXPECT_EQ(raker.GetTakeOffValue(), 0.0);
  EXPECT_EQ(raker.GetTakeOffBaseValue(), 0.0);
  const CKsarHStiffner hStiff;
  EXPECT_EQ(hStiff.GetTakeOffValue(), 0.0);
  EXPECT_EQ(hStiff.GetUBolt(), 0);
  EXPECT_EQ(hStiff.GetIdxUBolt(), 0);
  EXPECT_EQ(CKsarVStiffner().GetTakeOffValue(), 0.0);
  const CKsarStrutBracing bracing;
  EXPECT_EQ(bracing.GetUse(), 1);
  EXPECT_EQ(bracing.GetTakeOffValue1(), 0.0);
  EXPECT_EQ(bracing.GetTakeOffValue2(), 0.0);
  const CKsarTMidPile pile;
  EXPECT_EQ(pile.GetTakeOffValue(), 0.0);
  EXPECT_EQ(pile.GetIdxDBStiffner(), 0);
}

// Each member also gets a neighbouring value where one is listed, so that a field stored or copied
// in another's place is noticed. The fractions, such as 1.25 and 0.375, are exact in binary, so
// they can be compared with plain equality.
TEST(TakeOffAccessors, DeckMembersKeepTheirValues)
{
  {
    SCOPED_TRACE("main girder");
    ExpectKept<CKsarMainGirder>(
      [](CKsarMainGirder& m) {
        m.SetTakeOffValue(1.25);
        m.SetStiffnerCount(7);
      },
      [](const CKsarMainGirder& m) {
        EXPECT_EQ(m.GetTakeOffValue(), 1.25);
        EXPECT_EQ(m.GetStiffnerCount(), 7);
      });
  }
  {
    SCOPED_TRACE("girder bracing");
    ExpectKept<CKsarGirderBracing>([](CKsarGirderBracing& m) { m.SetTakeOffValue(0.375); },
                                   [](const CKsarGirderBracing& m) { EXPECT_EQ(m.GetTakeOffValue(), 0.375); });
  }
  {
    SCOPED_TRACE("deck middle pile");
    ExpectKept<CKsarLMidPile>(
      [](CKsarLMidPile& m) {
        m.SetTakeOffValue(6.5);
        m.SetIdxBearing(3);
      },
      [](const CKsarLMidPile& m) {
        EXPECT_EQ(m.GetTakeOffValue(), 6.5);
        EXPECT_EQ(m.GetIdxBearing(), 3);
      });
  }
  {
    SCOPED_TRACE("bearing beam");
    ExpectKept<CKsarBearingBeam>(
      [](CKsarBearingBeam& m) {
        m.SetTakeOffValue(2.75);
        m.SetDetailSwitch1(4);
        // The switch starts at 1, so it is set to 0; setting 1 would pass even if the value were
        // lost on the way.
        m.SetDetailSwitch2(0);
        // The four values 2.75, 4, 0 and 9 all differ, so two fields that changed places could not
        // go unnoticed.
        m.SetIndex(9);
      },
      [](const CKsarBearingBeam& m) {
        EXPECT_EQ(m.GetTakeOffValue(), 2.75);
        EXPECT_EQ(m.GetDetailSwitch1(), 4);
        EXPECT_EQ(m.GetDetailSwitch2(), 0);
        EXPECT_EQ(m.GetIndex(), 9);
      });
  }
}

// The offset and the embedment are set along with the take-off value, so all three have to arrive,
// each in its own field.
TEST(TakeOffAccessors, SidePileKeepsItsBuriedLength)
{
  ExpectKept<CKsarSidePile>(
    [](CKsarSidePile& m) {
      m.SetTakeOffValue(4.125);
      m.SetOffset(30.0);
      m.SetEmbedment(2000.0);
    },
    [](const CKsarSidePile& m) {
      EXPECT_EQ(m.GetTakeOffValue(), 4.125);
      EXPECT_EQ(m.GetOffset(), 30.0);
      EXPECT_EQ(m.GetEmbedment(), 2000.0);
    });
}

TEST(TakeOffAccessors, SupportMembersKeepTheirValues)
{
  {
    SCOPED_TRACE("raker and its base pile");
    ExpectKept<CKsarRaker>(
      [](CKsarRaker& m) {
        // The raker holds two values of the same type; 1.5 and 3.25 differ so that swapping them,
        // or copying one into both, fails.
        m.SetTakeOffValue(1.5);
        m.SetTakeOffBaseValue(3.25);
      },
      [](const CKsarRaker& m) {
        EXPECT_EQ(m.GetTakeOffValue(), 1.5);
        EXPECT_EQ(m.GetTakeOffBaseValue(), 3.25);
      });
  }
  {
    SCOPED_TRACE("horizontal stiffener");
    ExpectKept<CKsarHStiffner>(
      [](CKsarHStiffner& m) {
        m.SetTakeOffValue(0.625);
        // The flag and the two indices are whole numbers that could easily be mixed up, so 1, 5
        // and 2 are used to tell them apart.
        m.SetUBolt(1);
        m.SetIdxUBolt(5);
        m.SetIdxDB(2);
      },
      [](const CKsarHStiffner& m) {
        EXPECT_EQ(m.GetTakeOffValue(), 0.625);
        EXPECT_EQ(m.GetUBolt(), 1);
        EXPECT_EQ(m.GetIdxUBolt(), 5);
        EXPECT_EQ(m.GetIdxDB(), 2);
      });
  }
  {
    SCOPED_TRACE("vertical stiffener");
    ExpectKept<CKsarVStiffner>([](CKsarVStiffner& m) { m.SetTakeOffValue(0.875); },
                               [](const CKsarVStiffner& m) { EXPECT_EQ(m.GetTakeOffValue(), 0.875); });
  }
  {
    SCOPED_TRACE("horizontal bracing");
    ExpectKept<CKsarStrutBracing>(
      [](CKsarStrutBracing& m) {
        // The use flag starts at 1, so only 0 can show that it is really carried along.
        m.SetUse(0);
        m.SetTakeOffValue1(1.75);
        m.SetTakeOffValue2(2.5);
        m.SetType(1);
      },
      [](const CKsarStrutBracing& m) {
        EXPECT_EQ(m.GetUse(), 0);
        EXPECT_EQ(m.GetTakeOffValue1(), 1.75);
        EXPECT_EQ(m.GetTakeOffValue2(), 2.5);
        EXPECT_EQ(m.GetType(), 1);
      });
  }
  {
    SCOPED_TRACE("strut middle pile");
    ExpectKept<CKsarTMidPile>(
      [](CKsarTMidPile& m) {
        m.SetTakeOffValue(7.25);
        // The two indices have similar names but are separate fields; 3 and 1 show that neither
        // overwrites the other.
        m.SetIdxDBStiffner(3);
        m.SetIdxDB(1);
      },
      [](const CKsarTMidPile& m) {
        EXPECT_EQ(m.GetTakeOffValue(), 7.25);
        EXPECT_EQ(m.GetIdxDBStiffner(), 3);
        EXPECT_EQ(m.GetIdxDB(), 1);
      });
  }
}

} // namespace

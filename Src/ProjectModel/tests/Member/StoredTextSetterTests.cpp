// The model's setters of stored names and keys refuse a text the project file cannot store, so a
// save never turns a character into '?' and merges two keys; a refused text leaves the old one.
#include "Ground/KsarGroundWaterLevel.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct Setter
{
  const char* name;
  std::function<void(const CString&)> set;
  std::function<CString()> get;
};

TEST(StoredTextSetters, RefuseWhatCp949CannotStoreAndKeepTheOldText)
{
  CKsarStrut strut;
  CKsarSppStep step;
  CKsarObj site;
  CKsarRetainingWall wall;
  CKsarGroundWaterLevel water;
  const Setter setters[] = {
      {"member name", [&](const CString& s) { strut.SetName(s); }, [&] { return strut.GetName(); }},
      {"member key", [&](const CString& s) { strut.SetKey(s); }, [&] { return strut.GetKey(); }},
      {"member entity key", [&](const CString& s) { strut.SetKeyEtt(s); }, [&] { return strut.GetKeyEtt(); }},
      {"support level name", [&](const CString& s) { step.SetName(s); }, [&] { return step.GetName(); }},
      {"site name", [&](const CString& s) { site.SetName(s); }, [&] { return site.GetName(); }},
      {"wall name", [&](const CString& s) { wall.SetWallName(s); }, [&] { return wall.GetWallName(); }},
      {"ground-water level key", [&](const CString& s) { water.SetKey(s); }, [&] { return water.GetKey(); }},
  };
  for (const Setter& s : setters)
  {
    SCOPED_TRACE(s.name);
    s.set("버팀보 1");
    EXPECT_EQ(s.get(), "버팀보 1");
    try
    {
      s.set("버팀보 \xF0\x9F\x98\x80");
      ADD_FAILURE() << "an emoji was taken";
    }
    catch (const CInvalidArgException& e)
    {
      EXPECT_EQ(e.GetMessageText(), "프로젝트 파일에 저장할 수 없는 문자가 있습니다: \xF0\x9F\x98\x80");
    }
    EXPECT_EQ(s.get(), "버팀보 1");
  }
}

} // namespace

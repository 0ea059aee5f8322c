// The round-trip audit of a persistent class: every field of the class named once, either as stored
// (the sample sets it to a value of its own, away from a fresh object's, and a store and reload must
// give that value back) or as not stored (then the reviewed unstored-field list must name it).
#pragma once

#include "UnstoredFields.h"

#include "String.h"
#include "Types.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace ksar::test
{

// A value for the i-th field of its kind: distinct from the other fields' and from every default a
// field starts with (whole numbers from 100, fractions off the halves, a Korean text).
template <class V> V AuditValue(std::size_t i)
{
  if constexpr (std::is_same_v<V, CString>)
  {
    CString s;
    s.Format("감사 값 %d", static_cast<int>(i));
    return s;
  }
  else if constexpr (std::is_floating_point_v<V>)
    return static_cast<V>(0.375 + 1.25 * static_cast<double>(i));
  else
    return static_cast<V>(100 + i);
}

template <class T> class CFieldAudit
{
public:
  explicit CFieldAudit(const char* className) : m_szClass(className) {}

  // A stored number or text member.
  template <class V> CFieldAudit& Stored(const char* name, V T::*member)
  {
    const V value = AuditValue<V>(m_fields.size());
    return Stored(
        name, [member, value](T& t) { t.*member = value; },
        [member](const T& a, const T& b) { return a.*member == b.*member; });
  }
  // A stored array member of n numbers.
  template <class V, std::size_t N> CFieldAudit& Stored(const char* name, V (T::*member)[N])
  {
    const std::size_t first = m_fields.size();
    return Stored(
        name,
        [member, first](T& t)
        {
          for (std::size_t i = 0; i < N; ++i)
            (t.*member)[i] = AuditValue<V>(first + i);
        },
        [member](const T& a, const T& b)
        {
          for (std::size_t i = 0; i < N; ++i)
            if (!((a.*member)[i] == (b.*member)[i]))
              return false;
          return true;
        });
  }
  // A stored field the test sets and compares itself (lists, records reached through accessors).
  CFieldAudit& Stored(const char* name, std::function<void(T&)> set,
                      std::function<bool(const T&, const T&)> same)
  {
    m_fields.push_back({name, std::move(set), std::move(same)});
    return *this;
  }
  // A field the class does not store: the unstored-field list must name it.
  CFieldAudit& Unstored(const char* name)
  {
    m_unstored.push_back(name);
    return *this;
  }

  // Sets every stored field of sample (each must then differ from fresh), reloads it with reload
  // (store, then load into a new object) and compares every stored field; checks the unstored rows.
  template <class Reload> void Expect(T& sample, const T& fresh, Reload reload) const
  {
    for (const Field& f : m_fields)
    {
      SCOPED_TRACE(Trace(f.name));
      f.set(sample);
      EXPECT_FALSE(f.same(sample, fresh)) << "the sample leaves it at its initial value";
      EXPECT_FALSE(IsUnstoredField(m_szClass, f.name)) << "stored, yet listed as not stored";
    }
    const auto loaded = reload(sample);
    for (const Field& f : m_fields)
    {
      SCOPED_TRACE(Trace(f.name));
      EXPECT_TRUE(f.same(sample, *loaded)) << "lost on store and reload";
    }
    for (const char* name : m_unstored)
      EXPECT_TRUE(IsUnstoredField(m_szClass, name)) << Trace(name) << " is not stored and not on the list";
  }

private:
  struct Field
  {
    const char* name;
    std::function<void(T&)> set;
    std::function<bool(const T&, const T&)> same;
  };

  std::string Trace(const char* name) const { return std::string(m_szClass) + "::" + name; }

  const char* m_szClass;
  std::vector<Field> m_fields;
  std::vector<const char*> m_unstored;
};

} // namespace ksar::test

// The profile store: its in-memory sections, the INI text it reads and writes, and the atomic save.
//
// File layout, version 1:
//   ;ksar-profile 1          the version line (a comment to other INI readers)
//   [Section]                a section header; names escaped as below
//   Entry=Value              one entry; the first unescaped '=' ends the name
// Escapes: "\\" backslash, "\n" LF, "\r" CR, and "\=", "\[", "\]", "\;", "\#" in names.
// Lines starting with ';' or '#' are comments; entries before the first header are ignored.
#include "Profile.h"

#include "AtomicFile.h"
#include "FileBytes.h"
#include "Numbers.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kFormatVersion = 1;
// A damaged or hostile file is read only this far, and longer lines are skipped.
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

std::string FoldKey(std::string_view name)
{
  CString key{std::string(name)};
  key.MakeLower();
  return key.str();
}

void AppendEscaped(std::string& out, std::string_view text, bool isName)
{
  for (const char c : text)
  {
    switch (c)
    {
    case '\\': out += "\\\\"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '=': case '[': case ']': case ';': case '#':
      if (isName)
        out += '\\';
      out += c;
      break;
    default: out += c; break;
    }
  }
}

// Unescapes line from pos up to the first unescaped stop character (or to the end when stop is 0)
// into out; returns the index of the stop, or npos when it was not found.
std::size_t Unescape(std::string_view line, std::size_t pos, char stop, std::string& out)
{
  while (pos < line.size())
  {
    const char c = line[pos];
    if (c == '\\' && pos + 1 < line.size())
    {
      const char next = line[pos + 1];
      out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
      pos += 2;
      continue;
    }
    if (stop != '\0' && c == stop)
      return pos;
    out += c;
    ++pos;
  }
  return std::string_view::npos;
}

} // namespace

namespace
{

// An advisory lock on the profile's folder while it lives, so two programs that change the profile
// at once do not lose each other's change (the folder, so no file is added beside the profile).
// Best effort: a folder that cannot be opened locks nothing.
class CFolderLockScope
{
public:
  explicit CFolderLockScope(const std::string& folder)
      : m_fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
  {
    if (m_fd >= 0)
      ::flock(m_fd, LOCK_EX);
  }
  ~CFolderLockScope()
  {
    if (m_fd >= 0)
      ::close(m_fd);
  }
  CFolderLockScope(const CFolderLockScope&) = delete;
  CFolderLockScope& operator=(const CFolderLockScope&) = delete;

private:
  int m_fd;
};

} // namespace

struct CProfileStore::Content
{
  struct Entry
  {
    std::string name;
    std::string value;
  };
  struct Section
  {
    std::string name;
    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index; // folded name -> position in entries
  };

  std::vector<Section> sections;
  std::unordered_map<std::string, std::size_t> index; // folded name -> position in sections

  Section* FindSection(std::string_view name)
  {
    const auto it = index.find(FoldKey(name));
    return it == index.end() ? nullptr : &sections[it->second];
  }
  const Section* FindSection(std::string_view name) const { return const_cast<Content*>(this)->FindSection(name); }

  static Entry* FindEntry(Section& section, std::string_view name)
  {
    const auto it = section.index.find(FoldKey(name));
    return it == section.index.end() ? nullptr : &section.entries[it->second];
  }
  static const Entry* FindEntry(const Section& section, std::string_view name)
  {
    return FindEntry(const_cast<Section&>(section), name);
  }

  Section& AddSection(std::string_view name)
  {
    if (Section* existing = FindSection(name))
      return *existing;
    index.emplace(FoldKey(name), sections.size());
    sections.push_back(Section{std::string(name), {}, {}});
    return sections.back();
  }

  static void Set(Section& section, std::string_view name, std::string value)
  {
    if (Entry* existing = FindEntry(section, name))
    {
      existing->value = std::move(value);
      return;
    }
    section.index.emplace(FoldKey(name), section.entries.size());
    section.entries.push_back(Entry{std::string(name), std::move(value)});
  }

  static bool Remove(Section& section, std::string_view name)
  {
    const auto it = section.index.find(FoldKey(name));
    if (it == section.index.end())
      return false;
    section.entries.erase(section.entries.begin() + static_cast<std::ptrdiff_t>(it->second));
    section.index.clear();
    for (std::size_t i = 0; i < section.entries.size(); ++i)
      section.index.emplace(FoldKey(section.entries[i].name), i);
    return true;
  }

  bool RemoveSection(std::string_view name)
  {
    const auto it = index.find(FoldKey(name));
    if (it == index.end())
      return false;
    sections.erase(sections.begin() + static_cast<std::ptrdiff_t>(it->second));
    index.clear();
    for (std::size_t i = 0; i < sections.size(); ++i)
      index.emplace(FoldKey(sections[i].name), i);
    return true;
  }

  // Reads the INI text, skipping what cannot be read. Later duplicates of an entry override its
  // value and keep its first position.
  // The entries and sections that differ from before to after, set or removed in target.
  static void ApplyChanges(const Content& before, const Content& after, Content& target);

  void Parse(std::string_view text)
  {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
      text.remove_prefix(3);
    Section* current = nullptr;
    while (!text.empty())
    {
      const std::size_t eol = text.find('\n');
      std::string_view line = text.substr(0, eol);
      text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
      if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
      if (line.empty() || line.size() > kMaxLineBytes || line.find('\0') != std::string_view::npos)
        continue;
      if (line[0] == ';' || line[0] == '#')
        continue;
      std::string name;
      if (line[0] == '[')
      {
        // A broken header drops the entries under it rather than filing them in the previous section.
        current = Unescape(line, 1, ']', name) == std::string_view::npos ? nullptr : &AddSection(name);
        continue;
      }
      if (!current)
        continue;
      const std::size_t equals = Unescape(line, 0, '=', name);
      if (equals == std::string_view::npos)
        continue;
      std::string value;
      Unescape(line, equals + 1, '\0', value);
      Set(*current, name, std::move(value));
    }
  }

  std::string ToText() const
  {
    CString version;
    version.Format(";ksar-profile %d\n", kFormatVersion);
    std::string out = version.str();
    for (const Section& section : sections)
    {
      out += "\n[";
      AppendEscaped(out, section.name, true);
      out += "]\n";
      for (const Entry& entry : section.entries)
      {
        AppendEscaped(out, entry.name, true);
        out += '=';
        AppendEscaped(out, entry.value, false);
        out += '\n';
      }
    }
    return out;
  }
};

CProfileStore::CProfileStore() : m_content(std::make_unique<Content>()) {}

CProfileStore::CProfileStore(const CString& path) : CProfileStore() { Open(path); }

CProfileStore::~CProfileStore() = default;

void CProfileStore::Open(const CString& path)
{
  auto content = std::make_unique<Content>();
  CString loadError;
  if (!path.IsEmpty())
  {
    std::string text;
    int osError = 0;
    if (ksar::core::ReadFileBytes(path.str(), kMaxFileBytes, text, osError))
      content->Parse(text);
    else if (osError != ENOENT)
      loadError.Format("cannot read the profile '%s': %s", path, std::strerror(osError));
  }
  std::lock_guard lock(m_mutex);
  m_strPath = path;
  m_strLoadError = loadError;
  m_strLastError.Empty();
  m_content = std::move(content);
}

CString CProfileStore::GetPath() const
{
  std::lock_guard lock(m_mutex);
  return m_strPath;
}

BOOL CProfileStore::HasEntry(LPCTSTR section, LPCTSTR entry) const
{
  if (!section || !entry)
    return FALSE;
  std::lock_guard lock(m_mutex);
  const Content::Section* s = m_content->FindSection(section);
  return s && Content::FindEntry(*s, entry) ? TRUE : FALSE;
}

std::vector<CString> CProfileStore::GetSectionNames() const
{
  std::lock_guard lock(m_mutex);
  std::vector<CString> names;
  names.reserve(m_content->sections.size());
  for (const Content::Section& section : m_content->sections)
    names.emplace_back(section.name);
  return names;
}

CString CProfileStore::GetString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) const
{
  if (section && entry)
  {
    std::lock_guard lock(m_mutex);
    if (const Content::Section* s = m_content->FindSection(section))
      if (const Content::Entry* e = Content::FindEntry(*s, entry))
        return CString(e->value);
  }
  return CString(defaultValue);
}

UINT CProfileStore::GetInt(LPCTSTR section, LPCTSTR entry, int defaultValue) const
{
  if (section && entry)
  {
    std::lock_guard lock(m_mutex);
    if (const Content::Section* s = m_content->FindSection(section))
      if (const Content::Entry* e = Content::FindEntry(*s, entry))
        return static_cast<UINT>(_ttoi(e->value.c_str()));
  }
  return static_cast<UINT>(defaultValue);
}

BOOL CProfileStore::WriteString(LPCTSTR section, LPCTSTR entry, LPCTSTR value)
{
  if (!section)
    return FALSE;
  std::lock_guard lock(m_mutex);
  Content& content = *m_content;
  if (!entry)
  {
    if (!content.FindSection(section))
      return TRUE;
    auto previous = std::make_unique<Content>(content);
    content.RemoveSection(section);
    return Commit(std::move(previous));
  }
  if (!value)
  {
    Content::Section* s = content.FindSection(section);
    if (!s || !Content::FindEntry(*s, entry))
      return TRUE;
    auto previous = std::make_unique<Content>(content);
    Content::Remove(*s, entry);
    return Commit(std::move(previous));
  }

  // Both lines must load again: a longer one would be skipped as damage.
  std::string header;
  std::string line;
  AppendEscaped(header, section, true);
  AppendEscaped(line, entry, true);
  AppendEscaped(line, value, false);
  if (header.size() + 2 > kMaxLineBytes || line.size() + 1 > kMaxLineBytes)
  {
    m_strLastError = "the name or value is too long for the profile";
    return FALSE;
  }
  if (const Content::Section* s = content.FindSection(section))
    if (const Content::Entry* e = Content::FindEntry(*s, entry); e && e->value == value)
      return TRUE;
  auto previous = std::make_unique<Content>(content);
  Content::Set(content.AddSection(section), entry, value);
  return Commit(std::move(previous));
}

BOOL CProfileStore::WriteInt(LPCTSTR section, LPCTSTR entry, int value)
{
  CString text;
  text.Format("%d", value);
  return WriteString(section, entry, text);
}

CString CProfileStore::GetLastWriteError() const
{
  std::lock_guard lock(m_mutex);
  return m_strLastError;
}

// Saves the changed content (caller holds the lock); on failure restores previous. A bound
// profile applies the change (previous to now) to the file as it is then, under a lock shared by
// every program using the file, so the values other running programs wrote since this one loaded
// are kept, and taken in.
BOOL CProfileStore::Commit(std::unique_ptr<Content> previous)
{
  m_strLastError.Empty();
  if (m_strPath.IsEmpty())
    return TRUE;
  // A file that exists but could not be read is not overwritten with what little was loaded.
  if (!m_strLoadError.IsEmpty())
  {
    m_strLastError = m_strLoadError;
    m_content = std::move(previous);
    return FALSE;
  }
  const std::filesystem::path folder = std::filesystem::path(m_strPath.str()).parent_path();
  std::error_code ec;
  if (!folder.empty())
    std::filesystem::create_directories(folder, ec);
  const CFolderLockScope folderLock(folder.string());
  auto merged = std::make_unique<Content>();
  std::string text;
  int osError = 0;
  if (ksar::core::ReadFileBytes(m_strPath.str(), kMaxFileBytes, text, osError))
  {
    merged->Parse(text);
    Content::ApplyChanges(*previous, *m_content, *merged);
  }
  else
    *merged = *m_content; // no file (or unreadable for the moment): this program's own view
  std::string error;
  if (ksar::host::WriteFileAtomically(m_strPath.str(), merged->ToText(), error))
  {
    m_content = std::move(merged);
    return TRUE;
  }
  m_strLastError = CString(error);
  m_content = std::move(previous);
  return FALSE;
}

void CProfileStore::Content::ApplyChanges(const Content& before, const Content& after, Content& target)
{
  for (const Section& old : before.sections)
    if (!after.FindSection(old.name.c_str()))
      target.RemoveSection(old.name.c_str());
  for (const Section& now : after.sections)
  {
    const Section* pOld = before.FindSection(now.name.c_str());
    if (pOld)
      for (const Entry& entry : pOld->entries)
        if (!FindEntry(now, entry.name.c_str()))
          if (Section* pTarget = target.FindSection(now.name.c_str()))
            Remove(*pTarget, entry.name.c_str());
    for (const Entry& entry : now.entries)
    {
      const Entry* pOldEntry = pOld ? FindEntry(*pOld, entry.name.c_str()) : nullptr;
      if (!pOldEntry || pOldEntry->value != entry.value)
        Set(target.AddSection(now.name.c_str()), entry.name.c_str(), entry.value.c_str());
    }
  }
}

#!/usr/bin/env python3
"""Unity groups of the project's targets (called by cmake/KsarUnityBuild.cmake at configure time).

Input, one line per source: <target> TAB <buckets> TAB <path below the project folder>.
Output: CMake code giving each source its UNITY_GROUP.

A source's bucket is the MD5 of its path modulo its target's fixed bucket count, so it depends on
the source's own path only. Within a bucket, sources are taken in path order and each joins the
first unit of the bucket where no file declares one of its file-local names (the names declared in
anonymous namespaces, `static` names at namespace scope, aliases, using-declarations) or uses one
unqualified, where it uses none of theirs, and where no file's own macros meet an identifier of
another (a file including X11's headers is a unit of its own): two files of one unit never define
a helper of the same name, no file-local helper hides a header's name from another file, and no
macro rewrites another file. A new or edited file can therefore move only files of its own bucket.
"""
import hashlib
import os
import re
import sys

IDENT = re.compile(r"[A-Za-z_]\w*")
# Comments, string and character literals (raw strings first), removed before the scan.
LEXEMES = re.compile(
    r'R"([^(\s]*)\((?:.|\n)*?\)\1"'
    r'|"(?:\\.|[^"\\\n])*"'
    r"|'(?:\\.|[^'\\\n])*'"
    r"|//[^\n]*"
    r"|/\*(?:.|\n)*?\*/"
)
# X11's headers (also brought by GL/glx.h) define None, Bool, Status, True, ... for the rest of the
# unit, headers included after them too: a file including them is a unit of its own.
ALONE = "#alone"
KEYWORDS = {
    "const", "constexpr", "constinit", "consteval", "inline", "static", "extern", "volatile", "mutable",
    "unsigned", "signed", "struct", "class", "enum", "union", "typename", "template", "operator",
    "noexcept", "override", "final", "thread_local", "auto", "using", "typedef", "decltype", "return",
}


def strip(text):
    def blank(match):
        token = match.group(0)
        if token.startswith('"') or token.startswith("R"):
            return '""'
        if token.startswith("'"):
            return "' '"
        return " " + "\n" * token.count("\n")
    return LEXEMES.sub(blank, text)


def declared_name(statement):
    """The name a file-scope declaration introduces, or None."""
    statement = statement.strip()
    if not statement or statement.startswith("#"):
        return None
    if re.match(r"(template\s*<.*>\s*)?using\s+namespace\b", statement, re.S):
        return None
    # An alias or a using-declaration may be repeated as long as it names the same thing.
    match = re.match(r"(?:template\s*<.*?>\s*)?using\s+(\w+)\s*=(.*)$", statement, re.S)
    if match:
        return match.group(1) + "=" + re.sub(r"\s+", "", match.group(2))
    match = re.match(r"using\s+(?:typename\s+)?([\w:]*::(\w+))\s*$", statement)
    if match:
        return match.group(2) + "=" + match.group(1)
    match = re.search(r"\b(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[.*?\]\]\s*)?(\w+)\s*(?:final\s*)?(?:[:{;]|$)",
                      statement)
    if match and "(" not in statement[: match.start()]:
        return match.group(1)
    # A function or variable: the last name before the first '(', '=', '{', '[' or ';' outside <>.
    depth = 0
    last = None
    qualified = False
    i = 0
    while i < len(statement):
        c = statement[i]
        if c == "<":
            depth += 1
        elif c == ">":
            depth = max(0, depth - 1)
        elif depth == 0 and c in "(={[;":
            break
        elif depth == 0 and (c.isalpha() or c == "_"):
            word = IDENT.match(statement, i).group(0)
            if word == "operator":
                return None
            if word not in KEYWORDS:
                last = word
                qualified = statement[:i].rstrip().endswith("::")
            i += len(word)
            continue
        i += 1
    if last is None or qualified:
        return None  # a member of a class declared elsewhere
    if statement.startswith(last) and re.fullmatch(r"[A-Z][A-Z0-9_]*", last) and statement[i : i + 1] == "(":
        return None  # a macro's use (TEST, TEST_F, ...)
    return last


def scan(path):
    """The names a source declares for itself alone, the names it uses unqualified, the macros it
    defines (for the rest of the unit) and every identifier it has."""
    try:
        text = open(path, encoding="utf-8", errors="replace").read()
    except OSError:
        return set(), set(), set(), set()
    names = set()
    macros = set(re.findall(r"^[ \t]*#[ \t]*define[ \t]+(\w+)", text, re.M))
    if re.search(r"^[ \t]*#[ \t]*include[ \t]*<(?:X11/|GL/glx)", text, re.M):
        macros.add(ALONE)
    text = strip(text)
    text = re.sub(r"^[ \t]*#[^\n]*(?:\\\n[^\n]*)*", "", text, flags=re.M)
    # Walk the braces: a stack of scopes, each "anon", "named" (namespace or extern block) or "other".
    stack = []
    statement_start = 0
    i = 0
    n = len(text)

    def in_file_scope():
        return all(kind != "other" for kind in stack)

    def record(statement, opens_body):
        # Everything in an anonymous namespace; elsewhere statics, type aliases, using-declarations and
        # class definitions.
        if "anon" not in stack and not (
            re.match(r"\s*(?:template\s*<.*?>\s*)?static\b", statement, re.S)
            or re.match(r"\s*(?:using\s+\w+\s*=|using\s+(?!namespace\b)[\w:]*::\w+\s*$|typedef\b)", statement)
            or (opens_body and re.match(r"\s*(?:template\s*<.*?>\s*)?(?:struct|class|union|enum)\b", statement, re.S))):
            return
        name = declared_name(statement)
        if name:
            names.add(name)

    while i < n:
        c = text[i]
        if c == "{":
            head = text[statement_start:i]
            if in_file_scope():
                if re.search(r"\bnamespace\s*$", head):
                    stack.append("anon")
                elif re.search(r"\bnamespace\s+[\w:]+\s*$", head) or re.search(r'extern\s+""\s*$', head):
                    stack.append("named")
                else:
                    record(head, True)
                    if "anon" in stack and re.search(r"\benum\b(?!\s+(?:class|struct)\b)", head):
                        # An unscoped enumeration's enumerators are file-local names too.
                        body = text[i + 1 : text.find("}", i)]
                        names.update(re.findall(r"(?:^|,)\s*([A-Za-z_]\w*)", body))
                    stack.append("other")
            else:
                stack.append("other")
            statement_start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            statement_start = i + 1
        elif c == ";":
            if in_file_scope():
                record(text[statement_start:i], False)
            statement_start = i + 1
        i += 1
    uses = set(re.findall(r"(?<![\w.>:])[A-Za-z_]\w*", text)) - bases(names)
    tokens = set(IDENT.findall(text))
    return names, uses, macros, tokens


def bases(names):
    return {entry.partition("=")[0] for entry in names}


def clash(names, others):
    """Whether two sets of file-local names cannot share a unit ("name=target" for aliases)."""
    def split(entries):
        plain, aliases = set(), {}
        for entry in entries:
            name, _, target = entry.partition("=")
            if target:
                aliases.setdefault(name, set()).add(target)
            else:
                plain.add(name)
        return plain, aliases
    plain, aliases = split(names)
    other_plain, other_aliases = split(others)
    if plain & (other_plain | set(other_aliases)) or set(aliases) & other_plain:
        return True
    return any(name in other_aliases and targets | other_aliases[name] != targets
               for name, targets in aliases.items())


def main():
    source_dir, table, out = sys.argv[1:4]
    buckets = {}
    for line in open(table, encoding="utf-8"):
        target, count, relative = line.rstrip("\n").split("\t")
        bucket = int(hashlib.md5(relative.encode()).hexdigest()[:7], 16) % int(count)
        buckets.setdefault((target, bucket), []).append(relative)
    groups = {}
    for (target, bucket), sources in sorted(buckets.items()):
        units = []  # each: [names declared, names used, macros, identifiers, [sources]]
        for relative in sorted(sources):
            names, uses, macros, tokens = scan(os.path.join(source_dir, relative))
            for unit in units:
                unit_names, unit_uses, unit_macros, unit_tokens, unit_sources = unit
                # A file-local name of one file would clash with the other's or hide from the other a
                # name it takes from a header; a macro would rewrite the other's text.
                if (ALONE not in macros | unit_macros and not clash(names, unit_names)
                        and not bases(names) & unit_uses and not bases(unit_names) & uses
                        and not macros & unit_tokens and not unit_macros & tokens):
                    unit_names |= names
                    unit_uses |= uses
                    unit_macros |= macros
                    unit_tokens |= tokens
                    unit_sources.append(relative)
                    break
            else:
                units.append([set(names), set(uses), set(macros), set(tokens), [relative]])
        for index, (_, _, _, _, unit_sources) in enumerate(units):
            name = f"{target}_{bucket}" + (f"_{index}" if index else "")
            groups[(target, name)] = unit_sources
    with open(out, "w", encoding="utf-8") as f:
        f.write("# Generated by cmake/unity_groups.py\n")
        for (target, name), sources in sorted(groups.items()):
            paths = " ".join(f'"{source_dir}/{s}"' for s in sources)
            f.write(f"set_source_files_properties({paths} TARGET_DIRECTORY {target} PROPERTIES UNITY_GROUP {name})\n")


if __name__ == "__main__":
    main()

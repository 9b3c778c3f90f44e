// Settings and job tickets in few words.
#pragma once

#include <gmock/gmock.h>
#include <libxml/parser.h>

#include <regex>

#include "jobticket/export/Document.h"
#include "shell/ShellKeys.h"

using Entries = std::vector<std::pair<std::string, Value>>;

// A key that starts with a dot is short for one that starts with "com.orvel.print.".
inline std::string FullKey(const std::string& key)
{
    return key.starts_with('.') ? "com.orvel.print" + key : key;
}

inline Dictionary Dict(const Entries& entries)
{
    Dictionary dictionary;
    for (const auto& [key, value] : entries)
        dictionary.set(FullKey(key), value);
    return dictionary;
}

inline Value List(const std::vector<Value>& members)
{
    const auto array = Adopt(CFArrayCreateMutable());
    for (const Value& member : members)
        CFArrayAppendValue(array, member.get());
    return array;
}

inline bool IsWellFormed(const std::string& xml)
{
    xmlDocPtr document = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
    const bool parsed = document;
    xmlFreeDoc(document);
    return parsed;
}

// The whole job ticket; the test fails unless it is well-formed.
inline std::string Exported(DictionaryView settings)
{
    Dictionary all = Dictionary::CopyOf(settings);
    all.set(kZUMTOptionsKey, Dict({{kZUMTOptionAllKey, true}}));
    std::string document = WriteZUMT(all);
    EXPECT_TRUE(IsWellFormed(document)) << document;
    return document;
}

// The values inside the first element of that name, with a blank between them; "absent" without one.
inline std::string ValuesIn(const std::string& document, const std::string& tag)
{
    const size_t start = document.find("<" + tag + " ");
    if (start == document.npos)
        return "absent";
    const std::string element = document.substr(start, document.find("</" + tag + ">", start) - start);
    const std::string values = std::regex_replace(element, std::regex("(\\s*<[^>]*>\\s*)+"), " ");
    return std::regex_replace(values, std::regex("^ | $"), "");
}

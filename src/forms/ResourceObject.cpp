/*
 * Splits the text of a form resource into a flat list of objects and converts their property
 * values on request. Parsing checks only the structure of lines and the names; values stay raw
 * text, so a malformed number, flag or quoted text is found only when its accessor is called. The
 * accessors share one lookup: a missing property gives a default, a malformed one throws.
 */
#include "forms/ResourceObject.h"

#include "forms/Exception.h"
#include "forms/FrameworkTexts.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

AnsiString Trimmed(const AnsiString& text)
{
    // Carriage returns count as blank, so lines ending in CR LF parse like those ending in LF.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == AnsiString::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsIdentifier(const AnsiString& text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-'))
            return false;
    return true;
}

}  // namespace

void ThrowFormResourceError() { throw Exception(FrameworkTexts::ErrorFormResource); }

const AnsiString* ResourceObject::Find(const AnsiString& property) const
{
    // The first entry wins when a property is repeated, as parsing keeps duplicates.
    for (const auto& entry : properties)
        if (entry.first == property)
            return &entry.second;
    return nullptr;
}

int ResourceObject::Integer(const AnsiString& property, int absent) const
{
    const AnsiString* value = Find(property);
    if (!value)
        return absent;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    const long long number = std::strtoll(value->c_str(), &end, 10);
    // An empty value needs its own test, as it leaves end on the terminator just as a full parse
    // does; 12px stops at p and throws.
    if (value->empty() || *end != '\0' || errno == ERANGE || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        ThrowFormResourceError();
    return static_cast<int>(number);
}

bool ResourceObject::Flag(const AnsiString& property, bool absent) const
{
    const AnsiString* value = Find(property);
    if (!value)
        return absent;
    if (*value != "true" && *value != "false")
        ThrowFormResourceError();
    return *value == "true";
}

AnsiString ResourceObject::Text(const AnsiString& property) const
{
    const AnsiString* value = Find(property);
    if (!value)
        return "";
    // The length test rejects a lone quote, which would otherwise pass as both first and last.
    if (value->size() < 2 || value->front() != '"' || value->back() != '"')
        ThrowFormResourceError();
    return value->substr(1, value->size() - 2);
}

AnsiString ResourceObject::Identifier(const AnsiString& property) const
{
    const AnsiString* value = Find(property);
    if (!value)
        return "";
    if (!IsIdentifier(*value))
        ThrowFormResourceError();
    return *value;
}

std::vector<AnsiString> ResourceObject::List(const AnsiString& property) const
{
    std::vector<AnsiString> items;
    const AnsiString* value = Find(property);
    if (!value || value->empty())
        return items;
    std::size_t start = 0;
    while (true) {
        const auto comma = value->find(',', start);
        // At the last item comma is npos, and substr cuts the huge length to the end. "A, B"
        // yields A, then B; "A," leaves an empty item, which throws.
        const AnsiString item = Trimmed(value->substr(start, comma - start));
        if (!IsIdentifier(item))
            ThrowFormResourceError();
        items.push_back(item);
        if (comma == AnsiString::npos)
            return items;
        start = comma + 1;
    }
}

std::vector<ResourceObject> ParseFormResource(const AnsiString& text)
{
    std::vector<ResourceObject> objects;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == AnsiString::npos)
            end = text.size();
        const AnsiString line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        // The prefix has no colon, so colon is at least 7 and the length below cannot wrap.
        if (line.compare(0, 7, "object ") == 0) {
            const auto colon = line.find(':');
            if (colon == AnsiString::npos)
                ThrowFormResourceError();
            ResourceObject object;
            object.name = Trimmed(line.substr(7, colon - 7));
            object.className = Trimmed(line.substr(colon + 1));
            if (!IsIdentifier(object.name) || !IsIdentifier(object.className))
                ThrowFormResourceError();
            objects.push_back(object);
            continue;
        }
        // Only the first equals sign splits, so a value may contain others.
        const auto equals = line.find('=');
        if (equals == AnsiString::npos || objects.empty())
            ThrowFormResourceError();
        const AnsiString property = Trimmed(line.substr(0, equals));
        if (!IsIdentifier(property))
            ThrowFormResourceError();
        objects.back().properties.emplace_back(property, Trimmed(line.substr(equals + 1)));
    }
    return objects;
}

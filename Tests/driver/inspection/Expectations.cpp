/*
 * Compares the program's state with the words of a step and throws Refusal where they differ.
 * Expect chooses the check by the number of words and hands it to run.eventually as a closure with
 * its own copies of them; the state itself is read only when the closure runs. Fields of the
 * screen, of the ticket and of other property lists all go through TextAt, which follows a path
 * into the JSON and renders what it finds as text.
 */
#include "driver/inspection/Expectations.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include "driver/Refusal.h"
#include "driver/Run.h"
#include "driver/Words.h"
#include "driver/inspection/Description.h"
#include "host/TicketFile.h"
#include "platform/foundation/Text.h"

namespace {

// By its position from 1 or, among items, as `choose` would name it.
QJsonValue Element(const QJsonArray& list, const QString& name)
{
    // "2" reads index 1. toInt() gives 0 for anything that is not a number, which leads on to the
    // search by name; a position past the end gives Undefined.
    if (const int position = name.toInt())
        return list.at(position - 1);

    std::vector<MenuItem> items;
    for (const QJsonValue& each : list) {
        items.push_back({.text = each["text"].toString().toStdString(),
                         .command = FourCharCodeFromString(each["command"].toString().toStdString())});
    }
    try {
        return list.at(ItemNamed(name.toStdString(), items) - 1);
    } catch (const Refusal&) {
        // A missing item becomes "absent" instead of an error, so a step can also expect that it
        // is not there.
        return QJsonValue::Undefined;
    }
}

std::string TextAt(QJsonValue value, const std::string& path)
{
    // "items/2/text" takes the key "items", then the second element, then its key "text". A step
    // into a plain value finds an empty object, so a path that goes too deep ends as "absent".
    for (const QString& name : QString::fromStdString(path).split('/'))
        value = value.isArray() ? Element(value.toArray(), name) : value.toObject().value(name);

    switch (value.type()) {
    case QJsonValue::String:
        return value.toString().toStdString();
    case QJsonValue::Double:
        // The shortest digits that keep the value, without an exponent: 3.0 gives "3" and 0.5
        // gives "0.5".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest).toStdString();
    case QJsonValue::Bool:
        return value.toBool() ? "true" : "false";
    case QJsonValue::Array:
        return std::to_string(value.toArray().size());
    case QJsonValue::Object:
        return std::to_string(value.toObject().size());
    default:
        return "absent";
    }
}

void ExpectHelp(const Run& run, const std::string& page)
{
    // The slash makes the page match a whole last component: "print.html" does not match a page
    // ending in "blueprint.html".
    if (!FoldCase(run.lastHelpPage).ends_with('/' + FoldCase(page)))
        throw Refusal("the last help page is \"" + run.lastHelpPage + "\", not \"" + page + '"');
}

void ExpectBeeps(const Run& run, SInt32 count)
{
    if (run.beeps != count)
        throw Refusal("there were " + std::to_string(run.beeps) + " beeps, not " + std::to_string(count));
}

// SUBJECT PATH VALUE, or SUBJECT PATH contains TEXT.
void ExpectField(const Run& run, const std::vector<std::string>& words)
{
    const std::string& wanted = words.back();
    const bool isTicket = words[0] == "ticket";
    const std::string found =
        isTicket ? ValueAt(TicketAsDictionary(run.stage.ticket), words[1]) : TextAt(Describe(words[0]), words[1]);
    const std::string finding = words[0] + ' ' + words[1] + " is \"" + found + '"';

    // With "contains" any part of the text will do, in exact case. Otherwise the whole must match,
    // though a text on the screen may also be the translation of the wanted one; a ticket's value
    // may not.
    if (words.size() == 4) {
        if (found.find(wanted) == std::string::npos)
            throw Refusal(finding + ", without \"" + wanted + '"');
    } else if (found != wanted && (isTicket || !IsTranslation(wanted, found))) {
        throw Refusal(finding + ", not \"" + wanted + '"');
    }
}

}  // namespace

void Expect(Run& run, const std::vector<std::string>& words)
{
    if (words.size() == 2 && words[0] == "help")
        run.eventually([&run, page = words[1]] { ExpectHelp(run, page); });
    else if (words.size() == 2 && words[0] == "beeps")
        run.eventually([&run, count = NumberIn(words[1])] { ExpectBeeps(run, count); });
    else if (words.size() == 3 || (words.size() == 4 && words[2] == "contains"))
        run.eventually([&run, words] { ExpectField(run, words); });
    else
        throw Refusal("expect takes a subject, a field and a value");
}

std::string ValueAt(CFTypeRef propertyList, const std::string& path)
{
    return TextAt(DescribePropertyList(propertyList), path);
}

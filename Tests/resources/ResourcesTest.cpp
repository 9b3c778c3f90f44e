// What the built bundles' resources say of each other.

#include <gmock/gmock.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <set>

#include "host/Installation.h"
#include "platform/foundation/CFBundle.h"
#include "platform/foundation/Ref.h"
#include "platform/system/Files.h"

namespace {

using TextVisitor = std::function<void(const QString& field, const std::string& text)>;

// Every text at any depth, with the name of the field that holds it or its list.
void VisitTexts(const QJsonValue& value, const QString& field, const TextVisitor& visit)
{
    // QJsonValue gives an empty array or object when it holds another kind, so no kind needs
    // testing and at most one of the three parts does anything. A list's elements keep the list's
    // own field: {"tabs": ["a", "b"]} visits "a" and then "b", both under "tabs".
    if (value.isString())
        visit(field, value.toString().toStdString());
    for (const QJsonValue& element : value.toArray())
        VisitTexts(element, field, visit);
    const QJsonObject object = value.toObject();
    for (const QString& name : object.keys())
        VisitTexts(object[name], name, visit);
}

// The parameter is an index into kKnownExtensions.
class Resources : public testing::TestWithParam<size_t> {
protected:
    std::string path(std::string_view name) const { return CFBundleGetResourcePath(bundle, name); }

    // Texts in fields other than those tested here pass without a check.
    void expectToExist(const QString& field, const std::string& text) const
    {
        static const QStringList kFieldsWithKeys{"title", "text", "tag", "tabs"};
        if (kFieldsWithKeys.contains(field)) {
            // The lookup hands back "?" when the table has no such key, which tells a missing key
            // from one whose text equals the key.
            EXPECT_NE(CFBundleGetLocalizedString(bundle, text, "?"), "?") << "no text for " << text;
        } else if (field == "QPDE/SImg") {
            EXPECT_NE(path(text), "") << "no picture " << text;
        }
    }

    // GetParam() can already be used here, because GoogleTest sets the parameter before it
    // constructs the fixture.
    const Ref<CFBundleRef> bundle = Adopt(CFBundleCreate(BundlePath(kKnownExtensions[GetParam()])));
};

INSTANTIATE_TEST_SUITE_P(Bundles, Resources, testing::Range<size_t>(0, std::size(kKnownExtensions)));

TEST_P(Resources, NoKeyStandsTwice)
{
    // The inner group takes a backslash together with the character after it, so an escaped quote
    // does not end the key: "a\"b" = "c"; captures a\"b. Only a quoted string that opens its line
    // and is followed by an equals sign counts as a key.
    const QRegularExpression entry(R"re(^\s*"((?:[^"\\]|\\.)*)"\s*=)re", QRegularExpression::MultilineOption);
    const QString table = QString::fromStdString(ReadFile(path("Localizable.strings")).value());
    std::set<QString> keys;
    for (const QRegularExpressionMatch& match : entry.globalMatch(table))
        EXPECT_TRUE(keys.insert(match.captured(1)).second) << match.captured(1).toStdString();
    // Without this, a table in which the pattern matches nothing would pass.
    EXPECT_FALSE(keys.empty());
}

TEST_P(Resources, InterfaceFilesNameOnlyTextsAndPicturesThatExist)
{
    std::vector<std::string> files = ListFilesRecursively(CFBundleGetResourcesPath(bundle));
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".json"); });
    EXPECT_FALSE(files.empty());

    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const QJsonObject windows = QJsonDocument::fromJson(QByteArray::fromStdString(ReadFile(file).value())).object();
        // A file that does not parse gives a null document and so an empty object, which fails
        // here instead of passing with no texts to visit.
        EXPECT_FALSE(windows.isEmpty());
        VisitTexts(windows, {}, [this](const QString& field, const std::string& text) { expectToExist(field, text); });
    }
}

}  // namespace

/*
 * Makes point table objects from their class objects. The plain class makes the empty table, and a
 * base-times class makes a table from its table text. A built-in class reads Name and Version from
 * its resource's header on first request and caches them in m_names. A text class reads them from
 * the text it holds when it is constructed. Filling makes a text class with the built-in class's
 * ID and header over the file's sections, and records the built-in class in m_fills.
 */
#include "points/pointtableclass.h"

#include "base/initext.h"

BSRef<IBSSwPoints> TBSSwPointTableClass::Create() const
{
    // The class object must already be owned by a shared_ptr, as with PointTableClass or
    // make_shared; otherwise shared_from_this throws std::bad_weak_ptr.
    return BSNew<TBSSwPointTable>(shared_from_this());
}

const TBSSwTableNames &TBSSwBaseTimesPointTableClass::names() const
{
    // The mutable cache lets this const accessor parse the header on the first call only.
    if (!m_names)
        m_names = ReadTableNames(TableText());
    return *m_names;
}

QString TBSSwBaseTimesPointTableClass::Name() const
{
    return names().Name;
}

QString TBSSwBaseTimesPointTableClass::Version() const
{
    return names().Version;
}

BSRef<IBSSwPoints> TBSSwBaseTimesPointTableClass::Create() const
{
    return BSNew<TBSSwBaseTimesPointTable>(self());
}

QString TBSSwBaseTimesPointTableClass::TableText() const
{
    // Throws EBSSwTableResourceError when the resource is missing, so Name, Version and Create can
    // throw too.
    return LoadTableResource(ResourceName());
}

std::shared_ptr<const TBSSwBaseTimesPointTableClass> TBSSwBaseTimesPointTableClass::self() const
{
    // The cast holds because shared_from_this returns this object, whose dynamic type derives from
    // TBSSwBaseTimesPointTableClass.
    return std::static_pointer_cast<const TBSSwBaseTimesPointTableClass>(shared_from_this());
}

TBSSwTextPointTableClass::TBSSwTextPointTableClass(int32_t id, const QString &text, const QString &sourceName)
    : m_id(id), m_text(text), m_sourceName(sourceName)
{
    const TBSSwTableNames names = ReadTableNames(text);
    m_name = names.Name;
    m_version = names.Version;
}

std::shared_ptr<const TBSSwTextPointTableClass>
TBSSwTextPointTableClass::Filling(const std::shared_ptr<const TBSSwBaseTimesPointTableClass> &builtIn,
                                  const QString &fileText, const QString &sourceName)
{
    // The result has the built-in class's ID and header values with the file's sections; the
    // file's own ID line stays in the text.
    auto cls = std::make_shared<TBSSwTextPointTableClass>(builtIn->ID(), TableTextWithHeaderOf(fileText, builtIn->TableText()),
                                                          sourceName);
    cls->m_fills = builtIn;
    return cls;
}

QString TableTextWithHeaderOf(const QString &text, const QString &headerText)
{
    const QString header = QStringLiteral("Header");
    TBSIniText ini = TBSIniText::parse(text);
    const TBSIniText other = TBSIniText::parse(headerText);
    // Only these five keys are copied or removed. Example: if the built-in header has no
    // ShortNameVersion, a ShortNameVersion in the file is removed.
    for (const char *key : {"Name", "Version", "ShortNameVersion", "Formula", "UseMenForMixed"}) {
        const QString name = QLatin1String(key);
        if (other.hasKey(header, name))
            ini.setValue(header, name, other.value(header, name));
        else
            ini.removeKey(header, name);
    }
    return ini.toText(QStringLiteral("\n"));
}

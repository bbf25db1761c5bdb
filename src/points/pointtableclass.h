#pragma once

#include "points/pointtable.h"
#include "points/tabletext.h"

#include <QString>

#include <memory>
#include <optional>

// The class-level face of a point table class: what the registry asks without making an object (its
// identifier, name and version) and its virtual constructor. A class reference is a shared pointer to
// one of these; there is one instance per table class.
class TBSSwPointTableClass : public std::enable_shared_from_this<TBSSwPointTableClass>
{
public:
    virtual ~TBSSwPointTableClass() = default;

    virtual int32_t ID() const { return TBSSwPointTable::ID(); }
    virtual QString Name() const { return {}; }
    virtual QString Version() const { return {}; }
    // A new object of the class.
    virtual BSRef<IBSSwPoints> Create() const;
};

// A class of tables given as a table text: Name and Version come from the text's header, read once per
// class; every new object reads the text again. The names belong to the class, not to its ID, so a class
// that replaces another of the same ID at run time shows its own.
class TBSSwBaseTimesPointTableClass : public TBSSwPointTableClass
{
public:
    QString Name() const override;
    QString Version() const override;
    BSRef<IBSSwPoints> Create() const override;

    // The name of the class's built-in table text.
    virtual QString ResourceName() const = 0;
    // The table text: the built-in resource of ResourceName.
    virtual QString TableText() const;

protected:
    std::shared_ptr<const TBSSwBaseTimesPointTableClass> self() const;

private:
    // The header's Name and Version, read on first use.
    const TBSSwTableNames &names() const;

    mutable std::optional<TBSSwTableNames> m_names;
};

// The class of a built-in table T, which names its ID and ResourceName as static functions.
template<class T>
class TBSSwPointTableClassOf final : public TBSSwBaseTimesPointTableClass
{
public:
    int32_t ID() const override { return T::ID(); }
    QString ResourceName() const override { return T::ResourceName(); }
    BSRef<IBSSwPoints> Create() const override { return BSNew<T>(self()); }
};

// The one class reference of the built-in table class T.
template<class T>
const TBSSwPointTableClassRef &PointTableClass()
{
    static const TBSSwPointTableClassRef cls = std::make_shared<TBSSwPointTableClassOf<T>>();
    return cls;
}

// A table class made at run time from a table text held in memory (a table file): its ID is given, its
// Name and Version come from the text's header, read when the class is made.
class TBSSwTextPointTableClass final : public TBSSwBaseTimesPointTableClass
{
public:
    // sourceName names where the text came from (the file's path); ResourceName answers it.
    TBSSwTextPointTableClass(int32_t id, const QString &text, const QString &sourceName);

    // A table file that supplies the base times of a built-in table shipped without them: the table is
    // the built-in one (its ID and the whole of its header: name, version, short name, formula, mixed
    // read as men) with the sections of the file.
    static std::shared_ptr<const TBSSwTextPointTableClass>
    Filling(const std::shared_ptr<const TBSSwBaseTimesPointTableClass> &builtIn, const QString &fileText,
            const QString &sourceName);

    int32_t ID() const override { return m_id; }
    QString Name() const override { return m_name; }
    QString Version() const override { return m_version; }
    QString ResourceName() const override { return m_sourceName; }
    QString TableText() const override { return m_text; }

    // The built-in class whose base times this file supplies; null for a table of its own.
    const std::shared_ptr<const TBSSwBaseTimesPointTableClass> &Fills() const { return m_fills; }

private:
    int32_t m_id;
    QString m_text;
    QString m_sourceName;
    QString m_name;
    QString m_version;
    std::shared_ptr<const TBSSwBaseTimesPointTableClass> m_fills;
};

// The table text with the header values of another (Name, Version, ShortNameVersion, Formula,
// UseMenForMixed): a value the other header lacks is removed, every other line stays as it was.
QString TableTextWithHeaderOf(const QString &text, const QString &headerText);

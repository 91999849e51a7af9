/*
 * Builds the sets of data objects that stand behind a page, fills them with known values, saves
 * and loads them, and takes snapshots for comparison. A snapshot from state() joins the objects'
 * properties, read through Qt's meta-object system, with the text of their sections;
 * expectSameState compares two of them entry by entry. The pages own their objects as plain
 * members and give TextFileIO only pointers, so a load is aimed at the same objects that the next
 * snapshot reads. The order in which objects() and writeSections() go through them is part of the
 * comparison and has to stay fixed.
 */
#ifndef QUARIX_TESTS_PROJECTFILE_PAGEOBJECTS_H
#define QUARIX_TESTS_PROJECTFILE_PAGEOBJECTS_H

#include "cases/AttikaData.h"
#include "cases/KonsoleData.h"
#include "cases/KragData.h"
#include "cases/SampleCase.h"
#include "design/ConnectorResultsContainer.h"
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/ConnectorIntervalsContainer.h"
#include "model/ConnectorSettings.h"
#include "model/LShapedGeometry.h"
#include "model/Material.h"
#include "model/Project.h"
#include "model/RectangularGeometry.h"
#include "model/SupportReactions.h"
#include "projectfile/SignalLog.h"
#include "projectfile/TextFileIO.h"

#include <QMetaProperty>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// What a page shows of its data objects: every property but the references
// to other objects, and every section text (which also holds the values that
// no property gives, such as the intervals and reactions).
struct PageState
{
    // Pairs of "Class::property" and value, in the order of objects() and then of the property
    // index; the comparison goes by position, not by name.
    std::vector<std::pair<std::string, QVariant>> properties;
    std::string sections;
};

// GoogleTest finds this by argument-dependent lookup when an expectation on a QVariant fails. The
// type is printed as well because values of different types can share a text: 4 as int and 4 as
// double would otherwise look the same.
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << value.toString().toStdString() << " (" << value.typeName() << ")";
}

inline void expectSameState(const PageState& got, const PageState& expected)
{
    // Fatal, unlike the checks below: it leaves the function, so the loop cannot index past the
    // end of a shorter list.
    ASSERT_EQ(got.properties.size(), expected.properties.size());
    for (std::size_t i = 0; i < got.properties.size(); ++i) {
        EXPECT_EQ(got.properties[i].first, expected.properties[i].first);
        EXPECT_EQ(got.properties[i].second, expected.properties[i].second) << got.properties[i].first;
    }
    EXPECT_EQ(got.sections, expected.sections);
}

// The data objects of one page, with what a page does with them.
class PageObjects
{
public:
    virtual ~PageObjects() = default;

    virtual std::vector<const QObject*> objects() const = 0;
    virtual void writeSections(std::ostream& os) = 0;
    virtual bool save(zeb::interface::TextFileIO& io, const QUrl& url) = 0;
    virtual bool load(zeb::interface::TextFileIO& io, const QUrl& url, bool withResults) = 0;

    PageState state()
    {
        PageState state;
        for (const QObject* object : objects()) {
            const QMetaObject* type = object->metaObject();
            // Starts behind the properties of QObject itself, which keeps objectName out. The
            // count includes inherited properties, so those of classes in between are still
            // covered.
            for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
                const QMetaProperty property = type->property(i);
                // Two pages hold different objects, so their pointers would differ even where the
                // pages have the same content.
                if (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject)
                    continue;
                // The name is that of the object's most derived class. Two objects of one class,
                // such as results and resultsRVF, give the same names and are told apart only by
                // their position.
                state.properties.emplace_back(
                    std::string(type->className()) + "::" + property.name(), property.read(object));
            }
        }
        std::ostringstream text;
        writeSections(text);
        state.sections = text.str();
        return state;
    }

    // Records every signal of every object from now on.
    std::vector<std::unique_ptr<SignalLog>> watch() const
    {
        // One log for each object, in the order of objects(). That list holds const pointers, but
        // the members they point to are not const, which makes the const_cast valid.
        std::vector<std::unique_ptr<SignalLog>> logs;
        for (const QObject* object : objects())
            logs.push_back(std::make_unique<SignalLog>(const_cast<QObject*>(object)));
        return logs;
    }
};

inline QStringList signalsOf(const std::vector<std::unique_ptr<SignalLog>>& logs)
{
    QStringList names;
    for (const auto& log : logs)
        names += log->names;
    return names;
}

// A balcony page of the given type; k selects one of many sets of values,
// all other than the defaults, so that two pages filled with different k
// differ in every stored value but the balcony type, which is the page's own.
template <typename Geometry>
class BalconyPage : public PageObjects
{
public:
    // Picks the branch in save() and load() at compile time; the other branch is discarded, so its
    // call need not accept this Geometry.
    static constexpr bool isLShape = std::is_same_v<Geometry, zeb::interface::LShapedGeometry>;

    explicit BalconyPage(const QString& type)
    {
        const QStringList balconyTypes{"cantilever", "loggia", "innerCorner", "outerCorner"};
        // The position in the list is the number of the balcony type, so the order of the names
        // matters: "loggia" gives 1. A name that is not in the list gives -1.
        geometry.setBalconyType(balconyTypes.indexOf(type));
        project.setType(type);
        project.setTypeName(type + " page");
        loads.setNumBoundaries(geometry.numBoundaries());
        loads.setLoadedBoundary(QVariant::fromValue(QVector<QVariant>(geometry.numBoundaries(), true).toList()));
        resultsRVF.setIsRVF(true);
    }

    // Numbers are a base plus or minus k, while values of two forms follow whether k is odd: k = 1
    // and k = 2 differ in these, k = 1 and k = 3 do not. A page that is to be loaded again needs a
    // k of at most 4, see the columns below.
    void fill(int k)
    {
        // The umlaut takes two bytes in UTF-8, so the name also tests the encoding on its way
        // through the file.
        project.setName(QString::fromUtf8("Wohnanlage Süd %1").arg(k));
        project.setRemark(QString("Achse %1").arg(k));
        project.setComputed(true);

        parameters.setUseDefaultStiffnesses(false);
        parameters.setSpringStiffness(300000.0 + k);
        parameters.setRotationStiffness(12500.0 + k);
        parameters.setColumnStiffness(450000.0 + k);

        geometry.setThicknessOut(180 + k);
        geometry.setThicknessIn(200 + k);
        geometry.setThicknessPlate(220 + k);
        geometry.setLength1(4000 + k);
        geometry.setLength2(2500 + k);
        geometry.setWidth1(1800 + k);
        geometry.setWidth2(1200 + k);
        geometry.setExtLeft(300 + k);
        geometry.setExtRight(350 + k);
        geometry.setExtTop(400 + k);
        geometry.setExtBottom(450 + k);
        geometry.setWithExtLeft(k % 2 == 1);
        geometry.setWithExtRight(k % 2 == 0);
        geometry.setWithExtTop(true);
        geometry.setWithExtBottom(true);
        geometry.setConnType(k % 2 == 1 ? "PW" : "PP");
        geometry.setConnUpDown(-k);
        geometry.setLevelChange(40 + k);
        geometry.setSuppWidth(240 + k);
        const auto count = static_cast<std::size_t>(geometry.numBoundaries());
        std::vector<bool> corners(count, false);
        // The remainder keeps the index inside the list for larger k: k = 5 marks corner 1 of a
        // shape with four boundaries and corner 5 of one with six.
        corners[static_cast<std::size_t>(k) % count] = true;
        std::vector<std::vector<double>> columns(count);
        // Fractions of the length of boundary 1. The reader takes them only from 0 to 1: k = 1
        // gives 0.625, k = 4 gives 1, and k = 5 would give 1.125, which it refuses.
        columns[1] = {0.25, 0.5 + 0.125 * k};
        geometry.replaceCornerColumns(corners);
        geometry.replaceBoundaryColumns(columns);

        material.setConcreteType(QString("C%1/37").arg(30 + k));
        material.setEModulConcrete(33000.0 + k);
        material.setYieldStressConcrete(20.0 + k);
        material.setAvgTensileStrengthConcrete(2.9 + k);
        material.setSteelType(QString("B 5%1").arg(k));
        material.setYieldStressSteel(478.0 + k);

        loads.setDeadWeight(2500.0 + k);
        loads.writeCoverWeight(1.5 + k);
        loads.writeLiveLoad(4.0 + k);
        loads.setBoundaryLoad(1, 5.0 + k);
        loads.setBoundaryMoment(2, -1.25 - k);

        settings.setOutside(k % 2 == 1);
        settings.setFireProtection(k % 2 == 0);
        settings.setSimplySupported(true);
        settings.setCustomEPSHeight(true);
        settings.setHeight(200 + k);
        settings.setThickness(80 + k);
        settings.setProfileDist(160 + k);
        settings.setProfileDistAlt(180 + k);
        settings.setType(k % 2 == 1 ? "DUS" : "DP");

        // Boundary 0 gets three intervals and boundary 1 none, so an empty list is written too.
        // The four lists need equally many entries, since the reader refuses a boundary whose
        // lists differ in length.
        intervals.setNumBoundaries(2);
        intervals.setLengths(0, QVariantList{1000 + k, 500, 250});
        intervals.setTypes(0, QVariantList{"MV", k % 2 == 1 ? "V" : "FREE", "CORNER"});
        intervals.setAlts(0, QVariantList{false, true, false});
        intervals.setRibHeights(0, QVariantList{160, 180 + k, 160});

        // Here boundary 1 has the three points, with as many positions as forces and moments,
        // because the reader refuses lists of unequal length.
        reactions.setNumBoundaries(2);
        reactions.setX(1, QVariantList{0.0, 0.5, 1.0 + k});
        reactions.setQ(1, QVariantList{12.5, 13.0 + k, 12.5});
        reactions.setM(1, QVariantList{-20.0, -21.5 - k, -20.0});

        fillResults(results, k);
        // Shifted by 10 so that the two containers differ: for k = 1 they are filled with 1 and
        // 11.
        fillResults(resultsRVF, k + 10);
    }

    std::vector<const QObject*> objects() const override
    {
        return {&project, &parameters, &geometry, &material, &loads, &settings, &intervals, &reactions, &results,
            &resultsRVF};
    }

    void writeSections(std::ostream& os) override
    {
        project.writeSection(os);
        parameters.writeSection(os);
        geometry.writeSection(os);
        material.writeSection(os);
        loads.writeSection(os);
        settings.writeSection(os);
        intervals.writeSection(os);
        reactions.writeSection(os);
        results.writeSection(os);
        resultsRVF.writeSection(os);
    }

    bool save(zeb::interface::TextFileIO& io, const QUrl& url) override
    {
        if constexpr (isLShape) {
            return io.saveLShape(
                url, &project, &parameters, &geometry, &material, &loads, &settings, &intervals, &reactions, &results,
                &resultsRVF);
        } else {
            return io.saveRectangular(
                url, &project, &parameters, &geometry, &material, &loads, &settings, &intervals, &reactions, &results,
                &resultsRVF);
        }
    }

    bool load(zeb::interface::TextFileIO& io, const QUrl& url, bool withResults) override
    {
        if constexpr (isLShape) {
            return io.loadLShape(url, withResults, &project, &parameters, &geometry, &material, &loads, &settings,
                &intervals, &reactions, &results, &resultsRVF);
        } else {
            return io.loadRectangular(url, withResults, &project, &parameters, &geometry, &material, &loads,
                &settings, &intervals, &reactions, &results, &resultsRVF);
        }
    }

    zeb::interface::Project project;
    zeb::interface::CalculationParameters parameters;
    Geometry geometry;
    zeb::interface::Material material;
    zeb::interface::BalconyLoad loads;
    zeb::interface::ConnectorSettings settings;
    zeb::interface::ConnectorIntervalsContainer intervals;
    zeb::interface::SupportReactions reactions;
    zeb::interface::ConnectorResultsContainer results;
    zeb::interface::ConnectorResultsContainer resultsRVF;

private:
    // Two rib-type intervals on the second boundary, the second one failed.
    void fillResults(zeb::interface::ConnectorResultsContainer& container, int k)
    {
        std::ostringstream log;
        container.setNumBoundaries(2);
        // Boundary 0 gets its three entries before setResult addresses entries 0 and 1 of it; no
        // result is set for the third.
        container.setRibNumbers(0, QVariantList{0, 0, 0});
        container.setCapacities(0, QVariantList{0.0, 0.0, 0.0});
        container.setResult(0, 0, 0.3, 2.0, 10.0 + k, 20.0, -5.0 - k, 30.0, 1.5, 0.5, &settings, log);
        container.setResult(0, 1, 0.2, 4.0, 10.0, 20.0 + k, -5.0, 30.0, 1.5 + k, 0.5, &settings, log);
        container.setTypes(0, QVariantList{"DUS", "D", "DUS"});
        container.setBent(0, QVariantList{"0", "1", "0"});
        container.setSelectedRibNumbers(0, QVariantList{2, k, 0});
    }
};

// A section-force page with the sample case.
class CasePage : public PageObjects
{
public:
    explicit CasePage(const QString& type)
    {
        project.setType(type);
        // Links the case to this page's own objects. saveCase and loadCase are not given the
        // connector list, so the case is their only way to it.
        sample.setModel(&connectors);
        sample.setMaterial(&material);
        sample.setConnectorSettings(&settings);
    }

    void fill(int k)
    {
        project.setName(QString("Konsole %1").arg(k));
        project.setRemark(QString("Achse %1").arg(k));
        project.setComputed(true);
        material.setConcreteType(QString("C%1/37").arg(30 + k));
        material.setYieldStressSteel(478.0 + k);
        settings.setHeight(200 + k);
        settings.setType(k % 2 == 1 ? "DUS" : "DP");
        sample.setUseDesignLoads(k % 2 == 1);
        sample.setConnUpDown(-k);
        sample.setPlateWall(k % 2 == 0);
        sample.setComputed(true);
        sample.setSpan(1000 + k);
        sample.setResult(0.5 + k);
        // Makes a repeated fill end with one connector instead of adding another to those before.
        connectors.clear();
        zeb::interface::Connector connector;
        connector.setRibs(k);
        connectors.append(connector);
    }

    std::vector<const QObject*> objects() const override
    {
        return {&project, &material, &settings, &sample, &connectors};
    }

    void writeSections(std::ostream& os) override
    {
        project.writeSection(os);
        material.writeSection(os);
        settings.writeSection(os);
        sample.writeSection(os);
        // Adds a line for each connector, so that the list counts in the comparison; after fill(3)
        // it is "connector of 3 ribs".
        for (const zeb::interface::Connector& connector : connectors.connectors())
            os << "connector of " << connector.ribs() << " ribs\n";
    }

    bool save(zeb::interface::TextFileIO& io, const QUrl& url) override
    {
        return io.saveCase(url, &project, &material, &settings, &sample);
    }

    bool load(zeb::interface::TextFileIO& io, const QUrl& url, bool withResults) override
    {
        return io.loadCase(url, withResults, &project, &material, &settings, &sample);
    }

    zeb::interface::Project project;
    zeb::interface::Material material;
    zeb::interface::ConnectorSettings settings;
    SampleCase sample;
    zeb::interface::ConnectorListModel connectors;
};

// The objects of a section-force page of one of the three cases as they are
// created: the case linked to its page's objects, nothing else set.
template <typename Case>
class CaseObjects : public PageObjects
{
public:
    CaseObjects()
    {
        data.setModel(&model);
        data.setMaterial(&material);
        data.setConnectorSettings(&settings);
    }

    // The model is left out here, so its properties take no part in state() and watch() makes no
    // log for it.
    std::vector<const QObject*> objects() const override { return {&project, &material, &settings, &data}; }

    void writeSections(std::ostream& os) override
    {
        project.writeSection(os);
        material.writeSection(os);
        settings.writeSection(os);
        data.writeSection(os);
    }

    bool save(zeb::interface::TextFileIO& io, const QUrl& url) override
    {
        return io.saveCase(url, &project, &material, &settings, &data);
    }

    bool load(zeb::interface::TextFileIO& io, const QUrl& url, bool withResults) override
    {
        return io.loadCase(url, withResults, &project, &material, &settings, &data);
    }

    zeb::interface::Project project;
    zeb::interface::Material material;
    zeb::interface::ConnectorSettings settings;
    zeb::interface::ConnectorListModel model;
    Case data;
};

#endif

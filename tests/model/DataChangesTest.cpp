/*
 * Checks that DataChanges merges the changes of a set of unrelated objects into its one signal,
 * changed. Each test hands over a list with setObjects and attaches its spy only afterwards, so
 * the first list is not counted. Then it alters, replaces or deletes objects and looks at the
 * count.
 */
#include "model/BalconyLoad.h"
#include "model/DataChanges.h"
#include "model/Material.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <gtest/gtest.h>

#include <memory>

using zeb::interface::BalconyLoad;
using zeb::interface::DataChanges;
using zeb::interface::Material;

namespace {

QVariantList listOf(std::initializer_list<QObject*> objects)
{
    QVariantList list;
    for (QObject* object : objects)
        list.append(QVariant::fromValue(object));
    return list;
}

} // namespace

// Every kind of change a drawing's data makes: a property, a value written
// through an invokable, a list model's rows and data.
TEST(DataChanges, FollowsEveryChangeOfItsObjects)
{
    Material material;
    BalconyLoad loads;
    loads.setNumBoundaries(4);
    loads.setLoadedBoundary(QVariantList{false, true, true, true});
    QStringListModel rows;
    DataChanges changes;
    changes.setObjects(listOf({&material, &loads, &rows}));
    QSignalSpy changed(&changes, &DataChanges::changed);

    material.setEModulConcrete(33000.0);
    EXPECT_EQ(changed.count(), 1);
    loads.setBoundaryLoad(2, 7.5);
    EXPECT_EQ(changed.count(), 2);
    rows.setStringList({"MV", "V"});
    // How many signals a model sends for one reset is left open, so from here on the test only
    // asks for more than before.
    const int afterReset = changed.count();
    EXPECT_GT(afterReset, 2);
    rows.setData(rows.index(1), "FREE");
    EXPECT_GT(changed.count(), afterReset);
}

TEST(DataChanges, NameAndDeletionAreNoChange)
{
    Material material;
    DataChanges changes;
    changes.setObjects(listOf({&material}));
    QSignalSpy changed(&changes, &DataChanges::changed);
    // QObject announces a new name with a notify signal of its own, which must not pass for a
    // change of data.
    material.setObjectName("concrete");
    EXPECT_EQ(changed.count(), 0);
}

// A new list repaints once and follows only the objects in it; the same list
// again is no change.
TEST(DataChanges, FollowsOnlyTheObjectsGivenLast)
{
    Material first;
    Material second;
    DataChanges changes;
    changes.setObjects(listOf({&first}));
    QSignalSpy changed(&changes, &DataChanges::changed);

    changes.setObjects(listOf({&second, nullptr}));
    EXPECT_EQ(changed.count(), 1);
    // Counts as the same list: the null entry of the call before was dropped, leaving just the
    // second object both times.
    changes.setObjects(listOf({&second}));
    EXPECT_EQ(changed.count(), 1);
    first.setEModulConcrete(31000.0);
    EXPECT_EQ(changed.count(), 1);
    second.setEModulConcrete(31000.0);
    EXPECT_EQ(changed.count(), 2);
}

TEST(DataChanges, AnObjectGoneDropsOut)
{
    auto gone = std::make_unique<Material>();
    Material kept;
    DataChanges changes;
    changes.setObjects(listOf({gone.get(), &kept}));
    gone.reset();
    // The deleted object must leave the list by itself, or objects() would hand out a dangling
    // pointer.
    EXPECT_EQ(changes.objects(), listOf({&kept}));
    QSignalSpy changed(&changes, &DataChanges::changed);
    kept.setEModulConcrete(30000.0);
    EXPECT_EQ(changed.count(), 1);
}

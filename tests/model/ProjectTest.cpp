/*
 * Checks the setters of the plain data objects: which writes emit a signal, how a material
 * describes itself as text, and what happens to a number that is not finite. A refusal is observed
 * from three sides, the value that stays, the message that is logged and the signal that does not
 * come. The number setters of three classes go through one table of name, setter and getter, so
 * another setter is covered by adding a row.
 */
#include "model/BalconyLoad.h"
#include "model/CalculationParameters.h"
#include "model/Material.h"
#include "model/Project.h"

#include "MessageCapture.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using zeb::interface::BalconyLoad;
using zeb::interface::CalculationParameters;
using zeb::interface::Material;
using zeb::interface::Project;

TEST(Project, WritingComputedEmitsNothing)
{
    Project project;
    QSignalSpy computed(&project, &Project::computedChanged);
    // Even real changes between false and true stay silent, so a listener on computedChanged
    // doesn't learn of writes made through setComputed.
    project.setComputed(true);
    project.setComputed(false);
    project.setComputed(true);
    EXPECT_TRUE(project.computed());
    EXPECT_EQ(computed.count(), 0);
}

TEST(Project, TextsSignalOnlyRealChanges)
{
    Project project;
    QSignalSpy names(&project, &Project::nameChanged);
    QSignalSpy types(&project, &Project::typeNameChanged);
    project.setName("Haus Berger");
    // The same text in a separate string: the comparison is by content, so no second signal
    // follows.
    project.setName(QStringLiteral("Haus Berger"));
    project.setTypeName("");
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), QString("Haus Berger"));
    EXPECT_EQ(types.count(), 0);
}

TEST(Material, DefaultDebugText)
{
    const Material material;
    // The label "yield stress" appears twice, first for concrete and then for steel. Only the
    // order of the lines tells them apart, so it is part of what is checked.
    EXPECT_EQ(material.debug().toStdString(), "Concrete: unknown concrete\n"
                                              "yield stress = 0\n"
                                              "avg. tensile strength = 0\n"
                                              "E-Modul = 0\n"
                                              "Steel:    Unknown steel\n"
                                              "yield stress = 0\n");
}

TEST(Material, DebugTextShowsSixSignificantDigits)
{
    Material material;
    material.setConcreteType("C25/30");
    // 25 / 1.5 = 16.666... is rounded to 16.6667 and 500 / 1.15 = 434.7826... to 434.783, while
    // 31476 has only five digits and is shown whole.
    material.setYieldStressConcrete(25.0 / 1.5);
    material.setAvgTensileStrengthConcrete(2.6);
    material.setEModulConcrete(31476.0);
    material.setSteelType("B 500");
    material.setYieldStressSteel(500.0 / 1.15);
    EXPECT_EQ(material.debug().toStdString(), "Concrete: C25/30\n"
                                              "yield stress = 16.6667\n"
                                              "avg. tensile strength = 2.6\n"
                                              "E-Modul = 31476\n"
                                              "Steel:    B 500\n"
                                              "yield stress = 434.783\n");
}

namespace {

// One number setter of a data object and the value it shows afterwards.
struct NumberSetter
{
    // Also the beginning of the expected message, so it has to match the setter's own wording. The
    // moment setter reports "boundary load" as well, which is why that name occurs twice.
    const char* name;
    // The lambdas hold the test's local objects by reference, so a row can be used only while
    // those objects live.
    std::function<void(double)> set;
    std::function<double()> get;
};

} // namespace

// A value that is no finite number never enters a data object: it would be
// saved as a word the loader refuses and carried into every result. The
// setter keeps its value, emits nothing and names what it refused.
TEST(DataObjects, NumberSettersRefuseNonFiniteValues)
{
    Material material;
    CalculationParameters parameters;
    BalconyLoad load;
    // The boundary rows of the table use index 2, so the boundaries have to exist before those
    // setters run.
    load.setNumBoundaries(4);
    load.setLoadedBoundary(QVariantList{true, true, true, true});
    // Cover weight and live load have two rows each, because a write function and a set function
    // both lead to the value and each has to refuse bad numbers.
    const NumberSetter setters[] = {
        {"eModulConcrete", [&](double v) { material.setEModulConcrete(v); }, [&] { return material.eModulConcrete(); }},
        {"yieldStressConcrete", [&](double v) { material.setYieldStressConcrete(v); },
            [&] { return material.yieldStressConcrete(); }},
        {"avgTensileStrengthConcrete", [&](double v) { material.setAvgTensileStrengthConcrete(v); },
            [&] { return material.avgTensileStrengthConcrete(); }},
        {"yieldStressSteel", [&](double v) { material.setYieldStressSteel(v); },
            [&] { return material.yieldStressSteel(); }},
        {"springStiffness", [&](double v) { parameters.setSpringStiffness(v); },
            [&] { return parameters.springStiffness(); }},
        {"rotationStiffness", [&](double v) { parameters.setRotationStiffness(v); },
            [&] { return parameters.rotationStiffness(); }},
        {"columnStiffness", [&](double v) { parameters.setColumnStiffness(v); },
            [&] { return parameters.columnStiffness(); }},
        {"deadWeight", [&](double v) { load.setDeadWeight(v); }, [&] { return load.deadWeight(); }},
        {"coverWeight", [&](double v) { load.writeCoverWeight(v); }, [&] { return load.coverWeight(); }},
        {"coverWeight", [&](double v) { load.setCoverWeight(v); }, [&] { return load.coverWeight(); }},
        {"liveLoad", [&](double v) { load.writeLiveLoad(v); }, [&] { return load.liveLoad(); }},
        {"liveLoad", [&](double v) { load.setLiveLoad(v); }, [&] { return load.liveLoad(); }},
        {"boundary load", [&](double v) { load.setBoundaryLoad(2, v); }, [&] { return load.getBoundaryLoad(2); }},
        {"boundary load", [&](double v) { load.setBoundaryMoment(2, v); }, [&] { return load.getBoundaryMoment(2); }},
    };
    for (const NumberSetter& setter : setters) {
        SCOPED_TRACE(setter.name);
        // Puts a known value in place that every refusal below must leave untouched.
        setter.set(1.5);
        for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
            // A new capture for each bad value, so exactly one message must come from this one
            // call.
            quarix::test::MessageCapture messages;
            setter.set(bad);
            EXPECT_EQ(setter.get(), 1.5);
            EXPECT_EQ(messages.messages(), QStringList{QString(setter.name) + " must be a finite number"});
        }
        // Negative numbers are finite and pass, so the sign is not checked here. The write also
        // shows that earlier refusals don't block a later value.
        setter.set(-2.0);
        EXPECT_EQ(setter.get(), -2.0);
    }
}

// A refused value emits no change signal.
TEST(Material, RefusedValueEmitsNothing)
{
    Material material;
    QSignalSpy moduli(&material, &Material::eModulConcreteChanged);
    quarix::test::MessageCapture messages;
    // Three calls give one signal: NaN is refused, the first 1.0 is new, and the second 1.0 equals
    // the stored value.
    material.setEModulConcrete(std::nan(""));
    material.setEModulConcrete(1.0);
    material.setEModulConcrete(1.0);
    EXPECT_EQ(moduli.count(), 1);
}

#include "model/Material.h"
#include "model/Project.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>

using zeb::interface::Material;
using zeb::interface::Project;

TEST(Project, WritingComputedEmitsNothing)
{
    Project project;
    QSignalSpy computed(&project, &Project::computedChanged);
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
    project.setName(QStringLiteral("Haus Berger"));
    project.setTypeName("");
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), QString("Haus Berger"));
    EXPECT_EQ(types.count(), 0);
}

TEST(Material, DefaultDebugText)
{
    const Material material;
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

TEST(Material, NaNAlwaysCountsAsAChange)
{
    Material material;
    QSignalSpy moduli(&material, &Material::eModulConcreteChanged);
    material.setEModulConcrete(std::nan(""));
    material.setEModulConcrete(std::nan(""));
    material.setEModulConcrete(1.0);
    material.setEModulConcrete(1.0);
    EXPECT_EQ(moduli.count(), 3);
}
